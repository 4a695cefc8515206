#pragma once

#include "catalogue/catalogue.h"
#include "core/language.h"
#include "core/units.h"

#include <QCommandLineParser>
#include <QJsonObject>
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

// --units: the units a command prints in and reads a number given without a unit in (default
// metric, the engine's units).
units::Choice unitChoice(const QCommandLineParser& parser);

// The text of an option that must be given.
QString required(const QCommandLineParser& parser, const QString& name);

// A number option read by the locale, or the value of its default text; a text that is no number
// is refused.
double numberOrDefault(const QCommandLineParser& parser, const QString& name, const QLocale& locale);

// A value option with an optional unit ("100 cfm", "0,5 Torr" by the locale), a bare number in
// `unit`, whose kind the unit given must be of: nullopt when not given, the value in the unit
// given; anything else is refused.
std::optional<units::Quantified> optionalValue(const QCommandLineParser& parser, const QString& name,
                                               units::Unit unit, const QLocale& locale);
units::Quantified requiredValue(const QCommandLineParser& parser, const QString& name, units::Unit unit,
                                const QLocale& locale);
// The same converted into the default unit of its kind, the engine's.
std::optional<double> optionalInDefault(const QCommandLineParser& parser, const QString& name,
                                        units::Unit unit, const QLocale& locale);
double requiredInDefault(const QCommandLineParser& parser, const QString& name, units::Unit unit,
                         const QLocale& locale);

// A value option as a window's field takes it, in `unit`: the number as typed where it was given
// in that unit or without one, else converted into it. Refused where it cannot be read.
QString typedIn(const QCommandLineParser& parser, const QString& name, units::Unit unit,
                const QLocale& locale);

// Each of the options that was given, named without its "--", with its text as typed.
QJsonObject givenTexts(const QCommandLineParser& parser, const QStringList& names);

} // namespace cli
