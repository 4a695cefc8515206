#pragma once

#include "calc/applications/pumpdown.h"
#include "calc/framework/description.h"

// The evacuation of a vessel in rough vacuum (no leakage, no evaporation) by a pump of constant
// suction capacity, t = V / S * ln(p1 / p2): one window of the volume v (l), the pressures p1 and
// p2 (mbar abs.), the suction capacity s (m3/h) and the time t (s), solved for one of them:
//   Capacity     the required suction capacity (calc21), from v, p1, p2 and t;
//   Time         the evacuation time (calc22), from v, p1, p2 and s;
//   EndPressure  the end pressure (calc23), from v, p1, s and t.
namespace calc {

// The computation on the window's fields; hands the pump's operating point (the suction capacity
// and the end pressure, as the fields read) over to the main window.
void computeEvacuation(Form& form, PumpDown::Solved solved);

const CalculatorDescription& evacuation(PumpDown::Solved solved);

} // namespace calc
