#pragma once

#include "calc/batch.h"
#include "catalogue/catalogue.h"
#include "core/language.h"
#include "core/units.h"
#include "selection/search.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

// A sizing case: what the user set in the main window and in every calculator window open, as
// typed, so that opening it sets the same again and computes what this version computes. Written
// and read as JSON (docs/case-format.md); results are never stored.
namespace calc {

// A calculator window of a case: the options selected, the positions of its lists, drop-downs and
// scroll bars, the texts of its fields, and the rows chosen in its result tables (by their first
// cell, a machine's designation).
struct CaseWindow {
    QString calculator; // its id, "calc29"
    Language language = Language::English;
    QStringList options;
    QList<QPair<QString, int>> positions;
    QList<QPair<QString, QString>> fields;
    QList<QPair<QString, QStringList>> chosen;
    bool operator==(const CaseWindow&) const = default;

    // The controls to set, options first, then positions, then fields: an option or a list may
    // fill fields, which then take the texts of the case.
    QList<QPair<QString, QString>> settings() const;
};

struct Case {
    catalogue::MachineType type = catalogue::MachineType::VacuumPump;
    int frequency = 50;
    Language language = Language::English;
    units::Choice units;
    selection::SearchInputs inputs; // as typed, in the units of the case
    QString machine;                // chosen in the selection table; empty: none
    std::vector<CaseWindow> windows;
    bool operator==(const Case&) const = default;
};

// The largest file a case can be: every calculator window in both languages with long texts stays
// far below it.
inline constexpr qsizetype kLargestCase = 1024 * 1024;

// The refusal of a file of `size` bytes, larger than kLargestCase, as readCase words it; for a
// reader that checks a file's size before reading it.
Bilingual caseTooLarge(qint64 size);

QByteArray writeCase(const Case& c);

// A case read from a file's bytes, or why the file is no case this version can open: not JSON,
// not a case, damaged (naming what), too large, from a newer version, or naming a calculator or
// control that does not exist.
std::variant<Case, Bilingual> readCase(const QByteArray& bytes);

// What a case keeps of a calculator window's form.
CaseWindow caseWindow(const CalculatorDescription& calculator, const Form& form);

// A case's window run as Calculate runs it on a window opened and set so, in the case's units; the
// rows it names chosen. Nullopt and `error` set where a control cannot take what the case gives.
std::optional<BatchRun> runCaseWindow(const CaseWindow& window, const units::Choice& units,
                                      const QLocale& locale, QString* error);

// A case's name as the program shows it: its file's name without the extension; empty for none.
QString caseName(const QString& path);

} // namespace calc
