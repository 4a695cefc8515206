#pragma once

#include "core/globalstate.h"
#include "core/plot.h"

#include <QLocale>

#include <optional>

namespace selection {

// What the main window plots of the machine in the curve registers: its characteristic curve
// (volume flow in m3/h against pressure in mbar), straight between its points as the evaluation
// interpolates it, with the points marked; the machine's own point at the required pressure p, as
// the evaluation gives it; the required point (p, V) where a volume flow V > 0 is required, with
// the band of volume flows the search accepts, V * (1 - undersize / 100) to V * (1 + reserve /
// 100), as a bar at p. The pressure axis spans the curve, in decades where the curve spans more
// than one. Without a machine (state.maschine empty) the plot is empty. Missing operands leave
// out what needs them.
PlotData curvePlot(const GlobalState& state, std::optional<double> p, std::optional<double> V,
                   std::optional<double> reserve, std::optional<double> undersize, const QLocale& locale);

} // namespace selection
