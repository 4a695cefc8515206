#include "cli/search.h"

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/table.h"
#include "selection/search.h"
#include "selection/searchmodel.h"

#include <QJsonArray>

namespace cli {

SearchResult search(const QCommandLineParser& parser, const QLocale& locale) {
    selection::SearchModel model;
    model.setType(machineType(parser));
    model.setFrequency(frequency(parser));
    model.setLanguage(language(parser));
    model.setInputs({required(parser, QStringLiteral("flow")), required(parser, QStringLiteral("pressure")),
                     parser.value(QStringLiteral("reserve")), parser.value(QStringLiteral("undersize"))});
    model.startSearch(locale);

    SearchResult r;
    r.vacuum = model.state().type == catalogue::MachineType::VacuumPump;
    r.language = model.state().language;
    r.inputs = model.inputs();
    // Each machine as the window shows it when its list entry is chosen.
    r.machines = model.rows(locale);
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
    for (const selection::MachineRow& m : r.machines)
        cells.append({m.name, m.principle, m.flow, m.reserve, m.limit, m.pressureReserve});
    printTable(out, heads, cells);
}

QJsonObject toJson(const SearchResult& r) {
    QJsonArray machines;
    for (const selection::MachineRow& m : r.machines)
        machines.append(QJsonObject{{"name", m.name},
                                    {"principle", m.principle},
                                    {"flow", m.flow},
                                    {"reserve", m.reserve},
                                    {"pressure_limit", m.limit},
                                    {"pressure_reserve", m.pressureReserve}});
    const QJsonObject inputs{{"flow", r.inputs.flow},
                             {"pressure", r.inputs.pressure},
                             {"reserve", r.inputs.reserve},
                             {"undersize", r.inputs.undersize}};
    return {{"inputs", inputs},
            {"machines", machines},
            {"message", r.message.isEmpty() ? QJsonValue() : QJsonValue(r.message)}};
}

} // namespace cli
