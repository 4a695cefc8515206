#include "calc/framework/description.h"

std::vector<QString> CalculatorDescription::resultLabels() const {
    std::vector<QString> names;
    for (const Element& element : elements)
        if (const Row* row = std::get_if<Row>(&element); row && row->kind == Row::Kind::Result)
            names.push_back(row->field);
    return names;
}

std::vector<QString> CalculatorDescription::inputFields() const {
    std::vector<QString> names;
    for (const Element& element : elements)
        if (const Row* row = std::get_if<Row>(&element); row && row->kind == Row::Kind::Input)
            names.push_back(row->field);
    return names;
}

std::vector<Button> standardButtons() {
    return {{"Command1", {"Rechnen", "Calculate"}, Button::Role::Calculate, {}},
            {"Command2", {"Drucken", "Print"}, Button::Role::Print, {}},
            {"Command3", {"Schließen", "Quit"}, Button::Role::Close, {}}};
}

void openForm(const CalculatorDescription& calculator, Form& form) {
    for (const ScrollColumn& bar : calculator.scrollBars)
        form.setValue(bar.name, bar.initial);
    if (calculator.changeClearsResults) {
        const std::vector<QString> results = calculator.resultLabels();
        for (const QString& field : calculator.inputFields())
            form.onChange(field, [&form, results] {
                for (const QString& result : results)
                    form.setText(result, QStringLiteral("0"));
            });
    }
    if (calculator.connect) calculator.connect(form);
    if (calculator.load) calculator.load(form);
}
