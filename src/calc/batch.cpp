#include "calc/batch.h"

#include "calc/framework/openform.h"
#include "calc/framework/refusal.h"

#include <algorithm>

namespace calc {

namespace {

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::vector<SettableControl> settableControls(const CalculatorDescription& calculator, Language language) {
    std::vector<SettableControl> controls;
    forEachElement(calculator.elements, [&](const Element& element) {
        if (const auto* row = std::get_if<Row>(&element); row && row->kind == Row::Kind::Input) {
            controls.push_back({row->field, QStringLiteral("field"), row->caption.in(language)});
        } else if (const auto* table = std::get_if<Table>(&element)) {
            for (std::size_t r = 0; r < table->rows.size(); ++r)
                for (std::size_t c = 0; c < table->rows[r].size(); ++c)
                    if (table->rows[r][c].field() == Row::Kind::Input)
                        controls.push_back({table->rows[r][c].name, QStringLiteral("field"),
                                            table->fieldCaption(r, c, language)});
        } else if (const auto* options = std::get_if<Options>(&element)) {
            for (const OptionButton& option : options->options)
                controls.push_back({option.name, QStringLiteral("option"), option.caption.in(language)});
        } else if (const auto* list = std::get_if<ListBox>(&element)) {
            controls.push_back({list->name, QStringLiteral("list"), list->caption.in(language)});
        } else if (const auto* combo = std::get_if<ComboRow>(&element)) {
            controls.push_back({combo->name, QStringLiteral("choice"), combo->caption.in(language)});
        } else if (const auto* entries = std::get_if<EntryTable>(&element)) {
            controls.push_back({entries->name, QStringLiteral("table"), entries->caption.in(language)});
        }
    });
    for (const ScrollColumn& bar : calculator.scrollBars)
        controls.push_back({bar.name, QStringLiteral("scroll bar"), bar.heading.in(language)});
    return controls;
}

std::optional<QString> setControl(const CalculatorDescription& calculator, Form& form, const QString& name,
                                  const QString& text) {
    const std::vector<SettableControl> controls = settableControls(calculator, form.language());
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const SettableControl& c) { return c.name == name; });
    if (found == controls.end())
        return QStringLiteral("%1 has no control \"%2\" to set").arg(calculator.id, name);
    if (found->kind == QLatin1String("field")) {
        form.setText(name, text);
    } else if (found->kind == QLatin1String("table")) {
        const EntryTable* table = nullptr;
        forEachElement(calculator.elements, [&](const Element& element) {
            if (const auto* e = std::get_if<EntryTable>(&element); e && e->name == name) table = e;
        });
        QString error;
        std::optional<std::vector<QStringList>> rows = table->rows(text, &error);
        if (!rows) return error;
        form.setEntries(name, std::move(*rows));
    } else if (found->kind == QLatin1String("option")) {
        form.select(name);
    } else if (found->kind == QLatin1String("scroll bar")) {
        const auto bar = std::find_if(calculator.scrollBars.begin(), calculator.scrollBars.end(),
                                      [&](const ScrollColumn& b) { return b.name == name; });
        const std::optional<int> value = wholeNumber(text);
        if (!value || *value < std::min(bar->top, bar->bottom) || *value > std::max(bar->top, bar->bottom))
            return QStringLiteral("%1 takes a whole number from %2 to %3, not \"%4\"")
                .arg(name)
                .arg(std::min(bar->top, bar->bottom))
                .arg(std::max(bar->top, bar->bottom))
                .arg(text);
        form.setValue(name, *value);
    } else {
        // A list's entries are the form's; a drop-down's are its description's.
        QStringList entries = form.items(name);
        forEachElement(calculator.elements, [&](const Element& element) {
            if (const auto* combo = std::get_if<ComboRow>(&element); combo && combo->name == name)
                for (const Bilingual& entry : combo->entries)
                    entries.append(entry.in(form.language()));
        });
        qsizetype index = entries.indexOf(text);
        if (index < 0) index = wholeNumber(text).value_or(-1);
        if (index < 0 || index >= entries.size())
            return QStringLiteral("%1 has no entry \"%2\"").arg(name, text);
        if (form.value(name) == index)
            form.trigger(name);
        else
            form.setValue(name, static_cast<int>(index));
    }
    return std::nullopt;
}

std::optional<BatchRun> runBatch(const CalculatorDescription& calculator,
                                 const QList<QPair<QString, QString>>& settings, const QLocale& locale,
                                 Language language, QString* error, const units::Choice& units,
                                 const QList<QPair<QString, QStringList>>& rowsToChoose,
                                 const DatasheetHeader* datasheetHeader) {
    BatchRun run;
    run.id = calculator.id;
    run.given = settings;
    Form form(locale, language, &run.state);
    form.setMessageSink([&run](const Message& message) { run.messages.push_back(message); });
    // A fault that a computation without skip-on-error mode lets through ends that computation
    // only, as in the window; so does a fault of a change or click handler while a control is set.
    runHandling(form, [&] {
        openForm(calculator, form);
        if (!calculator.units.empty()) form.setUnits(units);
    });
    for (const QPair<QString, QString>& setting : settings) {
        std::optional<QString> failure;
        runHandling(form, [&] { failure = setControl(calculator, form, setting.first, setting.second); });
        if (failure) {
            if (error) *error = *failure;
            return std::nullopt;
        }
    }
    runHandling(form, [&] { calculator.calculate(form); });
    for (const QPair<QString, QStringList>& table : rowsToChoose)
        runHandling(form, [&] { form.choose(table.first, form.table(table.first).named(table.second)); });

    forEachField(calculator.elements, [&](const FieldOfDescription& field) {
        if (field.kind != Row::Kind::Input) run.results.append({field.name, form.text(field.name)});
    });
    forEachElement(calculator.elements, [&](const Element& element) {
        if (const auto* list = std::get_if<ListBox>(&element)) {
            run.lists.append({list->name, form.items(list->name)});
        } else if (const auto* results = std::get_if<ResultTable>(&element)) {
            BatchRun::Table shown{results->name, shownTable(*results, form), {}};
            const ResultRows& rows = form.table(results->name);
            for (const int chosen : rows.chosen())
                shown.chosen.append(rows.place(chosen));
            run.tables.append(shown);
        }
    });
    for (const QString& field : calculator.inputFields())
        run.inputs.append({field, form.text(field)});
    forEachElement(calculator.elements, [&](const Element& element) {
        if (const auto* entries = std::get_if<EntryTable>(&element))
            run.inputs.append({entries->name, EntryTable::text(form.entries(entries->name))});
    });
    if (datasheetHeader && calculator.datasheets)
        runHandling(form, [&] { run.datasheets = calculator.datasheets(form, *datasheetHeader); });
    return run;
}

} // namespace calc
