#include "app/application.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QUARVIK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Kestrava Quarvik: chooses vacuum pumps and compressors for an operating point from the "
        "machine catalogue built into the program, with some twenty engineering calculators, in "
        "German and English windows. quarvik-cli runs the search and the calculators from "
        "scripts."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    Application program;
    return app.exec();
}
