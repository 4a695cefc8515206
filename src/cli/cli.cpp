#include "cli/cli.h"

#include "calc/batch.h"
#include "calc/calculators.h"
#include "catalogue/catalogue.h"
#include "catalogue/curves.h"
#include "core/globalstate.h"
#include "core/numbers.h"
#include "selection/evaluation.h"
#include "selection/search.h"

#include <QCommandLineParser>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

const char* const kUsage =
    R"(Usage:
  quarvik-cli search --type vacuum|compressor [--freq 50|60] --flow TEXT --pressure TEXT
                     [--reserve TEXT] [--undersize TEXT] [--lang en|de] [--json]
  quarvik-cli curve --type vacuum|compressor [--freq 50|60] --name DESIGNATION [--json]
  quarvik-cli calc NAME [CONTROL=TEXT ...] [--lang en|de] [--json]
  quarvik-cli --help

search   Runs the machine search of the main window: the inputs are normalised as Start Search
         does, every machine of the type is evaluated at the operating point, and the machines
         whose volume flow lies within the tolerance band are printed in catalogue order with
         designation, working principle, volume flow at the operating point (m3/h), capacity
         reserve (%), pressure limit (mbar) and pressure-difference reserve (%); or the message
         that no suitable machine was found.
           --type       vacuum (suction pressure in mbar absolute) or compressor (back pressure
                        in mbar gauge)
           --freq       mains frequency, 50 (default) or 60 Hz
           --flow       required volume flow, m3/h
           --pressure   required pressure, mbar
           --reserve    maximum capacity reserve, % (default "50")
           --undersize  maximum undersize of capacity, % (default "5")
           --lang       language of working principles, captions and messages: en (default) or de
           --json       one JSON object: {"inputs": {"flow", "pressure", "reserve", "undersize"},
                        "machines": [{"name", "principle", "flow", "reserve", "pressure_limit",
                        "pressure_reserve"}], "message"}; values are the texts the window shows,
                        the inputs as normalised, "message" null or the not-found text.
curve    Prints the characteristic curve of one machine, pressure (mbar) and volume flow (m3/h)
         per point; with --json {"points": [["1000","50"], ...]}. An unknown machine is an error.
calc     Runs a calculator as its Calculate button does on a freshly opened window (its load
         step first) whose controls were set in the order given: a field to TEXT, an option
         button to selected (any TEXT), a list or drop-down to the entry TEXT (or its index from
         0), a scroll bar to a whole number. Prints the result texts, every input field as it
         stands afterwards (with the given text where the computation replaced it), the message
         boxes shown and the hand-over record for "Get Data from Application". --lang chooses
         the window (en default, de); with --json {"calculator", "results": {}, "inputs": {},
         "replaced": {name: given}, "lists": {name: [lines]}, "messages": [{"title", "text"}],
         "handover": {"type", "volume", "pressure"} (absent fields null)}.
         The calculators and what can be set:
%1
Numbers are read and written with the decimal separator of the environment's locale.
Exit status: 0 success, 2 bad arguments or unknown machine.
)";

struct Failure {
    QString message;
};

QString typeCode(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("type")))
        throw Failure{QStringLiteral("--type is required (vacuum or compressor)")};
    const QString type = parser.value(QStringLiteral("type"));
    if (type == QLatin1String("vacuum")) return kVacuumPump;
    if (type == QLatin1String("compressor")) return kCompressor;
    throw Failure{QStringLiteral("--type must be vacuum or compressor, not \"%1\"").arg(type)};
}

int frequency(const QCommandLineParser& parser) {
    const QString freq = parser.value(QStringLiteral("freq"));
    if (freq == QLatin1String("50")) return 50;
    if (freq == QLatin1String("60")) return 60;
    throw Failure{QStringLiteral("--freq must be 50 or 60, not \"%1\"").arg(freq)};
}

QString language(const QCommandLineParser& parser) {
    const QString lang = parser.value(QStringLiteral("lang"));
    if (lang == QLatin1String("en")) return kEnglish;
    if (lang == QLatin1String("de")) return kGerman;
    throw Failure{QStringLiteral("--lang must be en or de, not \"%1\"").arg(lang)};
}

QString required(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) throw Failure{QStringLiteral("--%1 is required").arg(name)};
    return parser.value(name);
}

struct Row {
    QString name, principle, flow, reserve, limit, pressureReserve;
};

QString pad(const QString& text, qsizetype width) {
    return text.leftJustified(width);
}

void printTable(QTextStream& out, const QStringList& header, const QList<Row>& rows) {
    QList<qsizetype> width;
    for (const QString& h : header)
        width.append(h.size());
    const auto cells = [](const Row& r) {
        return QStringList{r.name, r.principle, r.flow, r.reserve, r.limit, r.pressureReserve};
    };
    for (const Row& row : rows) {
        const QStringList c = cells(row);
        for (qsizetype i = 0; i < c.size(); ++i)
            width[i] = std::max(width[i], c[i].size());
    }
    const auto line = [&](const QStringList& c) {
        QString text;
        for (qsizetype i = 0; i < c.size(); ++i)
            text += i + 1 < c.size() ? pad(c[i], width[i] + 2) : c[i];
        out << text << '\n';
    };
    line(header);
    for (const Row& row : rows)
        line(cells(row));
}

// The calculators and their settable controls, for the usage text.
QString calculatorList() {
    QString text;
    for (const CalculatorDescription* calculator : calc::all()) {
        text += QStringLiteral("           %1  %2\n").arg(calculator->id, calculator->title.en);
        for (const calc::SettableControl& control : calc::settableControls(*calculator, Language::English)) {
            const QString line =
                QStringLiteral("%1 %2 %3")
                    .arg(control.name.leftJustified(16), "(" + control.kind + ")", control.caption);
            text += QStringLiteral("             ") + line.trimmed() + QLatin1Char('\n');
        }
    }
    return text;
}

int runCalc(const QCommandLineParser& parser, const QStringList& positional, QTextStream& out,
            const QLocale& locale) {
    if (positional.size() < 2) throw Failure{QStringLiteral("calc needs the calculator's name, e.g. calc01")};
    const CalculatorDescription* calculator = calc::find(positional[1]);
    if (!calculator) throw Failure{QStringLiteral("no calculator \"%1\"").arg(positional[1])};
    QList<QPair<QString, QString>> settings;
    for (const QString& setting : positional.mid(2)) {
        const qsizetype at = setting.indexOf(QLatin1Char('='));
        if (at <= 0) throw Failure{QStringLiteral("expected CONTROL=TEXT, not \"%1\"").arg(setting)};
        settings.append({setting.left(at), setting.mid(at + 1)});
    }
    const Language window = language(parser) == kGerman ? Language::German : Language::English;
    QString error;
    const std::optional<calc::BatchRun> run = calc::runBatch(*calculator, settings, locale, window, &error);
    if (!run) throw Failure{error};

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
        QJsonArray messages;
        for (const Message& m : run->messages)
            messages.append(QJsonObject{{"title", m.title}, {"text", m.text}});
        const QJsonObject document{
            {"calculator", calculator->id},
            {"results", object(run->results)},
            {"inputs", object(run->inputs)},
            {"replaced", object(replaced)},
            {"lists", lists},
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
    printTable(out, header, rows);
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
        {QStringLiteral("json"), QString()},
        {{QStringLiteral("h"), QStringLiteral("help")}, QString()},
    });
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("search, curve or calc"));

    const auto fail = [&](const QString& message) {
        err << "quarvik-cli: " << message << " (see --help)\n";
        err.flush();
        return 2;
    };
    if (!parser.parse(arguments)) return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        out << QString::fromUtf8(kUsage).arg(calculatorList());
        return 0;
    }
    const QStringList commands = parser.positionalArguments();
    if (commands.isEmpty()) return fail(QStringLiteral("expected a command: search, curve or calc"));
    if (commands.first() != QLatin1String("calc") && commands.size() != 1)
        return fail(QStringLiteral("expected one command, search or curve"));
    try {
        int status = 0;
        if (commands.first() == QLatin1String("calc"))
            status = runCalc(parser, commands, out, locale);
        else if (commands.first() == QLatin1String("search"))
            status = runSearch(parser, out, locale);
        else if (commands.first() == QLatin1String("curve"))
            status = runCurve(parser, out, locale);
        else
            return fail(QStringLiteral("unknown command \"%1\"").arg(commands.first()));
        out.flush();
        return status;
    } catch (const Failure& failure) {
        return fail(failure.message);
    }
}
