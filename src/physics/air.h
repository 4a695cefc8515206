#pragma once

// Dry air as an ideal gas.
namespace physics {

// Specific gas constant of dry air, J/(kg K).
inline constexpr double kGasConstantAir = 287.063596;

// Density of dry air in kg/m3 at p mbar (absolute) and t degrees C, in double precision; throws
// StepFailure at t = -273.15.
double dryAirDensity(double p, double t);

} // namespace physics
