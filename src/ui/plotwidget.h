#pragma once

#include "calc/framework/form.h"
#include "core/plot.h"

#include <QWidget>

class QAction;

// Draws a PlotData: its title and legend, axes with labelled ticks in one number form and minor
// ticks of 1, 2 and 5, the bar, the curves (bent on logarithmic axes exactly as their linear
// interpolation reads) with their points, and the marked points with their labels. Sizes follow
// the font, so the plot stays readable at any scale. Its context menu copies it as an image; screen
// readers get the plot in words.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint(QPainter& painter) const;

    PlotData m_data;
    QAction* m_copy;
};
