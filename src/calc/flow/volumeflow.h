#pragma once

#include "calc/framework/description.h"

// Volume flow conversion (calc11): a volume flow of air at state 1 (pressure, temperature) turned
// into the volume flow at state 2 by the ideal-gas law, with the mass flow it carries.
namespace calc {

// The conversion on the window's fields v1 (m3/h), p1, p2 (mbar absolute) and t1, t2 (degrees C):
// unusable inputs are replaced first, then v2 (m3/h) and mpunktaus (kg/h) are written.
void convertVolumeFlow(Form& form);

const CalculatorDescription& volumeFlow();

} // namespace calc
