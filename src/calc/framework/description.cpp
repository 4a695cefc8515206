#include "calc/framework/description.h"

namespace calc {

namespace {

void addName(QStringList& names, const QString& name) {
    if (!name.isEmpty()) names.append(name);
}

} // namespace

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
    forEachElement(elements, [&](const Element& element) {
        if (const auto* row = std::get_if<Row>(&element)) {
            visit({row->field, row->kind, row, nullptr, 0, 0});
        } else if (const auto* table = std::get_if<Table>(&element)) {
            for (std::size_t r = 0; r < table->rows.size(); ++r)
                for (std::size_t c = 0; c < table->rows[r].size(); ++c)
                    if (const std::optional<Row::Kind> kind = table->rows[r][c].field())
                        visit({table->rows[r][c].name, *kind, nullptr, table, r, c});
        }
    });
}

std::vector<QString> CalculatorDescription::resultLabels() const {
    std::vector<QString> names;
    forEachField(elements, [&](const FieldOfDescription& field) {
        if (field.kind == Row::Kind::Result || field.kind == Row::Kind::Plain) names.push_back(field.name);
    });
    return names;
}

std::vector<QString> CalculatorDescription::inputFields() const {
    std::vector<QString> names;
    forEachField(elements, [&](const FieldOfDescription& field) {
        if (field.kind == Row::Kind::Input) names.push_back(field.name);
    });
    return names;
}

QString CalculatorDescription::fieldCaption(const QString& name, Language language) const {
    QString caption;
    forEachField(elements, [&](const FieldOfDescription& field) {
        if (field.kind == Row::Kind::Input && field.name == name) caption = field.caption(language);
    });
    return caption;
}

QString CalculatorDescription::fieldCaption(const QString& name, const Form& form) const {
    QString caption;
    forEachField(elements, [&](const FieldOfDescription& field) {
        if (field.kind != Row::Kind::Input || field.name != name) return;
        // A row's caption as the form shows it, relabelled where the computation relabelled it.
        caption = field.row ? shownLabel(form, field.row->captionName, field.row->caption)
                            : field.caption(form.language());
    });
    return caption;
}

QString shownLabel(const Form& form, const QString& name, const Bilingual& described) {
    const QString relabelled = name.isEmpty() ? QString() : form.label(name);
    return relabelled.isEmpty() ? described.in(form.language()) : relabelled;
}

QList<QStringList> shownTable(const ResultTable& table, const Form& form) {
    QList<QStringList> lines{{}};
    for (const TableColumn& column : table.columns)
        if (form.shown(column.name)) lines.first().append(shownLabel(form, column.name, column.head));
    const ResultRows& rows = form.table(table.name);
    for (const int row : rows.order()) {
        QStringList cells;
        const TableRow& cellsOfRow = rows.rows()[static_cast<std::size_t>(row)];
        for (std::size_t c = 0; c < cellsOfRow.size(); ++c)
            if (c >= table.columns.size() || form.shown(table.columns[c].name))
                cells.append(cellsOfRow[c].text);
        lines.append(cells);
    }
    return lines;
}

QStringList CalculatorDescription::controlNames() const {
    QStringList names;
    forEachElement(elements, [&](const Element& element) {
        std::visit(Overloaded{
                       [&](const Paragraph& e) { addName(names, e.name); },
                       [&](const Heading& e) { addName(names, e.name); },
                       [&](const Row& e) {
                           for (const QString& name :
                                {e.captionName, e.field, e.unitName, e.unitNameEnglish, e.prefixName})
                               addName(names, name);
                       },
                       [&](const Table& e) {
                           addName(names, e.name);
                           for (const auto& cells : e.rows)
                               for (const Cell& cell : cells)
                                   addName(names, cell.name);
                       },
                       [&](const Columns& e) {
                           for (const Section& section : e.sections)
                               addName(names, section.name);
                       },
                       [&](const Frame& e) { addName(names, e.name); },
                       [&](const Options& e) {
                           addName(names, e.frameName);
                           for (const OptionButton& option : e.options) {
                               addName(names, option.name);
                               addName(names, option.labelName);
                           }
                       },
                       [&](const ListBox& e) { addName(names, e.name); },
                       [&](const ComboRow& e) { addName(names, e.name); },
                       [&](const Hidden& e) { addName(names, e.name); },
                       [&](const InlineButton&) {},
                       [&](const Sketch& e) { addName(names, e.name); },
                       [&](const Graph& e) { addName(names, e.name); },
                       [&](const Gap&) {},
                       [&](const ResultTable& e) {
                           addName(names, e.name);
                           for (const TableColumn& column : e.columns)
                               addName(names, column.name);
                       },
                       [&](const ButtonBarPlace&) {},
                   },
                   static_cast<const Element::variant&>(element));
    });
    for (const ScrollColumn& bar : scrollBars)
        for (const QString& name :
             {bar.headingName, bar.name, bar.topLabelName, bar.bottomLabelName, bar.unitName})
            addName(names, name);
    for (const Button& button : buttons)
        addName(names, button.name);
    for (const Menu& menu : menus) {
        addName(names, menu.name);
        for (const Button& entry : menu.entries)
            addName(names, entry.name);
    }
    return names;
}

std::vector<QStringList> CalculatorDescription::optionGroups() const {
    std::vector<QStringList> groups;
    forEachElement(elements, [&](const Element& element) {
        if (const auto* options = std::get_if<Options>(&element)) {
            QStringList group;
            for (const OptionButton& option : options->options)
                group.append(option.name);
            groups.push_back(group);
        }
    });
    return groups;
}

std::vector<Button> standardButtons() {
    return {{"Command1", {"Rechnen", "Calculate"}, Button::Role::Calculate},
            {"Command2", {"Drucken", "Print"}, Button::Role::Print},
            {"Command3", {"Schließen", "Quit"}, Button::Role::Close}};
}

void openForm(const CalculatorDescription& calculator, Form& form) {
    form.declare(calculator.windowName(form.language()), calculator.controlNames());
    for (const QStringList& group : calculator.optionGroups())
        form.addOptionGroup(group);
    std::vector<QString> tables;
    forEachElement(calculator.elements, [&](const Element& element) {
        if (const auto* table = std::get_if<ResultTable>(&element)) {
            form.addResultTable(table->name, table->maxChosen);
            tables.push_back(table->name);
        }
    });
    for (const ScrollColumn& bar : calculator.scrollBars)
        form.setValue(bar.name, bar.initial);
    if (calculator.changeClearsResults) {
        const std::vector<QString> results = calculator.resultLabels();
        for (const QString& field : calculator.inputFields())
            form.onChange(field, [&form, results, tables] {
                for (const QString& result : results)
                    form.setText(result, QStringLiteral("0"));
                for (const QString& table : tables)
                    form.setRows(table, {});
            });
    }
    if (calculator.connect) calculator.connect(form);
    if (calculator.load) calculator.load(form);
}

} // namespace calc
