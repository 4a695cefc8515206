#pragma once

#include <QCommandLineParser>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QTextStream>

// quarvik-cli curve: one machine's characteristic curve.
namespace cli {

struct CurveResult {
    bool vacuum = true;
    QList<QPair<QString, QString>> points; // pressure (mbar) and volume flow (m3/h) as number texts
};

CurveResult curve(const QCommandLineParser& parser, const QLocale& locale);
void writeText(QTextStream& out, const CurveResult& result);
QJsonObject toJson(const CurveResult& result);

} // namespace cli
