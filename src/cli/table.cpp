#include "cli/table.h"

#include <algorithm>

namespace cli {

void printTable(QTextStream& out, const QStringList& heads, const QList<QStringList>& rows) {
    QList<qsizetype> width;
    for (const QString& head : heads)
        width.append(head.size());
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            width[i] = std::max(width[i], row[i].size());
    const auto line = [&](const QStringList& cells) {
        QString text;
        for (qsizetype i = 0; i < cells.size(); ++i)
            text += i + 1 < cells.size() ? cells[i].leftJustified(width[i] + 2) : cells[i];
        out << text << '\n';
    };
    line(heads);
    for (const QStringList& row : rows)
        line(row);
}

} // namespace cli
