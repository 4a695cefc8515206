#pragma once

// What the windows show, as a reader sees it, for the tests of windows.

#include "ui/keyboard.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// A label's or a button's text as the window shows it: without the marker of its access key, and
// with plain blanks where the window keeps a number and its unit together.
inline QString shownText(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    return ui::withoutAccessKey(text).replace(QChar(0x00a0), QLatin1Char(' '));
}

// What a window's control of this name shows: a field's text (a result's too, read-only, of one
// line or several), a label's or a button's.
inline QString shownIn(const QWidget* window, const QString& name) {
    if (const auto* field = window->findChild<QLineEdit*>(name)) return field->text();
    if (const auto* text = window->findChild<QPlainTextEdit*>(name)) return text->toPlainText();
    if (const auto* widget = window->findChild<QWidget*>(name);
        qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget))
        return shownText(widget);
    qFatal("no control %s", qPrintable(name));
}
