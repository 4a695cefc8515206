#pragma once

#include "calc/framework/description.h"

// Required suction capacity (calc21): the constant suction capacity that evacuates a vessel of
// volume V from p1 to p2 in time t (rough vacuum, no leakage, no evaporation).
namespace calc {

// The computation on the window's fields v, p1, p2, t and s; writes the hand-over record.
void computeSuctionCapacity(Form& form);

const CalculatorDescription& suctionCapacity();

} // namespace calc
