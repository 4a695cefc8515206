#pragma once

#include "core/plot.h"

#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// An axis as a plot draws it: the range its values span, the labelled ticks with their labels in
// one number form (a logarithmic axis labels its start, its decades, and 2 and 5 times them where
// fewer than three decades lie inside), the minor ticks between them (on a linear axis in steps of
// 1, 2 and 5, on a logarithmic one every whole multiple of a decade), and where a value lies.
struct PlotScale {
    double lo = 0;
    double hi = 1;
    bool logarithmic = false;
    std::vector<double> ticks;
    QStringList labels; // one per tick
    std::vector<double> minorTicks;

    // Where a value lies between lo (0) and hi (1); values beyond the range lie outside.
    double share(double value) const;
    // Whether a value can be placed: finite, and above 0 on a logarithmic axis.
    bool places(double value) const;
};

// The scale of an axis that shows `values`; values it cannot place are left out. A linear axis
// ends on multiples of its tick step, a logarithmic one on 1, 2 or 5 times a power of ten.
PlotScale makeScale(const std::vector<double>& values, const PlotAxis& axis, const QLocale& locale);

// The polylines that draw a curve whose segments are straight in the data's units, through
// `place`, which maps a data point into the drawing or tells that it cannot be placed. Each
// segment is divided until every drawn line lies within `tolerance` of the segment's image, so a
// curve on a logarithmic axis is drawn as its linear interpolation reads. A point that cannot be
// placed ends a polyline.
std::vector<std::vector<QPointF>> tracePolylines(const std::vector<QPointF>& points,
                                                 const std::function<std::optional<QPointF>(QPointF)>& place,
                                                 double tolerance);

// Where a label of `size` beside the point `at` stands: right or left of it, above or below, or
// centred above or below, at a gap of 0.6, 1.5 or 3 `unit`s, the first such place inside `area`
// that crosses none of the drawn `lines`, covers none of the `dots` (drawn with radius `radius`)
// and none of the labels `taken`; else the place inside that covers least; else right of the
// point, kept inside `area` as far as it goes.
QRectF placeLabel(QPointF at, QSizeF size, const QRectF& area, const std::vector<std::vector<QPointF>>& lines,
                  const std::vector<QPointF>& dots, double radius, const std::vector<QRectF>& taken,
                  double unit);
