#include "ui/keyboard.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QShortcutEvent>

namespace ui {

namespace {

// Keys every keyboard has: ASCII letters and digits.
bool typeable(QChar key) {
    return (key >= QLatin1Char('a') && key <= QLatin1Char('z')) || key.isDigit();
}

// The plain text with the access key marked before the character at `at` (none: -1), its own
// ampersands doubled.
QString marked(const QString& plain, qsizetype at) {
    QString text;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i == at) text += QLatin1Char('&');
        if (plain[i] == QLatin1Char('&')) text += QLatin1Char('&');
        text += plain[i];
    }
    return text;
}

// Where the key goes: the first free first letter of a word, then any free letter, then a digit.
qsizetype keyPosition(const QString& plain, const QSet<QChar>& taken) {
    const auto free = [&](qsizetype i) {
        const QChar key = plain[i].toLower();
        return typeable(key) && !taken.contains(key);
    };
    const auto wordStart = [&](qsizetype i) { return i == 0 || !plain[i - 1].isLetterOrNumber(); };
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (plain[i].isLetter() && wordStart(i) && free(i)) return i;
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (plain[i].isLetter() && free(i)) return i;
    for (qsizetype i = 0; i < plain.size(); ++i)
        if (free(i)) return i;
    return -1;
}

QString textOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return {};
}

void setTextOf(QWidget* widget, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
}

// The texts with access keys, as setAccessKeys gives them, apart from the keys in `taken`.
QStringList withAccessKeys(const QStringList& texts, QSet<QChar> taken = {}) {
    for (const QString& text : texts)
        if (const QChar key = accessKey(text); !key.isNull()) taken.insert(key);
    QStringList plain;
    QList<qsizetype> at; // where each text's key goes; -1: none, or marked already
    QHash<QChar, qsizetype> owner;
    for (const QString& text : texts) {
        plain << withoutAccessKey(text);
        at << -1;
        if (!accessKey(text).isNull()) continue;
        at.last() = keyPosition(plain.last(), taken);
        if (at.last() < 0) continue;
        const QChar key = plain.last()[at.last()].toLower();
        taken.insert(key);
        owner.insert(key, plain.size() - 1);
    }
    // A text left without a key takes one from a text that can move to another of its letters.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (at[i] >= 0 || !accessKey(texts[i]).isNull()) continue;
        for (qsizetype p = 0; p < plain[i].size() && at[i] < 0; ++p) {
            const qsizetype j = owner.value(plain[i][p].toLower(), -1);
            const qsizetype other = j >= 0 ? keyPosition(plain[j], taken) : -1;
            if (other < 0) continue;
            at[j] = other;
            taken.insert(plain[j][other].toLower());
            owner.insert(plain[j][other].toLower(), j);
            at[i] = p;
            owner.insert(plain[i][p].toLower(), i);
        }
    }
    QStringList keyed;
    for (qsizetype i = 0; i < texts.size(); ++i)
        keyed << (accessKey(texts[i]).isNull() ? marked(plain[i], at[i]) : texts[i]);
    return keyed;
}

} // namespace

void setAccessKeys(const QList<QWidget*>& captions, const QMenuBar* bar) {
    QSet<QChar> taken;
    if (bar)
        for (const QAction* action : bar->actions())
            if (const QChar key = accessKey(action->text()); !key.isNull()) taken.insert(key);
    QStringList texts; // chosen afresh, as the captions may have changed
    for (const QWidget* caption : captions)
        texts << withoutAccessKey(textOf(caption));
    const QStringList keyed = withAccessKeys(texts, taken);
    for (qsizetype i = 0; i < captions.size(); ++i)
        setTextOf(captions[i], keyed[i]);
}

void setAccessKeys(const QList<QAction*>& entries) {
    QStringList texts;
    for (const QAction* entry : entries)
        texts << (entry->isSeparator() ? QString() : entry->text());
    const QStringList keyed = withAccessKeys(texts);
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!entries[i]->isSeparator()) entries[i]->setText(keyed[i]);
}

QChar accessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i; // "&&" is an ampersand
    }
    return {};
}

QString withoutAccessKey(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&')) text.remove(i, 1); // the next character stays, "&&" too
    return text;
}

namespace {

class ChooseBeforeFocus : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        auto* option = qobject_cast<QAbstractButton*>(watched);
        if (auto* label = qobject_cast<QLabel*>(watched))
            option = qobject_cast<QAbstractButton*>(label->buddy());
        if (!option || !option->isCheckable() || !option->isEnabled()) return false;
        option->click();
        if (option->focusPolicy() != Qt::NoFocus) option->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
};

} // namespace

void chooseBeforeFocus(QWidget* optionOrLabel) {
    static ChooseBeforeFocus filter;
    optionOrLabel->installEventFilter(&filter);
}

void openMenuBarOnF10(QWidget* window, QMenuBar* bar) {
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F10), window), &QShortcut::activated, bar, [bar] {
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty()) bar->setActiveAction(menus.first());
    });
}

} // namespace ui
