#pragma once

#include "calc/framework/description.h"

// Air density (calc01): density of dry air from absolute pressure and temperature by the ideal-gas
// law.
namespace calc {

// The density computation on the window's fields p, t and rho.
void computeAirDensity(Form& form);

const CalculatorDescription& airDensity();

} // namespace calc
