#include "core/plotscale.h"

#include "core/numbers.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The decades a logarithmic axis can show: 1E-323 is the smallest power of ten a double holds.
constexpr int kLowestDecade = -323;
constexpr int kHighestDecade = 308;
// More labels than this would crowd each other.
constexpr int kMostTicks = 10;
// Plain decimals for labels from here up to below kPlainHighest; beyond, the exponent form.
constexpr double kPlainLowest = 1e-4;
constexpr double kPlainHighest = 1e7;

double power(int decade) {
    return std::pow(10.0, decade);
}

// 1, 2 or 5 times a power of ten, the first at least `rough`; 0 where there is none.
double niceStep(double rough) {
    if (!(rough > 0) || !std::isfinite(rough)) return 0;
    const double decade = power(static_cast<int>(std::floor(std::log10(rough))));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * decade >= rough) return factor * decade;
    return 10 * decade;
}

// Equal within the rounding of the arithmetic that made them.
bool near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

bool plain(double value) {
    return value == 0 || (std::fabs(value) >= kPlainLowest * (1 - 1e-9) && std::fabs(value) < kPlainHighest);
}

// 1, 2 and 5 times the powers of ten from `first` to `last` decade, inside [lo, hi].
std::vector<double> oneTwoFive(int first, int last, double lo, double hi) {
    std::vector<double> values;
    for (int decade = first; decade <= last; ++decade)
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double value = factor * power(decade);
            if (value > 0 && std::isfinite(value) && value >= lo * (1 - 1e-9) && value <= hi * (1 + 1e-9))
                values.push_back(value);
        }
    return values;
}

void logarithmicScale(PlotScale& scale, double minimum, double maximum, const QLocale& locale) {
    // The range ends on 1, 2 or 5 times a power of ten around the values; where that lies
    // beyond the range of double (above 1E+308, or below the smallest denormal, where it would
    // be 0), the value itself ends the axis.
    const int first = std::max(static_cast<int>(std::floor(std::log10(minimum))), kLowestDecade - 1);
    const int last = std::min(static_cast<int>(std::ceil(std::log10(maximum))), kHighestDecade + 1);
    const std::vector<double> below = oneTwoFive(first, first + 1, 0, minimum);
    scale.lo = below.empty() ? minimum : below.back();
    const std::vector<double> above = oneTwoFive(last - 1, last, maximum, maximum * 10);
    scale.hi = above.empty() ? maximum : above.front();
    if (!(scale.hi > scale.lo)) { // one value: a decade around it, as far as double reaches
        if (scale.hi <= std::numeric_limits<double>::max() / 10)
            scale.hi *= 10;
        else
            scale.lo /= 10;
    }
    const int from = std::max(static_cast<int>(std::floor(std::log10(scale.lo))), kLowestDecade);
    const int to = std::min(static_cast<int>(std::ceil(std::log10(scale.hi))), kHighestDecade);
    std::vector<double> decades;
    const int every = std::max(1, (to - from + kMostTicks - 1) / kMostTicks);
    for (int decade = from; decade <= to; decade += every) {
        const double value = power(decade);
        if (value >= scale.lo * (1 - 1e-9) && value <= scale.hi * (1 + 1e-9)) decades.push_back(value);
    }
    // Fewer than three decades inside the range: 2 and 5 times them are labelled as well. The
    // axis's start is labelled in any case.
    scale.ticks = decades.size() < 3 && every == 1 ? oneTwoFive(from, to, scale.lo, scale.hi) : decades;
    if (scale.ticks.empty() || !near(scale.ticks.front(), scale.lo)) {
        // Where only every few decades are labelled, a start close below the first takes its label.
        if (!scale.ticks.empty() && every > 1 && std::log10(scale.ticks.front() / scale.lo) < every / 2.0)
            scale.ticks.front() = scale.lo;
        else
            scale.ticks.insert(scale.ticks.begin(), scale.lo);
    }
    // Where each decade is labelled, every whole multiple of it that carries no label is a minor
    // tick, as on logarithmic paper.
    if (every == 1)
        for (int decade = from; decade <= to; ++decade)
            for (int multiple = 1; multiple <= 9; ++multiple) {
                const double value = multiple * power(decade);
                if (value > 0 && std::isfinite(value) && value >= scale.lo * (1 - 1e-9) &&
                    value <= scale.hi * (1 + 1e-9) &&
                    std::none_of(scale.ticks.begin(), scale.ticks.end(),
                                 [&](double t) { return near(t, value); }))
                    scale.minorTicks.push_back(value);
            }
    const bool allPlain = std::all_of(scale.ticks.begin(), scale.ticks.end(), plain);
    for (const double tick : scale.ticks)
        scale.labels << (allPlain ? num::text(tick, locale) : num::scientific(tick, locale));
}

void linearScale(PlotScale& scale, double lo, double hi, const QLocale& locale) {
    if (!(hi > lo)) { // one value: a tenth of it to either side
        const double pad = lo == 0 ? 1 : std::fabs(lo) / 10;
        lo -= pad;
        hi += pad;
    }
    // Halves keep the span finite where the values reach both ends of the range of double.
    const double step = niceStep((hi / 2 - lo / 2) / 2.5);
    if (!(step > 0) || !std::isfinite(step) || !(hi > lo)) { // a span too small for a step
        scale.lo = lo;
        scale.hi = hi > lo ? hi : lo + 1;
        scale.ticks = {scale.lo, scale.hi};
        for (const double tick : scale.ticks)
            scale.labels << num::scientific(tick, locale);
        return;
    }
    scale.lo = std::floor(lo / step) * step;
    scale.hi = std::ceil(hi / step) * step;
    // Rounded outwards beyond the range of double, the axis ends at the value itself.
    if (!std::isfinite(scale.lo)) scale.lo = lo;
    if (!std::isfinite(scale.hi)) scale.hi = hi;
    for (int i = 0; i <= 2 * kMostTicks; ++i) {
        const double tick = scale.lo + i * step;
        if (!(tick <= scale.hi + step * 1e-9)) break;
        scale.ticks.push_back(tick);
    }
    // Minor steps of 1, 2 or 5 as well: a fifth of a step of 1 or 5, a quarter of a step of 2.
    const double leading = step / power(static_cast<int>(std::floor(std::log10(step))));
    const double minor = step / (near(leading, 2) ? 4 : 5);
    for (std::size_t i = 0; i + 1 < scale.ticks.size(); ++i)
        for (int j = 1; j * minor < step * (1 - 1e-9); ++j)
            scale.minorTicks.push_back(scale.ticks[i] + j * minor);
    // One form for every label: as many decimals as the step needs, or the exponent form.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    const bool allPlain =
        step >= kPlainLowest * (1 - 1e-9) && std::all_of(scale.ticks.begin(), scale.ticks.end(), plain);
    for (const double tick : scale.ticks)
        scale.labels << (allPlain ? num::fixed(tick, decimals, locale)
                                  : num::scientific(std::fabs(tick) < step * 1e-9 ? 0.0 : tick, locale));
}

} // namespace

double PlotScale::share(double value) const {
    if (logarithmic) return (std::log10(value) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
    if (std::isfinite(hi - lo)) return (value - lo) / (hi - lo);
    return (value / 2 - lo / 2) / (hi / 2 - lo / 2); // a span beyond the range of double, halved
}

bool PlotScale::places(double value) const {
    return std::isfinite(value) && (!logarithmic || value > 0);
}

PlotScale makeScale(const std::vector<double>& values, const PlotAxis& axis, const QLocale& locale) {
    PlotScale scale;
    scale.logarithmic = axis.logarithmic;
    std::vector<double> usable;
    for (const double v : values)
        if (scale.places(v)) usable.push_back(v);
    if (!scale.logarithmic && axis.fromZero) usable.push_back(0);
    if (usable.empty()) usable = scale.logarithmic ? std::vector<double>{1, 10} : std::vector<double>{0, 1};
    const auto [minimum, maximum] = std::minmax_element(usable.begin(), usable.end());
    if (scale.logarithmic)
        logarithmicScale(scale, *minimum, *maximum, locale);
    else
        linearScale(scale, *minimum, *maximum, locale);
    return scale;
}

namespace {

// Divides the segment from a to b (data), drawn from A to B, until the drawn line lies within
// `tolerance` of the segment's image at its quarter points; appends the points after A.
void divide(QPointF a, QPointF b, QPointF A, QPointF B,
            const std::function<std::optional<QPointF>(QPointF)>& place, double tolerance, int depth,
            std::vector<QPointF>& out) {
    const QPointF chord = B - A;
    const double length = std::hypot(chord.x(), chord.y());
    const auto off = [&](QPointF P) {
        // Distance of P from the drawn line A–B.
        const QPointF d = P - A;
        if (length == 0) return std::hypot(d.x(), d.y());
        return std::fabs(d.x() * chord.y() - d.y() * chord.x()) / length;
    };
    const std::optional<QPointF> middle = place((a + b) / 2);
    bool straight = depth == 0 || !middle;
    if (!straight) {
        straight = off(*middle) <= tolerance;
        for (const double t : {0.25, 0.75}) {
            const std::optional<QPointF> P = place(a + t * (b - a));
            straight = straight && P && off(*P) <= tolerance;
        }
    }
    if (straight) {
        out.push_back(B);
        return;
    }
    divide(a, (a + b) / 2, A, *middle, place, tolerance, depth - 1, out);
    divide((a + b) / 2, b, *middle, B, place, tolerance, depth - 1, out);
}

} // namespace

std::vector<std::vector<QPointF>> tracePolylines(const std::vector<QPointF>& points,
                                                 const std::function<std::optional<QPointF>(QPointF)>& place,
                                                 double tolerance) {
    constexpr int kDeepest = 20; // at most a million pieces to a segment
    std::vector<std::vector<QPointF>> lines;
    std::vector<QPointF> line;
    std::optional<QPointF> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<QPointF> at = place(points[i]);
        if (!at) {
            if (!line.empty()) lines.push_back(std::exchange(line, {}));
            previous.reset();
            continue;
        }
        if (previous)
            divide(points[i - 1], points[i], *previous, *at, place, tolerance, kDeepest, line);
        else
            line.push_back(*at);
        previous = at;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

namespace {

// Whether the line from a to b crosses or touches the rectangle.
bool crosses(const QRectF& box, QPointF a, QPointF b) {
    if (box.contains(a) || box.contains(b)) return true;
    const QLineF line(a, b);
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; ++i)
        if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

} // namespace

QRectF placeLabel(QPointF at, QSizeF size, const QRectF& area, const std::vector<std::vector<QPointF>>& lines,
                  const std::vector<QPointF>& dots, double radius, const std::vector<QRectF>& taken,
                  double unit) {
    // What a place covers: each piece of line it crosses counts once, a point or a label a lot.
    const auto covered = [&](const QRectF& box) {
        int count = 0;
        for (const std::vector<QPointF>& line : lines)
            for (std::size_t j = 1; j < line.size(); ++j)
                if (crosses(box, line[j - 1], line[j])) ++count;
        for (const QPointF& dot : dots)
            if (box.adjusted(-radius, -radius, radius, radius).contains(dot)) count += 100;
        for (const QRectF& other : taken)
            if (box.intersects(other)) count += 100;
        return count;
    };
    std::optional<QRectF> best;
    int least = 0;
    for (const double distance : {0.6, 1.5, 3.0}) {
        for (const QPointF side : {QPointF(1, -1), QPointF(1, 1), QPointF(-1, -1), QPointF(-1, 1),
                                   QPointF(0, -1), QPointF(0, 1)}) {
            const double gap = unit * distance;
            const double left = side.x() > 0   ? at.x() + gap
                                : side.x() < 0 ? at.x() - gap - size.width()
                                               : at.x() - size.width() / 2;
            const double top = side.y() < 0 ? at.y() - gap * 0.5 - size.height() : at.y() + gap * 0.5;
            const QRectF box(QPointF(left, top), size);
            if (!area.contains(box)) continue;
            const int count = covered(box);
            if (!best || count < least) {
                best = box;
                least = count;
            }
            if (least == 0) return *best;
        }
    }
    if (best) return *best;
    return QRectF(QPointF(std::max(area.left(), std::min(at.x() + unit * 0.6, area.right() - size.width())),
                          std::max(at.y() - unit * 0.6 - size.height(), area.top())),
                  size);
}
