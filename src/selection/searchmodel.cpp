#include "selection/searchmodel.h"

#include "core/numbers.h"
#include "core/steps.h"
#include "core/version.h"
#include "selection/evaluation.h"
#include "selection/searchtexts.h"

namespace selection {

namespace {

double neutralPressure(catalogue::MachineType type) {
    return type == catalogue::MachineType::VacuumPump ? 1000 : 0;
}

} // namespace

SearchModel::SearchModel()
    : m_inputs{QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("50"), QStringLiteral("5")} {}

int SearchModel::chosenRow() const {
    return m_state.machine.isEmpty() ? -1 : int(m_machines.indexOf(m_state.machine));
}

void SearchModel::setType(catalogue::MachineType type) {
    m_state.type = type;
    putPressure(neutralPressure(type), QLocale());
    clearResults();
}

void SearchModel::putPressure(double mbar, const QLocale& locale) {
    m_pressureConverted = units::Converted::of(mbar, pressureUnit(), locale);
    m_inputs.pressure = m_pressureConverted->text;
}

std::optional<double> SearchModel::flowValue(const QLocale& locale) const {
    return units::valueOf(m_inputs.flow, flowUnit(), m_flowConverted, locale);
}

std::optional<double> SearchModel::pressureValue(const QLocale& locale) const {
    return units::valueOf(m_inputs.pressure, pressureUnit(), m_pressureConverted, locale);
}

void SearchModel::setFrequency(int frequency) {
    m_state.frequency = frequency;
    clearResults();
}

void SearchModel::setLanguage(Language language) {
    m_state.language = language;
    const QString principle = catalogue::workingPrinciple(m_state.machine, language);
    if (!principle.isEmpty()) m_information.principle = principle;
}

void SearchModel::setUnits(const units::Choice& units, const QLocale& locale) {
    const units::Unit flowBefore = flowUnit();
    const units::Unit pressureBefore = pressureUnit();
    const std::optional<double> flow = flowValue(locale);
    const std::optional<double> pressure = pressureValue(locale);
    m_units = units;
    if (flow && flowUnit() != flowBefore) {
        m_flowConverted = units::Converted::of(*flow, flowUnit(), locale);
        m_inputs.flow = m_flowConverted->text;
    }
    if (pressure && pressureUnit() != pressureBefore) putPressure(*pressure, locale);
    choose(chosenRow(), locale);
}

bool SearchModel::setInputs(const SearchInputs& inputs) {
    if (inputs == m_inputs) return false;
    m_inputs = inputs;
    clearResults();
    return true;
}

void SearchModel::clearResults() {
    m_machines.clear();
    m_state.machine.clear();
    m_information = {};
}

bool SearchModel::startSearch(const QLocale& locale) {
    const SearchInputs normalised = normalise(m_inputs, m_state.type, locale, m_units);
    // A vacuum pump's pressure out of range is atmospheric, exactly.
    if (normalised.pressure != m_inputs.pressure && m_state.type == catalogue::MachineType::VacuumPump)
        m_pressureConverted = units::Converted{normalised.pressure, neutralPressure(m_state.type)};
    m_inputs = normalised;
    Operands x = operands(m_inputs, m_state.type, locale, m_units);
    x.V = flowValue(locale);
    x.p = pressureValue(locale);
    clearResults();
    m_machines = fitting(m_state.type, m_state.frequency, x, locale);
    if (m_machines.isEmpty()) return false;
    choose(0, locale);
    return true;
}

void SearchModel::choose(int row, const QLocale& locale) {
    if (row < 0 || row >= m_machines.size()) return;
    m_state.machine = m_machines.at(row);
    m_information.flow = QStringLiteral("0");
    try {
        const Evaluation e = evaluateAtInputs(m_state.machine, locale);
        m_information.name = m_state.machine;
        m_information.principle = catalogue::workingPrinciple(m_state.machine, m_state.language);
        showFigures(m_information, e, locale);
    } catch (const StepFailure&) {
        // Only a machine without a curve fails; it shows no volume flow.
    }
}

Evaluation SearchModel::evaluateAtInputs(const QString& machine, const QLocale& locale) const {
    const std::optional<double> p = pressureValue(locale);
    const std::optional<double> V = flowValue(locale);
    if (!p || !V) throw StepFailure();
    return evaluate(m_state.type, m_state.frequency, machine, *p, *V, locale);
}

void SearchModel::showFigures(MachineRow& row, const Evaluation& e, const QLocale& locale) const {
    row.flow = units::convertFigure(e.flow, flowUnit(), locale);
    row.reserve = e.reserve;
    row.limit = units::convertFigure(e.limit, pressureUnit(), locale);
    if (e.pressureReserve) row.pressureReserve = *e.pressureReserve;
}

bool SearchModel::takeHandOver(const HandOver& handOver, const QLocale& locale) {
    const std::optional<double> volume = handOver.app_vol.number(locale);
    if (!volume || *volume <= 0) return false;
    if (const std::optional<catalogue::MachineType> type =
            catalogue::machineType(handOver.app_typ.text(locale)))
        setType(*type);
    SearchInputs inputs = m_inputs;
    // Converted into the units chosen, each value remembered as the record holds it; in the
    // default units the record's texts as they are.
    const std::optional<double> pressure = handOver.app_druck.number(locale);
    inputs.flow = units::info(flowUnit()).factor == 1 ? handOver.app_vol.text(locale)
                                                      : units::convertValue(*volume, flowUnit(), locale);
    inputs.pressure = pressure && units::info(pressureUnit()).factor != 1
                          ? units::convertValue(*pressure, pressureUnit(), locale)
                          : handOver.app_druck.text(locale);
    setInputs(inputs);
    m_flowConverted = units::Converted{m_inputs.flow, *volume};
    if (pressure) m_pressureConverted = units::Converted{m_inputs.pressure, *pressure};
    return true;
}

QList<MachineRow> SearchModel::rows(const QLocale& locale) const {
    QList<MachineRow> rows;
    for (const QString& name : m_machines)
        rows << row(name, locale);
    return rows;
}

MachineRow SearchModel::row(const QString& machine, const QLocale& locale) const {
    MachineRow row{machine, catalogue::workingPrinciple(machine, m_state.language)};
    try {
        showFigures(row,
                    evaluate(m_state.type, m_state.frequency, machine, pressureValue(locale).value_or(0),
                             flowValue(locale).value_or(0), locale),
                    locale);
    } catch (const StepFailure&) {
        // A machine without a curve shows no figures.
    }
    return row;
}

CurvePlotInputs SearchModel::curveInputs(const QLocale& locale) const {
    return {m_state.type,
            m_state.frequency,
            m_state.machine,
            pressureValue(locale),
            flowValue(locale),
            num::read(m_inputs.reserve, locale),
            num::read(m_inputs.undersize, locale),
            m_units};
}

QString SearchModel::copyText(const QLocale& locale) const {
    // Inputs as caption, value and unit; then the selection table with each machine's evaluation,
    // one machine per line: tab-separated, so a spreadsheet puts them into columns.
    const SearchTexts t = searchTexts(m_state.language, m_state.type, m_units);
    const bool vacuum = m_state.type == catalogue::MachineType::VacuumPump;
    QStringList lines{kProgramName};
    const auto line = [&](const QStringList& cells) { lines << cells.join(QLatin1Char('\t')); };
    line({t.machineType, vacuum ? t.vacuumPump : t.compressor});
    line({t.frequency, QStringLiteral("%1 Hz").arg(m_state.frequency)});
    line({t.flow, m_inputs.flow, t.flowUnit});
    line({t.pressure, m_inputs.pressure, t.pressureUnit});
    line({t.reserve, m_inputs.reserve, QStringLiteral("%")});
    line({t.undersize, m_inputs.undersize, QStringLiteral("%")});
    if (!m_machines.isEmpty()) {
        lines << QString() << t.selectionTable;
        const auto withUnit = [](const QString& caption, const QString& unit) {
            return caption + " (" + unit + ")";
        };
        line({t.name, t.principle, withUnit(t.flowAtPressure, t.flowUnit),
              withUnit(t.capacityReserve, QStringLiteral("%")), withUnit(t.limit, t.limitUnit),
              withUnit(t.pressureReserve, QStringLiteral("%"))});
        for (const MachineRow& r : rows(locale))
            line({r.name, r.principle, r.flow, r.reserve, r.limit, r.pressureReserve});
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace selection
