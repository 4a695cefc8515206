#pragma once

#include "duty/duty.h"

// Pump-down and loading along the straight segments of a curve, in closed form (the engine's
// own arithmetic; docs/pump-down.md gives the formulas).
namespace duty {

// Evacuation through one straight segment of the curve, from `top` down to `bottom` mbar, where the
// suction capacity runs linearly from sTop to sBottom m3/h (sBottom above 0): t = V / S * ln(top /
// bottom) for a constant S, as the evacuation time calculator computes it, else
// t = V * integral dp / (p (a + b p)) in the form ln(r) / (r - 1) that does not cancel.
double evacuationSegment(double volume, double sTop, double sBottom, double top, double bottom);

// Loading through one straight segment, from `low` up to `high` mbar (g), where the delivered
// volume flow runs linearly from qLow (above 0) to qHigh m3/h: t = V / 1000 * p / (Q / 3600 * 1000)
// for a constant Q, as the loading time calculator computes it, else (V / 1000) * integral
// dp / (Q / 3600 * 1000).
double loadingSegment(double volume, double qLow, double qHigh, double low, double high);

// The volume flow on segment i at p, m3/h, exact at the segment's points.
double flowOn(const Curve& c, int i, double p);

// The time along the curve alone from `from` to `to`, both on the curve and `from` the nearer to
// its first point (the volume flow at `to` above 0): evacuating from `top` down to `bottom` mbar, or
// loading from `low` up to `high` mbar (g), segment by segment.
double evacuationAlongCurve(const Curve& c, double volume, double top, double bottom);
double loadingAlongCurve(const Curve& c, double volume, double low, double high);

} // namespace duty
