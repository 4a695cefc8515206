#pragma once

// The physics of dry air at 20 degrees C flowing isothermally through a straight, hydraulically
// smooth round pipe. The pipe pressure loss calculator and the pipe of a pump-down (physics/pipe.h)
// share it.
namespace physics::pipeflow {

inline constexpr double kTemperature = 293.15;        // K
inline constexpr double kDynamicViscosity = 1.819e-5; // Pa s, air at 20 degrees C
inline constexpr double kLaminarBelow = 2320;         // Reynolds number below which the flow is laminar
inline constexpr double kNikuradseFrom = 100000;      // Reynolds number from which Nikuradse's law applies
inline constexpr double kSpeedOfSound = 313.3;        // m/s, the choked velocity at 20 degrees C

// Density of the air, kg/m3, at p mbar absolute.
double density(double p);

// Pipe friction coefficient lambda at the Reynolds number: Blasius, 0.3164 Re^-0.25, below 100000;
// Nikuradse, 0.0032 + 0.221 Re^-0.237, from there on. Throws StepFailure at Re = 0.
double friction(double reynolds);

// Isothermal flow: the square of the exit-to-entry pressure ratio, X = (p2 / p1)^2 =
// 1 - lambda * (L / d) * rho1 * w1^2 / p1, from the friction coefficient, the length per diameter,
// the entry density (kg/m3), the square of the entry velocity (m2/s2) and the entry pressure (Pa).
// A pipe that cannot carry the flow has X < 0. Throws StepFailure at p1 = 0.
double exitPressureRatioSquared(double friction, double lengthPerDiameter, double density,
                                double velocitySquared, double entryPressure);

} // namespace physics::pipeflow
