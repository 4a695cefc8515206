#pragma once

#include "calc/framework/description.h"

// Humid air (calc03): a mixture of dry air and water vapour at a given total pressure, temperature
// and mass ratio (kg of water per kg of dry air). Two scroll bars set temperature and pressure and
// recompute at once.
namespace calc {

// The humid-air computation on the window's fields pgemisch, tgemisch and xratio; writes every
// result label.
void computeHumidAir(Form& form);

// Calculate (Command1): computes, moves the scroll bars to the rounded inputs (each move writes its
// field and recomputes), puts the typed inputs back and computes again.
void calculateHumidAir(Form& form);

// Humidity 100% (Command4): sets the mass ratio to the maximum one, or says why there is none.
void saturateHumidAir(Form& form);

// New (Command5): back to 20 degrees C, 1000 mbar and dry air.
void resetHumidAir(Form& form);

const CalculatorDescription& humidAir();

} // namespace calc
