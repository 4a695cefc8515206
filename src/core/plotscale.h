#pragma once

#include "core/plot.h"

#include <QLocale>
#include <QPointF>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// An axis as a plot draws it: the range its values span, the labelled ticks with their labels in
// one number form, the minor ticks between them in steps of 1, 2 and 5, and where a value lies.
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
