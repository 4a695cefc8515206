#pragma once

#include "calc/framework/description.h"
#include "core/plot.h"
#include "duty/duty.h"

// Pump-down and loading by machine (calc29): which catalogue machine evacuates a vessel (vacuum
// pumps) or loads it (compressors) in a required time along its own characteristic curve, through
// an optional pipe against an optional leak and process gas load, for a gas at a temperature (vacuum
// pumps), with the duty engine's search. The table lists the machines found, for vacuum pumps
// through a pipe with their speed at the vessel, the line's mark and the bore it would need, and
// with a time for it their base pressure; the machines chosen in it, up to four, are drawn as pressure
// curves over time beside their curves at constant nameplate capacity, and the one chosen last is
// handed over to the main window.
namespace calc {

// At most this many machines are compared in the plot.
inline constexpr int kMostCompared = 4;

// Calculate: reads the window's inputs (machine type Option1 / Option2, frequency Option3 /
// Option4, fields vol, p1, p2, zeit, reserve, unterdim and, for vacuum pumps, rohrlaenge,
// rohrdurchm, leckrate, the drop-down gas, temperatur, prozessgas and nach; an empty optional field
// means none, an empty temperature 20 degrees C) and fills the table maschinen with
// the machines found, choosing its first row. Inputs that cannot be searched are named in a message
// box; the table is then empty.
void computePumpDownByMachine(Form& form);

// The curves of the machines chosen in the table, in the window's language.
PlotData pumpDownByMachinePlot(const Form& form);
// The pump-down (loading) curves of these machines at the duty, each beside its curve at constant
// nameplate capacity, with the required time marked, in the language and units.
PlotData pumpDownCurvesPlot(const duty::Query& query, const QStringList& machines, Language language,
                            const units::Choice& units, const QLocale& locale);

// A datasheet of each machine chosen in the table: the duty as typed, the machine's data with its
// time, end speed and equilibrium (or why it cannot do the duty), its characteristic curve and its
// pump-down (loading) curve. None before the table has rows.
std::vector<Datasheet> pumpDownByMachineDatasheets(const Form& form, const DatasheetHeader& header);

const CalculatorDescription& pumpDownByMachine();

} // namespace calc
