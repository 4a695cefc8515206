#include "calc/framework/elements.h"

namespace calc {

void forEachElement(const std::vector<Element>& elements, const std::function<void(const Element&)>& visit) {
    for (const Element& element : elements)
        forEachElement(element, visit);
}

void forEachElement(const Element& element, const std::function<void(const Element&)>& visit) {
    visit(element);
    // The containers' contents follow; a new kind of element must say whether it holds any.
    std::visit(Overloaded{
                   [&](const Columns& e) {
                       for (const Section& section : e.sections)
                           forEachElement(section.elements, visit);
                   },
                   [&](const Frame& e) { forEachElement(e.elements, visit); },
                   [&](const Sketch& e) { forEachElement(e.elements, visit); },
                   [](const Paragraph&) {},
                   [](const Heading&) {},
                   [](const Row&) {},
                   [](const Table&) {},
                   [](const Options&) {},
                   [](const ListBox&) {},
                   [](const ComboRow&) {},
                   [](const Hidden&) {},
                   [](const InlineButton&) {},
                   [](const Graph&) {},
                   [](const Gap&) {},
                   [](const ResultTable&) {},
                   [](const EntryTable&) {},
                   [](const ButtonBarPlace&) {},
               },
               static_cast<const Element::variant&>(element));
}

std::optional<Row::Kind> Cell::field() const {
    switch (kind) {
    case Kind::Empty:
    case Kind::Label:
        return std::nullopt;
    case Kind::Input:
        return Row::Kind::Input;
    case Kind::Result:
        return Row::Kind::Result;
    case Kind::Plain:
        return Row::Kind::Plain;
    case Kind::Locked:
        return Row::Kind::Locked;
    }
    return std::nullopt;
}

QString Table::fieldCaption(std::size_t row, std::size_t column, Language language) const {
    const auto labelAt = [&](std::size_t r, std::size_t c) -> QString {
        if (r >= rows.size() || c >= rows[r].size()) return {};
        const Cell& cell = rows[r][c];
        return cell.kind == Cell::Kind::Label ? cell.text.in(language) : QString();
    };
    const Bilingual& own = rows[row][column].text;
    if (!own.in(language).isEmpty()) return own.in(language);
    QString caption;
    for (std::size_t c = 0; c < rows[row].size() && caption.isEmpty(); ++c)
        caption = labelAt(row, c);
    const QString heading = row > 0 ? labelAt(0, column) : QString();
    return heading.isEmpty() ? caption : caption + ", " + heading;
}

QString Table::fieldUnit(std::size_t row, Language language) const {
    QStringList labels;
    for (const Cell& cell : rows[row])
        if (cell.kind == Cell::Kind::Label) labels.append(cell.text.in(language));
    return labels.size() > 1 ? labels.last() : QString();
}

QString FieldOfDescription::caption(Language language) const {
    if (row) return row->caption.in(language);
    return table->fieldCaption(tableRow, tableColumn, language);
}

QString FieldOfDescription::unit(Language language) const {
    if (row) return row->unit.in(language);
    return table->fieldUnit(tableRow, language);
}

void forEachField(const std::vector<Element>& elements,
                  const std::function<void(const FieldOfDescription&)>& visit) {
    const Heading* heading = nullptr;
    forEachElement(elements, [&](const Element& element) {
        if (const auto* group = std::get_if<Heading>(&element)) {
            heading = group;
        } else if (const auto* row = std::get_if<Row>(&element)) {
            visit({row->field, row->kind, row, nullptr, 0, 0, heading});
        } else if (const auto* table = std::get_if<Table>(&element)) {
            for (std::size_t r = 0; r < table->rows.size(); ++r)
                for (std::size_t c = 0; c < table->rows[r].size(); ++c)
                    if (const std::optional<Row::Kind> kind = table->rows[r][c].field())
                        visit({table->rows[r][c].name, *kind, nullptr, table, r, c, heading});
        }
    });
}

QString EntryTable::text(const std::vector<QStringList>& rows) {
    QStringList joined;
    for (const QStringList& cells : rows)
        joined.append(cells.join(QLatin1Char(';')));
    return joined.join(QLatin1Char('|'));
}

std::optional<std::vector<QStringList>> EntryTable::rows(const QString& text, QString* error) const {
    const auto refuse = [&](const QString& why) -> std::optional<std::vector<QStringList>> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::vector<QStringList> read;
    if (text.trimmed().isEmpty()) return read;
    const QStringList rows = text.split(QLatin1Char('|'));
    if (rows.size() > most) return refuse(QStringLiteral("%1 takes at most %2 rows").arg(name).arg(most));
    for (const QString& row : rows) {
        QStringList cells = row.split(QLatin1Char(';'));
        if (cells.size() > qsizetype(columns.size()))
            return refuse(QStringLiteral("%1 takes at most %2 cells a row").arg(name).arg(columns.size()));
        while (cells.size() < qsizetype(columns.size()))
            cells.append(QString());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::vector<Bilingual>& choices = columns[c].choices;
            if (choices.empty()) continue;
            bool ok = false;
            const int chosen = cells[qsizetype(c)].trimmed().toInt(&ok);
            if (!ok || chosen < 0 || chosen >= int(choices.size()))
                return refuse(QStringLiteral("%1: column %2 takes a choice from 0 to %3, not \"%4\"")
                                  .arg(name, columns[c].head.en)
                                  .arg(choices.size() - 1)
                                  .arg(cells[qsizetype(c)]));
            cells[qsizetype(c)] = QString::number(chosen);
        }
        read.push_back(cells);
    }
    return read;
}

QString EntryTable::shown(std::size_t column, const QString& cell, Language language) const {
    const std::vector<Bilingual>& choices = columns[column].choices;
    if (choices.empty()) return cell;
    bool ok = false;
    const int chosen = cell.toInt(&ok);
    return ok && chosen >= 0 && chosen < int(choices.size()) ? choices[std::size_t(chosen)].in(language)
                                                             : QString();
}

} // namespace calc
