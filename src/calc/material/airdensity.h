#pragma once

#include "calc/framework/description.h"

// Air density (calc01): density of dry air from absolute pressure and temperature by the ideal-gas
// law.
namespace calc {

// Specific gas constant of dry air, J/(kg K).
inline constexpr double kGasConstantAir = 287.063596;

// Density of dry air in kg/m3 at p mbar (absolute) and t degrees C, in double precision; throws
// StepFailure at t = -273.15.
double dryAirDensity(double p, double t);

// The density computation on the window's fields p, t and rho.
void computeAirDensity(Form& form);

const CalculatorDescription& airDensity();

} // namespace calc
