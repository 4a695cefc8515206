#pragma once

#include "catalogue/catalogue.h"
#include "core/handover.h"
#include "core/language.h"
#include "core/units.h"
#include "selection/curveplot.h"
#include "selection/evaluation.h"
#include "selection/search.h"
#include "selection/searchstate.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace selection {

// A machine evaluated at the operating point: its designation and working principle, and the
// figures of its evaluation in the units chosen ("0" where none was computed). The information area shows the
// chosen one; each machine of the selection table is spoken, copied and printed by the command line so.
struct MachineRow {
    QString name;
    QString principle;
    QString flow = QStringLiteral("0");
    QString reserve = QStringLiteral("0");
    QString limit = QStringLiteral("0");
    QString pressureReserve = QStringLiteral("0");
    bool operator==(const MachineRow&) const = default;
};

// The main window without its widgets: the options (machine type, frequency, language), the
// texts of the four inputs, the selection table, the machine chosen from it and what the
// information area shows of it. Every change that makes the results stale clears them, as the
// window does: a new machine type, frequency or input text.
class SearchModel {
public:
    SearchModel();

    const SearchState& state() const { return m_state; }
    // The input texts as typed, the volume flow and the pressure in the units chosen.
    const SearchInputs& inputs() const { return m_inputs; }
    const units::Choice& units() const { return m_units; }
    // The operating point as the search and the evaluation take it: the volume flow (m3/h) and
    // the pressure (mbar) of the inputs, exact where the model converted them; none where unreadable.
    std::optional<double> flowValue(const QLocale& locale) const;
    std::optional<double> pressureValue(const QLocale& locale) const;
    const QStringList& machines() const { return m_machines; }
    // The row of the chosen machine in the selection table, -1 for none.
    int chosenRow() const;
    const MachineRow& information() const { return m_information; }

    // A machine type restarts the pressure at its neutral value (atmospheric suction, free
    // discharge) and clears the results, chosen again or not.
    void setType(catalogue::MachineType type);
    void setFrequency(int frequency);
    // The working principle shown follows the language; the results stay.
    void setLanguage(Language language);
    // Other units: the volume flow and pressure typed are converted into them, and the results,
    // which stay, are shown in them.
    void setUnits(const units::Choice& units, const QLocale& locale);
    // Typed texts; the results clear when a text changed. Tells whether one did.
    bool setInputs(const SearchInputs& inputs);

    // Start Search: the inputs normalised, the catalogue searched, and the first machine found
    // chosen. Tells whether any machine was found.
    bool startSearch(const QLocale& locale);
    // A machine of the selection table chosen: evaluated at the operating point. A machine without
    // a curve shows no volume flow and leaves the rest of the information as it stood.
    void choose(int row, const QLocale& locale);
    // Get Data from Application: the record's machine type (when it names one), volume flow and
    // pressure, converted from m3/h and mbar into the units chosen. False, and nothing changed, when
    // the record holds no volume flow above 0.
    bool takeHandOver(const HandOver& handOver, const QLocale& locale);

    // Each machine of the selection table evaluated at the operating point in the inputs.
    QList<MachineRow> rows(const QLocale& locale) const;
    // A machine of the type at the frequency evaluated so, found by the search or not.
    MachineRow row(const QString& machine, const QLocale& locale) const;
    // What the characteristic curve plot shows: the chosen machine at the operating point.
    CurvePlotInputs curveInputs(const QLocale& locale) const;
    // The options, the inputs and the selection table with every machine's evaluation as
    // tab-separated lines, as Copy as Text puts them on the clipboard.
    QString copyText(const QLocale& locale) const;

private:
    void clearResults();
    units::Unit flowUnit() const { return m_units[units::Quantity::Flow]; }
    units::Unit pressureUnit() const { return m_units[catalogue::pressureQuantity(m_state.type)]; }
    // The evaluation of a machine at the operating point typed, in m3/h and mbar.
    Evaluation evaluateAtInputs(const QString& machine, const QLocale& locale) const;
    // The evaluation's figures, in the units chosen.
    void showFigures(MachineRow& row, const Evaluation& e, const QLocale& locale) const;

    SearchState m_state;
    SearchInputs m_inputs;
    units::Choice m_units;
    // A volume flow or pressure the model put into other units itself, with the exact value
    // (m3/h, mbar) it stands for.
    std::optional<units::Converted> m_flowConverted, m_pressureConverted;
    void putPressure(double mbar, const QLocale& locale);
    QStringList m_machines;
    MachineRow m_information;
};

} // namespace selection
