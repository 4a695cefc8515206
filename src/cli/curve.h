#pragma once

#include <QCommandLineParser>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QTextStream>

// quarvik-cli curve: one machine's characteristic curve.
namespace cli {

struct CurveResult {
    QString pressureUnit, flowUnit;        // what the points are shown in: "mbar (abs.)", "m³/h"
    QList<QPair<QString, QString>> points; // pressure and volume flow as number texts
};

CurveResult curve(const QCommandLineParser& parser, const QLocale& locale);
void writeText(QTextStream& out, const CurveResult& result);
QJsonObject toJson(const CurveResult& result);

} // namespace cli
