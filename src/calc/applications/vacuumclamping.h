#pragma once

#include "calc/framework/description.h"

// Vacuum clamping and pick-and-place (calc27): the holding force suckers must exert on a
// workpiece under acceleration, their total cross section at the vacuum inside them, the diameter
// of each sucker and an estimate of the vacuum pump's suction capacity. Ambient pressure
// 1000 mbar (abs.), commercially available suckers of about 50 mm to 500 mm.
namespace calc {

// The computation on the window's options (load case Option1 to Option3, surface Option4 to
// Option7) and fields masse, beschl, sicher, saugvac and Anzahl; writes kraftaus, aqueraus,
// durchmaus and saugaus, and hands the estimate over when it is positive. A negative pressure in
// the suckers sizes no sucker: their results show 0 and a message names the field.
void computeVacuumClamping(Form& form);

const CalculatorDescription& vacuumClamping();

} // namespace calc
