#pragma once

#include "calc/framework/description.h"

#include <vector>

// Pressure loss in turbulent pipe flow (calc15): dry air at 20 degrees C flowing isothermally
// through a straight, hydraulically smooth pipe of circular cross section.
namespace calc {

// The physics of dry air at 20 degrees C flowing isothermally through a straight, hydraulically
// smooth round pipe. This calculator and the pump-down engine's pipe (duty/pipe.h) share it.
namespace pipeflow {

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

} // namespace pipeflow

enum class PipeWarning {
    NotPossible, // no pressure loss can be computed: no flow, or more than the pipe can carry
    Laminar,     // Reynolds number below 2320
    Supersonic,  // exit velocity above the speed of sound
};

// One computation. The single-precision values are the window's variables; every computation
// starts them from 0, so none carries a value from one computation to the next.
struct PipeFlow {
    double area = 0;     // flow cross section, mm2
    double reynolds = 0; // Re
    double friction = 0; // pipe friction coefficient lambda
    double loss = 0;     // pressure loss, mbar
    // At pipe entry and exit.
    float p1 = 0, p2 = 0;              // pressure, mbar absolute
    float rho1 = 0, rho2 = 0;          // density, kg/m3
    float w1 = 0, w2 = 0;              // velocity, m/s
    float v1 = 0, v2 = 0;              // volume flow, m3/h
    std::vector<PipeWarning> warnings; // in the order they are shown
};

// From the pipe diameter d in mm, its length in m and the pressure p1 (mbar absolute) and volume
// flow v1 (m3/h) at its entry: every value rounded as the window shows it, with the warnings raised
// on the unrounded ones. A value that cannot be computed is 0.
PipeFlow pipeFlow(float d, float length, float p1, float v1);

Message pipeWarningMessage(PipeWarning warning, Language language);

// The computation on the window's fields Text1 to Text4: shows the warnings, then writes the
// results and the overview of entry and exit. A negative input is named in a message instead, and
// every result shows 0.
void computePipePressureLoss(Form& form);

const CalculatorDescription& pipePressureLoss();

} // namespace calc
