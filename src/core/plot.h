#pragma once

#include <QLocale>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

// What a plot shows: curves, marked points and a bar, with titled axes. Computations fill it
// without a window, in the window's language; the window draws it.

struct PlotAxis {
    QString title;            // with the unit, e.g. "Suction Pressure  mbar (abs.)"
    bool logarithmic = false; // decades instead of equal steps
    bool fromZero = false;    // a linear axis reaches to 0, so heights compare at a glance

    bool operator==(const PlotAxis&) const = default;
};

// A curve is straight between its points in the data's own units, as a linear interpolation
// between them reads it, on logarithmic axes too (where it is drawn bent).
struct PlotCurve {
    enum class Stroke {
        Solid,
        Dashed, // a curve for comparison beside a solid one
    };
    QString name; // its legend entry; empty: not in the legend
    std::vector<QPointF> points;
    bool markPoints = false; // each point drawn as a dot
    Stroke stroke = Stroke::Solid;
    // Which of the plot's curve colours it takes, counted from 0, so that curves that belong
    // together share one; -1: the colour of its own place among the curves.
    int colour = -1;

    bool operator==(const PlotCurve&) const = default;
};

// A point the plot is about: an operating point, an end point.
struct PlotMark {
    enum class Symbol {
        Cross, // a point asked for, which need not lie on a curve
        Dot,   // a point on a curve
    };
    QPointF at;
    Symbol symbol = Symbol::Dot;
    QString name;  // its legend entry; empty: not in the legend
    QString label; // written beside the point; empty: none

    bool operator==(const PlotMark&) const = default;
};

// A range of accepted y values at one x: drawn as a vertical bar.
struct PlotBar {
    double x = 0;
    double low = 0;
    double high = 0;
    QString name; // its legend entry

    bool operator==(const PlotBar&) const = default;
};

struct PlotData {
    QString title; // above the plot; what screen readers call it
    PlotAxis x;
    PlotAxis y;
    std::vector<PlotCurve> curves;
    std::vector<PlotMark> marks;
    std::optional<PlotBar> bar;
    QString empty;       // shown instead of the plot when no curve has points: why there is none
    QString description; // the plot in words, for screen readers

    bool hasCurve() const;
    // The values each axis spans: every curve point, every mark and the bar.
    std::vector<double> xValues() const;
    std::vector<double> yValues() const;
    bool operator==(const PlotData&) const = default;
};

// The plot in words: the title, what is plotted against what, each curve (its points where they
// are marked, else where it begins and ends), the marked points and the bar; or, without a curve,
// the reason. German or English as the plot's own texts are; numbers in the locale's form.
QString describe(const PlotData& plot, bool german, const QLocale& locale);

// Whether an axis from `low` to `high` (both above 0) spans more than a decade, and so is drawn
// logarithmic.
inline bool inDecades(double high, double low) {
    return high > 10 * low;
}
