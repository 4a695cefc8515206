#include "cli/datasheet.h"

#include "calc/applications/pumpdownbymachine.h"
#include "calc/batch.h"
#include "calc/datasheet.h"
#include "catalogue/curve.h"
#include "cli/arguments.h"
#include "paint/datasheetpdf.h"
#include "selection/searchmodel.h"

#include <QDir>

namespace cli {

namespace {

using units::Quantity;

// The options of a duty, as the pump-down and loading window's fields take them, with their
// quantities (none: the machine type's pressure).
struct DutyOption {
    const char* option;
    const char* field;
    std::optional<Quantity> quantity;
    bool vacuumOnly;
};
const DutyOption kDutyOptions[] = {
    {"volume", "vol", Quantity::Volume, false},
    {"from", "p1", std::nullopt, false},
    {"to", "p2", std::nullopt, false},
    {"time", "zeit", Quantity::Time, false},
    {"pipe-length", "rohrlaenge", Quantity::Length, true},
    {"pipe-diameter", "rohrdurchm", Quantity::Diameter, true},
    {"leak", "leckrate", Quantity::Leak, true},
};

// The duty window's datasheet of the machine: its fields set from the options, calculated, the
// machine chosen in its table.
calc::Datasheet dutySheet(const QCommandLineParser& parser, catalogue::MachineType type, int hertz,
                          const QString& machine, Language lang, const units::Choice& chosen,
                          const calc::DatasheetHeader& header, const QLocale& locale) {
    const bool vacuum = type == catalogue::MachineType::VacuumPump;
    QList<QPair<QString, QString>> settings{
        {vacuum ? QStringLiteral("Option1") : QStringLiteral("Option2"), {}},
        {hertz == 60 ? QStringLiteral("Option4") : QStringLiteral("Option3"), {}},
        {QStringLiteral("reserve"), parser.value(QStringLiteral("reserve"))},
        {QStringLiteral("unterdim"), parser.value(QStringLiteral("undersize"))}};
    for (const DutyOption& d : kDutyOptions) {
        const QString option = QString::fromLatin1(d.option);
        if (!parser.isSet(option)) continue;
        if (d.vacuumOnly && !vacuum)
            throw Failure{QStringLiteral("--%1 is an option of vacuum pumps only").arg(option),
                          QStringLiteral("--%1 gilt nur für Vakuumpumpen").arg(option)};
        const units::Unit unit = chosen[d.quantity.value_or(catalogue::pressureQuantity(type))];
        settings.append({QString::fromLatin1(d.field), typedIn(parser, option, unit, locale)});
    }
    QString error;
    const std::optional<calc::BatchRun> run =
        calc::runBatch(calc::pumpDownByMachine(), settings, locale, lang, &error, chosen,
                       {{QStringLiteral("maschinen"), {machine}}}, &header);
    if (!run) throw Failure{error, error};
    if (!run->messages.empty()) {
        // The window's refusal of the duty, as its message box says it.
        const QString message = run->messages.front().text;
        throw Failure{message, message};
    }
    // A machine the search leaves out (its time outside the band) is chosen by no row.
    if (run->datasheets.size() != 1)
        throw Failure{QStringLiteral("--name: %1 does not meet the required time").arg(machine),
                      QStringLiteral("--name: %1 erfüllt die geforderte Zeit nicht").arg(machine)};
    return run->datasheets.front();
}

} // namespace

DatasheetResult datasheet(const QCommandLineParser& parser, const QLocale& locale) {
    DatasheetResult r;
    const catalogue::MachineType type = machineType(parser);
    const int hertz = frequency(parser);
    r.language = language(parser);
    r.machine = required(parser, QStringLiteral("name"));
    r.output = required(parser, QStringLiteral("output"));
    const units::Choice chosen = unitChoice(parser);
    if (!catalogue::Curve::load(type, hertz, r.machine))
        throw Failure{
            QStringLiteral("--name: no curve of \"%1\" at %2 Hz").arg(r.machine).arg(hertz),
            QStringLiteral("--name: keine Kennlinie von \"%1\" bei %2 Hz").arg(r.machine).arg(hertz)};
    const bool point = parser.isSet(QStringLiteral("flow")) || parser.isSet(QStringLiteral("pressure"));
    const bool duty = std::any_of(std::begin(kDutyOptions), std::end(kDutyOptions), [&](const DutyOption& d) {
        return parser.isSet(QString::fromLatin1(d.option));
    });
    if (!point && !duty)
        throw Failure{
            QStringLiteral("datasheet needs an operating point (--flow, --pressure) or a duty (--volume, "
                           "--to, ...)"),
            QStringLiteral("datasheet braucht einen Betriebspunkt (--flow, --pressure) oder eine "
                           "Aufgabe (--volume, --to, ...)")};
    const calc::DatasheetHeader header{{}, QDate::currentDate()};
    calc::Datasheet sheet;
    if (point) {
        // The main window's model as the search sets it.
        selection::SearchModel model;
        model.setType(type);
        model.setFrequency(hertz);
        model.setLanguage(r.language);
        model.setUnits(chosen, locale);
        model.setInputs(
            {typedIn(parser, QStringLiteral("flow"), chosen[Quantity::Flow], locale),
             typedIn(parser, QStringLiteral("pressure"), chosen[catalogue::pressureQuantity(type)], locale),
             parser.value(QStringLiteral("reserve")), parser.value(QStringLiteral("undersize"))});
        sheet = calc::searchDatasheet(model, r.machine, header, locale);
    } else {
        sheet = calc::machineDatasheet(type, hertz, r.machine, r.language, chosen, header, locale);
    }
    if (duty)
        calc::join(sheet, dutySheet(parser, type, hertz, r.machine, r.language, chosen, header, locale));
    QString error;
    if (!paint::writeDatasheets({sheet}, r.output, &error))
        throw Failure{QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(r.output), error),
                      QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(r.output), error)};
    return r;
}

void writeText(QTextStream& out, const DatasheetResult& r) {
    out << (r.language == Language::German ? "Datenblatt " : "Datasheet ") << r.machine << ": "
        << QDir::toNativeSeparators(r.output) << '\n';
}

QJsonObject toJson(const DatasheetResult& r) {
    return {{"machine", r.machine}, {"output", r.output}, {"pages", 1}};
}

} // namespace cli
