#pragma once

#include "catalogue/catalogue.h"
#include "core/language.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QString>

#include <optional>

// Reading the command line's options, and refusing what cannot be read.
namespace cli {

// A refusal of the arguments, in English and German (--lang de); empty German: the English.
struct Failure {
    QString en;
    QString de;
};

// --type as a machine type; --freq as 50 or 60 Hz; --lang as a language. Throw Failure.
catalogue::MachineType machineType(const QCommandLineParser& parser);
int frequency(const QCommandLineParser& parser);
Language language(const QCommandLineParser& parser);

// The text of an option that must be given.
QString required(const QCommandLineParser& parser, const QString& name);

// A number option read by the locale: nullopt when not given, the value, or the value of its
// default text; a text that is no number is refused.
std::optional<double> optionalNumber(const QCommandLineParser& parser, const QString& name,
                                     const QLocale& locale);
double requiredNumber(const QCommandLineParser& parser, const QString& name, const QLocale& locale);
double numberOrDefault(const QCommandLineParser& parser, const QString& name, const QLocale& locale);

} // namespace cli
