#pragma once

#include "calc/datasheet.h"

#include <QWidget>

#include <vector>

// File > Export Datasheet…: the datasheets a window offers written as one PDF, a page each, to a
// file the user chooses.
namespace ui {

QString exportDatasheetCaption(Language language);

// Asks for the file (offering the first sheet's title and the date as its name, in the user's
// documents) and writes the sheets; says so in a message box where there is none to write or the
// file cannot be written.
void exportDatasheets(QWidget* window, Language language, const std::vector<calc::Datasheet>& sheets);

} // namespace ui
