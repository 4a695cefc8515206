#include "cli/duty.h"

#include "catalogue/catalogue.h"
#include "cli/arguments.h"
#include "cli/table.h"
#include "core/handover.h"
#include "core/numbers.h"
#include "duty/texts.h"
#include "selection/evaluation.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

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
    case duty::Field::ElbowAngle:
    case duty::Field::ElbowCount:
    case duty::Field::OutletPlace:
    case duty::Field::Process:
    case duty::Field::SurfaceArea:
    case duty::Field::OutgassingRate:
    case duty::Field::OutgassingExponent:
    case duty::Field::Temperature:
    case duty::Field::After:
        return QStringLiteral("--system");
    }
    return {};
}

// The key of a system description that holds the input a problem is about; empty for an option.
QString keyOf(const duty::Problem& problem, const duty::Evacuation& e) {
    const QString element = QStringLiteral("line[%1]").arg(problem.index);
    const QString surface = QStringLiteral("loads.surfaces[%1]").arg(problem.index);
    const auto kindOf = [&] {
        if (problem.index < 0 || problem.index >= qsizetype(e.line.size())) return QString();
        return duty::elementName(e.line[problem.index].kind).en.section(QLatin1Char(' '), -1);
    };
    switch (problem.field) {
    case duty::Field::PipeLength:
        return element + QStringLiteral(".pipe.length");
    case duty::Field::PipeDiameter:
        return element + QLatin1Char('.') + kindOf() + QStringLiteral(".diameter");
    case duty::Field::ElbowAngle:
        return element + QStringLiteral(".elbow.angle");
    case duty::Field::ElbowCount:
        return element + QStringLiteral(".elbow.count");
    case duty::Field::OutletPlace:
        return element + QStringLiteral(".outlet");
    case duty::Field::Leak:
        return QStringLiteral("loads.leak");
    case duty::Field::Process:
        return QStringLiteral("loads.process");
    case duty::Field::SurfaceArea:
        return surface + QStringLiteral(".area");
    case duty::Field::OutgassingRate:
        return surface + QStringLiteral(".q1h");
    case duty::Field::OutgassingExponent:
        return surface + QStringLiteral(".alpha");
    case duty::Field::Temperature:
        return QStringLiteral("temperature");
    case duty::Field::After:
        return QStringLiteral("after");
    default:
        return {};
    }
}

// A system description's key that cannot be read.
[[noreturn]] void unreadable(const QString& key, const QString& en, const QString& de) {
    throw Failure{QStringLiteral("--system: %1: %2").arg(key, en),
                  QStringLiteral("--system: %1: %2").arg(key, de)};
}

// Reads a system description (docs/pump-down.md): the gas and its temperature, the line, the gas
// loads and the time of the base pressure, into the evacuation; what it read into `echo`.
class SystemReader {
public:
    explicit SystemReader(duty::Evacuation& e)
        : m_e(e) {}

    void read(const QJsonObject& o) {
        only(o, QString(), {"gas", "temperature", "line", "loads", "after"});
        if (o.contains("gas")) {
            const QString name = text(o, "gas", "gas");
            const auto* const found =
                std::find_if(std::begin(physics::kGases), std::end(physics::kGases),
                             [&](physics::Gas g) { return duty::gasName(g).en == name; });
            if (found == std::end(physics::kGases))
                unreadable("gas", QStringLiteral("no gas \"%1\"").arg(name),
                           QStringLiteral("kein Gas \"%1\"").arg(name));
            m_e.gas = *found;
        }
        if (o.contains("temperature")) m_e.temperature = number(o, "temperature", "temperature");
        if (o.contains("line")) readLine(o.value("line"));
        if (o.contains("loads")) readLoads(o.value("loads"));
        if (o.contains("after")) m_e.after = number(o, "after", "after");
    }

private:
    // Every key of the object at `path` is one of `keys`.
    static void only(const QJsonObject& o, const QString& path, std::initializer_list<const char*> keys) {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (std::none_of(keys.begin(), keys.end(),
                             [&](const char* k) { return it.key() == QLatin1String(k); }))
                unreadable(path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key(),
                           QStringLiteral("no key of a system description"),
                           QStringLiteral("kein Schlüssel einer Systembeschreibung"));
    }
    static QJsonObject object(const QJsonValue& v, const QString& path) {
        if (!v.isObject())
            unreadable(path, QStringLiteral("an object {...} is expected"),
                       QStringLiteral("ein Objekt {...} wird erwartet"));
        return v.toObject();
    }
    static QJsonArray array(const QJsonValue& v, const QString& path) {
        if (!v.isArray())
            unreadable(path, QStringLiteral("a list [...] is expected"),
                       QStringLiteral("eine Liste [...] wird erwartet"));
        return v.toArray();
    }
    static double number(const QJsonObject& o, const char* key, const QString& path) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble())
            unreadable(path, QStringLiteral("a number is expected"),
                       QStringLiteral("eine Zahl wird erwartet"));
        return v.toDouble();
    }
    static double required(const QJsonObject& o, const char* key, const QString& path) {
        if (!o.contains(QLatin1String(key)))
            unreadable(path + QLatin1Char('.') + QLatin1String(key), QStringLiteral("missing"),
                       QStringLiteral("fehlt"));
        return number(o, key, path + QLatin1Char('.') + QLatin1String(key));
    }
    static QString text(const QJsonObject& o, const char* key, const QString& path) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString())
            unreadable(path, QStringLiteral("a text is expected"), QStringLiteral("ein Text wird erwartet"));
        return v.toString();
    }

    void readLine(const QJsonValue& v) {
        const QJsonArray elements = array(v, "line");
        m_e.line.clear();
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const QString path = QStringLiteral("line[%1]").arg(i);
            const QJsonObject element = object(elements[i], path);
            if (element.size() != 1)
                unreadable(path, QStringLiteral("one of pipe, elbow, valve and outlet is expected"),
                           QStringLiteral("eines von pipe, elbow, valve und outlet wird erwartet"));
            const QString kind = element.begin().key();
            const QString at = path + QLatin1Char('.') + kind;
            const QJsonObject o = object(element.begin().value(), at);
            if (kind == QLatin1String("pipe")) {
                only(o, at, {"length", "diameter"});
                m_e.line.push_back(
                    physics::LineElement::pipe(required(o, "length", at), required(o, "diameter", at)));
            } else if (kind == QLatin1String("elbow")) {
                only(o, at, {"diameter", "angle", "count"});
                const double angle = o.contains("angle") ? number(o, "angle", at + ".angle") : 90;
                const double count = o.contains("count") ? number(o, "count", at + ".count") : 1;
                if (!(count >= 1 && count <= 1000 && count == std::floor(count)))
                    unreadable(at + ".count", QStringLiteral("a whole number from 1 to 1000 is expected"),
                               QStringLiteral("eine ganze Zahl von 1 bis 1000 wird erwartet"));
                m_e.line.push_back(
                    physics::LineElement::elbow(required(o, "diameter", at), angle, static_cast<int>(count)));
            } else if (kind == QLatin1String("valve")) {
                only(o, at, {"kind", "diameter"});
                const QString name = text(o, "kind", at + ".kind");
                const auto* const found = std::find_if(
                    std::begin(physics::kValveKinds), std::end(physics::kValveKinds),
                    [&](physics::ValveKind k) { return duty::valveName(k).en.section(' ', 0, 0) == name; });
                if (found == std::end(physics::kValveKinds))
                    unreadable(at + ".kind", QStringLiteral("angle, gate, ball or butterfly is expected"),
                               QStringLiteral("angle, gate, ball oder butterfly wird erwartet"));
                m_e.line.push_back(physics::LineElement::valveOf(*found, required(o, "diameter", at)));
            } else if (kind == QLatin1String("outlet")) {
                only(o, at, {"diameter"});
                m_e.line.push_back(physics::LineElement::outlet(required(o, "diameter", at)));
            } else {
                unreadable(at, QStringLiteral("one of pipe, elbow, valve and outlet is expected"),
                           QStringLiteral("eines von pipe, elbow, valve und outlet wird erwartet"));
            }
        }
    }

    void readLoads(const QJsonValue& v) {
        const QJsonObject o = object(v, "loads");
        only(o, "loads", {"leak", "process", "surfaces"});
        if (o.contains("leak")) m_e.loads.leak = number(o, "leak", "loads.leak");
        if (o.contains("process")) m_e.loads.process = number(o, "process", "loads.process");
        if (!o.contains("surfaces")) return;
        const QJsonArray surfaces = array(o.value("surfaces"), "loads.surfaces");
        m_e.loads.surfaces.clear();
        for (qsizetype i = 0; i < surfaces.size(); ++i) {
            const QString at = QStringLiteral("loads.surfaces[%1]").arg(i);
            const QJsonObject s = object(surfaces[i], at);
            only(s, at, {"material", "area", "q1h", "alpha"});
            const double area = required(s, "area", at);
            if (s.contains("material")) {
                if (s.contains("q1h") || s.contains("alpha"))
                    unreadable(at, QStringLiteral("either a material or q1h and alpha is expected"),
                               QStringLiteral("entweder ein Werkstoff oder q1h und alpha wird erwartet"));
                const QString name = text(s, "material", at + ".material");
                const auto* const found =
                    std::find_if(std::begin(duty::kMaterials), std::end(duty::kMaterials),
                                 [&](duty::Material m) { return duty::materialName(m).en == name; });
                if (found == std::end(duty::kMaterials))
                    unreadable(at + ".material", QStringLiteral("no material \"%1\" in the table").arg(name),
                               QStringLiteral("kein Werkstoff \"%1\" in der Tabelle").arg(name));
                m_e.loads.surfaces.push_back(duty::Surface::of(*found, area));
            } else {
                m_e.loads.surfaces.push_back({area, required(s, "q1h", at),
                                              s.contains("alpha") ? number(s, "alpha", at + ".alpha") : 1});
            }
        }
    }

    duty::Evacuation& m_e;
};

// The system description of the file as the engine reads it, with its units.
QJsonObject echoOf(const duty::Evacuation& e) {
    QJsonArray line;
    for (const physics::LineElement& el : e.line) {
        using Kind = physics::LineElement::Kind;
        switch (el.kind) {
        case Kind::Outlet:
            line.append(QJsonObject{{"outlet", QJsonObject{{"diameter", el.diameter}}}});
            break;
        case Kind::Pipe:
            line.append(QJsonObject{{"pipe", QJsonObject{{"length", el.length}, {"diameter", el.diameter}}}});
            break;
        case Kind::Elbow:
            line.append(QJsonObject{
                {"elbow", QJsonObject{{"diameter", el.diameter}, {"angle", el.angle}, {"count", el.count}}}});
            break;
        case Kind::Valve:
            line.append(
                QJsonObject{{"valve", QJsonObject{{"kind", duty::valveName(el.valve).en.section(' ', 0, 0)},
                                                  {"diameter", el.diameter}}}});
            break;
        }
    }
    QJsonArray surfaces;
    for (const duty::Surface& s : e.loads.surfaces)
        surfaces.append(QJsonObject{{"area", s.area}, {"q1h", s.q1h}, {"alpha", s.alpha}});
    return {
        {"gas", duty::gasName(e.gas).en},
        {"temperature", e.temperature},
        {"line", line},
        {"loads", QJsonObject{{"leak", e.loads.leak}, {"process", e.loads.process}, {"surfaces", surfaces}}},
        {"after", e.after ? QJsonValue(*e.after) : QJsonValue()},
        {"units", QJsonObject{{"temperature", "°C"},
                              {"length", "m"},
                              {"diameter", "mm"},
                              {"leak", "mbar·l/s"},
                              {"process", "mbar·l/s"},
                              {"area", "m²"},
                              {"q1h", "mbar·l/(s·cm²)"},
                              {"alpha", "1"},
                              {"after", "s"}}}};
}

// Reads the file of --system into the evacuation.
void readSystemFile(const QString& path, duty::Evacuation& e) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure{QStringLiteral("--system: cannot read %1").arg(path),
                      QStringLiteral("--system: %1 kann nicht gelesen werden").arg(path)};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(1 << 20), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw Failure{
            QStringLiteral("--system: %1 is no JSON object (%2)").arg(path, error.errorString()),
            QStringLiteral("--system: %1 ist kein JSON-Objekt (%2)").arg(path, error.errorString())};
    SystemReader(e).read(document.object());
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
        foreign << QStringLiteral("pipe-length") << QStringLiteral("pipe-diameter") << QStringLiteral("leak")
                << QStringLiteral("system");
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
        if (length) q.evacuation.line = {duty::LineElement::pipe(*length, *diameter)};
        q.evacuation.loads.leak =
            optionalInDefault(parser, QStringLiteral("leak"), r.units[Quantity::Leak], locale).value_or(0);
        // A system description replaces the pipe and the leak where it gives a line or loads.
        if (parser.isSet(QStringLiteral("system"))) {
            readSystemFile(parser.value(QStringLiteral("system")), q.evacuation);
            r.system = echoOf(q.evacuation);
        }
    } else {
        q.loading.volume = volume;
        q.loading.start = optionalInDefault(parser, QStringLiteral("from"), pressure, locale).value_or(0);
        q.loading.end = end;
    }
    q.requiredTime = optionalInDefault(parser, QStringLiteral("time"), r.units[Quantity::Time], locale);
    q.reserve = numberOrDefault(parser, QStringLiteral("reserve"), locale);
    q.undersize = numberOrDefault(parser, QStringLiteral("undersize"), locale);
    if (parser.isSet(QStringLiteral("machine"))) q.machine = parser.value(QStringLiteral("machine"));
    if (const std::optional<duty::Problem> problem = duty::check(q, locale, r.units)) {
        // A value of the system description is named by its key.
        const QString key = r.system.isEmpty() ? QString() : keyOf(*problem, q.evacuation);
        const QString where = key.isEmpty() ? argumentOf(problem->field) : QStringLiteral("--system: ") + key;
        throw Failure{where + QStringLiteral(": ") + problem->en, where + QStringLiteral(": ") + problem->de};
    }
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
        if (!r.system.isEmpty()) {
            QJsonObject m = machines.last().toObject();
            m.insert("effective_speed", units::fromDefault(o.effectiveSpeed, flow));
            m.insert("line_limited", o.lineLimited);
            m.insert("suggested_diameter",
                     o.suggestedDiameter ? QJsonValue(units::fromDefault(*o.suggestedDiameter,
                                                                         r.units[units::Quantity::Diameter]))
                                         : QJsonValue());
            m.insert("base_pressure", o.basePressure
                                          ? QJsonValue(units::fromDefault(*o.basePressure, equilibrium))
                                          : QJsonValue());
            machines.replace(machines.size() - 1, m);
        }
    }
    // The unit of each number printed, by its key.
    using units::Quantity;
    const auto shown = [&](Quantity quantity) { return units::shown(r.units, quantity, Language::English); };
    QJsonObject unitsOf{{"time", shown(Quantity::Time)},
                        {"end_speed", shown(Quantity::Flow)},
                        {"limit", shown(catalogue::pressureQuantity(r.query.type))}};
    if (r.query.evacuates()) unitsOf.insert("equilibrium", shown(Quantity::Vacuum));
    if (r.system.isEmpty()) return {{"machines", machines}, {"given", r.given}, {"units", unitsOf}};
    unitsOf.insert("effective_speed", shown(Quantity::Flow));
    unitsOf.insert("suggested_diameter", shown(Quantity::Diameter));
    unitsOf.insert("base_pressure", shown(Quantity::Vacuum));
    return {{"machines", machines}, {"given", r.given}, {"units", unitsOf}, {"system", r.system}};
}

void writeText(QTextStream& out, const DutyResult& r) {
    if (r.found.empty()) {
        out << duty::noneFoundText(r.query, r.language, r.locale, r.units) << '\n';
        return;
    }
    const bool vacuum = r.query.evacuates();
    const bool leak = vacuum && r.query.evacuation.loads.constant() > 0;
    const bool system = vacuum && !r.system.isEmpty();
    using duty::Column;
    QList<Column> columns{Column::Name, Column::Principle, Column::Time, Column::EndFlow, Column::Limit};
    if (leak) columns << Column::Equilibrium;
    if (system) columns << Column::EffectiveSpeed << Column::LineLimited << Column::SuggestedDiameter;
    if (system && r.query.evacuation.after) columns << Column::BasePressure;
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
        if (system) {
            row << units::convertValue(o.effectiveSpeed, flow, r.locale, 4)
                << (o.lineLimited ? duty::lineLimitedMark().in(r.language) : QString())
                << (o.suggestedDiameter ? units::convertFigure(num::text(*o.suggestedDiameter, r.locale),
                                                               r.units[units::Quantity::Diameter], r.locale)
                                        : QStringLiteral("-"));
            if (r.query.evacuation.after)
                row << (o.basePressure ? duty::equilibriumText(*o.basePressure, r.locale, equilibrium) : "-");
        }
        row << duty::reasonText(o, r.language, r.locale, r.units);
        rows.append(row);
    }
    printTable(out, heads, rows);
}

} // namespace cli
