#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace ui {

// The size a window may take on its screen: the screen's available area less a window frame.
QSize screenRoom(const QWidget* window);

// Gives a window the size it wants, as far as its screen has room.
void resizeOnScreen(QWidget* window, QSize wanted);

// Whether a window of this minimum size fits its screen as it is, without scrolling.
bool fitsScreen(const QWidget* window, QSize minimum);

// A scroll area without a frame around `contents`: the contents grow with the area and scroll
// where the area is smaller than their minimum size, as on a small screen or at a large scale.
QScrollArea* scrolling(QWidget* contents, QWidget* parent);

} // namespace ui
