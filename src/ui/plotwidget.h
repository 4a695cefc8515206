#pragma once

#include "core/language.h"
#include "core/plot.h"
#include "paint/plotpainter.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QAction;

// Shows a PlotData as PlotPainter draws it, in the window's font and palette. Sizes follow the
// font, so the plot stays readable at any scale, and it is never so low that its y axis's title is
// cut. Its context menu copies it as an image; screen readers get the plot in words.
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
    PlotPainter painter() const;

    PlotData m_data;
    QAction* m_copy;
};
