#pragma once

#include "catalogue/catalogue.h"
#include "core/language.h"
#include "core/plot.h"
#include "core/units.h"

#include <QLocale>

#include <optional>

namespace selection {

// What the main window plots of a machine of the type at the frequency: its characteristic curve
// (volume flow against pressure, in the units chosen), straight between its points as the evaluation
// interpolates it, with the points marked; the machine's own point at the required pressure p, as
// the evaluation gives it; the required point (p, V) where a volume flow V > 0 is required, with
// the band of volume flows the search accepts, V * (1 - undersize / 100) to V * (1 + reserve /
// 100), as a bar at p. The pressure axis spans the curve, in decades where the curve spans more
// than one. Without a machine (an empty designation) or its curve the plot is empty. Missing
// operands leave out what needs them.
struct CurvePlotInputs {
    catalogue::MachineType type = catalogue::MachineType::VacuumPump;
    int frequency = 50;
    QString machine;
    std::optional<double> p, V, reserve, undersize; // p in mbar, V in m3/h
    units::Choice units;                            // of the axes
};
PlotData curvePlot(const CurvePlotInputs& inputs, Language language, const QLocale& locale);

} // namespace selection
