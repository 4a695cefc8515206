#pragma once

#include "calc/framework/form.h"
#include "core/plot.h"
#include "core/units.h"

#include <optional>

// The pump-down curve of the evacuation windows: the pressure in a vessel of V litres, evacuated
// from p1 mbar (absolute) by a pump of constant suction capacity S m3/h, over the time from 0 to
// t seconds, p(tau) = p1 * exp(-S / 3600 * tau / (V / 1000)), with the end point (t, p2) marked and
// labelled with its time. The pressure axis is in decades where the pressure falls by more than a
// factor of 10; the time axis in s, min or h, as fits the time. Where no curve can be drawn, the
// plot says why.
namespace calc {

struct PumpDown {
    enum class Solved { Capacity, Time, EndPressure }; // the window's result; the others are typed
    Solved solved = Solved::EndPressure;
    std::optional<double> volume;   // l
    std::optional<double> start;    // p1, mbar (abs.)
    std::optional<double> capacity; // S, m3/h
    std::optional<double> time;     // t, s
    std::optional<double> end;      // p2, mbar (abs.)
};

PlotData pumpDownCurve(const PumpDown& evacuation, Language language, const QLocale& locale);

// The axes of a pressure curve over time, as the evacuation windows draw them:
// a time axis reaching to `longest` seconds, in s up to two minutes, in min up to two hours and in h
// beyond, titled in the language; its unit;
struct TimeUnit {
    double seconds; // in one unit
    QString name;   // "s", "min" or "h"

    // A time as a marked point's label gives it, to three significant digits: "t = 2.07 min".
    QString label(double time, const QLocale& locale) const;
};
// A time axis in s, min or h as the longest time reads best, or in the unit given.
TimeUnit timeAxis(PlotAxis& axis, double longest, Language language,
                  std::optional<units::Unit> unit = std::nullopt);
// The title of an axis of absolute pressure.
QString absolutePressureTitle(Language language, units::Unit unit = units::Unit::Millibar);

// The curve of an evacuation window as it stands: the three windows name their quantities alike,
// the volume v, the pressures p1 and p2, the suction capacity s and the time t, as field or result.
PlotData pumpDownPlot(const Form& f, PumpDown::Solved solved);

} // namespace calc
