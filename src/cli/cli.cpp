#include "cli/cli.h"

#include "cli/arguments.h"
#include "cli/calculator.h"
#include "cli/case.h"
#include "cli/curve.h"
#include "cli/datasheet.h"
#include "cli/duty.h"
#include "cli/search.h"
#include "cli/usage.h"
#include "core/version.h"

#include <QCommandLineParser>
#include <QJsonDocument>

using namespace cli;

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
        {QStringLiteral("units"), QString(), QStringLiteral("system"), QStringLiteral("metric")},
        {QStringLiteral("name"), QString(), QStringLiteral("designation")},
        {QStringLiteral("volume"), QString(), QStringLiteral("litres")},
        {QStringLiteral("from"), QString(), QStringLiteral("mbar")},
        {QStringLiteral("to"), QString(), QStringLiteral("mbar")},
        {QStringLiteral("time"), QString(), QStringLiteral("s")},
        {QStringLiteral("machine"), QString(), QStringLiteral("designation")},
        {QStringLiteral("pipe-length"), QString(), QStringLiteral("m")},
        {QStringLiteral("pipe-diameter"), QString(), QStringLiteral("mm")},
        {QStringLiteral("leak"), QString(), QStringLiteral("mbar l/s")},
        {QStringLiteral("system"), QString(), QStringLiteral("file")},
        {QStringLiteral("output"), QString(), QStringLiteral("file")},
        {QStringLiteral("json"), QString()},
        {{QStringLiteral("h"), QStringLiteral("help")}, QString()},
        {{QStringLiteral("v"), QStringLiteral("version")}, QString()},
    });
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("search, curve, calc, case, pumpdown, charge or datasheet"));

    // Refusals follow --lang where it can be read.
    const auto fail = [&](const QString& message, const QString& german = {}) {
        const bool de = !german.isEmpty() && parser.value(QStringLiteral("lang")) == QLatin1String("de");
        err << "quarvik-cli: " << (de ? german : message) << (de ? " (siehe --help)\n" : " (see --help)\n");
        err.flush();
        return 2;
    };
    if (!parser.parse(arguments)) return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        out << usage();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        out << "quarvik-cli " << kVersion << "\n";
        return 0;
    }
    const QStringList commands = parser.positionalArguments();
    if (commands.isEmpty())
        return fail(
            QStringLiteral("expected a command: search, curve, calc, case, pumpdown, charge or datasheet"),
            QStringLiteral("Befehl erwartet: search, curve, calc, case, pumpdown, charge oder datasheet"));
    if (commands.first() != QLatin1String("calc") && commands.first() != QLatin1String("case") &&
        commands.size() != 1)
        return fail(QStringLiteral("expected one command, search, curve, pumpdown, charge or datasheet"),
                    QStringLiteral("ein Befehl erwartet, search, curve, pumpdown, charge oder datasheet"));
    // Each command computes its result; a text or a JSON writer prints it.
    const bool json = parser.isSet(QStringLiteral("json"));
    const auto print = [&](const auto& result) {
        if (json)
            out << QJsonDocument(toJson(result)).toJson(QJsonDocument::Indented);
        else
            writeText(out, result);
        out.flush();
        return 0;
    };
    try {
        const QString& command = commands.first();
        if (command == QLatin1String("calc")) return print(calculator(parser, commands.mid(1), locale));
        if (command == QLatin1String("case")) return print(sizingCase(parser, commands.mid(1), locale));
        if (command == QLatin1String("search")) return print(search(parser, locale));
        if (command == QLatin1String("curve")) return print(curve(parser, locale));
        if (command == QLatin1String("pumpdown")) return print(searchByDuty(parser, true, locale));
        if (command == QLatin1String("charge")) return print(searchByDuty(parser, false, locale));
        if (command == QLatin1String("datasheet")) return print(datasheet(parser, locale));
        return fail(QStringLiteral("unknown command \"%1\"").arg(command),
                    QStringLiteral("unbekannter Befehl \"%1\"").arg(command));
    } catch (const Failure& failure) {
        return fail(failure.en, failure.de);
    }
}
