#include "cli/curve.h"

#include "catalogue/curves.h"
#include "cli/arguments.h"

#include <QJsonArray>

namespace cli {

CurveResult curve(const QCommandLineParser& parser, const QLocale& locale) {
    const catalogue::MachineType type = machineType(parser);
    const int freq = frequency(parser);
    const units::Choice chosen = unitChoice(parser);
    const QString name = required(parser, QStringLiteral("name"));
    const catalogue::CurveRecord* record = catalogue::findCurve(type, freq, name);
    if (!record)
        throw Failure{QStringLiteral("no curve for \"%1\" as %2 at %3 Hz")
                          .arg(name, parser.value(QStringLiteral("type")))
                          .arg(freq),
                      QStringLiteral("keine Kennlinie für \"%1\" als %2 bei %3 Hz")
                          .arg(name, parser.value(QStringLiteral("type")))
                          .arg(freq)};
    const units::Quantity pressureQuantity = catalogue::pressureQuantity(type);
    const units::Unit pressure = chosen[pressureQuantity];
    const units::Unit flow = chosen[units::Quantity::Flow];
    CurveResult r;
    r.pressureUnit = units::shown(chosen, pressureQuantity, Language::English);
    r.flowUnit = units::shown(chosen, units::Quantity::Flow, Language::English);
    for (int i = 0; i < record->points; ++i)
        r.points.append({units::convertValue(record->p[i], pressure, locale),
                         units::convertValue(record->v[i], flow, locale)});
    return r;
}

void writeText(QTextStream& out, const CurveResult& r) {
    out << "p " << r.pressureUnit << '\t' << "V " << r.flowUnit << '\n';
    for (const auto& [p, v] : r.points)
        out << p << '\t' << v << '\n';
}

QJsonObject toJson(const CurveResult& r) {
    QJsonArray points;
    for (const auto& [p, v] : r.points)
        points.append(QJsonArray{p, v});
    return {{"points", points}, {"units", QJsonObject{{"pressure", r.pressureUnit}, {"flow", r.flowUnit}}}};
}

} // namespace cli
