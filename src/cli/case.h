#pragma once

#include "cli/calculator.h"
#include "cli/search.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTextStream>

// quarvik-cli case: a sizing case computed as opening it in the program computes it.
namespace cli {

struct CaseResult {
    SearchResult search; // the main window's, in the case's units and language
    QString chosen;      // the machine chosen in the selection table; empty: none
    QList<CalculatorResult> windows;
};

// The case of the file named by the one word after "case"; --lang is the language of a refusal
// only. A file that cannot be read, that is no case this version opens or whose window cannot
// take what the case sets is refused (Failure).
CaseResult sizingCase(const QCommandLineParser& parser, const QStringList& words, const QLocale& locale);
void writeText(QTextStream& out, const CaseResult& result);
QJsonObject toJson(const CaseResult& result);

} // namespace cli
