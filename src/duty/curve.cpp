#include "duty/curve.h"

#include "catalogue/curves.h"
#include "core/globalstate.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace duty {

std::optional<Curve> Curve::load(QStringView machineType, int frequency, QStringView designation) {
    const catalogue::CurveRecord* record = catalogue::findCurve(machineType, frequency, designation);
    if (!record) return std::nullopt;
    const Kind kind = record->type == catalogue::CurveType::VacuumPump ? Kind::VacuumPump : Kind::Compressor;
    return Curve(kind, record->points, record->p, record->v);
}

Curve::Curve(Kind kind, int points, const std::array<double, 10>& pressures,
             const std::array<double, 10>& flows)
    : m_kind(kind)
    , m_points(points)
    , m_p{}
    , m_v{} {
    const bool vacuum = kind == Kind::VacuumPump;
    if (!(points == 2 || points == 4 || (vacuum && points == 10)))
        throw std::invalid_argument("a curve has 2, 4 or (a vacuum pump's) 10 points");
    for (int i = 0; i < points; ++i) {
        m_p[i] = pressures[i];
        m_v[i] = flows[i];
        if (!std::isfinite(m_p[i]) || !std::isfinite(m_v[i]) || m_v[i] < 0)
            throw std::invalid_argument("curve values are finite, volume flows not negative");
        if (i > 0 && !(vacuum ? m_p[i] < m_p[i - 1] : m_p[i] > m_p[i - 1]))
            throw std::invalid_argument("curve pressures run strictly from the first point");
    }
    if (!(vacuum ? limit() > 0 : first() >= 0))
        throw std::invalid_argument("curve pressures lie above 0, a compressor's first at 0 or above");
}

double Curve::flowAt(double p) const {
    // The segment whose line the evaluation's last hit leaves in place, interpolated once.
    const int last = m_points - 1;
    if (m_kind == Kind::VacuumPump) {
        if (p < limit() || (m_points > 2 && p > first())) return 0;
        int i = 0;
        while (i + 1 < last && p <= m_p[i + 1])
            ++i;
        return num::throughText(line(i).at(p));
    }
    if (p > limit() || (m_points > 2 && p < first())) return 0;
    int i = 0;
    while (i + 1 < last && p >= m_p[i + 1])
        ++i;
    return num::throughText(line(i).at(p));
}

Curve::Line Curve::line(int i) const {
    const int a = m_kind == Kind::VacuumPump ? i : i + 1;
    const int b = m_kind == Kind::VacuumPump ? i + 1 : i;
    return {m_p[a], m_v[a], m_v[b] - m_v[a], m_p[b] - m_p[a]};
}

double Curve::inletPressure(double q) const {
    const int last = m_points - 1;
    if (q <= throughput(last)) return limit();
    if (q >= throughput(0)) return first();
    int i = last - 1; // the segment whose ends' throughputs enclose q
    while (throughput(i) < q)
        --i;
    // On the segment S = (a + b p) / 3.6 l/s, so b p^2 + a p - 3.6 q = 0; the root that lies on it,
    // in the form that does not cancel.
    const Line l = line(i);
    const double b = l.rise / l.run;
    const double a = l.anchorFlow - l.anchorPressure * b;
    const double c = 3.6 * q;
    const double root = std::sqrt(a * a + 4 * b * c);
    const double p = a >= 0 ? 2 * c / (a + root) : (root - a) / (2 * b);
    return std::clamp(p, m_p[i + 1], m_p[i]);
}

} // namespace duty
