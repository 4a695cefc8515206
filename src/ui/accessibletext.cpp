#include "ui/accessibletext.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ui {

namespace {

class AccessibleTextField : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextField(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
        if (!edit()->isReadOnly()) edit()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Text.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    QString attributes(int offset, int* start, int* end) const override {
        // One run of the field's one format, over the whole text.
        const int count = characterCount();
        *start = offset < 0 || offset > count ? -1 : 0;
        *end = offset < 0 || offset > count ? -1 : count;
        return QString();
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    QRect characterRect(int offset) const override {
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size()) return {};
        // Where the line edit draws its text: inside its frame and margins, from the left.
        QStyleOptionFrame option;
        option.initFrom(edit());
        const QRect contents = edit()
                                   ->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit())
                                   .marginsRemoved(edit()->textMargins());
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect local(contents.left() + 2 + metrics.horizontalAdvance(shown.left(offset)), contents.top(),
                          metrics.horizontalAdvance(shown.at(offset)), contents.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    QString text(int start, int end) const override {
        const QString shown = edit()->displayText();
        if (end < 0 || end > shown.size()) end = int(shown.size()); // -1: to the end
        start = std::clamp(start, 0, end);
        return shown.mid(start, end - start);
    }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        edit()->setSelection(start, end - start);
    }
    int characterCount() const override { return int(edit()->displayText().size()); }
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }

    // Editable text.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) return;
        QString changed = edit()->text();
        changed.replace(start, end - start, text);
        edit()->setText(changed);
    }
};

QAccessibleInterface* accessibleTextField(const QString&, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    // A spin box's or a drop-down's line edit is its owner's business.
    if (!edit || qobject_cast<QAbstractSpinBox*>(edit->parent()) || qobject_cast<QComboBox*>(edit->parent()))
        return nullptr;
    return new AccessibleTextField(edit);
}

} // namespace

void installAccessibleTextFields() {
    static const bool installed = (QAccessible::installFactory(accessibleTextField), true);
    Q_UNUSED(installed);
}

} // namespace ui
