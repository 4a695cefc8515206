// Every calculator's computation, as its Calculate button runs it on a freshly opened window whose
// controls the user has set, in both window languages and both locales.
//
// Input: a byte choosing the calculator, a byte of settings (bit 0 German window, bit 1 German
// locale), then any number of settings, each a byte choosing one of the calculator's settable
// controls followed by a line: an input field gets the line as typed, an option button is
// selected, a list, drop-down or scroll bar gets the entry or position the line's first byte
// chooses. Checked: nothing but the framework's own fault handling escapes, and no result, list
// entry, message, input the computation wrote or handed-over number shows a value that is not
// finite.

#include "calc/batch.h"
#include "calc/calculators.h"
#include "calc/framework/openform.h"
#include "core/numbers.h"
#include "core/steps.h"
#include "fuzzinput.h"

#include <cmath>
#include <map>
#include <tuple>

using calc::CalculatorDescription;
using calc::ComboRow;
using calc::Element;
using calc::forEachElement;
using calc::Form;
using calc::openForm;
using calc::ScrollColumn;

using fuzz::fail;

namespace {

// How many entries a list holds after the load step, by calculator, window language and locale.
int listEntries(const CalculatorDescription& calculator, const QString& name, Language language,
                const QLocale& locale) {
    static std::map<std::tuple<QString, QString, bool, QString>, int> known;
    const auto key = std::make_tuple(calculator.id, name, language == Language::German, locale.name());
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    HandOver state;
    Form form(locale, language, &state);
    form.setMessageSink([](const Message&) {});
    try {
        openForm(calculator, form);
    } catch (const StepFailure&) {
    }
    return known[key] = static_cast<int>(form.items(name).size());
}

int comboEntries(const CalculatorDescription& calculator, const QString& name) {
    int entries = 0;
    forEachElement(calculator.elements, [&](const Element& element) {
        if (const auto* combo = std::get_if<ComboRow>(&element); combo && combo->name == name)
            entries = static_cast<int>(combo->entries.size());
    });
    return entries;
}

// The text that sets the control as the line chooses.
QString settingText(const CalculatorDescription& calculator, const calc::SettableControl& control,
                    const QString& line, Language language, const QLocale& locale) {
    const int choice = line.isEmpty() ? 0 : line.front().unicode();
    if (control.kind == QLatin1String("list")) {
        const int entries = listEntries(calculator, control.name, language, locale);
        return QString::number(entries > 0 ? choice % entries : 0);
    }
    if (control.kind == QLatin1String("choice")) {
        const int entries = comboEntries(calculator, control.name);
        return QString::number(entries > 0 ? choice % entries : 0);
    }
    if (control.kind == QLatin1String("scroll bar")) {
        for (const ScrollColumn& bar : calculator.scrollBars)
            if (bar.name == control.name) {
                const int low = std::min(bar.top, bar.bottom);
                return QString::number(low + choice % (std::abs(bar.top - bar.bottom) + 1));
            }
    }
    return line;
}

void checkShown(const calc::BatchRun& run, const QString& where, const QString& text) {
    if (fuzz::showsNonFinite(text))
        fail("a calculator shows a value that is not finite", run.id + " " + where + ": " + text);
}

// A number handed over; a field's text, which is handed over as it stands, is the user's own.
void checkHandedOver(const calc::BatchRun& run, const HandOverValue& value, const QLocale& locale) {
    const QString text = value.text(locale);
    for (const auto& field : run.inputs)
        if (field.second == text) return;
    checkShown(run, QStringLiteral("hand-over"), text);
    if (const std::optional<double> number = value.number(locale); number && !std::isfinite(*number))
        fail("a calculator hands over a value that is not finite", run.id + ": " + text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<const CalculatorDescription*>& calculators = calc::all();
    fuzz::Input input(data, size);
    const CalculatorDescription& calculator = *calculators[input.byte() % calculators.size()];
    const std::uint8_t flags = input.byte();
    const Language language = flags & 1 ? Language::German : Language::English;
    const QLocale& locale = flags & 2 ? fuzz::german : fuzz::english;

    const std::vector<calc::SettableControl> controls = calc::settableControls(calculator, language);
    QList<QPair<QString, QString>> settings;
    while (!input.atEnd() && !controls.empty()) {
        const calc::SettableControl& control = controls[input.byte() % controls.size()];
        settings.append({control.name, settingText(calculator, control, input.text(), language, locale)});
    }

    QString error;
    const std::optional<calc::BatchRun> run = calc::runBatch(calculator, settings, locale, language, &error);
    if (!run) return 0; // a list whose entries the settings changed: the window would not offer it

    for (const auto& [name, text] : run->results)
        checkShown(*run, name, text);
    for (const auto& [name, entries] : run->lists)
        for (const QString& entry : entries)
            checkShown(*run, name, entry);
    for (const Message& message : run->messages)
        checkShown(*run, QStringLiteral("message"), message.text);
    // An input that the computation wrote: its text differs from the last text set there.
    for (const auto& [name, text] : run->inputs) {
        QString given;
        bool set = false;
        for (const auto& [setName, setText] : run->given)
            if (setName == name) {
                given = setText;
                set = true;
            }
        if (!set || text != given) checkShown(*run, name, text);
    }
    checkHandedOver(*run, run->state.app_vol, locale);
    checkHandedOver(*run, run->state.app_druck, locale);
    return 0;
}
