#pragma once

#include "calc/framework/description.h"

// Pressure and density at altitude (calc04): air pressure and density at a height above sea level
// by the barometric formula of an isothermal atmosphere at 0 degrees C, 1010 mbar at sea level.
namespace calc {

// The computation on the window's field h and its results p and rho.
void computeAltitude(Form& form);

const CalculatorDescription& altitude();

} // namespace calc
