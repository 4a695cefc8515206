#pragma once

#include "calc/framework/description.h"

namespace calc {

// A calculator window as text for the clipboard: its title, then one line per row with its
// caption, value and unit separated by tabs, so that a spreadsheet puts them into columns. Tables
// keep their cells, lists give one line per entry (with a cell per column where the list is a table
// under column heads), result tables their column heads and one line per row in the order shown,
// option groups their chosen option; captions and units stand as the computation relabelled them.
// Numbers stand as the window shows them, with the locale's decimal separator.
QString copyText(const CalculatorDescription& calculator, const Form& form);

} // namespace calc
