#pragma once

#include "calc/framework/description.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A calculator run without a window, as its Calculate button runs on a freshly opened window whose
// controls the user has set: for scripts and batch sizing.
namespace calc {

struct BatchRun {
    QString id;
    QList<QPair<QString, QString>>
        results;                           // result labels and locked boxes with their texts, in window order
    QList<QPair<QString, QString>> inputs; // every input field with its text after the computation
    QList<QPair<QString, QString>> given;  // the texts set, as given
    QList<QPair<QString, QStringList>> lists;
    // Each result table's column heads, then its rows in the order shown, and the rows chosen
    // (counted from 0 in the order shown).
    struct Table {
        QString name;
        QList<QStringList> rows;
        QList<int> chosen;
    };
    QList<Table> tables;
    std::vector<Message> messages; // the message boxes the load step and the computation showed
    HandOver state;                // the hand-over record, as the run left it
    // The window's datasheets as the run left it, where they were asked for and it offers them.
    std::vector<Datasheet> datasheets;
};

// What a control can be set to: an input field to a text, an option button to selected (any
// text), a list or drop-down to the entry of that text or index, a scroll bar to a whole number.
// Empty when the calculator has no control of that name, else the error.
std::optional<QString> setControl(const CalculatorDescription& calculator, Form& form, const QString& name,
                                  const QString& text);

// Opens a form of the calculator (its load step runs), tells it the units (where it offers a
// choice), sets the controls in the given order and runs the computation; then chooses the rows of
// its result tables whose first cells are named, and makes its datasheets where a header for them
// is given. nullopt and `error` set when a control cannot be set.
std::optional<BatchRun> runBatch(const CalculatorDescription& calculator,
                                 const QList<QPair<QString, QString>>& settings, const QLocale& locale,
                                 Language language, QString* error, const units::Choice& units = {},
                                 const QList<QPair<QString, QStringList>>& rowsToChoose = {},
                                 const DatasheetHeader* datasheetHeader = nullptr);

// The controls a batch run can set, by kind, with their captions in the language.
struct SettableControl {
    QString name;
    QString kind; // "field", "option", "list", "choice", "scroll bar"
    QString caption;
};
std::vector<SettableControl> settableControls(const CalculatorDescription& calculator, Language language);

} // namespace calc
