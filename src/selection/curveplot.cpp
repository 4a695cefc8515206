#include "selection/curveplot.h"

namespace selection {

PlotData curvePlot(const GlobalState& state, std::optional<double> p, std::optional<double> V,
                   std::optional<double> reserve, std::optional<double> undersize) {
    const bool german = state.sprache.value_or(QString()) == kGerman;
    const bool vacuum = state.maschinentyp.value_or(QString()) == kVacuumPump;
    const QString machine = state.maschine.value_or(QString());
    PlotData plot;
    plot.title = (german ? QStringLiteral("Kennlinie ") : QStringLiteral("Characteristic Curve ")) + machine;
    plot.empty = german ? QStringLiteral("Keine Maschine ausgewählt") : QStringLiteral("No machine selected");
    if (vacuum)
        plot.xTitle = german ? QStringLiteral("Ansaugdruck  mbar (abs.)")
                             : QStringLiteral("Suction Pressure  mbar (abs.)");
    else
        plot.xTitle = german ? QStringLiteral("Gegendruck  mbar") : QStringLiteral("Backpressure  mbar (g)");
    plot.yTitle =
        german ? QStringLiteral("Ansaugvolumenstrom  m³/h") : QStringLiteral("Suction Capacity  m³/h");
    if (machine.isEmpty()) return plot;

    // The curve has 10, 4 or 2 points, told by the registers as the evaluation tells them.
    const int points = state.p[9] > 0 ? 10 : state.p[3] > 0 ? 4 : 2;
    for (int i = 0; i < points; ++i)
        plot.curve.emplace_back(state.p[i], state.v[i]);
    if (state.p[0] == 0 && state.v[0] == 0 && state.p[1] == 0 && state.v[1] == 0)
        plot.curve.clear(); // no curve
    plot.markCurvePoints = true;
    for (const QPointF& point : plot.curve)
        if (point.x() > 0 && point.x() < 1) plot.logX = true;
    if (p && V) plot.mark = QPointF(*p, *V);
    if (V && *V > 0 && reserve && undersize)
        plot.yBand = std::pair{*V * (1 - *undersize / 100), *V * (1 + *reserve / 100)};
    return plot;
}

} // namespace selection
