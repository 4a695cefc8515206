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

// An entry of a list that is a fixed-pitch table under column heads (`heads`, its first head line),
// as one cell per head: the blanks between values part them, and the first cell keeps the blanks of
// its own ("month 1:"). An entry of fewer cells (a rule under the heads or between years) stays
// whole.
QStringList cellsUnderHeads(const QString& entry, const QString& heads);

} // namespace calc
