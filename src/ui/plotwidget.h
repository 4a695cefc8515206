#pragma once

#include "core/language.h"
#include "core/plot.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QAction;

// Draws a PlotData: its title and legend, axes with labelled ticks in one number form and minor
// ticks, the bar, the curves (bent on logarithmic axes exactly as their linear interpolation reads)
// with their points, and the marked points with their labels where they cover no line or point.
// Sizes follow the font, so the plot stays readable at any scale, and it is never so low that its
// y axis's title is cut. Every colour is opaque, so prints keep it as lines and text. Its context menu copies
// it as an image; screen readers get the plot in words.
class PlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlotWidget(QWidget* parent = nullptr);

    const PlotData& data() const { return m_data; }
    void setData(PlotData data);

    // Copy Plot: the plot as an image on the clipboard. The command stands in the plot's context
    // menu; a window may offer it in a menu of its own as well. Its caption in each language:
    static QString copyCaption(Language language);
    QAction* copyAction() const { return m_copy; }
    void setLanguage(Language language);
    // The plot drawn at `scale` times its size on screen, on white.
    QImage image(qreal scale) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the axes' frame stands at the widget's size.
    QRectF plotArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paint(QPainter& painter) const;
    // The legend's entries, where each starts in a plot `width` wide from the legend's top left,
    // where the legend starts and how high it is.
    QStringList legendTexts() const;
    std::vector<QPointF> legendPlaces(const QStringList& texts, double width) const;
    double legendTop() const;
    double legendHeight(double width) const;

    PlotData m_data;
    QAction* m_copy;
};
