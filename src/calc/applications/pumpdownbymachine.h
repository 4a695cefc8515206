#pragma once

#include "calc/framework/description.h"
#include "core/plot.h"

// Pump-down and loading by machine (calc29): which catalogue machine evacuates a vessel (vacuum
// pumps) or loads it (compressors) in a required time along its own characteristic curve, through
// an optional pipe and against an optional leak (vacuum pumps), with the duty engine's search. The
// table lists the machines found; the machines chosen in it, up to four, are drawn as pressure
// curves over time beside their curves at constant nameplate capacity, and the one chosen last is
// handed over to the main window.
namespace calc {

// At most this many machines are compared in the plot.
inline constexpr int kMostCompared = 4;

// Calculate: reads the window's inputs (machine type Option1 / Option2, frequency Option3 /
// Option4, fields vol, p1, p2, zeit, reserve, unterdim and, for vacuum pumps, rohrlaenge,
// rohrdurchm and leckrate; an empty optional field means none) and fills the table maschinen with
// the machines found, choosing its first row. Inputs that cannot be searched are named in a message
// box; the table is then empty.
void computePumpDownByMachine(Form& form);

// The curves of the machines chosen in the table, in the window's language.
PlotData pumpDownByMachinePlot(const Form& form);

const CalculatorDescription& pumpDownByMachine();

} // namespace calc
