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

} // namespace calc
