#pragma once

#include "core/language.h"
#include "duty/duty.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

// quarvik-cli pumpdown and charge: the search by duty.
namespace cli {

struct DutyResult {
    duty::Query query;
    Language language = Language::English;
    QLocale locale;
    std::vector<duty::Found> found;
};

// The search of pumpdown (vacuum) or charge.
DutyResult searchByDuty(const QCommandLineParser& parser, bool vacuum, const QLocale& locale);
void writeText(QTextStream& out, const DutyResult& result);
QJsonObject toJson(const DutyResult& result);

} // namespace cli
