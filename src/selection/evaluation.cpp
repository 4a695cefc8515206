#include "selection/evaluation.h"

#include "catalogue/curves.h"
#include "core/numbers.h"
#include "core/steps.h"

#include <cmath>

namespace selection {

namespace {

int pointCount(const std::array<double, 10>& pressures) {
    if (pressures[9] > 0) return 10;
    if (pressures[3] > 0) return 4;
    return 2;
}

// Linear interpolation between points a and b, anchored at point a.
double interpolate(const std::array<double, 10>& P, const std::array<double, 10>& F, int a, int b, double p) {
    using checked::divide;
    using checked::finite;
    return num::throughText(finite(F[a] + divide(finite((p - P[a]) * (F[b] - F[a])), P[b] - P[a])));
}

double wholePercent(double x) {
    return std::floor(checked::finite(100 * x) + 0.5);
}

} // namespace

double interpolatedFlow(bool vacuum, const std::array<double, 10>& P, const std::array<double, 10>& F,
                        double p) {
    const int n = pointCount(P);
    const int last = n - 1;
    double v = 0;
    if (vacuum) {
        // Pressures fall along the curve; the last segment whose first point lies at or above p wins.
        if (n == 2) {
            v = interpolate(P, F, 0, 1, p);
        } else {
            for (int i = 0; i < last; ++i)
                if (p <= P[i]) v = interpolate(P, F, i, i + 1, p);
        }
        if (p < P[last]) v = 0;
    } else {
        // Pressures rise along the curve; anchored at the higher point of the segment.
        if (P[3] > 0) {
            for (int i = 0; i < 3; ++i)
                if (p >= P[i]) v = interpolate(P, F, i + 1, i, p);
        } else {
            v = interpolate(P, F, 1, 0, p);
        }
        if (p > P[last]) v = 0;
    }
    return v;
}

double shownFlow(double v) {
    // One decimal below 100 m3/h, whole m3/h above; never below 0.
    v = num::throughText(v < 100 ? 0.1 * std::floor(10 * v + 0.5) : std::floor(v + 0.5));
    return v < 0 ? 0 : v;
}

Evaluation evaluate(QStringView machineType, const std::array<double, 10>& pressures,
                    const std::array<double, 10>& flows, double p, double V, const QLocale& locale) {
    const bool vacuum = machineType == kVacuumPump;
    Evaluation result;

    double v = 0;
    if (vacuum || machineType == kCompressor) v = interpolatedFlow(vacuum, pressures, flows, p);

    v = shownFlow(v);
    result.value = v;
    result.v = num::text(v, locale);

    result.sicherheit =
        V > 0 ? num::text(wholePercent(checked::divide(v, V) - 1), locale) : QStringLiteral("0");

    const double pmax = pressures[9] > 0 ? pressures[9] : pressures[3] > 0 ? pressures[3] : pressures[1];
    result.pmax = num::text(pmax, locale);

    if (vacuum) {
        if (v <= 0)
            result.label3 = QStringLiteral("0");
        else if (p < 1000)
            result.label3 = num::text(wholePercent(checked::divide(1000 - pmax, 1000 - p) - 1), locale);
    } else if (machineType == kCompressor) {
        if (v <= 0)
            result.label3 = QStringLiteral("0");
        else if (p > 0)
            result.label3 = num::text(wholePercent(checked::divide(pmax, p) - 1), locale);
    }
    return result;
}

Evaluation rechnen(GlobalState& state, double p, double V, const QLocale& locale) {
    state.clearRegisters();
    catalogue::kennlinie(state);
    return evaluate(state.maschinentyp.value_or(QString()), state.p, state.v, p, V, locale);
}

} // namespace selection
