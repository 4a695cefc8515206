#include "duty/segment.h"

#include <algorithm>
#include <cmath>

namespace duty {

namespace {

// ln(1 + q) / q, 1 at q = 0.
double log1pRatio(double q) {
    return q == 0 ? 1 : std::log1p(q) / q;
}

} // namespace

// Evacuation through one straight segment of the curve, from `top` down to `bottom` mbar, where the
// suction capacity runs linearly from sTop to sBottom m3/h (sBottom above 0): t = V / S * ln(top /
// bottom) for a constant S, as the evacuation time calculator computes it, else
// t = V * integral dp / (p (a + b p)) in the form ln(r) / (r - 1) that does not cancel.
double evacuationSegment(double volume, double sTop, double sBottom, double top, double bottom) {
    const double perSecond = 0.001 * volume / (sTop / 3600); // s per unit of ln p at sTop
    if (sTop == sBottom) return perSecond * std::log(top / bottom);
    const double q = (sBottom * top - sTop * bottom) / (bottom * sTop);
    return perSecond * ((top - bottom) / bottom) * log1pRatio(q);
}

// Loading through one straight segment, from `low` up to `high` mbar (g), where the delivered
// volume flow runs linearly from qLow (above 0) to qHigh m3/h: t = V / 1000 * p / (Q / 3600 * 1000)
// for a constant Q, as the loading time calculator computes it, else (V / 1000) * integral
// dp / (Q / 3600 * 1000).
double loadingSegment(double volume, double qLow, double qHigh, double low, double high) {
    const double t = volume / 1000 * (high - low) / (qLow / 3600 * 1000);
    if (qLow == qHigh) return t;
    return t * log1pRatio((qHigh - qLow) / qLow);
}

// The volume flow on segment i at p, m3/h, exact at the segment's points.
double flowOn(const Curve& c, int i, double p) {
    if (p == c.pressure(i)) return c.flow(i);
    if (p == c.pressure(i + 1)) return c.flow(i + 1);
    return c.line(i).at(p);
}

namespace {

// The time along the curve alone from `from` to `to`, both on the curve and `from` the nearer to its
// first point (the volume flow at `to` above 0), segment by segment: each part of a segment from its
// end nearer the first point (a) to its other end (b), as segment(volume, flow at a, flow at b, a, b).
template <typename Segment>
double alongCurve(const Curve& c, double volume, double from, double to, Segment segment) {
    const bool vacuum = c.type() == MachineType::VacuumPump; // pressures fall along the curve
    double t = 0;
    for (int i = 0; i + 1 < c.points(); ++i) {
        const double a = vacuum ? std::min(from, c.pressure(i)) : std::max(from, c.pressure(i));
        const double b = vacuum ? std::max(to, c.pressure(i + 1)) : std::min(to, c.pressure(i + 1));
        if (vacuum ? a > b : b > a) t += segment(volume, flowOn(c, i, a), flowOn(c, i, b), a, b);
    }
    return t;
}

} // namespace

double evacuationAlongCurve(const Curve& c, double volume, double top, double bottom) {
    return alongCurve(c, volume, top, bottom, evacuationSegment);
}

double loadingAlongCurve(const Curve& c, double volume, double low, double high) {
    return alongCurve(c, volume, low, high, loadingSegment);
}

} // namespace duty
