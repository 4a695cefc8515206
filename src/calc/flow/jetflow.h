#pragma once

#include "calc/framework/description.h"

// Jet flow and leakage flow (calc14): dry air flowing isentropically (kappa = 1.4) through an ideal
// nozzle, or a leak of known effective diameter, from state 1 at the higher pressure into state 2.
// At a pressure ratio up to the critical 0.5283 the nozzle is choked at the speed of sound.
namespace calc {

// The computation on the window's fields druck1, druck2 (mbar absolute), temp1, temp2 (degrees C)
// and dduese (mm): unusable inputs are replaced first, then the densities, the velocity and cross
// section of the nozzle, the mass flow and the volume flows at both states are written. A state at
// absolute zero has no density and no volume flow: they show 0, and a message names its temperature.
void computeJetFlow(Form& form);

const CalculatorDescription& jetFlow();

} // namespace calc
