#pragma once

#include "calc/framework/description.h"

// Water and water vapour (calc02): the physical state of water at a given absolute pressure and
// temperature, the saturation pressure at that temperature and the density of the vapour.
namespace calc {

// Specific gas constant of water vapour, J/(kg K).
inline constexpr double kGasConstantVapour = 461.52;

// The computation on the window's fields wddruck, wdtemp, aggregataus, dichteaus and sdruckaus.
void computeWater(Form& form);

const CalculatorDescription& water();

} // namespace calc
