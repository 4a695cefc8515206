#include "selection/evaluation.h"

#include "core/numbers.h"
#include "core/steps.h"

#include <cmath>

namespace selection {

namespace {

double wholePercent(double x) {
    return std::floor(checked::finite(100 * x) + 0.5);
}

} // namespace

double shownFlow(double v) {
    // One decimal below 100 m3/h, whole m3/h above; never below 0.
    v = num::throughText(v < 100 ? 0.1 * std::floor(10 * v + 0.5) : std::floor(v + 0.5));
    return v < 0 ? 0 : v;
}

Evaluation evaluate(const catalogue::Curve& curve, double p, double V, const QLocale& locale) {
    const bool vacuum = curve.type() == catalogue::MachineType::VacuumPump;
    Evaluation result;

    const double v = shownFlow(curve.flowAt(p));
    result.value = v;
    result.flow = num::text(v, locale);

    result.reserve = V > 0 ? num::text(wholePercent(checked::divide(v, V) - 1), locale) : QStringLiteral("0");

    const double pmax = curve.limit();
    result.limit = num::text(pmax, locale);

    if (vacuum) {
        if (v <= 0)
            result.pressureReserve = QStringLiteral("0");
        else if (p < 1000)
            result.pressureReserve =
                num::text(wholePercent(checked::divide(1000 - pmax, 1000 - p) - 1), locale);
    } else {
        if (v <= 0)
            result.pressureReserve = QStringLiteral("0");
        else if (p > 0)
            result.pressureReserve = num::text(wholePercent(checked::divide(pmax, p) - 1), locale);
    }
    return result;
}

Evaluation evaluate(catalogue::MachineType type, int frequency, QStringView machine, double p, double V,
                    const QLocale& locale) {
    const std::optional<catalogue::Curve> curve = catalogue::Curve::load(type, frequency, machine);
    if (!curve) throw StepFailure();
    return evaluate(*curve, p, V, locale);
}

} // namespace selection
