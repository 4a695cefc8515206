#include "cli/curve.h"

#include "catalogue/curves.h"
#include "cli/arguments.h"
#include "core/handover.h"
#include "core/numbers.h"

#include <QJsonArray>

namespace cli {

CurveResult curve(const QCommandLineParser& parser, const QLocale& locale) {
    const catalogue::MachineType type = machineType(parser);
    const int freq = frequency(parser);
    const QString name = required(parser, QStringLiteral("name"));
    const catalogue::CurveRecord* record = catalogue::findCurve(type, freq, name);
    if (!record)
        throw Failure{QStringLiteral("no curve for \"%1\" as %2 at %3 Hz")
                          .arg(name, parser.value(QStringLiteral("type")))
                          .arg(freq),
                      QStringLiteral("keine Kennlinie für \"%1\" als %2 bei %3 Hz")
                          .arg(name, parser.value(QStringLiteral("type")))
                          .arg(freq)};
    CurveResult r;
    r.vacuum = type == catalogue::MachineType::VacuumPump;
    for (int i = 0; i < record->points; ++i)
        r.points.append({num::text(record->p[i], locale), num::text(record->v[i], locale)});
    return r;
}

void writeText(QTextStream& out, const CurveResult& r) {
    out << (r.vacuum ? "p mbar (abs.)" : "p mbar (g)") << '\t' << "V m³/h" << '\n';
    for (const auto& [p, v] : r.points)
        out << p << '\t' << v << '\n';
}

QJsonObject toJson(const CurveResult& r) {
    QJsonArray points;
    for (const auto& [p, v] : r.points)
        points.append(QJsonArray{p, v});
    return {{"points", points}};
}

} // namespace cli
