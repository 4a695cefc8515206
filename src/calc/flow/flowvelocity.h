#pragma once

#include "calc/framework/description.h"

// Flow velocity (calc12): the mean velocity of a volume flow in a pipe of circular cross section,
// and the cross section itself.
namespace calc {

// The computation on the window's fields vstr (m3/h) and drm (mm): writes the velocity in m/s into
// wm and the cross section in mm2 into aqueraus. Where there is no velocity (a diameter of 0, or a
// cross section or velocity beyond single precision) it shows 0 and a message says why.
void computeFlowVelocity(Form& form);

const CalculatorDescription& flowVelocity();

} // namespace calc
