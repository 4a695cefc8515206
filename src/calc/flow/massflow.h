#pragma once

#include "calc/framework/description.h"

// Mass flow conversion (calc10): the volume flow that a mass flow of dry air occupies at a given
// absolute pressure and temperature.
namespace calc {

// The conversion on the window's fields m (kg/h), p (mbar absolute) and t (degrees C); writes the
// volume flow in m3/h into v. The first step that fails ends it, and v keeps what it showed.
void convertMassFlow(Form& form);

const CalculatorDescription& massFlow();

} // namespace calc
