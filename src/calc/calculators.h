#pragma once

#include "calc/framework/description.h"

#include <QStringView>

#include <vector>

namespace calc {

// Every calculator of the program.
const std::vector<const CalculatorDescription*>& all();

// The calculator that a menu item of the main window opens ("calc01", "invest", ...), or nullptr
// while that calculator is not part of the program.
const CalculatorDescription* find(QStringView id);

} // namespace calc
