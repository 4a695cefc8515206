// The machine search on four typed texts, for both machine types and mains frequencies, in an
// English and a German locale, and the evaluation of a machine it finds as the main window shows
// it when its list entry is chosen.
//
// Input: one byte of settings (bit 0 compressor, bit 1 60 Hz, bit 2 German locale, bit 3 German
// language, bits 4 to 7 the units of volume flow and pressure: 0 for m³/h and mbar), then the
// texts of volume flow, pressure, capacity reserve and undersize, one per line, then a byte
// choosing the machine found to evaluate. Checked:
// - the normalised texts are what the search promises: volume flow and reserve readable and
//   positive or "0"; a vacuum pump's pressure readable within 0 < p <= 1000 mbar or 1000 mbar in
//   its unit, a compressor's readable and not below 0; usable texts and the undersize unchanged;
// - the machines found are in catalogue order; the chosen one evaluates without a fault, with
//   finite texts, inside the band the search accepts;
// - the search leaves no machine chosen and nothing throws.

#include "catalogue/catalogue.h"
#include "core/language.h"
#include "core/numbers.h"
#include "core/steps.h"
#include "fuzzinput.h"
#include "selection/curveplot.h"
#include "selection/evaluation.h"
#include "selection/search.h"

#include <cmath>

using fuzz::fail;

namespace {

// A normalised input: a readable number for which `usable` holds, or `replacement`; the typed text
// stays where it was usable.
void checkNormalised(const char* what, const QString& typed, const QString& normalised,
                     const QString& replacement, bool (*usable)(double), std::optional<units::Unit> unit,
                     const QLocale& locale) {
    // A volume flow or pressure judged in m³/h or mbar, a tolerance as typed.
    const auto read = [&](const QString& text) {
        return unit ? units::readAsDefault(text, *unit, locale) : num::read(text, locale);
    };
    const std::optional<double> value = read(normalised);
    if (!value || (!usable(*value) && normalised != replacement))
        fail(what, QStringLiteral("\"%1\" became \"%2\"").arg(typed, normalised));
    const std::optional<double> before = read(typed);
    if (before && usable(*before) && normalised != typed)
        fail(what, QStringLiteral("usable \"%1\" became \"%2\"").arg(typed, normalised));
}

bool positive(double x) {
    return x > 0;
}
bool vacuumPressure(double p) {
    return p > 0 && p <= 1000;
}
bool gaugePressure(double p) {
    return p >= 0;
}

void checkFinite(const QString& text, const QString& machine) {
    if (fuzz::showsNonFinite(text))
        fail("an evaluation shows a value that is not finite", machine + ": " + text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::uint8_t settings = input.byte();
    const bool vacuum = (settings & 1) == 0;
    const QLocale& locale = settings & 4 ? fuzz::german : fuzz::english;

    const catalogue::MachineType type =
        vacuum ? catalogue::MachineType::VacuumPump : catalogue::MachineType::Compressor;
    const int frequency = settings & 2 ? 60 : 50;
    const Language language = settings & 8 ? Language::German : Language::English;
    units::Choice chosen;
    const std::size_t unitBits = settings >> 4;
    const auto flows = units::ofKind(units::Kind::Flow);
    const auto pressures = units::ofKind(units::Kind::Pressure);
    const units::Unit flowUnit = flows[unitBits % flows.size()].unit;
    const units::Unit pressureUnit = pressures[unitBits % pressures.size()].unit;
    chosen.set(units::Quantity::Flow, flowUnit);
    chosen.set(catalogue::pressureQuantity(type), pressureUnit);

    selection::SearchInputs typed;
    typed.flow = input.text();
    typed.pressure = input.text();
    typed.reserve = input.text();
    typed.undersize = input.text();

    const selection::SearchResult result = selection::search(type, frequency, typed, locale, chosen);
    const selection::SearchInputs& in = result.inputs;

    const QString blank = QStringLiteral("0");
    checkNormalised("volume flow", typed.flow, in.flow, blank, positive, flowUnit, locale);
    checkNormalised("capacity reserve", typed.reserve, in.reserve, blank, positive, std::nullopt, locale);
    if (vacuum)
        checkNormalised("suction pressure", typed.pressure, in.pressure,
                        units::convertValue(1000, pressureUnit, locale), vacuumPressure, pressureUnit,
                        locale);
    else
        checkNormalised("back pressure", typed.pressure, in.pressure, blank, gaugePressure, pressureUnit,
                        locale);
    if (in.undersize != typed.undersize)
        fail("the undersize changed", typed.undersize + " -> " + in.undersize);

    const QStringList& catalogue = catalogue::designations(catalogue::typeCode(type));
    qsizetype last = -1;
    for (const QString& machine : result.machines) {
        const qsizetype at = catalogue.indexOf(machine, last + 1);
        if (at < 0) fail("a machine found is not in catalogue order", machine);
        last = at;
    }

    // A machine found, as choosing its list entry shows it.
    if (result.machines.isEmpty()) return 0;
    const QString& machine = result.machines[input.byte() % result.machines.size()];
    // The operating point as the search reads the normalised texts, in mbar and m³/h.
    const selection::Operands operands = selection::operands(in, type, locale, chosen);
    const double p = *operands.p;
    const double V = *operands.V;
    const std::optional<double> R = num::read(in.reserve, locale);
    const std::optional<double> U = num::read(in.undersize, locale);
    if (V > 0 && !U) fail("a machine found with an unreadable undersize", in.undersize);
    selection::Evaluation e;
    try {
        e = selection::evaluate(type, frequency, machine, p, V, locale);
    } catch (const StepFailure&) {
        fail("a machine found fails its evaluation", machine);
    }
    for (const QString& text : {e.flow, e.reserve, e.limit, e.pressureReserve.value_or(QString())})
        checkFinite(text, machine);
    if (num::read(e.flow, locale) != e.value)
        fail("the volume flow shown is not the value", machine + ": " + e.flow);
    if (V > 0 && !(e.value >= (1 - *U / 100) * V && e.value <= V * (1 + 0.01 * *R)))
        fail("a machine found lies outside the band", machine + ": " + e.flow);
    (void)selection::curvePlot({type, frequency, machine, p, V, R, U, chosen}, language, locale);
    (void)catalogue::workingPrinciple(machine, language);
    return 0;
}
