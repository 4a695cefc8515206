#include "ui/plotwidget.h"

#include "core/numbers.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// An axis: its range and ticks, and the way values map onto it.
struct Axis {
    double lo = 0;
    double hi = 1;
    bool log = false;
    std::vector<double> ticks;

    // The position of `value` between `from` (at lo) and `to` (at hi).
    double place(double value, double from, double to) const {
        const double share = log ? (std::log10(value) - std::log10(lo)) / (std::log10(hi) - std::log10(lo))
                             : std::isfinite(hi - lo) ? (value - lo) / (hi - lo)
                                                      // a span beyond the range of double, halved
                                                      : (value / 2 - lo / 2) / (hi / 2 - lo / 2);
        return from + share * (to - from);
    }
};

// The decades a logarithmic axis can show: 1E-323 is the smallest power of ten a double holds.
constexpr int kLowestDecade = -323;
constexpr int kHighestDecade = 308;
// More ticks than this would crowd their labels: a linear axis has about six.
constexpr int kMostTicks = 10;

// 1, 2 or 5 times a power of ten, the first at least `rough`.
double niceStep(double rough) {
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * decade >= rough) return factor * decade;
    return 10 * decade;
}

Axis makeAxis(const std::vector<double>& values, bool log) {
    Axis axis;
    axis.log = log;
    std::vector<double> usable;
    for (const double v : values)
        if (std::isfinite(v) && (!log || v > 0)) usable.push_back(v);
    if (usable.empty()) return axis;
    const auto [minimum, maximum] = std::minmax_element(usable.begin(), usable.end());
    if (log) {
        // Whole decades around the values; where the decade beyond a value lies outside the range
        // of double (above 1E+308, or below the smallest denormal, where it would be 0), the
        // value itself ends the axis.
        int first = static_cast<int>(std::floor(std::log10(*minimum)));
        int last = static_cast<int>(std::ceil(std::log10(*maximum)));
        axis.lo = first >= kLowestDecade ? std::pow(10.0, first) : *minimum;
        axis.hi = last <= kHighestDecade ? std::pow(10.0, last) : *maximum;
        if (axis.hi <= axis.lo) { // a single power of ten: one decade more
            if (last < kHighestDecade)
                axis.hi = std::pow(10.0, ++last);
            else
                axis.lo = std::pow(10.0, --first);
        }
        const int from = std::max(first, kLowestDecade);
        const int to = std::min(last, kHighestDecade);
        const int every = std::max(1, (to - from + kMostTicks - 1) / kMostTicks); // labels must not overlap
        for (int decade = from; decade <= to; decade += every)
            axis.ticks.push_back(std::pow(10.0, decade));
        return axis;
    }
    // Linear axes include 0, so heights compare at a glance.
    double lo = std::min(0.0, *minimum);
    double hi = std::max(0.0, *maximum);
    if (hi - lo <= 0) hi = lo + 1;
    // Halves keep the span finite where the values reach both ends of the range of double.
    const double step = niceStep((hi / 2 - lo / 2) / 2.5);
    if (!(step > 0) || !std::isfinite(step)) { // a span too small for a step
        axis.lo = lo;
        axis.hi = hi;
        axis.ticks = {lo, hi};
        return axis;
    }
    axis.lo = std::floor(lo / step) * step;
    axis.hi = std::ceil(hi / step) * step;
    // Rounded outwards beyond the range of double, the axis ends at the value itself.
    if (!std::isfinite(axis.lo)) axis.lo = lo;
    if (!std::isfinite(axis.hi)) axis.hi = hi;
    for (int i = 0; i <= kMostTicks; ++i) {
        const double tick = axis.lo + i * step;
        if (!(tick <= axis.hi + step * 1e-9)) break;
        axis.ticks.push_back(tick);
    }
    return axis;
}

} // namespace

PlotWidget::PlotWidget(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlotWidget::setData(PlotData data) {
    if (data == m_data) return;
    m_data = std::move(data);
    setAccessibleName(m_data.title);
    update();
}

QSize PlotWidget::sizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 26, unit * 17};
}

QSize PlotWidget::minimumSizeHint() const {
    const int unit = fontMetrics().height();
    return {unit * 20, unit * 13};
}

void PlotWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics = fontMetrics();
    const int unit = metrics.height();
    const QColor ink = palette().color(QPalette::WindowText);
    painter.fillRect(rect(), palette().color(QPalette::Base));

    if (m_data.curve.empty()) {
        painter.setPen(ink);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_data.empty);
        return;
    }

    std::vector<double> xs;
    std::vector<double> ys;
    for (const QPointF& point : m_data.curve) {
        xs.push_back(point.x());
        ys.push_back(point.y());
    }
    if (m_data.mark) {
        xs.push_back(m_data.mark->x());
        ys.push_back(m_data.mark->y());
    }
    if (m_data.yBand) {
        ys.push_back(m_data.yBand->first);
        ys.push_back(m_data.yBand->second);
    }
    const Axis x = makeAxis(xs, m_data.logX);
    const Axis y = makeAxis(ys, m_data.logY);
    const QLocale locale;
    const auto label = [&](double value) { return num::text(value, locale); };

    int labelWidth = 0;
    for (const double tick : y.ticks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label(tick)));
    const QRectF area(QPointF(unit * 1.5 + labelWidth + unit / 2.0, unit),
                      QPointF(width() - unit, height() - unit * 2.8));
    const auto toScreen = [&](QPointF p) {
        return QPointF(x.place(p.x(), area.left(), area.right()), y.place(p.y(), area.bottom(), area.top()));
    };

    // The band, clipped to the plot.
    if (m_data.yBand) {
        const double top =
            y.place(std::max(m_data.yBand->first, m_data.yBand->second), area.bottom(), area.top());
        const double bottom =
            y.place(std::min(m_data.yBand->first, m_data.yBand->second), area.bottom(), area.top());
        QColor fill = palette().color(QPalette::Highlight);
        fill.setAlpha(50);
        painter.fillRect(QRectF(QPointF(area.left(), std::max(top, area.top())),
                                QPointF(area.right(), std::min(bottom, area.bottom()))),
                         fill);
    }

    // Grid and tick labels.
    QColor grid = ink;
    grid.setAlpha(40);
    for (const double tick : x.ticks) {
        const double at = x.place(tick, area.left(), area.right());
        painter.setPen(grid);
        painter.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
        painter.setPen(ink);
        const QString text = label(tick);
        painter.drawText(QPointF(at - metrics.horizontalAdvance(text) / 2.0, area.bottom() + unit), text);
    }
    for (const double tick : y.ticks) {
        const double at = y.place(tick, area.bottom(), area.top());
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
        painter.setPen(ink);
        const QString text = label(tick);
        painter.drawText(
            QPointF(area.left() - unit / 4.0 - metrics.horizontalAdvance(text), at + metrics.ascent() / 2.0),
            text);
    }
    painter.setPen(ink);
    painter.drawRect(area);
    painter.drawText(QRectF(area.left(), area.bottom() + unit * 1.2, area.width(), unit * 1.4),
                     Qt::AlignHCenter, m_data.xTitle);
    painter.save();
    painter.translate(unit * 0.2, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, 0, area.height(), unit * 1.2), Qt::AlignHCenter,
                     m_data.yTitle);
    painter.restore();

    // The curve and its points; points outside a logarithmic axis are left out.
    painter.setClipRect(area.adjusted(-unit / 2.0, -unit / 2.0, unit / 2.0, unit / 2.0));
    const auto drawable = [&](QPointF p) { return (!x.log || p.x() > 0) && (!y.log || p.y() > 0); };
    QPainterPath path;
    bool started = false;
    for (const QPointF& point : m_data.curve) {
        if (!drawable(point)) continue;
        const QPointF at = toScreen(point);
        if (started)
            path.lineTo(at);
        else
            path.moveTo(at);
        started = true;
    }
    const QColor curveColour = palette().color(QPalette::Link);
    painter.setPen(QPen(curveColour, std::max(1.5, unit / 8.0)));
    painter.drawPath(path);
    if (m_data.markCurvePoints) {
        painter.setBrush(curveColour);
        for (const QPointF& point : m_data.curve)
            if (drawable(point)) painter.drawEllipse(toScreen(point), unit / 5.0, unit / 5.0);
    }
    if (m_data.mark && drawable(*m_data.mark)) {
        const QPointF at = toScreen(*m_data.mark);
        painter.setPen(QPen(Qt::red, std::max(1.5, unit / 8.0)));
        painter.setBrush(Qt::NoBrush);
        const double r = unit / 2.5;
        painter.drawLine(at - QPointF(r, r), at + QPointF(r, r));
        painter.drawLine(at - QPointF(r, -r), at + QPointF(r, -r));
        painter.drawEllipse(at, r, r);
    }
}
