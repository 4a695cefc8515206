#include "catalogue/curve.h"

#include "catalogue/curves.h"
#include "core/numbers.h"
#include "core/steps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace catalogue {

std::optional<Curve> Curve::load(MachineType type, int frequency, QStringView designation) {
    const CurveRecord* record = findCurve(type, frequency, designation);
    if (!record) return std::nullopt;
    return Curve(record->type, record->points, record->p, record->v);
}

std::optional<Curve> Curve::load(QStringView machineType, int frequency, QStringView designation) {
    const CurveRecord* record = findCurve(machineType, frequency, designation);
    if (!record) return std::nullopt;
    return Curve(record->type, record->points, record->p, record->v);
}

Curve::Curve(MachineType type, int points, const std::array<double, 10>& pressures,
             const std::array<double, 10>& flows)
    : m_type(type)
    , m_points(points)
    , m_p{}
    , m_v{} {
    const bool vacuum = type == MachineType::VacuumPump;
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
    // As the evaluation reads a curve: each segment the pressure reaches is interpolated in turn,
    // anchored at a vacuum pump segment's higher pressure and a compressor segment's higher
    // overpressure, and the last one counts; beyond the last point nothing.
    using checked::divide;
    using checked::finite;
    const auto along = [&](int a, int b) {
        return num::throughText(
            finite(m_v[a] + divide(finite((p - m_p[a]) * (m_v[b] - m_v[a])), m_p[b] - m_p[a])));
    };
    const int last = m_points - 1;
    double v = 0;
    if (m_type == MachineType::VacuumPump) {
        if (m_points == 2) {
            v = along(0, 1);
        } else {
            for (int i = 0; i < last; ++i)
                if (p <= m_p[i]) v = along(i, i + 1);
        }
        if (p < m_p[last]) v = 0;
    } else {
        if (m_points == 4) {
            for (int i = 0; i < 3; ++i)
                if (p >= m_p[i]) v = along(i + 1, i);
        } else {
            v = along(1, 0);
        }
        if (p > m_p[last]) v = 0;
    }
    return v;
}

Curve::Line Curve::line(int i) const {
    const int a = m_type == MachineType::VacuumPump ? i : i + 1;
    const int b = m_type == MachineType::VacuumPump ? i + 1 : i;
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

} // namespace catalogue
