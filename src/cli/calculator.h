#pragma once

#include "calc/batch.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTextStream>

// quarvik-cli calc: a calculator as its Calculate button runs on a freshly opened window.
namespace cli {

struct CalculatorResult {
    const calc::CalculatorDescription* calculator = nullptr;
    Language window = Language::English;
    QLocale locale;
    calc::BatchRun run;
    QList<QPair<QString, QString>> replaced; // each field the computation replaced, with the text given
};

// The calculator and its settings from the words after "calc": NAME [CONTROL=TEXT]...; the
// window's language from --lang.
CalculatorResult calculator(const QCommandLineParser& parser, const QStringList& words,
                            const QLocale& locale);
// A run of `calculator` in a window of language `window`, with the fields it replaced.
CalculatorResult calculatorResult(const calc::CalculatorDescription& calculator, Language window,
                                  const QLocale& locale, calc::BatchRun run);
void writeText(QTextStream& out, const CalculatorResult& result);
QJsonObject toJson(const CalculatorResult& result);

} // namespace cli
