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
    const double volume = requiredNumber(parser, QStringLiteral("volume"), locale);
    const double end = requiredNumber(parser, QStringLiteral("to"), locale);
    if (vacuum) {
        q.evacuation.volume = volume;
        q.evacuation.start = requiredNumber(parser, QStringLiteral("from"), locale);
        q.evacuation.end = end;
        const std::optional<double> length = optionalNumber(parser, QStringLiteral("pipe-length"), locale);
        const std::optional<double> diameter =
            optionalNumber(parser, QStringLiteral("pipe-diameter"), locale);
        if (length.has_value() != diameter.has_value())
            throw Failure{length ? QStringLiteral("--pipe-diameter is required with --pipe-length")
                                 : QStringLiteral("--pipe-length is required with --pipe-diameter"),
                          length ? QStringLiteral("--pipe-diameter ist mit --pipe-length anzugeben")
                                 : QStringLiteral("--pipe-length ist mit --pipe-diameter anzugeben")};
        if (length) q.evacuation.pipe = duty::PipeSize{*length, *diameter};
        q.evacuation.leak = optionalNumber(parser, QStringLiteral("leak"), locale).value_or(0);
    } else {
        q.loading.volume = volume;
        q.loading.start = optionalNumber(parser, QStringLiteral("from"), locale).value_or(0);
        q.loading.end = end;
    }
    q.requiredTime = optionalNumber(parser, QStringLiteral("time"), locale);
    q.reserve = numberOrDefault(parser, QStringLiteral("reserve"), locale);
    q.undersize = numberOrDefault(parser, QStringLiteral("undersize"), locale);
    if (parser.isSet(QStringLiteral("machine"))) q.machine = parser.value(QStringLiteral("machine"));
    if (const std::optional<duty::Problem> problem = duty::check(q, locale))
        throw Failure{argumentOf(problem->field) + QStringLiteral(": ") + problem->en,
                      argumentOf(problem->field) + QStringLiteral(": ") + problem->de};
    r.found = duty::search(q);
    return r;
}

QJsonObject toJson(const DutyResult& r) {
    QJsonArray machines;
    for (const duty::Found& f : r.found) {
        const duty::Outcome& o = f.outcome;
        const QString reason = duty::reasonText(o, r.language, r.locale);
        machines.append(QJsonObject{
            {"name", f.name},
            {"time", o.time ? QJsonValue(*o.time) : QJsonValue()},
            {"reachable", o.time.has_value()},
            {"reason", reason.isEmpty() ? QJsonValue() : QJsonValue(reason)},
            {"end_speed", o.endFlow},
            {"limit", o.limit},
            {"equilibrium", o.equilibrium ? QJsonValue(*o.equilibrium) : QJsonValue()},
        });
    }
    return {{"machines", machines}};
}

void writeText(QTextStream& out, const DutyResult& r) {
    if (r.found.empty()) {
        out << duty::noneFoundText(r.query, r.language, r.locale) << '\n';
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
        heads << duty::columnHead(column, vacuum).in(r.language);
    QList<QStringList> rows;
    for (const duty::Found& f : r.found) {
        const duty::Outcome& o = f.outcome;
        QStringList row{f.name, catalogue::workingPrinciple(f.name, r.language),
                        o.time ? duty::timeText(*o.time, r.locale) : "-",
                        num::text(selection::shownFlow(o.endFlow), r.locale), num::text(o.limit, r.locale)};
        if (leak) row << (o.equilibrium ? duty::equilibriumText(*o.equilibrium, r.locale) : "-");
        row << duty::reasonText(o, r.language, r.locale);
        rows.append(row);
    }
    printTable(out, heads, rows);
}

} // namespace cli
