#include "duty/duty.h"

#include "catalogue/catalogue.h"
#include "core/globalstate.h"
#include "core/numbers.h"
#include "physics/pipe.h"
#include "physics/pipeflow.h"

#include <boost/math/tools/roots.hpp>
#include <boost/numeric/odeint.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace duty {

namespace {

namespace odeint = boost::numeric::odeint;

constexpr double kRelativeTolerance = 1e-8; // of the integration with pipe or leak
constexpr double kAbsoluteTolerance = 1e-9; // s
constexpr double kSameKink = 1e-12;         // relative: kinks closer than this are one

// Root brackets are closed to 48 bits, far inside the integration's tolerance.
boost::math::tools::eps_tolerance<double> rootTolerance() {
    return boost::math::tools::eps_tolerance<double>(48);
}

// The root of f in [a, b], where the caller has made sure that f(a) = fa and f(b) = fb enclose it.
template <typename F> double root(F f, double a, double b, double fa, double fb) {
    if (fa == 0) return a;
    if (fb == 0) return b;
    if (!(a < b) || !(fa < 0 ? fb > 0 : fa > 0 && fb < 0)) throw std::domain_error("no root in the bracket");
    std::uintmax_t iterations = 200;
    const auto [low, high] = boost::math::tools::toms748_solve(f, a, b, fa, fb, rootTolerance(), iterations);
    return (low + high) / 2;
}

// ln(1 + q) / q, 1 at q = 0.
double log1pRatio(double q) {
    return q == 0 ? 1 : std::log1p(q) / q;
}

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

// The time along the curve alone from `from` to `to`, both on the curve and `from` the nearer to its
// first point (the volume flow at `to` above 0), segment by segment: each part of a segment from its
// end nearer the first point (a) to its other end (b), as segment(volume, flow at a, flow at b, a, b).
template <typename Segment>
double alongCurve(const Curve& c, double volume, double from, double to, Segment segment) {
    const bool vacuum = c.kind() == Curve::Kind::VacuumPump; // pressures fall along the curve
    double t = 0;
    for (int i = 0; i + 1 < c.points(); ++i) {
        const double a = vacuum ? std::min(from, c.pressure(i)) : std::max(from, c.pressure(i));
        const double b = vacuum ? std::max(to, c.pressure(i + 1)) : std::min(to, c.pressure(i + 1));
        if (vacuum ? a > b : b > a) t += segment(volume, flowOn(c, i, a), flowOn(c, i, b), a, b);
    }
    return t;
}

double evacuationAlongCurve(const Curve& c, double volume, double top, double bottom) {
    return alongCurve(c, volume, top, bottom, evacuationSegment);
}

double loadingAlongCurve(const Curve& c, double volume, double low, double high) {
    return alongCurve(c, volume, low, high, loadingSegment);
}

// The pump behind its pipe: the throughput G (mbar l/s) it takes from the vessel at the vessel
// pressure p, and its inverse. The catalogue's pump throughputs S(x) x rise with the inlet pressure
// x, so both are monotone.
class System {
public:
    System(const Curve& curve, const std::optional<PipeSize>& size)
        : m_curve(curve) {
        if (!size) return;
        m_pipe.emplace(size->length, size->diameter);
        const physics::Pipe& pipe = *m_pipe;
        m_turbulentFrom = pipe.turbulentFrom();
        m_laminarTop = pipe.knudsenEntryPressure(m_turbulentFrom, curve.inletPressure(m_turbulentFrom));
        // Nikuradse's coefficient lies 1 % below Blasius's where it takes over; the vessel pressure
        // needed for a throughput is kept from falling there.
        m_nikuradseFrom = pipe.nikuradseFrom();
        m_blasiusTop = pipe.turbulentEntryPressure(
            m_nikuradseFrom, curve.inletPressure(m_nikuradseFrom),
            physics::pipeflow::friction(std::nextafter(physics::pipeflow::kNikuradseFrom, 0)));
    }

    bool hasPipe() const { return m_pipe.has_value(); }

    // S(x) x at the pump's inlet pressure x, 0 below the ultimate pressure.
    double pumpThroughput(double x) const {
        const Curve& c = m_curve;
        if (x < c.limit()) return 0;
        int i = 0;
        while (i + 2 < c.points() && x < c.pressure(i + 1))
            ++i;
        return flowOn(c, i, x) / 3.6 * x;
    }

    // The vessel pressure at which the throughput q flows (0 < q <= the throughput at the first
    // point): the pump's inlet pressure for it, raised by what the pipe needs. Below the
    // turbulent throughput by Knudsen's conductance; above it by compressible flow, never below
    // the laminar pressure at the turbulent throughput: between the two the flow stays at
    // Re = 2320.
    double vesselPressure(double q) const {
        const double x = m_curve.inletPressure(q);
        if (!m_pipe) return x;
        if (q <= m_turbulentFrom) return m_pipe->knudsenEntryPressure(q, x);
        double p = std::max(m_laminarTop, m_pipe->turbulentEntryPressure(q, x));
        if (q >= m_nikuradseFrom) p = std::max(p, m_blasiusTop);
        return p;
    }

    double throughput(double p) const {
        const Curve& c = m_curve;
        if (!m_pipe) return pumpThroughput(p);
        if (p <= c.limit()) return 0;
        const physics::Pipe& pipe = *m_pipe;
        if (p <= m_laminarTop) {
            // Continuity S(x) x = C (p - x) for the pump's inlet pressure x, solved for the drop
            // p - x across the pipe, which keeps its precision where the pipe conducts far more
            // than the pump takes. The pump's throughput at x is the answer: it never exceeds the
            // one at p, so a pipe never speeds a pump-down up.
            const double span = p - c.limit();
            const double atLimit = pipe.knudsenThroughputAcross(p, span);
            if (atLimit <= pumpThroughput(c.limit())) return atLimit; // the pump stays at its limit
            const auto f = [&](double drop) {
                return pipe.knudsenThroughputAcross(p, drop) - pumpThroughput(p - drop);
            };
            const double drop = root(f, 0, span, -pumpThroughput(p), atLimit - pumpThroughput(c.limit()));
            return pumpThroughput(p - drop);
        }
        // Where the pipe needs no more than the pump's own inlet pressure, to the precision of
        // double, it restricts nothing.
        const double top = pumpThroughput(p);
        if (!(top > m_turbulentFrom) || !(vesselPressure(top) > p)) return top;
        const auto f = [&](double q) { return vesselPressure(q) - p; };
        return root(f, m_turbulentFrom, top, m_laminarTop - p, vesselPressure(top) - p);
    }

    // Vessel pressures in (low, high) at which the throughput's slope jumps: the curve's points,
    // and with a pipe the ends of the transition to turbulence, the change of friction law and
    // the onset of choking. Integrating between them, every piece is smooth.
    std::vector<double> kinks(double low, double high) const {
        const Curve& c = m_curve;
        std::vector<double> at;
        for (int i = 0; i < c.points(); ++i)
            at.push_back(m_pipe ? vesselPressure(c.throughput(i)) : c.pressure(i));
        if (m_pipe) {
            const double top = c.throughput(0);
            for (const double q : {m_turbulentFrom, m_nikuradseFrom}) {
                if (q >= top) continue;
                at.push_back(vesselPressure(q));
                at.push_back(vesselPressure(std::nextafter(q, top)));
            }
            const double choke = m_pipe->chokeVolumeFlow();
            for (int i = 0; i + 1 < c.points(); ++i) {
                const Curve::Line l = c.line(i);
                if (l.rise == 0) continue;
                const double x = l.anchorPressure + (choke - l.anchorFlow) * l.run / l.rise;
                if (x > c.pressure(i + 1) && x < c.pressure(i))
                    at.push_back(vesselPressure(pumpThroughput(x)));
            }
        }
        std::erase_if(at, [&](double p) { return !(p > low && p < high); });
        std::sort(at.begin(), at.end(), std::greater<>());
        // Kinks closer than the integration resolves are one: a pipe that restricts nothing has
        // the ends of its transition next to each other.
        at.erase(std::unique(at.begin(), at.end(), [](double a, double b) { return a - b <= a * kSameKink; }),
                 at.end());
        return at;
    }

private:
    const Curve& m_curve;
    std::optional<physics::Pipe> m_pipe;
    double m_turbulentFrom = 0; // mbar l/s
    double m_laminarTop = 0;    // mbar: vessel pressure at the turbulent throughput, laminar
    double m_nikuradseFrom = 0; // mbar l/s
    double m_blasiusTop = 0;    // mbar: vessel pressure at Re = 100000 by Blasius's law
};

using State = std::array<double, 1>;

// dt / ds = V p / (G(p) - Q_L) with s = ln(p1 / p): the time from the start pressure p1 down to p,
// piece by piece between the kinks, to the relative tolerance. `observe(p, t)` sees the time at
// each of the descending pressures `at` (the last one the end).
template <typename Observe>
void integrate(const System& system, const Evacuation& duty, double end, const std::vector<double>& at,
               Observe observe) {
    const double p1 = duty.start;
    const auto rhs = [&](const State&, State& dtds, double s) {
        const double p = p1 * std::exp(-s);
        dtds[0] = duty.volume * p / (system.throughput(p) - duty.leak);
    };
    std::vector<double> stops = system.kinks(end, p1);
    stops.push_back(end);
    State t{0};
    double s = 0;
    auto next = at.begin();
    for (const double stop : stops) {
        const double sStop = std::log(p1 / stop);
        std::vector<double> times{s};
        std::vector<double> pressures;
        for (; next != at.end() && *next >= stop; ++next) {
            times.push_back(std::log(p1 / *next));
            pressures.push_back(*next);
        }
        if (!(sStop - s > kSameKink * (1 + s))) { // a piece too short to integrate takes no time
            for (const double p : pressures)
                observe(p, t[0]);
            s = sStop;
            continue;
        }
        if (times.back() != sStop) times.push_back(sStop);
        auto stepper = odeint::make_dense_output(kAbsoluteTolerance, kRelativeTolerance,
                                                 odeint::runge_kutta_dopri5<State>());
        std::size_t seen = 0;
        odeint::integrate_times(stepper, rhs, t, times.begin(), times.end(), (sStop - s) / 8,
                                [&](const State& x, double) {
                                    // The first call is the piece's start, the last its end.
                                    if (seen > 0 && seen <= pressures.size())
                                        observe(pressures[seen - 1], x[0]);
                                    ++seen;
                                });
        s = sStop;
    }
}

Outcome refused(Reason reason, double pressure, Outcome o) {
    o.time.reset();
    o.reason = reason;
    o.reasonPressure = pressure;
    return o;
}

void requireEvacuation(const Curve& c, const Evacuation& d) {
    if (c.kind() != Curve::Kind::VacuumPump)
        throw std::invalid_argument("evacuation needs a vacuum pump curve");
    if (!(d.volume > 0) || !std::isfinite(d.volume) || !(d.start > 0) || !std::isfinite(d.start) ||
        !(d.end > 0) || !(d.end <= d.start) || !(d.leak >= 0) || !std::isfinite(d.leak))
        throw std::invalid_argument("evacuation inputs out of range");
}

void requireLoading(const Curve& c, const Loading& d) {
    if (c.kind() != Curve::Kind::Compressor) throw std::invalid_argument("loading needs a compressor curve");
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

namespace {

QString shown(double x, const QLocale& locale) {
    // Seven significant digits, as a single-precision result is shown.
    return num::text(QString::number(x, 'g', 7).toDouble(), locale);
}

// The largest inputs the search takes: beyond them no vessel or pipe is built, and the times would
// run out of the range of numbers.
constexpr double kLargestVolume = 1e9;                        // l
constexpr double kLongestPipe = 10000;                        // m
constexpr std::pair<double, double> kPipeDiameters{1, 10000}; // mm

std::optional<Problem> problem(Field field, QString en, QString de) {
    return Problem{field, std::move(en), std::move(de)};
}

bool finite(double x) {
    return std::isfinite(x);
}

} // namespace

std::optional<Problem> check(const Query& q, const QLocale& locale) {
    const QStringList& names = catalogue::designations(typeCode(q.vacuum));
    if (q.frequency != 50 && q.frequency != 60)
        return problem(Field::Frequency, QStringLiteral("The mains frequency must be 50 or 60 Hz."),
                       QStringLiteral("Die Netzfrequenz muss 50 oder 60 Hz sein."));
    if (q.machine && !names.contains(*q.machine))
        return problem(
            Field::Machine,
            QStringLiteral("There is no %1 \"%2\" in the catalogue.")
                .arg(q.vacuum ? QStringLiteral("vacuum pump") : QStringLiteral("compressor"), *q.machine),
            (q.vacuum ? QStringLiteral("Im Katalog gibt es keine Vakuumpumpe \"%1\".")
                      : QStringLiteral("Im Katalog gibt es keinen Verdichter \"%1\"."))
                .arg(*q.machine));
    // The curves' first point: the highest start pressure (vacuum) or lowest start overpressure.
    double first =
        q.vacuum ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    for (const QString& name : q.machine ? QStringList{*q.machine} : names)
        if (const std::optional<Curve> c = Curve::load(typeCode(q.vacuum), q.frequency, name))
            first = q.vacuum ? std::min(first, c->first()) : std::max(first, c->first());
    const QString limit = shown(first, locale);

    const double volume = q.vacuum ? q.evacuation.volume : q.loading.volume;
    // Up to a million cubic metres: every time stays a finite number.
    if (!(volume > 0) || !(volume <= kLargestVolume))
        return problem(Field::Volume,
                       QStringLiteral("The vessel volume must be a number above 0 and at most %1 l.")
                           .arg(shown(kLargestVolume, locale)),
                       QStringLiteral("Das Behältervolumen muss eine Zahl über 0 und höchstens %1 l sein.")
                           .arg(shown(kLargestVolume, locale)));
    if (q.vacuum) {
        const Evacuation& e = q.evacuation;
        if (!(e.start > 0) || !(e.start <= first))
            return problem(
                Field::Start,
                QStringLiteral("The start pressure must lie above 0 and not above %1 mbar (abs.), the first "
                               "point of the machines' curves.")
                    .arg(limit),
                QStringLiteral("Der Anfangsdruck muss über 0 und darf nicht über %1 mbar (abs.) liegen, dem "
                               "ersten Punkt der Kennlinien.")
                    .arg(limit));
        if (!(e.end > 0) || !(e.end <= e.start))
            return problem(
                Field::End,
                QStringLiteral("The end pressure must lie above 0 mbar (abs.) and not above the start "
                               "pressure."),
                QStringLiteral("Der Enddruck muss über 0 mbar (abs.) und darf nicht über dem "
                               "Anfangsdruck liegen."));
    } else {
        const Loading& l = q.loading;
        if (!(l.start >= first) || !finite(l.start))
            return problem(
                Field::Start,
                QStringLiteral("The start overpressure must be a number not below %1 mbar (g), the "
                               "first point of the machines' curves.")
                    .arg(limit),
                QStringLiteral("Der Anfangsüberdruck muss eine Zahl sein, die nicht unter %1 mbar "
                               "liegt, dem ersten Punkt der Kennlinien.")
                    .arg(limit));
        if (!(l.end >= l.start) || !finite(l.end))
            return problem(Field::End,
                           QStringLiteral("The end overpressure must be a number not below the start "
                                          "overpressure."),
                           QStringLiteral("Der Enddruck muss eine Zahl sein, die nicht unter dem "
                                          "Anfangsüberdruck liegt."));
    }
    if (q.requiredTime && (!(*q.requiredTime > 0) || !finite(*q.requiredTime)))
        return problem(Field::Time, QStringLiteral("The required time must be a number above 0 s."),
                       QStringLiteral("Die geforderte Zeit muss eine Zahl über 0 s sein."));
    if (!(q.reserve >= 0) || !finite(q.reserve))
        return problem(Field::Reserve, QStringLiteral("The maximum reserve must be a number not below 0 %."),
                       QStringLiteral("Die maximale Reserve muss eine Zahl nicht unter 0 % sein."));
    if (!(q.undersize >= 0) || !finite(q.undersize))
        return problem(Field::Undersize,
                       QStringLiteral("The maximum undersize must be a number not below 0 %."),
                       QStringLiteral("Die maximale Unterschreitung muss eine Zahl nicht unter 0 % sein."));
    if (q.vacuum && q.evacuation.pipe) {
        const PipeSize& pipe = *q.evacuation.pipe;
        if (!(pipe.length > 0) || !(pipe.length <= kLongestPipe))
            return problem(Field::PipeLength,
                           QStringLiteral("The pipe length must be a number above 0 and at most %1 m.")
                               .arg(shown(kLongestPipe, locale)),
                           QStringLiteral("Die Rohrlänge muss eine Zahl über 0 und höchstens %1 m sein.")
                               .arg(shown(kLongestPipe, locale)));
        if (!(pipe.diameter >= kPipeDiameters.first) || !(pipe.diameter <= kPipeDiameters.second))
            return problem(
                Field::PipeDiameter,
                QStringLiteral("The pipe diameter must be a number from %1 to %2 mm.")
                    .arg(shown(kPipeDiameters.first, locale), shown(kPipeDiameters.second, locale)),
                QStringLiteral("Der Rohrdurchmesser muss eine Zahl von %1 bis %2 mm sein.")
                    .arg(shown(kPipeDiameters.first, locale), shown(kPipeDiameters.second, locale)));
    }
    if (q.vacuum && (!(q.evacuation.leak >= 0) || !finite(q.evacuation.leak)))
        return problem(Field::Leak, QStringLiteral("The leak rate must be a number not below 0 mbar·l/s."),
                       QStringLiteral("Die Leckrate muss eine Zahl nicht unter 0 mbar·l/s sein."));
    return std::nullopt;
}

std::vector<Found> search(const Query& q) {
    std::vector<Found> found;
    const QStringList& names = catalogue::designations(typeCode(q.vacuum));
    const std::optional<double> required = q.requiredTime;
    const double fastest = required ? *required / (1 + q.reserve / 100) : 0;
    const double slowest = required ? *required * (1 + q.undersize / 100) : 0;
    const bool slowed = q.vacuum && (q.evacuation.pipe || q.evacuation.leak > 0);
    for (const QString& name : q.machine ? QStringList{*q.machine} : names) {
        const std::optional<Curve> curve = Curve::load(typeCode(q.vacuum), q.frequency, name);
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
        const Outcome o = q.vacuum ? evacuate(*curve, q.evacuation) : load(*curve, q.loading);
        if (required && (!o.time || *o.time < fastest || *o.time > slowest)) continue;
        found.push_back({name, o});
    }
    return found;
}

QString timeText(double t, const QLocale& locale) {
    if (!(t <= std::numeric_limits<float>::max())) return num::text(t, locale);
    float shown = static_cast<float>(t);
    if (shown >= 1) shown = num::roundHalfUp(shown, 3);
    return num::text(shown, locale);
}

QString equilibriumText(double pressure, const QLocale& locale) {
    return num::text(static_cast<float>(pressure), locale);
}

QString noneFoundText(const Query& q, QStringView language, const QLocale& locale) {
    const bool de = language == kGerman;
    const std::optional<double> required = q.requiredTime;
    const double fastest = required ? *required / (1 + q.reserve / 100) : 0;
    const double slowest = required ? *required * (1 + q.undersize / 100) : 0;
    // What the machines that do the duty take, and what keeps the others from it.
    std::optional<double> quickest, slowestTaken; // s, among those that do the duty
    bool tooFast = false, tooSlow = false;
    int refusedAll = 0, leakTooLarge = 0;
    double reached = std::numeric_limits<double>::infinity();      // mbar (vacuum): lowest approached
    double reachedLoad = -std::numeric_limits<double>::infinity(); // mbar (g): highest maximum
    double largestThroughput = 0;                                  // mbar l/s at the first point
    double at = 0;
    int machines = 0;
    const QStringList& names = catalogue::designations(typeCode(q.vacuum));
    for (const QString& name : q.machine ? QStringList{*q.machine} : names) {
        const std::optional<Curve> curve = Curve::load(typeCode(q.vacuum), q.frequency, name);
        if (!curve) continue;
        ++machines;
        const Outcome o = q.vacuum ? evacuate(*curve, q.evacuation) : load(*curve, q.loading);
        if (o.time) {
            quickest = std::min(quickest.value_or(*o.time), *o.time);
            slowestTaken = std::max(slowestTaken.value_or(*o.time), *o.time);
            tooFast = tooFast || *o.time < fastest;
            tooSlow = tooSlow || *o.time > slowest;
            continue;
        }
        ++refusedAll;
        if (o.reason == Reason::LeakExceedsThroughput) {
            ++leakTooLarge;
            if (o.reasonPumpThroughput > largestThroughput) {
                largestThroughput = o.reasonPumpThroughput;
                at = o.reasonPressure;
            }
        } else if (o.reason == Reason::AtOrBelowEquilibrium) {
            reached = std::min(reached, o.reasonPressure);
        } else if (o.reason == Reason::BelowUltimatePressure || o.reason == Reason::AtUltimatePressure) {
            reached = std::min(reached, o.limit);
        } else if (o.reason == Reason::AboveMaximumOverpressure ||
                   o.reason == Reason::AtMaximumOverpressure) {
            reachedLoad = std::max(reachedLoad, o.limit);
        }
    }
    const QString none = de ? QStringLiteral("Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.")
                            : QStringLiteral("No machine does the duty within the required time.");
    if (machines == 0) return none;
    if (!quickest) {
        const QString end = shown(q.vacuum ? q.evacuation.end : q.loading.end, locale);
        if (leakTooLarge == refusedAll && leakTooLarge > 0)
            return de ? QStringLiteral("Keine Maschine erreicht den Enddruck.\nDie Leckrate von %1 mbar·l/s "
                                       "erreicht den Saugstrom "
                                       "jeder Vakuumpumpe;\nder größte ist %2 mbar·l/s bei %3 mbar.")
                            .arg(shown(q.evacuation.leak, locale), shown(largestThroughput, locale),
                                 shown(at, locale))
                      : QStringLiteral("No machine reaches the end pressure.\nThe leak of %1 mbar·l/s "
                                       "reaches the throughput of "
                                       "every vacuum pump;\nthe largest is %2 mbar·l/s at %3 mbar.")
                            .arg(shown(q.evacuation.leak, locale), shown(largestThroughput, locale),
                                 shown(at, locale));
        if (q.vacuum && std::isfinite(reached)) {
            if (q.evacuation.leak > 0)
                return de ? QStringLiteral(
                                "Keine Vakuumpumpe erreicht gegen die Leckrate von %1 mbar·l/s\nden "
                                "Enddruck von %2 mbar;\nder niedrigste Druck, den eine hält, ist %3 "
                                "mbar.")
                                .arg(shown(q.evacuation.leak, locale), end, shown(reached, locale))
                          : QStringLiteral(
                                "No vacuum pump reaches the end pressure of %2 mbar\nagainst the leak of "
                                "%1 mbar·l/s;\nthe lowest pressure one holds is %3 mbar.")
                                .arg(shown(q.evacuation.leak, locale), end, shown(reached, locale));
            return de ? QStringLiteral("Der Enddruck von %1 mbar liegt am oder unter dem Endvakuum\njeder "
                                       "Vakuumpumpe; das niedrigste ist %2 mbar.")
                            .arg(end, shown(reached, locale))
                      : QStringLiteral(
                            "The end pressure of %1 mbar lies at or below the ultimate pressure\nof "
                            "every vacuum pump; the lowest is %2 mbar.")
                            .arg(end, shown(reached, locale));
        }
        if (!q.vacuum && std::isfinite(reachedLoad))
            return de ? QStringLiteral("Der Endüberdruck von %1 mbar (ü) liegt am oder über dem maximalen\n"
                                       "Überdruck jedes Verdichters; der höchste ist %2 mbar (ü).")
                            .arg(end, shown(reachedLoad, locale))
                      : QStringLiteral("The end overpressure of %1 mbar (g) lies at or above the maximum\n"
                                       "overpressure of every compressor; the highest is %2 mbar (g).")
                            .arg(end, shown(reachedLoad, locale));
        return none;
    }
    const QString band = timeText(fastest, locale);
    const QString upTo = timeText(slowest, locale);
    if (!tooSlow)
        return de ? QStringLiteral(
                        "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nJede ist schneller "
                        "als die %1 s, die die maximale Reserve zulässt;\ndie langsamste braucht %2 s.")
                        .arg(band, timeText(*slowestTaken, locale))
                  : QStringLiteral(
                        "No machine does the duty within the required time.\nEach is faster than the "
                        "%1 s the maximum reserve allows;\nthe slowest takes %2 s.")
                        .arg(band, timeText(*slowestTaken, locale));
    if (!tooFast)
        return de ? QStringLiteral(
                        "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nJede braucht länger "
                        "als die %1 s, die die maximale Unterschreitung zulässt;\ndie schnellste braucht "
                        "%2 s.")
                        .arg(upTo, timeText(*quickest, locale))
                  : QStringLiteral(
                        "No machine does the duty within the required time.\nEach takes longer than the "
                        "%1 s the maximum undersize allows;\nthe fastest takes %2 s.")
                        .arg(upTo, timeText(*quickest, locale));
    return de ? QStringLiteral(
                    "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nKeine braucht zwischen "
                    "%1 und %2 s.")
                    .arg(band, upTo)
              : QStringLiteral(
                    "No machine does the duty within the required time.\nNone takes between %1 and %2 s.")
                    .arg(band, upTo);
}

QString reasonText(const Outcome& o, QStringView language, const QLocale& locale) {
    const bool de = language == kGerman;
    const QString p = shown(o.reasonPressure, locale);
    switch (o.reason) {
    case Reason::None:
        return {};
    case Reason::StartAboveCurve:
        return de ? QStringLiteral("der Anfangsdruck liegt über dem ersten Kennlinienpunkt von %1 mbar")
                        .arg(p)
                  : QStringLiteral("the start pressure lies above the curve's first point of %1 mbar").arg(p);
    case Reason::StartBelowCurve:
        return de ? QStringLiteral("der Anfangsüberdruck liegt unter dem ersten Kennlinienpunkt von %1 mbar")
                        .arg(p)
                  : QStringLiteral("the start overpressure lies below the curve's first point of %1 mbar")
                        .arg(p);
    case Reason::BelowUltimatePressure:
        return de ? QStringLiteral("unter dem Endvakuum von %1 mbar").arg(p)
                  : QStringLiteral("below the ultimate pressure of %1 mbar").arg(p);
    case Reason::AtUltimatePressure:
        return de ? QStringLiteral(
                        "beim Endvakuum von %1 mbar, das die Pumpe erst nach unbegrenzter Zeit erreicht")
                        .arg(p)
                  : QStringLiteral("at the ultimate pressure of %1 mbar, which the pump reaches only after "
                                   "unlimited time")
                        .arg(p);
    case Reason::AtOrBelowEquilibrium:
        return de ? QStringLiteral("am oder unter dem Gleichgewichtsdruck von %1 mbar, den die Leckage hält")
                        .arg(p)
                  : QStringLiteral("at or below the equilibrium pressure of %1 mbar that the leak holds")
                        .arg(p);
    case Reason::LeakExceedsThroughput: {
        const QString leak = shown(o.reasonThroughput, locale);
        const QString pump = shown(o.reasonPumpThroughput, locale);
        return de ? QStringLiteral(
                        "die Leckrate von %1 mbar·l/s erreicht den Saugstrom von %2 mbar·l/s bei %3 mbar")
                        .arg(leak, pump, p)
                  : QStringLiteral("the leak of %1 mbar·l/s reaches the throughput of %2 mbar·l/s at %3 mbar")
                        .arg(leak, pump, p);
    }
    case Reason::AboveMaximumOverpressure:
        return de ? QStringLiteral("über dem maximalen Überdruck von %1 mbar").arg(p)
                  : QStringLiteral("above the maximum overpressure of %1 mbar").arg(p);
    case Reason::AtMaximumOverpressure:
        return de ? QStringLiteral(
                        "beim maximalen Überdruck von %1 mbar, den der Verdichter erst nach unbegrenzter "
                        "Zeit erreicht")
                        .arg(p)
                  : QStringLiteral(
                        "at the maximum overpressure of %1 mbar, which the compressor reaches only "
                        "after unlimited time")
                        .arg(p);
    case Reason::NoSolution:
        return de ? QStringLiteral("die Berechnung fand für diese Maschine keine Lösung")
                  : QStringLiteral("the computation found no solution for this machine");
    }
    return {};
}

} // namespace duty
