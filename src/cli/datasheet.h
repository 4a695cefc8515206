#pragma once

#include "core/language.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

// quarvik-cli datasheet: a machine's datasheet as a PDF page, at an operating point (as the main
// window exports it) and at a duty (as the pump-down and loading window exports it), or both.
namespace cli {

struct DatasheetResult {
    Language language = Language::English;
    QString machine;
    QString output; // the PDF written
};

// Needs a QGuiApplication, which paints the page.
DatasheetResult datasheet(const QCommandLineParser& parser, const QLocale& locale);
void writeText(QTextStream& out, const DatasheetResult& result);
QJsonObject toJson(const DatasheetResult& result);

} // namespace cli
