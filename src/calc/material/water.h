#pragma once

#include "calc/framework/description.h"

// Water and water vapour (calc02): the physical state of water at a given absolute pressure and
// temperature, the saturation pressure at that temperature and the density of the vapour.
namespace calc {

// Specific gas constant of water vapour, J/(kg K).
inline constexpr double kGasConstantVapour = 461.52;

// Saturation pressure of water in mbar at t degrees C, for -50 to 200 degrees C: over ice below
// 0.01 degrees C, over liquid water up to 70 degrees C, interpolated in a steam table above.
// Throws StepFailure where it has no value (above 200 degrees C, at the formulas' poles).
float saturationPressure(double t);

// The computation on the window's fields wddruck, wdtemp, aggregataus, dichteaus and sdruckaus.
void computeWater(Form& form);

const CalculatorDescription& water();

} // namespace calc
