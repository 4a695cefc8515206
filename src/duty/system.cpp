#include "duty/system.h"

#include "duty/segment.h"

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

physics::Line lineOf(const Evacuation& d) {
    return physics::Line(d.line, d.gas, d.temperature);
}

System::System(const Curve& curve, physics::Line line)
    : m_curve(curve)
    , m_line(std::move(line)) {
    const std::vector<physics::Pipe>& runs = m_line.runs();
    for (std::size_t i = 0; i < runs.size(); ++i)
        for (const double q : {runs[i].turbulentFrom(), runs[i].nikuradseFrom()})
            m_floors.push_back({q, m_line.entryPressureBelow(q, inletPressure(q), i)});
    if (runs.size() == 1) m_laminarTop = m_floors.front().pressure;
}

double System::pumpThroughput(double x) const {
    const Curve& c = m_curve;
    if (x < c.limit()) return 0;
    if (x > c.first()) return c.nameplate() / 3.6 * x;
    int i = 0;
    while (i + 2 < c.points() && x < c.pressure(i + 1))
        ++i;
    return flowOn(c, i, x) / 3.6 * x;
}

double System::inletPressure(double q) const {
    const Curve& c = m_curve;
    if (q > c.throughput(0) && c.nameplate() > 0) return std::max(c.first(), 3.6 * q / c.nameplate());
    return c.inletPressure(q);
}

double System::vesselPressure(double q) const {
    double p = m_line.entryPressure(q, inletPressure(q));
    for (const Floor& floor : m_floors)
        if (floor.throughput <= q) p = std::max(p, floor.pressure);
    return p;
}

double System::throughput(double p) const {
    const Curve& c = m_curve;
    if (m_line.empty()) return pumpThroughput(p);
    if (p <= c.limit()) return 0;
    if (m_line.runs().size() == 1 && p <= m_laminarTop) {
        // Continuity S(x) x = C (p - x) for the pump's inlet pressure x, solved for the drop
        // p - x across the line, which keeps its precision where the line conducts far more
        // than the pump takes. The pump's throughput at x is the answer: it never exceeds the
        // one at p, so a line never speeds a pump-down up.
        const physics::Pipe& pipe = m_line.runs().front();
        const double span = p - c.limit();
        const double atLimit = pipe.knudsenThroughputAcross(p, span);
        if (atLimit <= pumpThroughput(c.limit())) return atLimit; // the pump stays at its limit
        const auto f = [&](double drop) {
            return pipe.knudsenThroughputAcross(p, drop) - pumpThroughput(p - drop);
        };
        const double drop = root(f, 0, span, -pumpThroughput(p), atLimit - pumpThroughput(c.limit()));
        return pumpThroughput(p - drop);
    }
    // Where the line needs no more than the pump's own inlet pressure, to the precision of
    // double, it restricts nothing.
    const double top = pumpThroughput(p);
    if (!(top > 0) || !(vesselPressure(top) > p)) return top;
    // A line of one run below its turbulent throughput is solved above; of several runs the
    // throughput is found from none.
    const double bottom = m_line.runs().size() == 1 ? m_floors.front().throughput : 0;
    const auto f = [&](double q) { return vesselPressure(q) - p; };
    const double atBottom = bottom > 0 ? m_laminarTop - p : c.limit() - p;
    return root(f, bottom, top, atBottom, vesselPressure(top) - p);
}

std::vector<double> System::kinks(double low, double high) const {
    const Curve& c = m_curve;
    const bool line = !m_line.empty();
    std::vector<double> at;
    for (int i = 0; i < c.points(); ++i)
        at.push_back(line ? vesselPressure(c.throughput(i)) : c.pressure(i));
    if (line) {
        const double top = c.throughput(0);
        for (const Floor& floor : m_floors) {
            if (floor.throughput >= top) continue;
            at.push_back(vesselPressure(floor.throughput));
            at.push_back(vesselPressure(std::nextafter(floor.throughput, top)));
        }
        const double choke = m_line.runs().back().chokeVolumeFlow();
        for (int i = 0; i + 1 < c.points(); ++i) {
            const Curve::Line l = c.line(i);
            if (l.rise == 0) continue;
            const double x = l.anchorPressure + (choke - l.anchorFlow) * l.run / l.rise;
            if (x > c.pressure(i + 1) && x < c.pressure(i)) at.push_back(vesselPressure(pumpThroughput(x)));
        }
    }
    std::erase_if(at, [&](double p) { return !(p > low && p < high); });
    std::sort(at.begin(), at.end(), std::greater<>());
    // Kinks closer than the integration resolves are one: a line that restricts nothing has
    // the ends of its transition next to each other.
    at.erase(std::unique(at.begin(), at.end(), [](double a, double b) { return a - b <= a * kSameKink; }),
             at.end());
    return at;
}

} // namespace duty
