#pragma once

#include "core/globalstate.h"

#include <QHash>
#include <QLocale>
#include <QString>

#include <functional>
#include <vector>

enum class Language { German, English };

// A message box: modal, OK only, with an optional icon, a title and lines joined by line breaks.
struct Message {
    enum class Icon { None, Information, Exclamation };
    Icon icon = Icon::None;
    QString title;
    QString text;
    bool operator==(const Message&) const = default;
};

// Numbers a window keeps in variables of its own: each starts at 0 when the program starts and
// keeps its value when the window is closed and opened again.
using KeptValues = QHash<QString, double>;

// The state of one calculator window: the texts of its fields and labels and the positions of
// its scroll bars and lists, with the window's change handlers. Computations work on a Form, so
// they run the same with and without a window; a window binds its widgets to it.
class Form {
public:
    // Without kept values of a window the form keeps its own, which go with it.
    Form(QLocale locale, Language language, GlobalState* global = nullptr, KeptValues* kept = nullptr)
        : m_locale(std::move(locale))
        , m_language(language)
        , m_global(global)
        , m_kept(kept ? kept : &m_ownKept) {}

    // Change handlers hold on to their form, so a form stays where it was made.
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QLocale& locale() const { return m_locale; }
    Language language() const { return m_language; }
    bool german() const { return m_language == Language::German; }
    // The program-wide state; application calculators write the hand-over record into it.
    GlobalState& global() const;

    QString text(const QString& name) const { return m_texts.value(name); }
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
    int value(const QString& name) const { return m_values.value(name, -1); }
    // Setting a different position runs the control's change handlers.
    void setValue(const QString& name, int value);
    // Runs the control's handlers without a change: a list entry chosen again.
    void trigger(const QString& name);

    void onChange(const QString& name, std::function<void()> handler);

    // A variable of the window (single-precision ones are held exactly as doubles).
    double& kept(const QString& name) { return (*m_kept)[name]; }

    // Shows a message box through the window's seam; a form without a window shows nothing.
    void showMessage(const Message& message);
    void setMessageSink(std::function<void(const Message&)> sink) { m_messageSink = std::move(sink); }

    // The window's hook: called after the program or the user changed a text or position.
    void setViewHook(std::function<void(const QString& name)> hook) { m_viewHook = std::move(hook); }

private:
    void changed(const QString& name);

    QLocale m_locale;
    Language m_language;
    GlobalState* m_global;
    KeptValues m_ownKept;
    KeptValues* m_kept;
    QHash<QString, QString> m_texts;
    QHash<QString, int> m_values;
    QHash<QString, std::vector<std::function<void()>>> m_handlers;
    std::function<void(const Message&)> m_messageSink;
    std::function<void(const QString&)> m_viewHook;
};
