#pragma once

#include <QList>
#include <QString>

class QAction;
class QMenuBar;
class QWidget;

namespace ui {

// Access keys: an underlined letter, pressed with Alt, that presses a button, opens a menu or moves
// the focus to a caption's buddy. Each of these labels with a buddy and buttons that marks none gets
// one, distinct from the keys the others mark already and from those of the window's menu bar: the
// first letter of one of its words where one is free, else another of its letters, else a digit,
// else none. The visible text changes by the underline only; earlier ones choose first. Their keys
// are chosen afresh, so a window that relabels itself calls it again.
void setAccessKeys(const QList<QWidget*>& captions, const QMenuBar* bar = nullptr);
// The same for the entries of a menu.
void setAccessKeys(const QList<QAction*>& entries);

// The access key a text marks, in lower case ("&File": f); none: a null character.
QChar accessKey(const QString& text);
// A text without its access key marker, as it shows.
QString withoutAccessKey(QString text);

// An option, or a label whose buddy is an option, chosen by its access key is chosen before it takes
// the focus, so that a screen reader announces it chosen (Qt would announce the focus first and
// choose it a moment later).
void chooseBeforeFocus(QWidget* optionOrLabel);

// F10 opens the first menu of the window's menu bar, as in most desktop programs.
void openMenuBarOnF10(QWidget* window, QMenuBar* bar);

} // namespace ui
