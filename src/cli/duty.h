#pragma once

#include "core/language.h"
#include "core/units.h"
#include "duty/duty.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

// quarvik-cli pumpdown and charge: the search by duty.
namespace cli {

struct DutyResult {
    duty::Query query; // in the engine's units
    Language language = Language::English;
    QLocale locale;
    units::Choice units; // what the results are shown in
    QJsonObject given;   // the value options given, as typed
    QJsonObject system;  // the system description of --system as read, empty without it
    std::vector<duty::Found> found;
};

// The search of pumpdown (vacuum) or charge.
DutyResult searchByDuty(const QCommandLineParser& parser, bool vacuum, const QLocale& locale);
void writeText(QTextStream& out, const DutyResult& result);
QJsonObject toJson(const DutyResult& result);

} // namespace cli
