#include "calc/framework/openform.h"

namespace calc {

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
        std::vector<QString> inputs = calculator.inputFields();
        forEachElement(calculator.elements, [&](const Element& element) {
            if (const auto* entries = std::get_if<EntryTable>(&element)) inputs.push_back(entries->name);
        });
        for (const QString& field : inputs)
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
