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

bool finiteNumber(double x) {
    return std::isfinite(x);
}

bool validElement(const LineElement& e, std::size_t i) {
    if (!(e.diameter > 0) || !finiteNumber(e.diameter)) return false;
    switch (e.kind) {
    case LineElement::Kind::Outlet:
        return i == 0;
    case LineElement::Kind::Pipe:
        return e.length > 0 && finiteNumber(e.length);
    case LineElement::Kind::Elbow:
        return e.angle > 0 && e.angle <= 180 && e.count >= 1;
    case LineElement::Kind::Valve:
        return true;
    }
    return false;
}

bool validLoads(const GasLoads& l) {
    const auto notNegative = [](double x) { return x >= 0 && finiteNumber(x); };
    return notNegative(l.leak) && notNegative(l.process) &&
           std::all_of(l.surfaces.begin(), l.surfaces.end(), [&](const Surface& s) {
               return notNegative(s.area) && notNegative(s.q1h) && s.alpha >= 0 && s.alpha <= 10;
           });
}

void requireEvacuation(const Curve& c, const Evacuation& d) {
    if (c.type() != MachineType::VacuumPump)
        throw std::invalid_argument("evacuation needs a vacuum pump curve");
    bool valid = d.volume > 0 && finiteNumber(d.volume) && d.start > 0 && finiteNumber(d.start) &&
                 d.end > 0 && d.end <= d.start && validLoads(d.loads) && d.temperature > -273.15 &&
                 finiteNumber(d.temperature) && (!d.after || (*d.after > 0 && finiteNumber(*d.after)));
    for (std::size_t i = 0; i < d.line.size(); ++i)
        valid = valid && validElement(d.line[i], i);
    if (!valid) throw std::invalid_argument("evacuation inputs out of range");
}

void requireLoading(const Curve& c, const Loading& d) {
    if (c.type() != MachineType::Compressor) throw std::invalid_argument("loading needs a compressor curve");
    if (!(d.volume > 0) || !std::isfinite(d.volume) || !std::isfinite(d.start) || !(d.end >= d.start) ||
        !std::isfinite(d.end))
        throw std::invalid_argument("loading inputs out of range");
}

// The time along the curve alone from `top` down to `bottom`, the speed above the curve's first
// point taken as at that point.
double bareTime(const Curve& c, double volume, double top, double bottom) {
    const double first = c.first();
    if (top <= first) return evacuationAlongCurve(c, volume, top, bottom);
    const double above =
        evacuationSegment(volume, c.nameplate(), c.nameplate(), top, std::max(bottom, first));
    return bottom < first ? above + evacuationAlongCurve(c, volume, first, bottom) : above;
}

// Whether nothing but the pump acts: no line and no gas load.
bool bare(const Evacuation& d) {
    return d.line.empty() && d.loads.at(0) == 0;
}

// The loads are the leak alone, which the reasons name as such.
bool leakOnly(const GasLoads& l) {
    return l.process == 0 && l.at(0) == l.leak;
}

Outcome evacuationTimeChecked(const Curve& c, const Evacuation& d) {
    Outcome o;
    o.limit = c.limit();
    o.endFlow = d.end <= c.first() ? c.flowAt(d.end) : c.nameplate();
    o.constantSpeedTime = evacuationSegment(d.volume, c.nameplate(), c.nameplate(), d.start, d.end);
    const double highest = std::max(c.first(), kStandardAtmosphere);
    if (d.start > highest) return refused(Reason::StartAboveCurve, highest, o);

    const System system(c, lineOf(d));
    const double constant = d.loads.constant();
    const double initial = d.loads.at(0);
    const bool leak = leakOnly(d.loads);
    double firstThroughput = 0;
    if (initial > 0) {
        firstThroughput = system.throughput(c.first());
        if (constant > 0 && constant < firstThroughput) o.equilibrium = system.vesselPressure(constant);
    }
    if (d.end == d.start) {
        o.time = 0;
        return o;
    }
    if (initial > 0 && initial >= firstThroughput) {
        o = refused(leak ? Reason::LeakExceedsThroughput : Reason::LoadExceedsThroughput, c.first(), o);
        o.reasonThroughput = initial;
        o.reasonPumpThroughput = firstThroughput;
        return o;
    }
    // Where the vessel cannot get down to the end pressure, the reason names the pressure it
    // approaches: the one the constant loads hold where that lies above the ultimate pressure.
    const bool loadHolds = o.equilibrium && *o.equilibrium > c.limit();
    if (d.end < c.limit() || system.throughput(d.end) <= constant) {
        if (loadHolds)
            return refused(leak ? Reason::AtOrBelowEquilibrium : Reason::AtOrBelowLoadEquilibrium,
                           *o.equilibrium, o);
        return refused(d.end < c.limit() ? Reason::BelowUltimatePressure : Reason::AtUltimatePressure,
                       c.limit(), o);
    }

    double t = 0;
    const auto observe = [&](double, double time) { t = time; };
    if (bare(d))
        t = bareTime(c, d.volume, d.start, d.end);
    else if (d.loads.decays())
        integrateInTime(system, d, c.limit(), {d.end}, std::nullopt, observe);
    else
        integrate(system, d, constant, d.end, {d.end}, observe);
    o.time = t;
    if (!d.line.empty()) {
        // A line only adds resistance: where it restricts next to nothing, the integration's
        // tolerance must not make the pump-down faster than without it.
        Evacuation alone = d;
        alone.line.clear();
        if (const std::optional<double> without = evacuationTimeChecked(c, alone).time)
            o.time = std::max(*o.time, *without);
    }
    return o;
}

// The speed at the vessel at the end pressure with the line as it is, m3/h.
double effectiveSpeed(const Curve& c, const Evacuation& d) {
    if (d.end < c.limit()) return 0;
    return System(c, lineOf(d)).throughput(d.end) / d.end * 3.6;
}

// The smallest of the standard bores with which the line, every element but the vessel's outlet
// in that bore, gives the vessel at least `wanted` m3/h at the end pressure.
std::optional<double> suggestedBore(const Curve& c, const Evacuation& d, double wanted) {
    const auto enough = [&](double bore) {
        Evacuation resized = d;
        for (LineElement& e : resized.line)
            if (e.kind != LineElement::Kind::Outlet) e.diameter = bore;
        return effectiveSpeed(c, resized) >= wanted;
    };
    // The speed rises with the bore: the first bore that gives enough.
    const auto* const found = std::partition_point(std::begin(kBores), std::end(kBores),
                                                   [&](double bore) { return !enough(bore); });
    if (found == std::end(kBores)) return std::nullopt;
    return *found;
}

// What a machine that is listed shows beside its time: its effective speed, whether the line
// limits it, the bore the line would need, the base pressure. A figure that cannot be found is
// left out.
void addFigures(const Curve& c, const Evacuation& d, Outcome& o) {
    if (o.reason == Reason::StartAboveCurve || o.reason == Reason::NoSolution) return;
    o.effectiveSpeed = o.endFlow;
    try {
        if (!d.line.empty()) {
            o.effectiveSpeed = effectiveSpeed(c, d);
            o.lineLimited = o.endFlow > 0 && o.effectiveSpeed < o.endFlow / 2;
            if (o.endFlow > 0) o.suggestedDiameter = suggestedBore(c, d, 0.8 * o.endFlow);
        }
    } catch (const std::exception&) {
        o.effectiveSpeed = 0;
        o.lineLimited = false;
        o.suggestedDiameter.reset();
    }
    try {
        if (d.after)
            o.basePressure =
                integrateInTime(System(c, lineOf(d)), d, c.limit(), {}, *d.after, [](double, double) {});
    } catch (const std::exception&) {
        o.basePressure.reset();
    }
}

} // namespace

Outcome evacuationTime(const Curve& c, const Evacuation& d) {
    requireEvacuation(c, d);
    // A library's failure (a root finder's, the integrator's) ends this machine's computation with
    // its reason, not the search.
    try {
        return evacuationTimeChecked(c, d);
    } catch (const std::exception&) {
        Outcome o;
        o.limit = c.limit();
        o.reason = Reason::NoSolution;
        return o;
    }
}

Outcome evacuate(const Curve& c, const Evacuation& d) {
    Outcome o = evacuationTime(c, d);
    addFigures(c, d, o);
    return o;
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
    const double constant = d.loads.constant();
    const double initial = d.loads.at(0);
    if (initial > 0 && !(initial < system.throughput(c.first()))) return std::nullopt;
    const double floor = std::max(d.end, c.limit());
    if (system.throughput(floor) > constant) return floor;
    const double approached = constant > 0 ? system.vesselPressure(constant) : c.limit();
    const double stop = std::max(d.end, approached * (1 + 1e-3));
    if (!(stop < d.start)) return std::nullopt;
    return stop;
}

std::vector<CurvePoint> pumpDownCurveChecked(const Curve& c, const Evacuation& d, int points) {
    if (d.start > std::max(c.first(), kStandardAtmosphere)) return {};
    const System system(c, lineOf(d));
    const std::optional<double> stop = lowestDrawn(c, d, system);
    if (!stop) return {};
    const std::vector<double> at = grid(d.start, *stop, points, true);
    std::vector<CurvePoint> curve{{0, d.start}};
    if (bare(d)) {
        for (std::size_t i = 1; i < at.size(); ++i)
            curve.push_back({curve.back().time + bareTime(c, d.volume, at[i - 1], at[i]), at[i]});
        return curve;
    }
    const auto observe = [&](double p, double t) { curve.push_back({t, p}); };
    if (d.loads.decays())
        integrateInTime(system, d, c.limit(), {at.begin() + 1, at.end()}, std::nullopt, observe);
    else
        integrate(system, d, d.loads.constant(), *stop, {at.begin() + 1, at.end()}, observe);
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

// The constant-speed comparison of loading: the calculator's formula, one segment from the start to
// each pressure at the nameplate speed.
std::vector<CurvePoint> constantSpeedCurve(const Curve& c, const Loading& d, int points) {
    if (!(c.nameplate() > 0) || d.end == d.start) return {};
    std::vector<CurvePoint> curve;
    for (const double p : grid(d.start, d.end, points, false))
        curve.push_back({loadingSegment(d.volume, c.nameplate(), c.nameplate(), d.start, p), p});
    return curve;
}

} // namespace

std::vector<CurvePoint> constantSpeedPumpDownCurve(const Curve& c, const Evacuation& d, int points) {
    requireEvacuation(c, d);
    if (!(c.nameplate() > 0) || d.end == d.start) return {};
    // A pump of the nameplate speed from the first point down to the machine's ultimate pressure.
    const Curve constant(MachineType::VacuumPump, 2, {c.first(), c.limit()}, {c.nameplate(), c.nameplate()});
    return pumpDownCurve(constant, d, points);
}

std::vector<CurvePoint> constantSpeedLoadingCurve(const Curve& c, const Loading& d, int points) {
    requireLoading(c, d);
    return constantSpeedCurve(c, d, points);
}

std::vector<Found> search(const Query& q) {
    std::vector<Found> found;
    const QStringList& names = catalogue::designations(q.type);
    const std::optional<double> required = q.requiredTime;
    const double fastest = required ? *required / (1 + q.reserve / 100) : 0;
    const double slowest = required ? *required * (1 + q.undersize / 100) : 0;
    const bool slowed = q.evacuates() && !bare(q.evacuation);
    for (const QString& name : q.machine ? QStringList{*q.machine} : names) {
        const std::optional<Curve> curve = Curve::load(q.type, q.frequency, name);
        if (!curve) continue;
        if (required && slowed) {
            // A line and gas loads only slow the pump down: a machine too slow without them is
            // too slow with them.
            Evacuation alone = q.evacuation;
            alone.line.clear();
            alone.loads = {};
            const Outcome o = evacuationTime(*curve, alone);
            if (!o.time || *o.time > slowest) continue;
        }
        Outcome o = q.evacuates() ? evacuationTime(*curve, q.evacuation) : load(*curve, q.loading);
        if (required && (!o.time || *o.time < fastest || *o.time > slowest)) continue;
        if (q.evacuates()) addFigures(*curve, q.evacuation, o);
        found.push_back({name, o});
    }
    return found;
}

} // namespace duty
