#pragma once

#include "core/plot.h"

#include <QWidget>

// Draws a PlotData: axes with ticks in the locale's number text (decades on logarithmic axes), the
// band, the curve with its points, and the marked point. Sizes follow the font, so the plot stays
// readable at any scale.
class PlotWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlotWidget(QWidget* parent = nullptr);

    const PlotData& data() const { return m_data; }
    void setData(PlotData data);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlotData m_data;
};
