#pragma once

#include "calc/framework/description.h"

namespace calc {

// Prepares a form for a window of this calculator: its control names declared, option groups and
// result tables made, the scroll bars at their positions before load, change handlers installed;
// then runs the load step.
void openForm(const CalculatorDescription& calculator, Form& form);

} // namespace calc
