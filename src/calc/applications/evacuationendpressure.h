#pragma once

#include "calc/framework/description.h"

// Evacuation end pressure (calc23): the pressure a pump of constant suction capacity S reaches in
// a vessel of volume V after the time t, starting from p1 (rough vacuum, no leakage, no
// evaporation).
namespace calc {

// The computation on the window's fields v, p1, s, t and p2; hands the pump's operating point
// (suction capacity as the field reads, end pressure as shown) over to the main window.
void computeEvacuationEndPressure(Form& form);

const CalculatorDescription& evacuationEndPressure();

} // namespace calc
