#pragma once

#include "calc/framework/resultrows.h"
#include "core/handover.h"
#include "core/language.h"
#include "core/message.h"
#include "core/units.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace calc {

// Values a window keeps in variables of its own: numbers (single-precision ones held exactly as
// doubles, whole numbers exactly), texts and arrays. Each starts at 0, "" or zeros when the program
// starts and keeps its value when the window is closed and opened again.
struct KeptValues {
    QHash<QString, double> numbers;
    QHash<QString, QString> texts;
    QHash<QString, std::vector<double>> arrays;
};

// The state of one calculator window: the texts of its fields and labels, the positions of its
// scroll bars, the entries and selection of its lists, the selected option of each option group,
// the rows of its result tables, the captions it relabels and the controls it disables, with the
// window's change and click handlers. Computations work on a Form, so they run
// the same with and without a window; a window binds its widgets to it.
//
// Once the window's control names are declared, a name the window does not have is a
// programming error: it stops a debug build with the window's and the control's name, and reads
// as "" (or -1, or no entries) in a release build.
class Form {
public:
    // Without kept values of a window the form keeps its own, which go with it.
    Form(QLocale locale, Language language, HandOver* handOver = nullptr, KeptValues* kept = nullptr)
        : m_locale(std::move(locale))
        , m_language(language)
        , m_handOver(handOver)
        , m_kept(kept ? kept : &m_ownKept) {}

    // Change handlers hold on to their form, so a form stays where it was made.
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QLocale& locale() const { return m_locale; }
    Language language() const { return m_language; }
    bool german() const { return m_language == Language::German; }
    // The hand-over record, which application calculators write: the only thing a calculator
    // writes outside its window.
    HandOver& handOver() const;

    // The names of the window's controls, for the check above.
    void declare(const QString& window, const QStringList& names);

    QString text(const QString& name) const;
    // Writing a different text runs the control's change handlers, as a user's edit does.
    void setText(const QString& name, const QString& text);
    // An empty text or a single blank, as most calculators test an input before they read it,
    // becomes the replacement.
    void replaceBlank(const QString& name, const QString& replacement);
    // The text read as a number by the locale; throws StepFailure when it cannot be read.
    double number(const QString& name) const;
    // The same held in single precision; beyond its range the text is as unreadable.
    float single(const QString& name) const;
    // Writes the shortest number text of a single- or double-precision value.
    void setNumber(const QString& name, float value);
    void setNumber(const QString& name, double value);

    // Position of a scroll bar or index of a list entry (-1: none selected).
    int value(const QString& name) const;
    // Setting a different position or entry runs the control's change or click handlers.
    void setValue(const QString& name, int value);
    // Runs the control's handlers without a change: a list entry chosen again.
    void trigger(const QString& name);

    // Option groups: the option buttons that exclude each other.
    void addOptionGroup(const QStringList& options);
    // Selects an option button and runs its click handlers, also when it was selected already.
    void select(const QString& option);
    bool selected(const QString& option) const { return value(option) == 1; }

    // Entries of a list box. Clearing also removes the selection, without running handlers.
    const QStringList& items(const QString& name) const;
    void addItem(const QString& name, const QString& text);
    void clearItems(const QString& name);

    // Result tables: rows the computation sets, which the user sorts and chooses from.
    void addResultTable(const QString& name, int maxChosen);
    const ResultRows& table(const QString& name) const;
    // New rows, shown in the table's sort order; nothing is chosen, and no handler runs.
    void setRows(const QString& name, std::vector<TableRow> rows);
    // Sorts the rows shown (ResultRows::sortBy) by the form's locale; the rows chosen stay chosen.
    void sortRows(const QString& name, int column, bool descending);
    // The user's choice of rows (ResultRows::choose); when it changes, the table's click handlers run.
    void choose(const QString& name, const std::vector<int>& rows);

    // Tables the user fills in (EntryTable): their rows as texts. Different rows run the table's
    // change handlers.
    const std::vector<QStringList>& entries(const QString& name) const;
    void setEntries(const QString& name, std::vector<QStringList> rows);

    // A caption, unit or column head the computation relabels: its text in the window's language,
    // shown instead of the description's. An empty text gives the description's back.
    void relabel(const QString& name, const QString& text);
    // The text a label is relabelled with; empty where the description's stands.
    QString label(const QString& name) const;

    // A control the computation disables (with everything in it, for a frame) shows greyed and
    // takes no input. Every control starts enabled.
    void setEnabled(const QString& name, bool enabled);
    bool enabled(const QString& name) const;

    // A result table's column (named by its head) that the computation hides, or shows again:
    // a column that means nothing for the inputs. Every column starts shown.
    void setShown(const QString& column, bool shown);
    bool shown(const QString& column) const;

    // The units chosen for the window (the default units until the window is told others); a
    // change runs the units handlers with the units before it.
    const units::Choice& units() const { return m_units; }
    void setUnits(const units::Choice& units);
    void onUnitsChange(std::function<void(const units::Choice& before)> handler);
    // A value (in its kind's default unit) the window puts into a field in a unit: the field shows
    // its text, and measured() gives the value itself back, not the text's last digit, until the
    // text changes.
    void setMeasured(const QString& name, double value, units::Unit unit);
    // A field's value in the default unit of the unit it is typed in; none where it is no number.
    std::optional<double> measured(const QString& name, units::Unit unit) const;
    // Change handlers of fields, scroll bars and combo boxes; click handlers of options, lists and
    // result tables.
    void onChange(const QString& name, std::function<void()> handler);

    // Variables of the window.
    double& kept(const QString& name) { return m_kept->numbers[name]; }
    QString& keptText(const QString& name) { return m_kept->texts[name]; }
    // An array of `size` entries, zeros at first.
    std::vector<double>& keptArray(const QString& name, std::size_t size);

    // Shows a message box through the window's seam; a form without a window shows nothing.
    void showMessage(const Message& message);
    void setMessageSink(std::function<void(const Message&)> sink) { m_messageSink = std::move(sink); }

    // The window's hook: called after the program or the user changed a text or position.
    void setViewHook(std::function<void(const QString& name)> hook) { m_viewHook = std::move(hook); }

    // Puts the keyboard focus on a control, as after a message about it; a form without a window
    // has no focus.
    void focus(const QString& name) {
        if (m_focusHook) m_focusHook(name);
    }
    void setFocusHook(std::function<void(const QString& name)> hook) { m_focusHook = std::move(hook); }

private:
    void changed(const QString& name);
    // False, after stopping a debug build, for a name the declared window does not have.
    bool known(const QString& name) const;

    QLocale m_locale;
    Language m_language;
    HandOver* m_handOver;
    KeptValues m_ownKept;
    KeptValues* m_kept;
    QString m_window;
    QSet<QString> m_names; // empty: not declared, every name is accepted
    QHash<QString, QString> m_texts;
    QHash<QString, int> m_values;
    QHash<QString, QStringList> m_items;
    QHash<QString, QStringList> m_groups; // option name -> its group
    QHash<QString, ResultRows> m_tables;
    QHash<QString, std::vector<QStringList>> m_entries;
    QHash<QString, QString> m_labels;
    QSet<QString> m_disabled;
    QSet<QString> m_hidden;
    QHash<QString, std::vector<std::function<void()>>> m_handlers;
    units::Choice m_units;
    std::vector<std::function<void(const units::Choice&)>> m_unitsHandlers;
    QHash<QString, units::Converted> m_measured;
    std::function<void(const Message&)> m_messageSink;
    std::function<void(const QString&)> m_focusHook;
    std::function<void(const QString&)> m_viewHook;
};

} // namespace calc
