#include "cli/search.h"

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/table.h"
#include "core/numbers.h"
#include "selection/evaluation.h"
#include "selection/search.h"

#include <QJsonArray>

namespace cli {

SearchResult search(const QCommandLineParser& parser, const QLocale& locale) {
    const catalogue::MachineType type = machineType(parser);
    const int freq = frequency(parser);
    SearchResult r;
    r.vacuum = type == catalogue::MachineType::VacuumPump;
    r.language = language(parser);

    const selection::SearchInputs typed{
        required(parser, QStringLiteral("flow")), required(parser, QStringLiteral("pressure")),
        parser.value(QStringLiteral("reserve")), parser.value(QStringLiteral("undersize"))};
    const selection::SearchResult result = selection::search(type, freq, typed, locale);
    r.flow = result.inputs.flow;
    r.pressure = result.inputs.pressure;
    r.reserve = result.inputs.reserve;
    r.undersize = result.inputs.undersize;

    // Each machine as the window shows it when its list entry is chosen.
    const double p = *num::read(result.inputs.pressure, locale);
    const double V = *num::read(result.inputs.flow, locale);
    for (const QString& name : result.machines) {
        const selection::Evaluation e = selection::evaluate(type, freq, name, p, V, locale);
        r.machines.append({name, catalogue::workingPrinciple(name, r.language), e.flow, e.reserve, e.limit,
                           e.pressureReserve.value_or(QStringLiteral("0"))});
    }
    if (r.machines.isEmpty()) r.message = selection::notFoundMessage(r.language);
    return r;
}

void writeText(QTextStream& out, const SearchResult& r) {
    if (!r.message.isEmpty()) {
        out << r.message;
        if (!r.message.endsWith(QLatin1Char('\n'))) out << '\n';
        return;
    }
    const QString unit =
        r.vacuum ? QStringLiteral("mbar (abs.)")
                 : (r.language == Language::German ? QStringLiteral("mbar") : QStringLiteral("mbar (g)"));
    const QStringList heads =
        r.language == Language::German
            ? QStringList{QStringLiteral("Bezeichnung"),
                          QStringLiteral("Funktionsprinzip"),
                          QStringLiteral("Volumenstrom m³/h"),
                          QStringLiteral("Reserve %"),
                          (r.vacuum ? QStringLiteral("Endvakuum ") : QStringLiteral("Max. Gegendruck ")) +
                              unit,
                          QStringLiteral("Reserve Differenzdruck %")}
            : QStringList{
                  QStringLiteral("Name"),
                  QStringLiteral("Working Principle"),
                  QStringLiteral("Suction Capacity m³/h"),
                  QStringLiteral("Capacity Reserve %"),
                  (r.vacuum ? QStringLiteral("Ultimate Vacuum ") : QStringLiteral("Max. Backpressure ")) +
                      unit,
                  QStringLiteral("Pressure Difference Reserve %")};
    QList<QStringList> cells;
    for (const SearchResult::Machine& m : r.machines)
        cells.append({m.name, m.principle, m.flow, m.reserve, m.limit, m.pressureReserve});
    printTable(out, heads, cells);
}

QJsonObject toJson(const SearchResult& r) {
    QJsonArray machines;
    for (const SearchResult::Machine& m : r.machines)
        machines.append(QJsonObject{{"name", m.name},
                                    {"principle", m.principle},
                                    {"flow", m.flow},
                                    {"reserve", m.reserve},
                                    {"pressure_limit", m.limit},
                                    {"pressure_reserve", m.pressureReserve}});
    const QJsonObject inputs{
        {"flow", r.flow}, {"pressure", r.pressure}, {"reserve", r.reserve}, {"undersize", r.undersize}};
    return {{"inputs", inputs},
            {"machines", machines},
            {"message", r.message.isEmpty() ? QJsonValue() : QJsonValue(r.message)}};
}

} // namespace cli
