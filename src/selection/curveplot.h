#pragma once

#include "core/globalstate.h"
#include "core/plot.h"

#include <optional>

namespace selection {

// What the main window plots of the machine in the curve registers: its characteristic curve
// (volume flow in m3/h against pressure in mbar) with the curve points marked, the operating point
// (p, V) and the band of volume flows the search accepts, from V * (1 - undersize / 100) to
// V * (1 + reserve / 100). The pressure axis is logarithmic where the curve reaches below 1 mbar.
// Without a machine (state.maschine empty) the plot is empty. Missing operands leave out what
// needs them.
PlotData curvePlot(const GlobalState& state, std::optional<double> p, std::optional<double> V,
                   std::optional<double> reserve, std::optional<double> undersize);

} // namespace selection
