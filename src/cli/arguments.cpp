#include "cli/arguments.h"

#include "core/handover.h"
#include "core/numbers.h"

namespace cli {

namespace {

Failure notANumber(const QString& name, const QString& text) {
    return {QStringLiteral("--%1 must be a number, not \"%2\"").arg(name, text),
            QStringLiteral("--%1 muss eine Zahl sein, nicht \"%2\"").arg(name, text)};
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

QString required(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name))
        throw Failure{QStringLiteral("--%1 is required").arg(name),
                      QStringLiteral("--%1 ist anzugeben").arg(name)};
    return parser.value(name);
}

std::optional<double> optionalNumber(const QCommandLineParser& parser, const QString& name,
                                     const QLocale& locale) {
    if (!parser.isSet(name)) return std::nullopt;
    const QString text = parser.value(name);
    const std::optional<double> value = num::read(text, locale);
    if (!value) throw notANumber(name, text);
    return value;
}

double requiredNumber(const QCommandLineParser& parser, const QString& name, const QLocale& locale) {
    required(parser, name);
    return *optionalNumber(parser, name, locale);
}

double numberOrDefault(const QCommandLineParser& parser, const QString& name, const QLocale& locale) {
    const QString text = parser.value(name);
    const std::optional<double> value = num::read(text, locale);
    if (!value) throw notANumber(name, text);
    return *value;
}

} // namespace cli
