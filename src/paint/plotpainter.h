#pragma once

#include "core/plot.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <vector>

class QPainter;
class QPaintDevice;

// The colours a plot is drawn in: its text and frame, its ground, the first curve's colour (the
// others follow a fixed set) and the bar's.
struct PlotColours {
    QColor ink, ground, first, bar;
    // As a window's palette has them: window text, base, link and highlight.
    static PlotColours of(const QPalette& palette);
};

// Draws a PlotData into a rectangle from (0, 0) of a given size: its title and legend, axes with
// labelled ticks in one number form and minor ticks, the bar, the curves (bent on logarithmic axes
// exactly as their linear interpolation reads) with their points, and the marked points with their
// labels where they cover no line or point. Every size follows the font as it is measured on the
// device painted on, so the plot looks alike on a screen and on paper. Every colour is opaque, so
// prints keep it as lines and text.
class PlotPainter {
public:
    // `data` must outlive the painter; `device` measures the font (none: the screen).
    PlotPainter(const PlotData& data, const QFont& font, const PlotColours& colours,
                const QPaintDevice* device = nullptr);

    // The smallest size at which nothing is cut: the y axis's title fits along the axis.
    QSizeF minimumSize() const;
    // Where the axes' frame stands in a plot of this size.
    QRectF plotArea(QSizeF size) const;
    void paint(QPainter& painter, QSizeF size) const;

private:
    QFontMetricsF metrics() const;
    // The legend's entries, where each starts in a plot `width` wide from the legend's top left,
    // where the legend starts and how high it is.
    QStringList legendTexts() const;
    std::vector<QPointF> legendPlaces(const QStringList& texts, double width) const;
    double legendTop() const;
    double legendHeight(double width) const;

    const PlotData& m_data;
    QFont m_font;
    PlotColours m_colours;
    const QPaintDevice* m_device;
};
