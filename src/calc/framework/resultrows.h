#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace calc {

// A cell of a result table: the text it shows and, where it shows a number, the number it sorts by.
struct TableCell {
    QString text;
    std::optional<double> number = {};

    bool operator==(const TableCell&) const = default;
};
using TableRow = std::vector<TableCell>;

// The state of a result table: its rows as the computation gave them, the order the user sorted
// them into, and the rows the user chose. Rows are named by their index in rows(), whatever the
// order shown.
class ResultRows {
public:
    explicit ResultRows(int maxChosen = 1)
        : m_maxChosen(std::max(1, maxChosen)) {}

    const std::vector<TableRow>& rows() const { return m_rows; }
    // New rows, shown in the order the table is sorted by; nothing is chosen.
    void setRows(std::vector<TableRow> rows);

    // The rows in the order shown, and where a row stands in it (-1: no such row).
    const std::vector<int>& order() const { return m_order; }
    int place(int row) const;
    // The rows whose first cell (a machine's designation) is one of the names, in the names' order.
    std::vector<int> named(const QStringList& names) const;
    // The column the rows are sorted by; -1: the order the computation gave them.
    int sortColumn() const { return m_sortColumn; }
    bool descending() const { return m_descending; }
    // Sorts by a column: cells holding numbers by their value, before the others, which sort by
    // their text as `locale` collates it (digits within it as numbers), and empty cells last in
    // either direction. Rows of equal cells keep the order the computation gave them. A column of
    // no row: the order the computation gave them.
    void sortBy(int column, bool descending, const QLocale& locale);

    // The rows chosen, earliest first: at most the number the table was made for.
    const std::vector<int>& chosen() const { return m_chosen; }
    // Chooses these rows: those chosen before keep their place, the others follow in the order
    // shown, and beyond the most the table takes the earliest chosen give way. Indices of no row are left
    // out. True when the choice changed.
    bool choose(const std::vector<int>& rows);

private:
    void sort();

    std::vector<TableRow> m_rows;
    std::vector<int> m_order;
    std::vector<int> m_chosen;
    int m_maxChosen;
    int m_sortColumn = -1;
    bool m_descending = false;
    QLocale m_locale;
};

} // namespace calc
