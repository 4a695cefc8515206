#include "core/plot.h"

#include "core/numbers.h"

#include <QStringList>

#include <algorithm>

bool PlotData::hasCurve() const {
    return std::any_of(curves.begin(), curves.end(), [](const PlotCurve& c) { return !c.points.empty(); });
}

namespace {

// One coordinate of every curve point and mark.
std::vector<double> coordinates(const PlotData& plot, qreal (QPointF::*coordinate)() const) {
    std::vector<double> values;
    for (const PlotCurve& curve : plot.curves)
        for (const QPointF& point : curve.points)
            values.push_back((point.*coordinate)());
    for (const PlotMark& mark : plot.marks)
        values.push_back((mark.at.*coordinate)());
    return values;
}

// Sentences, each ending in one full stop.
QString finished(QStringList sentences) {
    for (QString& sentence : sentences)
        while (sentence.endsWith(QLatin1Char('.')))
            sentence.chop(1);
    return sentences.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace

std::vector<double> PlotData::xValues() const {
    std::vector<double> values = coordinates(*this, &QPointF::x);
    if (bar) values.push_back(bar->x);
    return values;
}

std::vector<double> PlotData::yValues() const {
    std::vector<double> values = coordinates(*this, &QPointF::y);
    if (bar) values.insert(values.end(), {bar->low, bar->high});
    return values;
}

QString describe(const PlotData& plot, bool german, const QLocale& locale) {
    // Seven significant digits: every value a window shows or a catalogue holds, in full.
    const auto number = [&](double value) { return num::text(value, 7, locale); };
    const auto point = [&](QPointF p) { return "(" + number(p.x()) + "; " + number(p.y()) + ")"; };
    QStringList sentences{plot.title.simplified()};
    if (!plot.hasCurve()) {
        sentences << plot.empty.simplified();
        return finished(sentences);
    }

    QString axes = plot.y.title.simplified() +
                   (german ? QStringLiteral(" über ") : QStringLiteral(" against ")) +
                   plot.x.title.simplified();
    QStringList logarithmic;
    if (plot.x.logarithmic) logarithmic << (german ? QStringLiteral("x-Achse") : QStringLiteral("x axis"));
    if (plot.y.logarithmic) logarithmic << (german ? QStringLiteral("y-Achse") : QStringLiteral("y axis"));
    if (!logarithmic.isEmpty())
        axes += " (" + logarithmic.join(german ? QStringLiteral(" und ") : QStringLiteral(" and ")) +
                (german ? QStringLiteral(" logarithmisch)") : QStringLiteral(" logarithmic)"));
    sentences << axes;

    for (const PlotCurve& curve : plot.curves) {
        if (curve.points.empty()) continue;
        QString sentence = curve.name.isEmpty() ? QString() : curve.name + ": ";
        if (curve.markPoints) {
            QStringList points;
            for (const QPointF& p : curve.points)
                points << point(p);
            sentence += (german ? QStringLiteral("Punkte ") : QStringLiteral("points ")) + points.join(", ");
        } else {
            sentence += (german ? QStringLiteral("Kurve von ") : QStringLiteral("curve from ")) +
                        point(curve.points.front()) +
                        (german ? QStringLiteral(" bis ") : QStringLiteral(" to ")) +
                        point(curve.points.back());
        }
        sentences << sentence;
    }
    for (const PlotMark& mark : plot.marks) {
        QString sentence = (mark.name.isEmpty() ? QString() : mark.name + ": ") + point(mark.at);
        if (!mark.label.isEmpty()) sentence += ", " + mark.label;
        sentences << sentence;
    }
    if (plot.bar)
        sentences << plot.bar->name + (german ? QStringLiteral(" bei ") : QStringLiteral(" at ")) +
                         number(plot.bar->x) + ": " + number(plot.bar->low) +
                         (german ? QStringLiteral(" bis ") : QStringLiteral(" to ")) + number(plot.bar->high);
    return finished(sentences);
}
