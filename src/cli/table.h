#pragma once

#include <QList>
#include <QStringList>
#include <QTextStream>

namespace cli {

// Rows of cells under a line of heads, each column as wide as its widest cell and two blanks
// apart; the last column as it is.
void printTable(QTextStream& out, const QStringList& heads, const QList<QStringList>& rows);

} // namespace cli
