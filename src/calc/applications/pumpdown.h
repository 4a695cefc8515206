#pragma once

#include "calc/framework/form.h"
#include "core/plot.h"

#include <optional>

// The pump-down curve of the evacuation windows: the pressure in a vessel of V litres, evacuated
// from p1 mbar (absolute) by a pump of constant suction capacity S m3/h, over the time from 0 to
// t seconds, p(tau) = p1 * exp(-S / 3600 * tau / (V / 1000)), with the end point (t, p2) marked.
// Empty (with a note) when a value is missing or the window shows no result yet.
namespace calc {

struct PumpDown {
    std::optional<double> volume;   // l
    std::optional<double> start;    // p1, mbar (abs.)
    std::optional<double> capacity; // S, m3/h
    std::optional<double> time;     // t, s
    std::optional<double> end;      // p2, mbar (abs.): the end point marked
};

PlotData pumpDownCurve(const PumpDown& evacuation, Language language);

// The curve of an evacuation window as it stands: the three windows name their quantities alike,
// the volume v, the pressures p1 and p2, the suction capacity s and the time t, as field or result.
PlotData pumpDownPlot(const Form& f);

} // namespace calc
