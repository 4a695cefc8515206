#include "selection/search.h"

#include "catalogue/catalogue.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/steps.h"
#include "selection/evaluation.h"

namespace selection {

namespace {

void blankToZero(QString& text) {
    if (text.isEmpty()) text = QStringLiteral("0");
    if (text == QLatin1String(" ")) text = QStringLiteral("0");
}

} // namespace

SearchInputs normalise(SearchInputs in, catalogue::MachineType type, const QLocale& locale,
                       const units::Choice& units) {
    using checked::num;
    const units::Unit pressureUnit = units[catalogue::pressureQuantity(type)];
    const auto mbar = [&](const QString& text) { return units::toDefault(num(text, locale), pressureUnit); };
    const QString atmosphere = units::convertValue(1000, pressureUnit, locale);
    blankToZero(in.flow);
    blankToZero(in.pressure);
    blankToZero(in.reserve);

    Steps s; // an unreadable text fails its test, which counts as passed
    // Judged in m3/h, as the search reads it: a flow too small to be anything in m3/h is none.
    const units::Unit flowUnit = units[units::Quantity::Flow];
    if (s.test([&] { return units::toDefault(num(in.flow, locale), flowUnit) <= 0; }))
        in.flow = QStringLiteral("0");
    if (s.test([&] { return num(in.reserve, locale) <= 0; })) in.reserve = QStringLiteral("0");
    if (type == catalogue::MachineType::VacuumPump) {
        if (s.test([&] { return mbar(in.pressure) > 1000; })) in.pressure = atmosphere;
        if (s.test([&] { return mbar(in.pressure) <= 0; })) in.pressure = atmosphere;
    }
    if (type == catalogue::MachineType::Compressor) {
        if (s.test([&] { return num(in.pressure, locale) < 0; })) in.pressure = QStringLiteral("0");
    }
    return in;
}

Operands operands(const SearchInputs& in, catalogue::MachineType type, const QLocale& locale,
                  const units::Choice& units) {
    const units::Unit pressureUnit = units[catalogue::pressureQuantity(type)];
    Operands x{units::readAsDefault(in.flow, units[units::Quantity::Flow], locale),
               units::readAsDefault(in.pressure, pressureUnit, locale), num::read(in.reserve, locale),
               num::read(in.undersize, locale)};
    // The text the normalisation gives an atmospheric suction pressure in another unit reads back
    // a last digit off; it stands for 1000 mbar, where the curves begin.
    if (type == catalogue::MachineType::VacuumPump &&
        in.pressure == units::convertValue(1000, pressureUnit, locale))
        x.p = 1000;
    return x;
}

namespace {

double need(const std::optional<double>& x) {
    if (!x) throw StepFailure();
    return *x;
}

bool check(catalogue::MachineType type, int frequency, QStringView machine, const Operands& x,
           const QLocale& locale) {
    using checked::finite;
    try {
        const Evaluation e = evaluate(type, frequency, machine, need(x.p), need(x.V), locale);
        if (need(x.V) > 0) {
            if (!(e.value >= finite((1 - need(x.U) / 100) * need(x.V)))) return false;
            if (!(e.value <= finite(need(x.V) * (1 + 0.01 * need(x.R))))) return false;
        }
        return true;
    } catch (const StepFailure&) {
        return false;
    }
}

} // namespace

bool fits(catalogue::MachineType type, int frequency, QStringView machine, const SearchInputs& inputs,
          const QLocale& locale, const units::Choice& units) {
    return check(type, frequency, machine, operands(inputs, type, locale, units), locale);
}

QStringList fitting(catalogue::MachineType type, int frequency, const Operands& x, const QLocale& locale) {
    QStringList machines;
    for (const QString& designation : catalogue::designations(type))
        if (check(type, frequency, designation, x, locale)) machines.append(designation);
    return machines;
}

SearchResult search(catalogue::MachineType type, int frequency, const SearchInputs& typed,
                    const QLocale& locale, const units::Choice& units) {
    SearchResult result{normalise(typed, type, locale, units), {}};
    result.machines = fitting(type, frequency, operands(result.inputs, type, locale, units), locale);
    return result;
}

QString notFoundMessage(Language language) {
    if (language == Language::English)
        return QStringLiteral("The Quarvik did not find a suitable machine. The\n"
                              "reason might be:\n"
                              "\n"
                              "1. The data of suction capacity and/or pressure are out of the\n"
                              "range of our products.\n"
                              "\n"
                              "2. The chosen volume flow safety is too low to find a machine.\n"
                              "\n"
                              "Notice: Should the required suction capacity be too high for a\n"
                              "single machine, the volume flow can be divided on several units\n"
                              "in parallel arrangement. In such cases, please start a new search\n"
                              "using the reduced volume flow.\n");
    return QStringLiteral("Zu den eingegebenen Werten von Saugvermögen und Druck wurde\n"
                          "keine passende Maschine gefunden. Mögliche Ursachen:\n"
                          "\n"
                          "1. Die eingegeben Werte für Saugvermögen und/oder Druck befinden\n"
                          "sich außerhalb des Einsatzbereiches der im Programm enthaltenen\n"
                          "Maschinen.\n"
                          "\n"
                          "2. Der eingegebene Wert für die maximale Sicherheit (Volumenstrom)\n"
                          "wurde zu niedrig gewählt.\n"
                          "\n"
                          "Hinweis: Falls das erforderliche Saugvermögen zu groß für eine\n"
                          "einzelne Maschine ist, können Sie den Volumenstrom auf mehrere\n"
                          "parallel geschaltete Maschinen aufteilen und mit einem\n"
                          "entsprechend verringerten Wert für das Saugvermögen eine \n"
                          "neue Suche starten.    ");
}

} // namespace selection
