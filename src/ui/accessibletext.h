#pragma once

namespace ui {

// Screen readers read the program's text fields (inputs and results) through an accessible
// interface of the program's own: Qt's for a line edit gives a text-attribute run of no length at
// every offset, and Orca, which speaks a text run by run, then leaves out the last character
// ("1000" heard as "100"). Its runs cover the whole text. Installing it more than once does nothing.
void installAccessibleTextFields();

} // namespace ui
