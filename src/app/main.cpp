#include "app/application.h"
#include "core/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include <string_view>

namespace {

// Reads the command line; --help and --version print their text and end the program here. Gives
// the case file to open, if one is named.
QString readArguments(QCoreApplication& app) {
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Kestrava Quarvik: chooses vacuum pumps and compressors for an operating point from the "
        "machine catalogue built into the program, with some twenty engineering calculators, in "
        "German and English windows. quarvik-cli runs the search and the calculators from "
        "scripts."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("case"), QStringLiteral("A sizing case (.quarvik) to open."),
                                 QStringLiteral("[CASE]"));
    parser.process(app);
    return parser.positionalArguments().value(0);
}

// A command line that only asks for a text, which a terminal without a display can show.
bool asksForTextOnly(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "-?" || argument == "--help" || argument == "--help-all" ||
            argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (asksForTextOnly(argc, argv)) {
        QCoreApplication app(argc, argv);
        readArguments(app);
        return 0;
    }
    QApplication app(argc, argv);
    const QString opened = readArguments(app);
    // The units chosen and the recent cases are remembered from one run to the next.
    QSettings settings(QStringLiteral("kestrava"), QStringLiteral("quarvik"));
    Application program(ui::UnitChoice::load(settings), &settings);
    if (!opened.isEmpty()) program.openCase(opened);
    QObject::connect(&program.calculators().units(), &ui::UnitChoice::changed, &app,
                     [&] { ui::UnitChoice::save(program.calculators().units().choice(), settings); });
    return app.exec();
}
