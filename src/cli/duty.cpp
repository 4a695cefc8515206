#include "cli/duty.h"

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/table.h"
#include "core/handover.h"
#include "core/numbers.h"
#include "duty/texts.h"
#include "selection/evaluation.h"

#include <QJsonArray>

namespace cli {

namespace {

QString argumentOf(duty::Field field) {
    switch (field) {
    case duty::Field::Volume:
        return QStringLiteral("--volume");
    case duty::Field::Start:
        return QStringLiteral("--from");
    case duty::Field::End:
        return QStringLiteral("--to");
    case duty::Field::Time:
        return QStringLiteral("--time");
    case duty::Field::Reserve:
        return QStringLiteral("--reserve");
    case duty::Field::Undersize:
        return QStringLiteral("--undersize");
    case duty::Field::PipeLength:
        return QStringLiteral("--pipe-length");
    case duty::Field::PipeDiameter:
        return QStringLiteral("--pipe-diameter");
    case duty::Field::Leak:
        return QStringLiteral("--leak");
    case duty::Field::Frequency:
        return QStringLiteral("--freq");
    case duty::Field::Machine:
        return QStringLiteral("--machine");
    }
    return {};
}

// The units a result's figures are shown in.
struct FigureUnits {
    units::Unit time, flow, limit, equilibrium;
};

FigureUnits figureUnits(const DutyResult& r) {
    using units::Quantity;
    return {r.units[Quantity::Time], r.units[Quantity::Flow],
            r.units[catalogue::pressureQuantity(r.query.type)], r.units[Quantity::Vacuum]};
}

} // namespace

DutyResult searchByDuty(const QCommandLineParser& parser, bool vacuum, const QLocale& locale) {
    const QString command = vacuum ? QStringLiteral("pumpdown") : QStringLiteral("charge");
    QStringList foreign{QStringLiteral("type"), QStringLiteral("flow"), QStringLiteral("pressure"),
                        QStringLiteral("name")};
    if (!vacuum)
        foreign << QStringLiteral("pipe-length") << QStringLiteral("pipe-diameter") << QStringLiteral("leak");
    for (const QString& option : foreign)
        if (parser.isSet(option))
            throw Failure{QStringLiteral("--%1 is not an option of %2").arg(option, command),
                          QStringLiteral("--%1 ist keine Option von %2").arg(option, command)};

    DutyResult r;
    r.locale = locale;
    duty::Query& q = r.query;
    q.type = vacuum ? catalogue::MachineType::VacuumPump : catalogue::MachineType::Compressor;
    q.frequency = frequency(parser);
    r.language = language(parser);
    r.units = unitChoice(parser);
    // Each value in the engine's unit; a bare number in the unit chosen for its quantity.
    using units::Quantity;
    const units::Unit pressure = r.units[catalogue::pressureQuantity(q.type)];
    const double volume =
        requiredInDefault(parser, QStringLiteral("volume"), r.units[Quantity::Volume], locale);
    const double end = requiredInDefault(parser, QStringLiteral("to"), pressure, locale);
    if (vacuum) {
        q.evacuation.volume = volume;
        q.evacuation.start = requiredInDefault(parser, QStringLiteral("from"), pressure, locale);
        q.evacuation.end = end;
        const std::optional<double> length =
            optionalInDefault(parser, QStringLiteral("pipe-length"), r.units[Quantity::Length], locale);
        const std::optional<double> diameter =
            optionalInDefault(parser, QStringLiteral("pipe-diameter"), r.units[Quantity::Diameter], locale);
        if (length.has_value() != diameter.has_value())
            throw Failure{length ? QStringLiteral("--pipe-diameter is required with --pipe-length")
                                 : QStringLiteral("--pipe-length is required with --pipe-diameter"),
                          length ? QStringLiteral("--pipe-diameter ist mit --pipe-length anzugeben")
                                 : QStringLiteral("--pipe-length ist mit --pipe-diameter anzugeben")};
        if (length) q.evacuation.pipe = duty::PipeSize{*length, *diameter};
        q.evacuation.leak =
            optionalInDefault(parser, QStringLiteral("leak"), r.units[Quantity::Leak], locale).value_or(0);
    } else {
        q.loading.volume = volume;
        q.loading.start = optionalInDefault(parser, QStringLiteral("from"), pressure, locale).value_or(0);
        q.loading.end = end;
    }
    q.requiredTime = optionalInDefault(parser, QStringLiteral("time"), r.units[Quantity::Time], locale);
    q.reserve = numberOrDefault(parser, QStringLiteral("reserve"), locale);
    q.undersize = numberOrDefault(parser, QStringLiteral("undersize"), locale);
    if (parser.isSet(QStringLiteral("machine"))) q.machine = parser.value(QStringLiteral("machine"));
    if (const std::optional<duty::Problem> problem = duty::check(q, locale, r.units))
        throw Failure{argumentOf(problem->field) + QStringLiteral(": ") + problem->en,
                      argumentOf(problem->field) + QStringLiteral(": ") + problem->de};
    r.given = givenTexts(parser, {QStringLiteral("volume"), QStringLiteral("from"), QStringLiteral("to"),
                                  QStringLiteral("time"), QStringLiteral("pipe-length"),
                                  QStringLiteral("pipe-diameter"), QStringLiteral("leak"),
                                  QStringLiteral("reserve"), QStringLiteral("undersize")});
    r.found = duty::search(q);
    return r;
}

QJsonObject toJson(const DutyResult& r) {
    const auto [time, flow, limit, equilibrium] = figureUnits(r);
    QJsonArray machines;
    for (const duty::Found& f : r.found) {
        const duty::Outcome& o = f.outcome;
        const QString reason = duty::reasonText(o, r.language, r.locale, r.units);
        machines.append(QJsonObject{
            {"name", f.name},
            {"time", o.time ? QJsonValue(units::fromDefault(*o.time, time)) : QJsonValue()},
            {"reachable", o.time.has_value()},
            {"reason", reason.isEmpty() ? QJsonValue() : QJsonValue(reason)},
            {"end_speed", units::fromDefault(o.endFlow, flow)},
            {"limit", units::fromDefault(o.limit, limit)},
            {"equilibrium",
             o.equilibrium ? QJsonValue(units::fromDefault(*o.equilibrium, equilibrium)) : QJsonValue()},
        });
    }
    // The unit of each number printed, by its key.
    using units::Quantity;
    const auto shown = [&](Quantity quantity) { return units::shown(r.units, quantity, Language::English); };
    QJsonObject unitsOf{{"time", shown(Quantity::Time)},
                        {"end_speed", shown(Quantity::Flow)},
                        {"limit", shown(catalogue::pressureQuantity(r.query.type))}};
    if (r.query.evacuates()) unitsOf.insert("equilibrium", shown(Quantity::Vacuum));
    return {{"machines", machines}, {"given", r.given}, {"units", unitsOf}};
}

void writeText(QTextStream& out, const DutyResult& r) {
    if (r.found.empty()) {
        out << duty::noneFoundText(r.query, r.language, r.locale, r.units) << '\n';
        return;
    }
    const bool vacuum = r.query.evacuates();
    const bool leak = vacuum && r.query.evacuation.leak > 0;
    using duty::Column;
    QList<Column> columns{Column::Name, Column::Principle, Column::Time, Column::EndFlow, Column::Limit};
    if (leak) columns << Column::Equilibrium;
    columns << Column::Reason;
    QStringList heads;
    for (const Column column : columns)
        heads << duty::columnHead(column, vacuum, r.units).in(r.language);
    const auto [time, flow, limit, equilibrium] = figureUnits(r);
    QList<QStringList> rows;
    for (const duty::Found& f : r.found) {
        const duty::Outcome& o = f.outcome;
        // The speed at the end as the window rounds it and the catalogue's limit, each converted to
        // as many digits as its text has, as the search shows its figures.
        QStringList row{
            f.name, catalogue::workingPrinciple(f.name, r.language),
            o.time ? duty::timeText(*o.time, r.locale, time) : "-",
            units::convertFigure(num::text(selection::shownFlow(o.endFlow), r.locale), flow, r.locale),
            units::convertFigure(num::text(o.limit, r.locale), limit, r.locale)};
        if (leak) row << (o.equilibrium ? duty::equilibriumText(*o.equilibrium, r.locale, equilibrium) : "-");
        row << duty::reasonText(o, r.language, r.locale, r.units);
        rows.append(row);
    }
    printTable(out, heads, rows);
}

} // namespace cli
