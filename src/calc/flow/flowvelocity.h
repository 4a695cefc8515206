#pragma once

#include "calc/framework/description.h"

// Flow velocity (calc12): the mean velocity of a volume flow in a pipe of circular cross section,
// and the cross section itself.
namespace calc {

// The computation on the window's fields vstr (m3/h) and drm (mm): writes the velocity in m/s into
// wm and the cross section in mm2 into aqueraus. The velocity is a variable of the window: where a
// cross section of 0 gives none, the last one computed in this run of the program is shown.
void computeFlowVelocity(Form& form);

const CalculatorDescription& flowVelocity();

} // namespace calc
