#include "ui/widgets.h"

#include <QGridLayout>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

using calc::Anchor;
using calc::Line;

namespace ui {

namespace {

// The whole device pixels inside a rectangle given in the painter's coordinates.
QRectF wholePixels(const QPainter& painter, const QRectF& rect) {
    const QRectF device = painter.deviceTransform().mapRect(rect);
    constexpr double slack = 1e-6; // an edge on a pixel boundary stays there
    return QRectF(QPointF(std::ceil(device.left() - slack), std::ceil(device.top() - slack)),
                  QPointF(std::floor(device.right() + slack), std::floor(device.bottom() + slack)));
}

// Fills a rectangle of whole device pixels.
void fillPixels(QPainter& painter, const QRectF& device, const QColor& colour) {
    bool invertible = false;
    const QTransform back = painter.deviceTransform().inverted(&invertible);
    if (invertible && device.width() >= 1 && device.height() >= 1)
        painter.fillRect(back.mapRect(device), colour);
}

void resultColours(QWidget* widget) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    widget->setPalette(colours);
}

QColor borderColour(const QWidget* widget) {
    return widget->palette().color(widget->hasFocus() ? QPalette::Highlight : QPalette::WindowText);
}

} // namespace

void drawBox(QPainter& painter, const QRectF& box, const QColor& colour) {
    const QRectF pixels = wholePixels(painter, box);
    fillPixels(painter, QRectF(pixels.left(), pixels.top(), pixels.width(), 1), colour);
    fillPixels(painter, QRectF(pixels.left(), pixels.bottom() - 1, pixels.width(), 1), colour);
    fillPixels(painter, QRectF(pixels.left(), pixels.top(), 1, pixels.height()), colour);
    fillPixels(painter, QRectF(pixels.right() - 1, pixels.top(), 1, pixels.height()), colour);
}

void drawHorizontal(QPainter& painter, double y, double left, double right, const QColor& colour) {
    const QRectF pixels = wholePixels(painter, QRectF(QPointF(left, y), QPointF(right, y)));
    const double row = std::floor(painter.deviceTransform().map(QPointF(left, y)).y());
    fillPixels(painter, QRectF(pixels.left(), row, pixels.width(), 1), colour);
}

void drawVertical(QPainter& painter, double x, double top, double bottom, const QColor& colour) {
    const QRectF pixels = wholePixels(painter, QRectF(QPointF(x, top), QPointF(x, bottom)));
    const double column = std::floor(painter.deviceTransform().map(QPointF(x, top)).x());
    fillPixels(painter, QRectF(column, pixels.top(), 1, pixels.height()), colour);
}

ResultField::ResultField(bool bordered, QWidget* parent)
    : QLineEdit(parent)
    , m_bordered(bordered) {
    setReadOnly(true);
    setFrame(false);
    setTextMargins(1, 1, 1, 1); // room for the border
    resultColours(this);
}

int ResultField::widthFor(const QString& text) const {
    // A line edit keeps 2 pixels each side of its text and scrolls a text that reaches its end.
    const QMargins margins = textMargins();
    return fontMetrics().horizontalAdvance(text) + 1 + 2 * 2 + margins.left() + margins.right();
}

void ResultField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!m_bordered && !hasFocus()) return;
    QPainter painter(this);
    drawBox(painter, rect(), borderColour(this));
}

ResultText::ResultText(int lines, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_lines(lines) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2); // room for the border
    resultColours(this);
    setFixedHeight(m_lines * fontMetrics().lineSpacing() + 2 * 2 + 1);
}

int ResultText::linesAt(const QString& text, int width) const {
    // The document's text width: the field less the document's margins.
    const double textWidth = width - 2 * document()->documentMargin();
    int count = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(wordWrapMode());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textWidth);
            ++count;
        }
        layout.endLayout();
    }
    return count;
}

int ResultText::widthFor(const QStringList& texts, int minimum) const {
    int width = minimum;
    const auto fitting = [&] {
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return linesAt(text, width) <= m_lines; });
    };
    while (!fitting())
        width += fontMetrics().averageCharWidth();
    return width;
}

bool ResultText::fits(const QString& text) const {
    return linesAt(text, width()) <= m_lines;
}

void ResultText::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport()); // the viewport covers the whole field
    drawBox(painter, viewport()->rect(), borderColour(this));
}

void ResultText::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
}

void ResultText::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
}

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int WrappedLabel::heightAt(int width) const {
    // As the label lays its text out; its own heightForWidth would not go below its minimum height.
    const QMargins margins = contentsMargins();
    const QRect room(0, 0, std::max(1, width - margins.left() - margins.right()), 1 << 20);
    return fontMetrics().boundingRect(room, Qt::TextWordWrap, text()).height() + margins.top() +
           margins.bottom();
}

void WrappedLabel::setNarrowestWidth(int width) {
    setMinimumWidth(width);
    setMinimumHeight(heightAt(width)); // until it knows its width
}

void WrappedLabel::fitHeight() {
    const int height = heightAt(width());
    if (height != minimumHeight()) setMinimumHeight(height);
}

QSize WrappedLabel::sizeHint() const {
    return {QLabel::sizeHint().width(), minimumHeight()};
}

void WrappedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitHeight();
}

void LinedGrid::paintEvent(QPaintEvent*) {
    auto* grid = static_cast<QGridLayout*>(layout());
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    const QRectF all = rect();
    drawBox(painter, all, colour);
    // Between rows and columns, in the middle of the spacing.
    for (int r = 1; r < grid->rowCount(); ++r) {
        const double y = (grid->cellRect(r - 1, 0).bottom() + 1 + grid->cellRect(r, 0).top()) / 2.0;
        drawHorizontal(painter, y, all.left(), all.right(), colour);
    }
    for (int c = 1; c < grid->columnCount(); ++c) {
        const double x = (grid->cellRect(0, c - 1).right() + 1 + grid->cellRect(0, c).left()) / 2.0;
        drawVertical(painter, x, all.top(), all.bottom(), colour);
    }
}

void LinedColumns::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    const QRectF all = rect();
    drawBox(painter, all, colour);
    const QLayout* columns = layout();
    for (int i = 1; i < columns->count(); ++i) {
        const QRect before = columns->itemAt(i - 1)->geometry();
        const QRect after = columns->itemAt(i)->geometry();
        drawVertical(painter, (before.right() + 1 + after.left()) / 2.0, all.top(), all.bottom(), colour);
    }
}

SketchArea::SketchArea(std::vector<Line> lines, QWidget* parent)
    : QWidget(parent)
    , m_lines(std::move(lines)) {}

void SketchArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0)); // one device pixel at any scale
    for (const Line& line : m_lines) {
        const auto from = point(line.from);
        const auto to = point(line.to);
        if (from && to) painter.drawLine(*from, *to);
    }
}

std::optional<QPointF> SketchArea::point(const Anchor& anchor) const {
    const QWidget* target = anchor.control.isEmpty() ? this : findChild<QWidget*>(anchor.control);
    if (!target) return std::nullopt;
    const QPointF origin = target == this ? QPointF() : QPointF(target->mapTo(this, QPoint(0, 0)));
    const double unit = fontMetrics().height();
    return origin + QPointF(anchor.x * target->width() + anchor.dx * unit,
                            anchor.y * target->height() + anchor.dy * unit);
}

} // namespace ui
