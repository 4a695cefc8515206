#include "calc/framework/description.h"

namespace calc {

namespace {

void addName(QStringList& names, const QString& name) {
    if (!name.isEmpty()) names.append(name);
}

} // namespace

QHash<QString, QString> CalculatorDescription::qualifiers(Language language) const {
    QHash<QString, int> shared; // caption -> fields of that caption
    forEachField(elements,
                 [&](const FieldOfDescription& field) { ++shared[field.caption(language).trimmed()]; });
    QHash<QString, QString> qualifiers;
    forEachField(elements, [&](const FieldOfDescription& field) {
        if (field.heading && shared.value(field.caption(language).trimmed()) > 1)
            qualifiers.insert(field.name, field.heading->text.in(language));
    });
    return qualifiers;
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
    // A table the user fills in is named by its caption.
    forEachElement(elements, [&](const Element& element) {
        if (const auto* table = std::get_if<EntryTable>(&element); table && table->name == name)
            caption = table->caption.in(language);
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
    return caption.isEmpty() ? fieldCaption(name, form.language()) : caption;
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
                       [&](const EntryTable& e) {
                           addName(names, e.name);
                           for (const EntryColumn& column : e.columns)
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

} // namespace calc
