#include "core/steps.h"

#include "core/numbers.h"

#include <cmath>
#include <limits>

namespace checked {

double num(QStringView text, const QLocale& locale) {
    if (const auto value = num::read(text, locale)) return *value;
    throw StepFailure();
}

double finite(double x) {
    if (!std::isfinite(x)) throw StepFailure();
    return x;
}

float single(double x) {
    // FLT_MAX plus half its last place: from there on the value would round to infinity.
    constexpr double overflowBound = 0x1.ffffffp127;
    if (!std::isfinite(x) || std::fabs(x) >= overflowBound) throw StepFailure();
    return static_cast<float>(x);
}

double divide(double dividend, double divisor) {
    if (divisor == 0) throw StepFailure();
    return finite(finite(dividend) / divisor);
}

double ln(double x) {
    if (!(x > 0)) throw StepFailure();
    return finite(std::log(x));
}

double log10(double x) {
    if (!(x > 0)) throw StepFailure();
    return finite(std::log10(x));
}

double root(double x) {
    if (!(x >= 0)) throw StepFailure();
    return std::sqrt(x);
}

double expo(double x) {
    return finite(std::exp(finite(x)));
}

double power(double base, double exponent) {
    if (base == 0 && exponent < 0) throw StepFailure();
    if (base < 0 && exponent != std::trunc(exponent)) throw StepFailure();
    return finite(std::pow(finite(base), finite(exponent)));
}

int whole(double x) {
    // nearbyint rounds halves to even under the default rounding mode, which the program never changes.
    const double rounded = std::nearbyint(finite(x));
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        throw StepFailure();
    return static_cast<int>(rounded);
}

} // namespace checked
