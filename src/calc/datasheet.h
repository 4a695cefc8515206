#pragma once

#include "catalogue/catalogue.h"
#include "core/language.h"
#include "core/plot.h"
#include "core/units.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

namespace selection {
class SearchModel;
}

// A machine's datasheet, the page an engineer sends with an offer: what it is asked to do, what it
// does there, its characteristic curve (and its pump-down or loading curve) and the curve's points,
// in one language and the units chosen. Computed here as texts and plots; paint/ lays it out on
// paper.
namespace calc {

// A caption, its value and the value's unit ("Suction Capacity", "250", "m³/h").
struct DatasheetLine {
    QString caption;
    QString value;
    QString unit;
    bool operator==(const DatasheetLine&) const = default;
};

struct DatasheetBlock {
    QString title;
    std::vector<DatasheetLine> lines;
    bool operator==(const DatasheetBlock&) const = default;
};

struct Datasheet {
    Language language = Language::English;
    // The header: the program, the case's name (empty: none) and the date.
    QString program;
    QString caseName;
    QString date;
    QString title;    // "Datasheet V 25"
    QString subtitle; // the working principle
    DatasheetBlock duty;
    DatasheetBlock machine;
    std::vector<PlotData> plots; // the characteristic curve; a pump-down or loading curve
    // The characteristic curve's points: pressure and volume flow, each head its caption over its
    // unit on a line of its own.
    QString pointsTitle;
    QStringList pointHeads;
    std::vector<QStringList> points;
    bool operator==(const Datasheet&) const = default;
};

// Who asks for a datasheet and when: the case's name (empty for none) and the date.
struct DatasheetHeader {
    QString caseName;
    QDate date;
};

// A date as the program's pages show it: the language's short form with the country of the
// locale, the year in full.
QString dateText(QDate date, Language language);

// A machine of the catalogue of this type at this frequency: its designation, working principle
// and pressure limit, its characteristic curve and points. The duty names the type and frequency.
// An unknown machine or one without a curve there gets a sheet that says so in its machine block.
Datasheet machineDatasheet(catalogue::MachineType type, int frequency, const QString& machine,
                           Language language, const units::Choice& units, const DatasheetHeader& header,
                           const QLocale& locale);

// The machine at the main window's operating point, in its language and units: the duty is the
// operating point and the tolerances as typed, the machine's data its evaluation there (volume flow,
// capacity reserve, pressure limit, pressure-difference reserve), the plot the main window's.
Datasheet searchDatasheet(const selection::SearchModel& model, const QString& machine,
                          const DatasheetHeader& header, const QLocale& locale);

// A datasheet of the same machine with the lines and plots of `more` after its own; a line whose
// caption it has already is not repeated.
void join(Datasheet& sheet, const Datasheet& more);

} // namespace calc
