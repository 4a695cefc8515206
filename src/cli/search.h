#pragma once

#include "core/language.h"
#include "core/units.h"
#include "selection/searchmodel.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QTextStream>

// quarvik-cli search: the machine search of the main window.
namespace cli {

struct SearchResult {
    bool vacuum = true;
    Language language = Language::English;
    units::Choice units;            // what the inputs and figures are shown in
    QJsonObject given;              // the value options given, as typed
    selection::SearchInputs inputs; // as the search normalised them, in the units chosen
    // Each machine as the window shows it when its list entry is chosen.
    QList<selection::MachineRow> machines;
    QString message; // that no suitable machine was found; empty when some were
};

SearchResult search(const QCommandLineParser& parser, const QLocale& locale);
// What a model shows after Start Search, with the texts `given` for it.
SearchResult searchResult(const selection::SearchModel& model, const QJsonObject& given,
                          const QLocale& locale);
void writeText(QTextStream& out, const SearchResult& result);
QJsonObject toJson(const SearchResult& result);

} // namespace cli
