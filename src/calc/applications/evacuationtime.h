#pragma once

#include "calc/framework/description.h"

// Evacuation time (calc22): the time a pump of constant suction capacity S needs to evacuate a
// vessel of volume V from p1 to p2 (rough vacuum, no leakage, no evaporation).
namespace calc {

// The computation on the window's fields v, p1, p2, s and t; hands the pump's operating point
// (suction capacity and end pressure, as the fields read) over to the main window.
void computeEvacuationTime(Form& form);

const CalculatorDescription& evacuationTime();

} // namespace calc
