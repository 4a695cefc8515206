#include "duty/system.h"

#include "duty/segment.h"
#include "physics/pipeflow.h"

#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace duty {

namespace {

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

} // namespace

System::System(const Curve& curve, const std::optional<PipeSize>& size)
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

double System::pumpThroughput(double x) const {
    const Curve& c = m_curve;
    if (x < c.limit()) return 0;
    int i = 0;
    while (i + 2 < c.points() && x < c.pressure(i + 1))
        ++i;
    return flowOn(c, i, x) / 3.6 * x;
}

double System::vesselPressure(double q) const {
    const double x = m_curve.inletPressure(q);
    if (!m_pipe) return x;
    if (q <= m_turbulentFrom) return m_pipe->knudsenEntryPressure(q, x);
    double p = std::max(m_laminarTop, m_pipe->turbulentEntryPressure(q, x));
    if (q >= m_nikuradseFrom) p = std::max(p, m_blasiusTop);
    return p;
}

double System::throughput(double p) const {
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

std::vector<double> System::kinks(double low, double high) const {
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
            if (x > c.pressure(i + 1) && x < c.pressure(i)) at.push_back(vesselPressure(pumpThroughput(x)));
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

} // namespace duty
