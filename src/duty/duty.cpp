#include "duty/duty.h"

#include "catalogue/catalogue.h"
#include "core/handover.h"
#include "core/numbers.h"
#include "duty/integration.h"
#include "duty/segment.h"
#include "duty/system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace duty {

namespace {

Outcome refused(Reason reason, double pressure, Outcome o) {
    o.time.reset();
    o.reason = reason;
    o.reasonPressure = pressure;
    return o;
}

void requireEvacuation(const Curve& c, const Evacuation& d) {
    if (c.type() != MachineType::VacuumPump)
        throw std::invalid_argument("evacuation needs a vacuum pump curve");
    if (!(d.volume > 0) || !std::isfinite(d.volume) || !(d.start > 0) || !std::isfinite(d.start) ||
        !(d.end > 0) || !(d.end <= d.start) || !(d.leak >= 0) || !std::isfinite(d.leak))
        throw std::invalid_argument("evacuation inputs out of range");
}

void requireLoading(const Curve& c, const Loading& d) {
    if (c.type() != MachineType::Compressor) throw std::invalid_argument("loading needs a compressor curve");
    if (!(d.volume > 0) || !std::isfinite(d.volume) || !std::isfinite(d.start) || !(d.end >= d.start) ||
        !std::isfinite(d.end))
        throw std::invalid_argument("loading inputs out of range");
}

Outcome evacuateChecked(const Curve& c, const Evacuation& d) {
    Outcome o;
    o.limit = c.limit();
    o.endFlow = d.end <= c.first() ? c.flowAt(d.end) : 0;
    o.constantSpeedTime = evacuationSegment(d.volume, c.nameplate(), c.nameplate(), d.start, d.end);
    if (d.start > c.first()) return refused(Reason::StartAboveCurve, c.first(), o);

    const System system(c, d.pipe);
    double firstThroughput = 0;
    if (d.leak > 0) {
        firstThroughput = system.throughput(c.first());
        if (d.leak < firstThroughput) o.equilibrium = system.vesselPressure(d.leak);
    }
    if (d.end == d.start) {
        o.time = 0;
        return o;
    }
    if (d.leak > 0 && d.leak >= firstThroughput) {
        o = refused(Reason::LeakExceedsThroughput, c.first(), o);
        o.reasonThroughput = d.leak;
        o.reasonPumpThroughput = firstThroughput;
        return o;
    }
    // Where the vessel cannot get down to the end pressure, the reason names the pressure it
    // approaches: the one the leak holds where that lies above the ultimate pressure.
    const bool leakHolds = o.equilibrium && *o.equilibrium > c.limit();
    if (d.end < c.limit() || system.throughput(d.end) <= d.leak) {
        if (leakHolds) return refused(Reason::AtOrBelowEquilibrium, *o.equilibrium, o);
        return refused(d.end < c.limit() ? Reason::BelowUltimatePressure : Reason::AtUltimatePressure,
                       c.limit(), o);
    }

    if (!d.pipe && d.leak == 0) {
        o.time = evacuationAlongCurve(c, d.volume, d.start, d.end);
    } else {
        double t = 0;
        integrate(system, d, d.end, {d.end}, [&](double, double time) { t = time; });
        o.time = t;
    }
    if (d.pipe) {
        // A pipe only adds resistance: where it restricts next to nothing, the integration's
        // tolerance must not make the pump-down faster than without it.
        Evacuation alone = d;
        alone.pipe.reset();
        if (const std::optional<double> bare = evacuateChecked(c, alone).time)
            o.time = std::max(*o.time, *bare);
    }
    return o;
}

} // namespace

Outcome evacuate(const Curve& c, const Evacuation& d) {
    requireEvacuation(c, d);
    // A library's failure (a root finder's, the integrator's) ends this machine's computation with
    // its reason, not the search.
    try {
        return evacuateChecked(c, d);
    } catch (const std::exception&) {
        Outcome o;
        o.limit = c.limit();
        o.reason = Reason::NoSolution;
        return o;
    }
}

Outcome load(const Curve& c, const Loading& d) {
    requireLoading(c, d);
    Outcome o;
    o.limit = c.limit();
    o.endFlow = d.end >= c.first() ? c.flowAt(d.end) : 0;
    o.constantSpeedTime = loadingSegment(d.volume, c.nameplate(), c.nameplate(), d.start, d.end);
    if (d.start < c.first()) return refused(Reason::StartBelowCurve, c.first(), o);
    if (d.end == d.start) {
        o.time = 0;
        return o;
    }
    if (d.end > c.limit()) return refused(Reason::AboveMaximumOverpressure, c.limit(), o);
    if (o.endFlow == 0) return refused(Reason::AtMaximumOverpressure, c.limit(), o);
    o.time = loadingAlongCurve(c, d.volume, d.start, d.end);
    return o;
}

namespace {

// `points` pressures from `from` to `to`, both included: logarithmic or linear steps.
std::vector<double> grid(double from, double to, int points, bool logarithmic) {
    const int n = std::max(points, 2);
    std::vector<double> at(n);
    for (int i = 0; i < n; ++i) {
        const double f = double(i) / (n - 1);
        at[i] = logarithmic ? from * std::pow(to / from, f) : from + (to - from) * f;
    }
    at.front() = from;
    at.back() = to;
    return at;
}

// The pressure a pump-down ends at: the end pressure, or where the machine cannot reach it, the
// lowest pressure it reaches in finite time, or just above the one it approaches.
std::optional<double> lowestDrawn(const Curve& c, const Evacuation& d, const System& system) {
    const double floor = std::max(d.end, c.limit());
    if (system.throughput(floor) > d.leak) return floor;
    double approached = c.limit();
    if (d.leak > 0) {
        if (!(d.leak < system.throughput(c.first()))) return std::nullopt;
        approached = system.vesselPressure(d.leak);
    }
    const double stop = std::max(d.end, approached * (1 + 1e-3));
    if (!(stop < d.start)) return std::nullopt;
    return stop;
}

std::vector<CurvePoint> pumpDownCurveChecked(const Curve& c, const Evacuation& d, int points) {
    if (d.start > c.first()) return {};
    const System system(c, d.pipe);
    const std::optional<double> stop = lowestDrawn(c, d, system);
    if (!stop) return {};
    const std::vector<double> at = grid(d.start, *stop, points, true);
    std::vector<CurvePoint> curve{{0, d.start}};
    if (!d.pipe && d.leak == 0) {
        for (std::size_t i = 1; i < at.size(); ++i)
            curve.push_back({curve.back().time + evacuationAlongCurve(c, d.volume, at[i - 1], at[i]), at[i]});
        return curve;
    }
    integrate(system, d, *stop, {at.begin() + 1, at.end()}, [&](double p, double t) {
        curve.push_back({t, p});
    });
    return curve;
}

} // namespace

std::vector<CurvePoint> pumpDownCurve(const Curve& c, const Evacuation& d, int points) {
    requireEvacuation(c, d);
    try {
        return pumpDownCurveChecked(c, d, points);
    } catch (const std::exception&) {
        return {}; // as evacuate() gives this machine no time
    }
}

std::vector<CurvePoint> loadingCurve(const Curve& c, const Loading& d, int points) {
    requireLoading(c, d);
    if (d.start < c.first() || d.start >= c.limit()) return {};
    double stop = std::min(d.end, c.limit());
    if (c.flowAt(stop) == 0) stop = std::max(d.start, c.limit() - 1e-3 * (c.limit() - d.start));
    if (!(stop > d.start)) return {};
    const std::vector<double> at = grid(d.start, stop, points, false);
    std::vector<CurvePoint> curve{{0, d.start}};
    for (std::size_t i = 1; i < at.size(); ++i)
        curve.push_back({curve.back().time + loadingAlongCurve(c, d.volume, at[i - 1], at[i]), at[i]});
    return curve;
}

namespace {

// The constant-speed comparison: the calculator's formula, one segment from the start to each
// pressure at the nameplate speed.
template <typename Duty, typename Segment>
std::vector<CurvePoint> constantSpeedCurve(const Curve& c, const Duty& d, int points, bool logarithmic,
                                           Segment segment) {
    if (!(c.nameplate() > 0) || d.end == d.start) return {};
    std::vector<CurvePoint> curve;
    for (const double p : grid(d.start, d.end, points, logarithmic))
        curve.push_back({segment(d.volume, c.nameplate(), c.nameplate(), d.start, p), p});
    return curve;
}

} // namespace

std::vector<CurvePoint> constantSpeedPumpDownCurve(const Curve& c, const Evacuation& d, int points) {
    requireEvacuation(c, d);
    return constantSpeedCurve(c, d, points, true, evacuationSegment);
}

std::vector<CurvePoint> constantSpeedLoadingCurve(const Curve& c, const Loading& d, int points) {
    requireLoading(c, d);
    return constantSpeedCurve(c, d, points, false, loadingSegment);
}

std::vector<Found> search(const Query& q) {
    std::vector<Found> found;
    const QStringList& names = catalogue::designations(q.type);
    const std::optional<double> required = q.requiredTime;
    const double fastest = required ? *required / (1 + q.reserve / 100) : 0;
    const double slowest = required ? *required * (1 + q.undersize / 100) : 0;
    const bool slowed = q.evacuates() && (q.evacuation.pipe || q.evacuation.leak > 0);
    for (const QString& name : q.machine ? QStringList{*q.machine} : names) {
        const std::optional<Curve> curve = Curve::load(q.type, q.frequency, name);
        if (!curve) continue;
        if (required && slowed) {
            // A pipe and a leak only slow the pump down: a machine too slow without them is too
            // slow with them.
            Evacuation bare = q.evacuation;
            bare.pipe.reset();
            bare.leak = 0;
            const Outcome alone = evacuate(*curve, bare);
            if (!alone.time || *alone.time > slowest) continue;
        }
        const Outcome o = q.evacuates() ? evacuate(*curve, q.evacuation) : load(*curve, q.loading);
        if (required && (!o.time || *o.time < fastest || *o.time > slowest)) continue;
        found.push_back({name, o});
    }
    return found;
}

} // namespace duty
