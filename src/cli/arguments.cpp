#include "cli/arguments.h"

#include "core/handover.h"
#include "core/numbers.h"

#include <cmath>

namespace cli {

namespace {

Failure notANumber(const QString& name, const QString& text) {
    return {QStringLiteral("--%1 must be a number, not \"%2\"").arg(name, text),
            QStringLiteral("--%1 muss eine Zahl sein, nicht \"%2\"").arg(name, text)};
}

Failure notAValue(const QString& name, const QString& text, units::Kind kind) {
    QStringList ids;
    for (const units::UnitInfo& u : units::ofKind(kind))
        ids << QString::fromUtf8(u.id);
    const QString list = ids.join(QStringLiteral(", "));
    return {QStringLiteral("--%1 must be a number, optionally with one of the units %2, not \"%3\"")
                .arg(name, list, text),
            QStringLiteral("--%1 muss eine Zahl sein, wahlweise mit einer der Einheiten %2, nicht \"%3\"")
                .arg(name, list, text)};
}

} // namespace

catalogue::MachineType machineType(const QCommandLineParser& parser) {
    if (!parser.isSet(QStringLiteral("type")))
        throw Failure{QStringLiteral("--type is required (vacuum or compressor)"),
                      QStringLiteral("--type ist anzugeben (vacuum oder compressor)")};
    const QString type = parser.value(QStringLiteral("type"));
    if (type == QLatin1String("vacuum")) return catalogue::MachineType::VacuumPump;
    if (type == QLatin1String("compressor")) return catalogue::MachineType::Compressor;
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

Language language(const QCommandLineParser& parser) {
    const QString lang = parser.value(QStringLiteral("lang"));
    if (lang == QLatin1String("en")) return Language::English;
    if (lang == QLatin1String("de")) return Language::German;
    throw Failure{QStringLiteral("--lang must be en or de, not \"%1\"").arg(lang), {}};
}

units::Choice unitChoice(const QCommandLineParser& parser) {
    const QString id = parser.value(QStringLiteral("units"));
    if (const std::optional<units::System> system = units::systemById(id)) return units::Choice::of(*system);
    throw Failure{QStringLiteral("--units must be metric, si or us, not \"%1\"").arg(id),
                  QStringLiteral("--units muss metric, si oder us sein, nicht \"%1\"").arg(id)};
}

QString required(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name))
        throw Failure{QStringLiteral("--%1 is required").arg(name),
                      QStringLiteral("--%1 ist anzugeben").arg(name)};
    return parser.value(name);
}

double numberOrDefault(const QCommandLineParser& parser, const QString& name, const QLocale& locale) {
    const QString text = parser.value(name);
    const std::optional<double> value = num::read(text, locale);
    if (!value) throw notANumber(name, text);
    return *value;
}

std::optional<units::Quantified> optionalValue(const QCommandLineParser& parser, const QString& name,
                                               units::Unit unit, const QLocale& locale) {
    if (!parser.isSet(name)) return std::nullopt;
    const QString text = parser.value(name);
    const std::optional<units::Quantified> value = units::parse(text, units::info(unit).kind, unit, locale);
    if (!value) throw notAValue(name, text, units::info(unit).kind);
    // The value must stay a number in the engine's unit and in the unit a bare number is in.
    const double inDefault = units::toDefault(value->value, value->unit);
    if (!std::isfinite(inDefault) || !std::isfinite(units::fromDefault(inDefault, unit)))
        throw Failure{QStringLiteral("--%1 lies beyond the range of numbers: \"%2\"").arg(name, text),
                      QStringLiteral("--%1 liegt außerhalb des Zahlenbereichs: \"%2\"").arg(name, text)};
    return value;
}

units::Quantified requiredValue(const QCommandLineParser& parser, const QString& name, units::Unit unit,
                                const QLocale& locale) {
    required(parser, name);
    return *optionalValue(parser, name, unit, locale);
}

std::optional<double> optionalInDefault(const QCommandLineParser& parser, const QString& name,
                                        units::Unit unit, const QLocale& locale) {
    const std::optional<units::Quantified> value = optionalValue(parser, name, unit, locale);
    if (!value) return std::nullopt;
    return units::toDefault(value->value, value->unit);
}

double requiredInDefault(const QCommandLineParser& parser, const QString& name, units::Unit unit,
                         const QLocale& locale) {
    required(parser, name);
    return *optionalInDefault(parser, name, unit, locale);
}

namespace {

// The number of a value option as typed: the whole text where it is a bare number, else the
// longest start of it that reads as a number, without blanks ("2.5" of "2.5 cfm"; no unit's name
// starts with what could continue a number).
QString numberAsTyped(const QString& text, const QLocale& locale) {
    QStringView number = text;
    while (!number.isEmpty() && !num::read(number, locale))
        number.chop(1);
    return number.size() == text.size() ? text : number.trimmed().toString();
}

} // namespace

// A value option as the search's field takes it, in `unit`: the number as typed where it was given
// in that unit or without one, else converted into it.
QString typedIn(const QCommandLineParser& parser, const QString& name, units::Unit unit,
                const QLocale& locale) {
    const units::Quantified value = requiredValue(parser, name, unit, locale);
    return units::convertTyped(numberAsTyped(parser.value(name), locale), value.unit, unit, locale);
}

QJsonObject givenTexts(const QCommandLineParser& parser, const QStringList& names) {
    QJsonObject given;
    for (const QString& name : names)
        if (parser.isSet(name)) given.insert(name, parser.value(name));
    return given;
}

} // namespace cli
