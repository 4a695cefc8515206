#include "paint/plotpainter.h"

#include "core/plotscale.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The curves' colours in turn; the first is the colours' own first.
const QColor kCurveColours[] = {QColor(0xd9, 0x5f, 0x02), QColor(0x1b, 0x9e, 0x77), QColor(0x75, 0x70, 0xb3)};
const QColor kCrossColour(0xd0, 0x00, 0x00);
const QColor kDotColour(0xe6, 0x61, 0x00);
// The drawn curve stays this close to its interpolation, in device pixels.
constexpr double kTolerance = 0.1;

QColor curveColour(const PlotColours& colours, const PlotCurve& curve, std::size_t place) {
    const std::size_t index = curve.colour >= 0 ? static_cast<std::size_t>(curve.colour) : place;
    if (index == 0) return colours.first;
    return kCurveColours[(index - 1) % std::size(kCurveColours)];
}

// The pen of a curve and its legend symbol.
QPen curvePen(const QColor& colour, const PlotCurve& curve, double unit) {
    QPen pen(colour, std::max(1.5, unit / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (curve.stroke == PlotCurve::Stroke::Dashed) pen.setDashPattern({4, 3});
    return pen;
}

void drawCross(QPainter& painter, QPointF at, double r) {
    painter.setPen(QPen(kCrossColour, std::max(1.5, r / 3)));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(at - QPointF(r, r), at + QPointF(r, r));
    painter.drawLine(at - QPointF(r, -r), at + QPointF(r, -r));
    painter.drawEllipse(at, r, r);
}

void drawDot(QPainter& painter, QPointF at, double r, const QColor& ink) {
    painter.setPen(QPen(ink, std::max(1.0, r / 4)));
    painter.setBrush(kDotColour);
    painter.drawEllipse(at, r, r);
}

// `share` of `colour` over `ground`: what a translucent colour shows, as an opaque one, so that a
// print system that passes the page through PostScript keeps it as lines and text.
QColor over(const QColor& colour, double share, const QColor& ground) {
    return QColor::fromRgbF(static_cast<float>(colour.redF() * share + ground.redF() * (1 - share)),
                            static_cast<float>(colour.greenF() * share + ground.greenF() * (1 - share)),
                            static_cast<float>(colour.blueF() * share + ground.blueF() * (1 - share)));
}

void drawBar(QPainter& painter, const QRectF& bar, const QColor& fill, const QColor& ground) {
    painter.setPen(QPen(fill, 1.5));
    painter.setBrush(over(fill, 0.24, ground));
    painter.drawRect(bar);
}

} // namespace

PlotColours PlotColours::of(const QPalette& palette) {
    return {palette.color(QPalette::WindowText), palette.color(QPalette::Base), palette.color(QPalette::Link),
            palette.color(QPalette::Highlight)};
}

PlotPainter::PlotPainter(const PlotData& data, const QFont& font, const PlotColours& colours,
                         const QPaintDevice* device)
    : m_data(data)
    , m_font(font)
    , m_colours(colours)
    , m_device(device) {}

QFontMetricsF PlotPainter::metrics() const {
    return QFontMetricsF(m_font, m_device);
}

QSizeF PlotPainter::minimumSize() const {
    const QFontMetricsF metrics = this->metrics();
    const double unit = metrics.height();
    const double width = unit * 22;
    // Room for the y axis's title along the plot, below the title and the legend at this width.
    const double above = legendTop() + legendHeight(width) + unit / 2;
    const double height = above + metrics.horizontalAdvance(m_data.y.title) + unit * 0.5 + unit * 2.8;
    return {width, std::max(unit * 16, height)};
}

QStringList PlotPainter::legendTexts() const {
    QStringList texts;
    for (const PlotCurve& curve : m_data.curves)
        if (!curve.name.isEmpty()) texts.append(curve.name);
    for (const PlotMark& mark : m_data.marks)
        if (!mark.name.isEmpty()) texts.append(mark.name);
    if (m_data.bar && !m_data.bar->name.isEmpty()) texts.append(m_data.bar->name);
    return texts;
}

double PlotPainter::legendTop() const {
    const double unit = metrics().height();
    return unit * 0.3 + (m_data.title.isEmpty() ? 0 : unit * 1.3);
}

double PlotPainter::legendHeight(double width) const {
    const std::vector<QPointF> places = legendPlaces(legendTexts(), width);
    return places.empty() ? 0 : places.back().y() + metrics().height() * 1.3;
}

QRectF PlotPainter::plotArea(QSizeF size) const {
    const QFontMetricsF metrics = this->metrics();
    const double unit = metrics.height();
    const QLocale locale;
    const PlotScale x = makeScale(m_data.xValues(), m_data.x, locale);
    const PlotScale y = makeScale(m_data.yValues(), m_data.y, locale);
    double labelWidth = 0;
    for (const QString& label : y.labels)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
    const double lastHalf = x.labels.isEmpty() ? 0 : metrics.horizontalAdvance(x.labels.back()) / 2;
    const double top = legendTop() + legendHeight(size.width());
    return QRectF(QPointF(unit * 1.5 + labelWidth + unit / 2, top + unit / 2),
                  QPointF(size.width() - std::max(unit, lastHalf + unit / 4), size.height() - unit * 2.8));
}

std::vector<QPointF> PlotPainter::legendPlaces(const QStringList& texts, double width) const {
    const QFontMetricsF metrics = this->metrics();
    const double unit = metrics.height();
    std::vector<QPointF> places;
    double x = unit / 2;
    double y = 0;
    for (const QString& text : texts) {
        const double entry = unit * 1.8 + metrics.horizontalAdvance(text);
        if (x > unit / 2 && x + entry > width - unit / 2) { // the next line
            x = unit / 2;
            y += unit * 1.2;
        }
        places.emplace_back(x, y);
        x += entry + unit;
    }
    return places;
}

void PlotPainter::paint(QPainter& painter, QSizeF size) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_font);
    const QFontMetricsF metrics = this->metrics();
    const double unit = metrics.height();
    const PlotColours& colours = m_colours;
    const QColor ink = colours.ink;
    const QRectF all(QPointF(0, 0), size);
    painter.fillRect(all, colours.ground);

    // The title above all, in bold.
    double top = unit * 0.3;
    if (!m_data.title.isEmpty()) {
        QFont bold = m_font;
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(ink);
        const QRectF line(unit / 2, top, all.width() - unit, unit * 1.2);
        painter.drawText(
            line, Qt::AlignHCenter | Qt::AlignTop,
            QFontMetricsF(bold, m_device).elidedText(m_data.title, Qt::ElideRight, line.width()));
        painter.setFont(m_font);
        top += unit * 1.3;
    }

    if (!m_data.hasCurve()) {
        painter.setPen(ink);
        painter.setBrush(Qt::NoBrush);
        const QRectF frame = all.adjusted(0.5, top, -0.5, -0.5);
        painter.drawRect(frame);
        painter.drawText(frame.adjusted(unit, unit, -unit, -unit), Qt::AlignCenter | Qt::TextWordWrap,
                         m_data.empty);
        return;
    }

    // The legend below the title: each named curve, mark and the bar, flowing into lines.
    struct Entry {
        QString text;
        std::function<void(QPointF)> symbol; // drawn centred on the point
    };
    std::vector<Entry> legend;
    const double symbolRadius = unit / 3;
    for (std::size_t i = 0; i < m_data.curves.size(); ++i) {
        const PlotCurve& curve = m_data.curves[i];
        if (curve.name.isEmpty()) continue;
        const QColor colour = curveColour(colours, curve, i);
        const bool dots = curve.markPoints;
        const QPen pen = curvePen(colour, curve, unit);
        legend.push_back({curve.name, [&painter, colour, pen, dots, unit](QPointF at) {
                              painter.setPen(pen);
                              painter.drawLine(at - QPointF(unit * 0.6, 0), at + QPointF(unit * 0.6, 0));
                              if (dots) {
                                  painter.setBrush(colour);
                                  painter.drawEllipse(at, unit / 5, unit / 5);
                              }
                          }});
    }
    for (const PlotMark& mark : m_data.marks) {
        if (mark.name.isEmpty()) continue;
        if (mark.symbol == PlotMark::Symbol::Cross)
            legend.push_back({mark.name, [&](QPointF at) { drawCross(painter, at, symbolRadius); }});
        else
            legend.push_back({mark.name, [&](QPointF at) { drawDot(painter, at, symbolRadius, ink); }});
    }
    if (m_data.bar && !m_data.bar->name.isEmpty())
        legend.push_back(
            {m_data.bar->name, [&](QPointF at) {
                 drawBar(painter, QRectF(at - QPointF(unit / 4, unit / 2.2), QSizeF(unit / 2, unit / 1.1)),
                         colours.bar, colours.ground);
             }});
    const std::vector<QPointF> places = legendPlaces(legendTexts(), all.width());
    for (std::size_t i = 0; i < legend.size(); ++i) {
        const QPointF at = places[i] + QPointF(0, top);
        painter.save();
        legend[i].symbol(QPointF(at.x() + unit * 0.7, at.y() + unit * 0.6));
        painter.restore();
        painter.setPen(ink);
        painter.drawText(
            QPointF(at.x() + unit * 1.6, at.y() + unit * 0.6 + metrics.ascent() / 2 - metrics.descent() / 2),
            legend[i].text);
    }
    const QLocale locale;
    const PlotScale x = makeScale(m_data.xValues(), m_data.x, locale);
    const PlotScale y = makeScale(m_data.yValues(), m_data.y, locale);
    const QRectF area = plotArea(size);
    if (area.width() <= 0 || area.height() <= 0) return;
    const auto across = [&](double value) { return area.left() + x.share(value) * area.width(); };
    const auto up = [&](double value) { return area.bottom() - y.share(value) * area.height(); };
    const auto place = [&](QPointF p) -> std::optional<QPointF> {
        if (!x.places(p.x()) || !y.places(p.y())) return std::nullopt;
        return QPointF(across(p.x()), up(p.y()));
    };

    // The bar, behind everything else.
    if (m_data.bar && x.places(m_data.bar->x) && y.places(m_data.bar->low) && y.places(m_data.bar->high)) {
        const double at = across(m_data.bar->x);
        const double high = std::max(up(m_data.bar->low), up(m_data.bar->high));
        const double low = std::min(up(m_data.bar->low), up(m_data.bar->high));
        painter.save();
        painter.setClipRect(area);
        drawBar(painter,
                QRectF(QPointF(at - unit / 3, std::max(low, area.top() - 2)),
                       QPointF(at + unit / 3, std::min(high, area.bottom() + 2))),
                colours.bar, colours.ground);
        painter.restore();
    }

    // Grid, ticks and their labels.
    const QColor grid = over(ink, 0.18, colours.ground);
    const QColor fineGrid = over(ink, 0.07, colours.ground);
    const double tick = unit / 4;
    for (const double value : x.minorTicks) {
        const double at = across(value);
        painter.setPen(fineGrid);
        painter.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
        painter.setPen(ink);
        painter.drawLine(QPointF(at, area.bottom()), QPointF(at, area.bottom() - tick / 2));
    }
    for (const double value : y.minorTicks) {
        const double at = up(value);
        painter.setPen(fineGrid);
        painter.drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
        painter.setPen(ink);
        painter.drawLine(QPointF(area.left(), at), QPointF(area.left() + tick / 2, at));
    }
    for (std::size_t i = 0; i < x.ticks.size(); ++i) {
        const double at = across(x.ticks[i]);
        painter.setPen(grid);
        painter.drawLine(QPointF(at, area.top()), QPointF(at, area.bottom()));
        painter.setPen(ink);
        painter.drawLine(QPointF(at, area.bottom()), QPointF(at, area.bottom() - tick));
        const QString& text = x.labels[static_cast<qsizetype>(i)];
        painter.drawText(QPointF(at - metrics.horizontalAdvance(text) / 2, area.bottom() + unit), text);
    }
    for (std::size_t i = 0; i < y.ticks.size(); ++i) {
        const double at = up(y.ticks[i]);
        painter.setPen(grid);
        painter.drawLine(QPointF(area.left(), at), QPointF(area.right(), at));
        painter.setPen(ink);
        painter.drawLine(QPointF(area.left(), at), QPointF(area.left() + tick, at));
        const QString& text = y.labels[static_cast<qsizetype>(i)];
        painter.drawText(QPointF(area.left() - unit / 4 - metrics.horizontalAdvance(text),
                                 at + metrics.ascent() / 2 - metrics.descent() / 2),
                         text);
    }
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.drawText(QRectF(area.left(), area.bottom() + unit * 1.2, area.width(), unit * 1.4),
                     Qt::AlignHCenter, m_data.x.title);
    painter.save();
    painter.translate(unit * 0.2, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, 0, area.height(), unit * 1.2), Qt::AlignHCenter,
                     m_data.y.title);
    painter.restore();

    // The curves, straight in their data's units: bent on a logarithmic axis, to within a tenth of
    // a device pixel.
    painter.save();
    painter.setClipRect(area.adjusted(-unit / 2, -unit / 2, unit / 2, unit / 2));
    const QTransform toDevice = painter.deviceTransform();
    const double perDevicePixel = 1 / std::max(1e-9, std::hypot(toDevice.m11(), toDevice.m12()));
    std::vector<std::vector<QPointF>> drawn; // every line drawn, which no label may cover
    std::vector<QPointF> dots;               // every point drawn
    for (std::size_t i = 0; i < m_data.curves.size(); ++i) {
        const PlotCurve& curve = m_data.curves[i];
        const QColor colour = curveColour(colours, curve, i);
        QPainterPath path;
        for (std::vector<QPointF>& line : tracePolylines(curve.points, place, kTolerance * perDevicePixel)) {
            path.moveTo(line.front());
            for (std::size_t j = 1; j < line.size(); ++j)
                path.lineTo(line[j]);
            drawn.push_back(std::move(line));
        }
        painter.setPen(curvePen(colour, curve, unit));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        if (!curve.markPoints) continue;
        painter.setBrush(colour);
        for (const QPointF& point : curve.points)
            if (const std::optional<QPointF> at = place(point)) {
                painter.drawEllipse(*at, unit / 5, unit / 5);
                dots.push_back(*at);
            }
    }
    for (const PlotMark& mark : m_data.marks)
        if (const std::optional<QPointF> at = place(mark.at)) dots.push_back(*at);

    // The marks, points on a curve first, so a point asked for stays visible on top; their labels
    // beside them where they cover no line and no point, on the plot's ground.
    const QColor ground = colours.ground;
    std::vector<QRectF> labelled; // the labels placed so far
    for (const PlotMark::Symbol symbol : {PlotMark::Symbol::Dot, PlotMark::Symbol::Cross})
        for (const PlotMark& mark : m_data.marks) {
            const std::optional<QPointF> at = place(mark.at);
            if (mark.symbol != symbol || !at) continue;
            if (symbol == PlotMark::Symbol::Cross)
                drawCross(painter, *at, symbolRadius * 1.3);
            else
                drawDot(painter, *at, symbolRadius, ink);
            if (mark.label.isEmpty()) continue;
            const QSizeF labelSize(metrics.horizontalAdvance(mark.label) + unit / 4, metrics.height());
            const QRectF box =
                placeLabel(*at, labelSize, area, drawn, dots, symbolRadius * 1.3, labelled, unit);
            labelled.push_back(box);
            painter.fillRect(box, ground);
            painter.setPen(ink);
            painter.drawText(QPointF(box.left() + unit / 8, box.top() + metrics.ascent()), mark.label);
        }
    painter.restore();
}
