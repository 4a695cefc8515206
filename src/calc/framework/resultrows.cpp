#include "calc/framework/resultrows.h"

#include <QCollator>

#include <numeric>

namespace calc {

void ResultRows::setRows(std::vector<TableRow> rows) {
    m_rows = std::move(rows);
    m_chosen.clear();
    sort();
}

int ResultRows::place(int row) const {
    const auto at = std::find(m_order.begin(), m_order.end(), row);
    return at == m_order.end() ? -1 : static_cast<int>(at - m_order.begin());
}

void ResultRows::sortBy(int column, bool descending, const QLocale& locale) {
    m_sortColumn = column;
    m_descending = descending;
    m_locale = locale;
    sort();
}

void ResultRows::sort() {
    m_order.resize(m_rows.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    if (m_sortColumn < 0) return;
    const auto column = static_cast<std::size_t>(m_sortColumn);
    QCollator collator(m_locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Numbers first, then texts, then empty cells; a row without the column counts as empty.
    const auto group = [&](const TableRow& row) {
        if (column >= row.size() || (!row[column].number && row[column].text.isEmpty())) return 2;
        return row[column].number ? 0 : 1;
    };
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const TableRow& x = m_rows[static_cast<std::size_t>(a)];
        const TableRow& y = m_rows[static_cast<std::size_t>(b)];
        const int gx = group(x);
        const int gy = group(y);
        if (gx != gy) return gx < gy;
        if (gx == 2) return false;
        const TableCell& cx = m_descending ? y[column] : x[column];
        const TableCell& cy = m_descending ? x[column] : y[column];
        if (gx == 0) return *cx.number < *cy.number;
        return collator.compare(cx.text, cy.text) < 0;
    });
}

bool ResultRows::choose(const std::vector<int>& rows) {
    const auto wanted = [&](int row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
    std::vector<int> chosen;
    for (const int row : m_chosen)
        if (wanted(row)) chosen.push_back(row);
    for (const int row : m_order)
        if (wanted(row) && std::find(chosen.begin(), chosen.end(), row) == chosen.end())
            chosen.push_back(row);
    if (chosen.size() > static_cast<std::size_t>(m_maxChosen))
        chosen.erase(chosen.begin(), chosen.end() - m_maxChosen);
    if (chosen == m_chosen) return false;
    m_chosen = std::move(chosen);
    return true;
}

std::vector<int> ResultRows::named(const QStringList& names) const {
    std::vector<int> found;
    for (const QString& name : names)
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            if (!m_rows[i].empty() && m_rows[i].front().text == name) found.push_back(static_cast<int>(i));
    return found;
}

} // namespace calc
