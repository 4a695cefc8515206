#include "cli/cli.h"

#include "calc/batch.h"
#include "calc/calculators.h"
#include "catalogue/catalogue.h"
#include "catalogue/curves.h"
#include "core/globalstate.h"
#include "core/numbers.h"
#include "core/version.h"
#include "duty/duty.h"
#include "selection/evaluation.h"
#include "selection/search.h"

#include <QCommandLineParser>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <limits>

namespace {

// Laid out as GNU programs lay out their help (usage lines, then headed lists of items with
// their descriptions aligned), so that help2man makes the manual page from it.
const char* const kUsage =
    R"(Usage: quarvik-cli search --type TYPE --flow TEXT --pressure TEXT [OPTION]...
  or:  quarvik-cli curve --type TYPE --name DESIGNATION [--freq 50|60] [--json]
  or:  quarvik-cli calc NAME [CONTROL=TEXT]... [--lang en|de] [--json]
  or:  quarvik-cli pumpdown --volume LITRES --from MBAR --to MBAR [OPTION]...
  or:  quarvik-cli charge --volume LITRES --to MBAR [OPTION]...
  or:  quarvik-cli --help | --version
Runs the machine search of Kestrava Quarvik, the pump-down and loading of a vessel along each
machine's curve, and each of its calculators from scripts.

Commands:
  search     Runs the machine search of the main window: the inputs are normalised as Start
             Search does, every machine of the type is evaluated at the operating point, and
             the machines whose volume flow lies within the tolerance band are printed in
             catalogue order with designation, working principle, volume flow at the
             operating point (m3/h), capacity reserve (%), pressure limit (mbar) and
             pressure-difference reserve (%); or the message that no suitable machine was
             found.
  curve      Prints the characteristic curve of one machine, pressure (mbar) and volume flow
             (m3/h) per point. An unknown machine is an error.
  calc       Runs a calculator as its Calculate button does on a freshly opened window (its
             load step first) whose controls were set in the order given: a field to TEXT, an
             option button to selected (any TEXT), a list or drop-down to the entry TEXT (or
             its index from 0), a scroll bar to a whole number. Prints the result texts, every
             input field as it stands afterwards (with the given text where the computation
             replaced it), the result tables with their chosen rows marked "*", the message
             boxes shown and the hand-over record for "Get Data from Application". The
             calculators and what can be set are listed below.
  pumpdown   Evacuates a vessel of --volume litres from --from to --to mbar (abs.) with each
             vacuum pump along its own characteristic curve, optionally through a pipe and
             against a leak. With --time the pumps whose time t lies within --time / (1 +
             reserve/100) <= t <= --time * (1 + undersize/100) (--reserve default 50,
             --undersize default 5), in catalogue order; without it every pump, with its time
             or why it cannot reach the end pressure. Prints name, working principle, time
             (s), suction capacity at the end pressure (m3/h), ultimate vacuum (mbar) and,
             with a leak, the equilibrium pressure (mbar). --machine takes one pump only.
  charge     Loads a vessel of --volume litres from --from (default 0) to --to mbar
             overpressure with each compressor along its curve, drawing in ambient air at
             1000 mbar (abs.); the same selection and output, with the volume flow at the end
             overpressure and the maximum overpressure.

Options:
  --type TYPE            vacuum (suction pressure in mbar absolute) or compressor (back
                         pressure in mbar gauge)
  --freq 50|60           mains frequency in Hz (default 50)
  --flow TEXT            required volume flow, m3/h
  --pressure TEXT        required pressure, mbar
  --reserve TEXT         maximum capacity reserve, % (default "50"); for pumpdown and charge
                         the reserve of the time band
  --undersize TEXT       maximum undersize of capacity, % (default "5"); for pumpdown and
                         charge the undersize of the time band
  --name DESIGNATION     the machine whose curve is printed
  --volume LITRES        the vessel's volume, litres
  --from MBAR            the vessel's pressure at the start, mbar
  --to MBAR              the vessel's pressure at the end, mbar
  --time S               the required time, s
  --machine NAME         the one machine to evaluate
  --pipe-length M        length of the pipe between pump and vessel, m
  --pipe-diameter MM     inside diameter of that pipe, mm (air at 20 C)
  --leak MBAR_L_PER_S    leak into the vessel, mbar l/s
  --lang en|de           search, pumpdown and charge: the language of working principles,
                         captions and messages; calc: the window's language (default en)
  --json                 one JSON object instead of text. search: {"inputs": {"flow",
                         "pressure", "reserve", "undersize"}, "machines": [{"name",
                         "principle", "flow", "reserve", "pressure_limit",
                         "pressure_reserve"}], "message"}; values are the texts the window
                         shows, the inputs as normalised, "message" null or the not-found
                         text. curve: {"points": [["1000","50"], ...]}. calc: {"calculator",
                         "results": {}, "inputs": {}, "replaced": {name: given}, "lists":
                         {name: [lines]}, "tables": {name: {"heads", "rows", "chosen"
                         (rows from 0)}}, "messages": [{"title", "text"}], "handover":
                         {"type", "volume", "pressure"} (absent fields null)}. pumpdown and
                         charge: {"machines": [{"name", "time" (s, full precision, or null),
                         "reachable", "reason" (text or null), "end_speed" (m3/h), "limit"
                         (mbar), "equilibrium" (mbar or null)}]}.
  -h, --help             prints this text
  -v, --version          prints the version

Calculators and what can be set:
%1
Numbers are read and written with the decimal separator of the environment's locale.

Exit status: 0 success, 2 bad arguments or unknown machine.
)";
// A refusal of the arguments, in English and German (--lang de); empty German: the English.
struct Failure {
    QString en;
    QString de;
};

QString typeCode(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("type")))
        throw Failure{QStringLiteral("--type is required (vacuum or compressor)"),
                      QStringLiteral("--type ist anzugeben (vacuum oder compressor)")};
    const QString type = parser.value(QStringLiteral("type"));
    if (type == QLatin1String("vacuum")) return kVacuumPump;
    if (type == QLatin1String("compressor")) return kCompressor;
    throw Failure{QStringLiteral("--type must be vacuum or compressor, not \"%1\"").arg(type),
                  QStringLiteral("--type muss vacuum oder compressor sein, nicht \"%1\"").arg(type)};
}

int frequency(const QCommandLineParser& parser) {
    const QString freq = parser.value(QStringLiteral("freq"));
    if (freq == QLatin1String("50")) return 50;
    if (freq == QLatin1String("60")) return 60;
    throw Failure{QStringLiteral("--freq must be 50 or 60, not \"%1\"").arg(freq),
                  QStringLiteral("--freq muss 50 oder 60 sein, nicht \"%1\"").arg(freq)};
}

QString language(const QCommandLineParser& parser) {
    const QString lang = parser.value(QStringLiteral("lang"));
    if (lang == QLatin1String("en")) return kEnglish;
    if (lang == QLatin1String("de")) return kGerman;
    throw Failure{QStringLiteral("--lang must be en or de, not \"%1\"").arg(lang), {}};
}

QString required(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name))
        throw Failure{QStringLiteral("--%1 is required").arg(name),
                      QStringLiteral("--%1 ist anzugeben").arg(name)};
    return parser.value(name);
}

struct Row {
    QString name, principle, flow, reserve, limit, pressureReserve;
};

QString pad(const QString& text, qsizetype width) {
    return text.leftJustified(width);
}

void printTable(QTextStream& out, const QStringList& header, const QList<QStringList>& rows) {
    QList<qsizetype> width;
    for (const QString& h : header)
        width.append(h.size());
    for (const QStringList& row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            width[i] = std::max(width[i], row[i].size());
    const auto line = [&](const QStringList& c) {
        QString text;
        for (qsizetype i = 0; i < c.size(); ++i)
            text += i + 1 < c.size() ? pad(c[i], width[i] + 2) : c[i];
        out << text << '\n';
    };
    line(header);
    for (const QStringList& row : rows)
        line(row);
}

// The calculators and their settable controls, for the usage text.
QString calculatorList() {
    QString text;
    for (const CalculatorDescription* calculator : calc::all()) {
        text += QStringLiteral("  %1  %2\n").arg(calculator->id, calculator->title.en);
        for (const calc::SettableControl& control : calc::settableControls(*calculator, Language::English)) {
            const QString line =
                QStringLiteral("%1 %2 %3")
                    .arg(control.name.leftJustified(16), "(" + control.kind + ")", control.caption);
            text += QStringLiteral("    ") + line.trimmed() + QLatin1Char('\n');
        }
    }
    return text;
}

int runCalc(const QCommandLineParser& parser, const QStringList& positional, QTextStream& out,
            const QLocale& locale) {
    if (positional.size() < 2)
        throw Failure{QStringLiteral("calc needs the calculator's name, e.g. calc01"), {}};
    const CalculatorDescription* calculator = calc::find(positional[1]);
    if (!calculator) throw Failure{QStringLiteral("no calculator \"%1\"").arg(positional[1]), {}};
    QList<QPair<QString, QString>> settings;
    for (const QString& setting : positional.mid(2)) {
        const qsizetype at = setting.indexOf(QLatin1Char('='));
        if (at <= 0) throw Failure{QStringLiteral("expected CONTROL=TEXT, not \"%1\"").arg(setting), {}};
        settings.append({setting.left(at), setting.mid(at + 1)});
    }
    const Language window = language(parser) == kGerman ? Language::German : Language::English;
    QString error;
    const std::optional<calc::BatchRun> run = calc::runBatch(*calculator, settings, locale, window, &error);
    if (!run) throw Failure{error, {}};

    // The given text of each field the computation replaced (of a field set twice, the last).
    QHash<QString, QString> given;
    for (const auto& [name, text] : run->given)
        given.insert(name, text);
    QList<QPair<QString, QString>> replaced;
    for (const auto& [name, text] : run->inputs)
        if (const auto it = given.constFind(name); it != given.cend() && *it != text)
            replaced.append({name, *it});
    const GlobalState& state = run->state;
    const auto handOver = [&](const HandOverValue& value) {
        return value.isAbsent() ? QJsonValue() : QJsonValue(value.text(locale));
    };

    if (parser.isSet(QStringLiteral("json"))) {
        const auto object = [](const QList<QPair<QString, QString>>& pairs) {
            QJsonObject o;
            for (const auto& [name, text] : pairs)
                o.insert(name, text);
            return o;
        };
        QJsonObject lists;
        for (const auto& [name, lines] : run->lists)
            lists.insert(name, QJsonArray::fromStringList(lines));
        QJsonObject tables;
        for (const calc::BatchRun::Table& table : run->tables) {
            QJsonArray rows;
            for (const QStringList& row : table.rows.mid(1))
                rows.append(QJsonArray::fromStringList(row));
            QJsonArray chosen;
            for (const int row : table.chosen)
                chosen.append(row);
            tables.insert(table.name, QJsonObject{{"heads", QJsonArray::fromStringList(table.rows.first())},
                                                  {"rows", rows},
                                                  {"chosen", chosen}});
        }
        QJsonArray messages;
        for (const Message& m : run->messages)
            messages.append(QJsonObject{{"title", m.title}, {"text", m.text}});
        const QJsonObject document{
            {"calculator", calculator->id},
            {"results", object(run->results)},
            {"inputs", object(run->inputs)},
            {"replaced", object(replaced)},
            {"lists", lists},
            {"tables", tables},
            {"messages", messages},
            {"handover", QJsonObject{{"type", handOver(state.app_typ)},
                                     {"volume", handOver(state.app_vol)},
                                     {"pressure", handOver(state.app_druck)}}},
        };
        out << QJsonDocument(document).toJson(QJsonDocument::Indented);
        return 0;
    }

    out << calculator->title.in(window) << " (" << calculator->id << ")\n";
    const auto section = [&](const char* heading, const QList<QPair<QString, QString>>& pairs) {
        if (pairs.isEmpty()) return;
        out << heading << '\n';
        for (const auto& [name, text] : pairs)
            out << "  " << name.leftJustified(16) << ' ' << text << '\n';
    };
    section("results", run->results);
    QList<QPair<QString, QString>> inputs = run->inputs;
    for (auto& [name, text] : inputs)
        for (const auto& [replacedName, givenText] : replaced)
            if (replacedName == name) text += QStringLiteral("  (replaced \"%1\")").arg(givenText);
    section("inputs", inputs);
    for (const auto& [name, lines] : run->lists) {
        out << name << '\n';
        for (const QString& line : lines)
            out << "  " << line << '\n';
    }
    for (const calc::BatchRun::Table& table : run->tables) {
        out << table.name << '\n';
        // The rows under their heads, a chosen row marked with "*".
        QList<QStringList> rows;
        for (qsizetype i = 1; i < table.rows.size(); ++i)
            rows.append(QStringList{table.chosen.contains(static_cast<int>(i - 1)) ? QStringLiteral("*")
                                                                                   : QString()} +
                        table.rows[i]);
        printTable(out, QStringList{QString()} + table.rows.first(), rows);
    }
    for (const Message& m : run->messages) {
        out << "message \"" << m.title << "\"\n";
        for (const QString& line : m.text.split(QLatin1Char('\n')))
            out << "  " << line << '\n';
    }
    const auto shown = [&](const HandOverValue& value) {
        return value.isAbsent() ? QStringLiteral("(absent)") : value.text(locale);
    };
    section("hand-over", {{QStringLiteral("type"), shown(state.app_typ)},
                          {QStringLiteral("volume"), shown(state.app_vol)},
                          {QStringLiteral("pressure"), shown(state.app_druck)}});
    return 0;
}

int runSearch(const QCommandLineParser& parser, QTextStream& out, const QLocale& locale) {
    GlobalState state;
    state.maschinentyp = typeCode(parser);
    state.frequenz = frequency(parser);
    state.sprache = language(parser);
    state.maschine = QString();
    const bool vacuum = *state.maschinentyp == kVacuumPump;
    const bool german = *state.sprache == kGerman;

    const selection::SearchInputs typed{
        required(parser, QStringLiteral("flow")), required(parser, QStringLiteral("pressure")),
        parser.value(QStringLiteral("reserve")), parser.value(QStringLiteral("undersize"))};
    const selection::SearchResult result = selection::search(state, typed, locale);

    // Each machine as the window shows it when its list entry is chosen.
    const double p = *num::read(result.inputs.druck, locale);
    const double V = *num::read(result.inputs.vol, locale);
    QList<Row> rows;
    for (const QString& name : result.machines) {
        state.maschine = name;
        const selection::Evaluation e = selection::rechnen(state, p, V, locale);
        rows.append({name, catalogue::workingPrinciple(name, *state.sprache), e.v, e.sicherheit, e.pmax,
                     e.label3.value_or(QStringLiteral("0"))});
    }
    const QString message = rows.isEmpty() ? selection::notFoundMessage(*state.sprache) : QString();

    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray machines;
        for (const Row& r : rows)
            machines.append(QJsonObject{{"name", r.name},
                                        {"principle", r.principle},
                                        {"flow", r.flow},
                                        {"reserve", r.reserve},
                                        {"pressure_limit", r.limit},
                                        {"pressure_reserve", r.pressureReserve}});
        const QJsonObject inputs{{"flow", result.inputs.vol},
                                 {"pressure", result.inputs.druck},
                                 {"reserve", result.inputs.volzus},
                                 {"undersize", result.inputs.undim}};
        const QJsonObject document{{"inputs", inputs},
                                   {"machines", machines},
                                   {"message", message.isEmpty() ? QJsonValue() : QJsonValue(message)}};
        out << QJsonDocument(document).toJson(QJsonDocument::Indented);
        return 0;
    }

    if (!message.isEmpty()) {
        out << message;
        if (!message.endsWith(QLatin1Char('\n'))) out << '\n';
        return 0;
    }
    const QString unit = vacuum ? QStringLiteral("mbar (abs.)")
                                : (german ? QStringLiteral("mbar") : QStringLiteral("mbar (g)"));
    const QStringList header =
        german
            ? QStringList{QStringLiteral("Bezeichnung"),
                          QStringLiteral("Funktionsprinzip"),
                          QStringLiteral("Volumenstrom m³/h"),
                          QStringLiteral("Reserve %"),
                          (vacuum ? QStringLiteral("Endvakuum ") : QStringLiteral("Max. Gegendruck ")) + unit,
                          QStringLiteral("Reserve Differenzdruck %")}
            : QStringList{
                  QStringLiteral("Name"),
                  QStringLiteral("Working Principle"),
                  QStringLiteral("Suction Capacity m³/h"),
                  QStringLiteral("Capacity Reserve %"),
                  (vacuum ? QStringLiteral("Ultimate Vacuum ") : QStringLiteral("Max. Backpressure ")) + unit,
                  QStringLiteral("Pressure Difference Reserve %")};
    QList<QStringList> cells;
    for (const Row& r : rows)
        cells.append({r.name, r.principle, r.flow, r.reserve, r.limit, r.pressureReserve});
    printTable(out, header, cells);
    return 0;
}

int runCurve(const QCommandLineParser& parser, QTextStream& out, const QLocale& locale) {
    const QString type = typeCode(parser);
    const int freq = frequency(parser);
    const QString name = required(parser, QStringLiteral("name"));
    const catalogue::CurveRecord* record = catalogue::findCurve(type, freq, name);
    if (!record)
        throw Failure{QStringLiteral("no curve for \"%1\" as %2 at %3 Hz")
                          .arg(name, parser.value(QStringLiteral("type")))
                          .arg(freq),
                      QStringLiteral("keine Kennlinie für \"%1\" als %2 bei %3 Hz")
                          .arg(name, parser.value(QStringLiteral("type")))
                          .arg(freq)};
    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray points;
        for (int i = 0; i < record->points; ++i)
            points.append(QJsonArray{num::text(record->p[i], locale), num::text(record->v[i], locale)});
        out << QJsonDocument(QJsonObject{{"points", points}}).toJson(QJsonDocument::Indented);
        return 0;
    }
    out << (type == kVacuumPump ? "p mbar (abs.)" : "p mbar (g)") << '\t' << "V m³/h" << '\n';
    for (int i = 0; i < record->points; ++i)
        out << num::text(record->p[i], locale) << '\t' << num::text(record->v[i], locale) << '\n';
    return 0;
}

Failure notANumber(const QString& name, const QString& text) {
    return {QStringLiteral("--%1 must be a number, not \"%2\"").arg(name, text),
            QStringLiteral("--%1 muss eine Zahl sein, nicht \"%2\"").arg(name, text)};
}

// A number argument read by the locale; nullopt when the option is not given.
std::optional<double> optionalNumber(const QCommandLineParser& parser, const QString& name,
                                     const QLocale& locale) {
    if (!parser.isSet(name)) return std::nullopt;
    const QString text = parser.value(name);
    const std::optional<double> value = num::read(text, locale);
    if (!value) throw notANumber(name, text);
    return value;
}

double requiredNumber(const QCommandLineParser& parser, const QString& name, const QLocale& locale) {
    required(parser, name);
    return *optionalNumber(parser, name, locale);
}

// A number argument with a default value.
double numberOrDefault(const QCommandLineParser& parser, const QString& name, const QLocale& locale) {
    const QString text = parser.value(name);
    const std::optional<double> value = num::read(text, locale);
    if (!value) throw notANumber(name, text);
    return *value;
}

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

// pumpdown and charge: the search by duty.
int runDuty(const QCommandLineParser& parser, bool vacuum, QTextStream& out, const QLocale& locale) {
    const QString command = vacuum ? QStringLiteral("pumpdown") : QStringLiteral("charge");
    QStringList foreign{QStringLiteral("type"), QStringLiteral("flow"), QStringLiteral("pressure"),
                        QStringLiteral("name")};
    if (!vacuum)
        foreign << QStringLiteral("pipe-length") << QStringLiteral("pipe-diameter") << QStringLiteral("leak");
    for (const QString& option : foreign)
        if (parser.isSet(option))
            throw Failure{QStringLiteral("--%1 is not an option of %2").arg(option, command),
                          QStringLiteral("--%1 ist keine Option von %2").arg(option, command)};

    duty::Query q;
    q.vacuum = vacuum;
    q.frequency = frequency(parser);
    const QString lang = language(parser);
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

    const std::vector<duty::Found> found = duty::search(q);
    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray machines;
        for (const duty::Found& f : found) {
            const duty::Outcome& o = f.outcome;
            const QString reason = duty::reasonText(o, lang, locale);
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
        out << QJsonDocument(QJsonObject{{"machines", machines}}).toJson(QJsonDocument::Indented);
        return 0;
    }

    const bool german = lang == kGerman;
    if (found.empty()) {
        out << duty::noneFoundText(q, lang, locale) << '\n';
        return 0;
    }
    const bool leak = vacuum && q.evacuation.leak > 0;
    QStringList header = german ? QStringList{QStringLiteral("Bezeichnung"),
                                              QStringLiteral("Funktionsprinzip"), QStringLiteral("Zeit s"),
                                              vacuum ? QStringLiteral("Saugvermögen am Ende m³/h")
                                                     : QStringLiteral("Volumenstrom am Ende m³/h"),
                                              vacuum ? QStringLiteral("Endvakuum mbar (abs.)")
                                                     : QStringLiteral("Max. Überdruck mbar (ü)")}
                                : QStringList{QStringLiteral("Name"), QStringLiteral("Working Principle"),
                                              QStringLiteral("Time s"),
                                              vacuum ? QStringLiteral("Suction Capacity at End m³/h")
                                                     : QStringLiteral("Volume Flow at End m³/h"),
                                              vacuum ? QStringLiteral("Ultimate Vacuum mbar (abs.)")
                                                     : QStringLiteral("Max. Overpressure mbar (g)")};
    if (leak)
        header << (german ? QStringLiteral("Gleichgewichtsdruck mbar (abs.)")
                          : QStringLiteral("Equilibrium mbar (abs.)"));
    header << (german ? QStringLiteral("Grund") : QStringLiteral("Reason"));
    QList<QStringList> rows;
    for (const duty::Found& f : found) {
        const duty::Outcome& o = f.outcome;
        QStringList row{f.name, catalogue::workingPrinciple(f.name, lang),
                        o.time ? duty::timeText(*o.time, locale) : "-",
                        num::text(selection::shownFlow(o.endFlow), locale), num::text(o.limit, locale)};
        if (leak) row << (o.equilibrium ? duty::equilibriumText(*o.equilibrium, locale) : "-");
        row << duty::reasonText(o, lang, locale);
        rows.append(row);
    }
    printTable(out, header, rows);
    return 0;
}

} // namespace

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err, const QLocale& locale) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        {QStringLiteral("type"), QString(), QStringLiteral("type")},
        {QStringLiteral("freq"), QString(), QStringLiteral("freq"), QStringLiteral("50")},
        {QStringLiteral("flow"), QString(), QStringLiteral("text")},
        {QStringLiteral("pressure"), QString(), QStringLiteral("text")},
        {QStringLiteral("reserve"), QString(), QStringLiteral("text"), QStringLiteral("50")},
        {QStringLiteral("undersize"), QString(), QStringLiteral("text"), QStringLiteral("5")},
        {QStringLiteral("lang"), QString(), QStringLiteral("lang"), QStringLiteral("en")},
        {QStringLiteral("name"), QString(), QStringLiteral("designation")},
        {QStringLiteral("volume"), QString(), QStringLiteral("litres")},
        {QStringLiteral("from"), QString(), QStringLiteral("mbar")},
        {QStringLiteral("to"), QString(), QStringLiteral("mbar")},
        {QStringLiteral("time"), QString(), QStringLiteral("s")},
        {QStringLiteral("machine"), QString(), QStringLiteral("designation")},
        {QStringLiteral("pipe-length"), QString(), QStringLiteral("m")},
        {QStringLiteral("pipe-diameter"), QString(), QStringLiteral("mm")},
        {QStringLiteral("leak"), QString(), QStringLiteral("mbar l/s")},
        {QStringLiteral("json"), QString()},
        {{QStringLiteral("h"), QStringLiteral("help")}, QString()},
        {{QStringLiteral("v"), QStringLiteral("version")}, QString()},
    });
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("search, curve, calc, pumpdown or charge"));

    // Refusals follow --lang where it can be read.
    const auto fail = [&](const QString& message, const QString& german = {}) {
        const bool de = !german.isEmpty() && parser.value(QStringLiteral("lang")) == QLatin1String("de");
        err << "quarvik-cli: " << (de ? german : message) << (de ? " (siehe --help)\n" : " (see --help)\n");
        err.flush();
        return 2;
    };
    if (!parser.parse(arguments)) return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        out << QString::fromUtf8(kUsage).arg(calculatorList());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << "quarvik-cli " << kVersion << "\n";
        return 0;
    }
    const QStringList commands = parser.positionalArguments();
    if (commands.isEmpty())
        return fail(QStringLiteral("expected a command: search, curve, calc, pumpdown or charge"),
                    QStringLiteral("Befehl erwartet: search, curve, calc, pumpdown oder charge"));
    if (commands.first() != QLatin1String("calc") && commands.size() != 1)
        return fail(QStringLiteral("expected one command, search, curve, pumpdown or charge"),
                    QStringLiteral("ein Befehl erwartet, search, curve, pumpdown oder charge"));
    try {
        int status = 0;
        if (commands.first() == QLatin1String("calc"))
            status = runCalc(parser, commands, out, locale);
        else if (commands.first() == QLatin1String("search"))
            status = runSearch(parser, out, locale);
        else if (commands.first() == QLatin1String("curve"))
            status = runCurve(parser, out, locale);
        else if (commands.first() == QLatin1String("pumpdown"))
            status = runDuty(parser, true, out, locale);
        else if (commands.first() == QLatin1String("charge"))
            status = runDuty(parser, false, out, locale);
        else
            return fail(QStringLiteral("unknown command \"%1\"").arg(commands.first()),
                        QStringLiteral("unbekannter Befehl \"%1\"").arg(commands.first()));
        out.flush();
        return status;
    } catch (const Failure& failure) {
        return fail(failure.en, failure.de);
    }
}
