#include "ui/plotwidget.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace {

// Assistive technology meets a plot as an image, named by its title and described by its text
// alternative; it takes the focus, so that a screen reader reaches it by Tab.
QAccessibleInterface* accessiblePlot(const QString&, QObject* object) {
    auto* plot = qobject_cast<PlotWidget*>(object);
    return plot ? new QAccessibleWidget(plot, QAccessible::Graphic) : nullptr;
}

} // namespace

PlotWidget::PlotWidget(QWidget* parent)
    : QWidget(parent)
    , m_copy(new QAction(copyCaption(Language::English), this)) {
    static const bool described = (QAccessible::installFactory(accessiblePlot), true);
    Q_UNUSED(described);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_copy->setObjectName(QStringLiteral("copyPlot"));
    connect(m_copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setImage(image(2)); });
    addAction(m_copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString PlotWidget::copyCaption(Language language) {
    return language == Language::German ? QStringLiteral("Diagramm als &Bild kopieren")
                                        : QStringLiteral("Copy Plot as &Image");
}

void PlotWidget::setLanguage(Language language) {
    m_copy->setText(copyCaption(language));
}

void PlotWidget::setData(PlotData data) {
    if (data == m_data) return;
    m_data = std::move(data);
    setAccessibleName(m_data.title);
    setAccessibleDescription(m_data.description);
    updateGeometry(); // the axis title and legend set the height it needs
    update();
}

QSize PlotWidget::sizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 28, unit * 20};
}

QSize PlotWidget::minimumSizeHint() const {
    const QSizeF least = painter().minimumSize();
    return {static_cast<int>(std::ceil(least.width())), static_cast<int>(std::ceil(least.height()))};
}

PlotPainter PlotWidget::painter() const {
    return PlotPainter(m_data, font(), PlotColours::of(palette()));
}

QRectF PlotWidget::plotArea() const {
    return painter().plotArea(QSizeF(size()));
}

QImage PlotWidget::image(qreal scale) const {
    QImage picture((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    this->painter().paint(painter, QSizeF(size()));
    return picture;
}

void PlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    this->painter().paint(painter, QSizeF(size()));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PlotWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PlotWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
