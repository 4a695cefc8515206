#pragma once

#include "calc/framework/description.h"

// Isentropic efficiency (calc13): the power an ideal, loss-free machine needs to compress an air
// volume flow from the inlet to the outlet pressure, against the power the real machine takes up.
namespace calc {

// Isentropic compression power in kW, held in single precision, of v m3/s of air compressed from
// P1 to P2 Pa (absolute); throws StepFailure at P1 = 0, for pressures of opposite signs and where
// the power is beyond range. It does not test P2 < P1.
float isentropicPower(double v, double P1, double P2);

// The computation on the window's fields volstr, druck1, druck2, Text1 and its results pisaus and
// Label13.
void computeIsentropicEfficiency(Form& form);

const CalculatorDescription& isentropicEfficiency();

} // namespace calc
