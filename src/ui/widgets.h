#pragma once

#include "calc/framework/description.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

class QPainter;

// The widgets of the program's own that its windows are made of, besides Qt's.
namespace ui {

// Lines one device pixel wide, placed on whole device pixels: at any scale factor, fractional ones
// too, every line shows once and none falls outside its widget. `drawBox` draws the four sides just
// inside a rectangle; `drawHorizontal` and `drawVertical` draw a line through a point, from end to end.
void drawBox(QPainter& painter, const QRectF& box, const QColor& colour);
void drawHorizontal(QPainter& painter, double y, double left, double right, const QColor& colour);
void drawVertical(QPainter& painter, double x, double top, double bottom, const QColor& colour);

// A result as a read-only text field that looks like a label, bordered or plain: reached by Tab
// and by its caption's access key, its text selectable and copied with Ctrl+C, and read by screen
// readers as text (its caption as name, its unit as description). The border shows the focus in
// the highlight colour; a plain result shows a border only while it has the focus. No text cursor
// is drawn, as in every read-only line edit.
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    ResultField(bool bordered, QWidget* parent);

    bool bordered() const { return m_bordered; }
    // The width that shows `text` whole, margins included.
    int widthFor(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bordered;
};

// A result of several lines (an information text) as a read-only multi-line text field, bordered,
// of a fixed number of lines; long texts wrap at blanks. Reached by Tab, read by screen readers as
// text; its cursor shows only while it has the focus.
class ResultText : public QPlainTextEdit {
    Q_OBJECT
public:
    ResultText(int lines, QWidget* parent);

    // The narrowest width at which each text fits the field's lines, no narrower than `minimum`.
    int widthFor(const QStringList& texts, int minimum) const;
    // Whether `text` fits the field's lines at its present width.
    bool fits(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int linesAt(const QString& text, int width) const;

    int m_lines;
};

// A wrapped text whose minimum height follows its width: the window can never be made so small
// that a line is cut off, and leaves no room below the text at a width wider than its narrowest.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    WrappedLabel(const QString& text, QWidget* parent);

    // The narrowest width the text may get; the height it needs there stands until the label has
    // its width.
    void setNarrowestWidth(int width);
    // Takes the height its text needs at its present width as its minimum height.
    void fitHeight();
    // As wide as a label would be, as high as the text needs at its present width.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int heightAt(int width) const;
};

// A grid whose cells are lined: a line between neighbouring rows and columns and around all. Its
// layout is a QGridLayout.
class LinedGrid : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Columns side by side with a line around them and between them. Its layout is a QBoxLayout.
class LinedColumns : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Straight lines drawn behind the widget's children, between points on named children.
class SketchArea : public QWidget {
    Q_OBJECT
public:
    SketchArea(std::vector<calc::Line> lines, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QPointF> point(const calc::Anchor& anchor) const;

    std::vector<calc::Line> m_lines;
};

} // namespace ui
