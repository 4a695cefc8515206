#include "cli/search.h"

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/table.h"
#include "core/numbers.h"
#include "selection/search.h"
#include "selection/searchmodel.h"
#include "selection/searchtexts.h"

#include <QJsonArray>

namespace cli {

namespace {

catalogue::MachineType typeOf(const SearchResult& r) {
    return r.vacuum ? catalogue::MachineType::VacuumPump : catalogue::MachineType::Compressor;
}

} // namespace

SearchResult search(const QCommandLineParser& parser, const QLocale& locale) {
    selection::SearchModel model;
    model.setType(machineType(parser));
    model.setFrequency(frequency(parser));
    model.setLanguage(language(parser));
    model.setUnits(unitChoice(parser), locale);
    const units::Choice& chosen = model.units();
    model.setInputs({typedIn(parser, QStringLiteral("flow"), chosen[units::Quantity::Flow], locale),
                     typedIn(parser, QStringLiteral("pressure"),
                             chosen[catalogue::pressureQuantity(model.state().type)], locale),
                     parser.value(QStringLiteral("reserve")), parser.value(QStringLiteral("undersize"))});
    model.startSearch(locale);
    return searchResult(model,
                        givenTexts(parser, {QStringLiteral("flow"), QStringLiteral("pressure"),
                                            QStringLiteral("reserve"), QStringLiteral("undersize")}),
                        locale);
}

SearchResult searchResult(const selection::SearchModel& model, const QJsonObject& given,
                          const QLocale& locale) {
    SearchResult r;
    r.vacuum = model.state().type == catalogue::MachineType::VacuumPump;
    r.language = model.state().language;
    r.units = model.units();
    r.given = given;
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
    const selection::SearchTexts t = selection::searchTexts(r.language, typeOf(r), r.units);
    const QStringList heads =
        r.language == Language::German
            ? QStringList{QStringLiteral("Bezeichnung"),
                          QStringLiteral("Funktionsprinzip"),
                          QStringLiteral("Volumenstrom ") + t.flowUnit,
                          QStringLiteral("Reserve %"),
                          (r.vacuum ? QStringLiteral("Endvakuum ") : QStringLiteral("Max. Gegendruck ")) +
                              t.pressureUnit,
                          QStringLiteral("Reserve Differenzdruck %")}
            : QStringList{
                  QStringLiteral("Name"),
                  QStringLiteral("Working Principle"),
                  QStringLiteral("Suction Capacity ") + t.flowUnit,
                  QStringLiteral("Capacity Reserve %"),
                  (r.vacuum ? QStringLiteral("Ultimate Vacuum ") : QStringLiteral("Max. Backpressure ")) +
                      t.pressureUnit,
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
    // The unit of each number printed, by its key.
    const QString pressure = units::shown(r.units, catalogue::pressureQuantity(typeOf(r)), Language::English);
    const QJsonObject unitsOf{{"flow", units::shown(r.units, units::Quantity::Flow, Language::English)},
                              {"pressure", pressure},
                              {"reserve", "%"},
                              {"undersize", "%"},
                              {"pressure_limit", pressure},
                              {"pressure_reserve", "%"}};
    return {{"inputs", inputs},
            {"machines", machines},
            {"message", r.message.isEmpty() ? QJsonValue() : QJsonValue(r.message)},
            {"given", r.given},
            {"units", unitsOf}};
}

} // namespace cli
