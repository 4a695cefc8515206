#include "ui/screenfit.h"

#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

namespace ui {

QSize screenRoom(const QWidget* window) {
    // The frame the window system adds is known only once the window is shown: room for a
    // title bar and a border.
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return window->screen()->availableGeometry().size() -
           QSize(2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
}

void resizeOnScreen(QWidget* window, QSize wanted) {
    window->resize(wanted.boundedTo(screenRoom(window)));
}

bool fitsScreen(const QWidget* window, QSize minimum) {
    const QSize room = screenRoom(window);
    return minimum.width() <= room.width() && minimum.height() <= room.height();
}

QScrollArea* scrolling(QWidget* contents, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus); // Tab goes to the controls, and the area follows the focus
    area->setWidget(contents);
    return area;
}

} // namespace ui
