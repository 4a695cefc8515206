#pragma once

#include "calc/datasheet.h"

#include <QString>

#include <vector>

// Datasheets on paper: each one A4 page of a vector PDF (text stays text, lines stay lines), laid
// out as header (program, case, date), title, the duty and the machine's data side by side, the
// plots and the table of the curve's points.
namespace paint {

// Writes the sheets to `path` as one PDF, a page each; the file is replaced whole or, where it
// cannot be written, left as it was. False then, with the reason in `error` when given.
bool writeDatasheets(const std::vector<calc::Datasheet>& sheets, const QString& path,
                     QString* error = nullptr);

} // namespace paint
