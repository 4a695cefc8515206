#pragma once

#include <QPointF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What a plot shows: one curve, a marked point and a band, with titled axes. Computations fill it
// without a window; the window draws it.
struct PlotData {
    QString title;  // what screen readers call the plot
    QString xTitle; // with the unit, e.g. "p  mbar (abs.)"
    QString yTitle;
    bool logX = false; // decades instead of equal steps
    bool logY = false;
    std::vector<QPointF> curve;
    bool markCurvePoints = false;                   // each point of the curve drawn as a dot
    std::optional<QPointF> mark;                    // the point the plot is about: operating point, end point
    std::optional<std::pair<double, double>> yBand; // a horizontal band between two y values
    QString empty;                                  // shown instead of a plot when there is no curve

    bool operator==(const PlotData&) const = default;
};
