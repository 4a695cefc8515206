#include "selection/curveplot.h"

#include "core/steps.h"
#include "selection/evaluation.h"

#include <algorithm>

namespace selection {

PlotData curvePlot(const GlobalState& state, std::optional<double> p, std::optional<double> V,
                   std::optional<double> reserve, std::optional<double> undersize, const QLocale& locale) {
    const bool german = state.sprache.value_or(QString()) == kGerman;
    const QString type = state.maschinentyp.value_or(QString());
    const QString machine = state.maschine.value_or(QString());
    PlotData plot;
    plot.title = german ? QStringLiteral("Kennlinie") : QStringLiteral("Characteristic Curve");
    plot.empty = german ? QStringLiteral("Keine Maschine ausgewählt") : QStringLiteral("No machine selected");
    if (type == kVacuumPump)
        plot.x.title = german ? QStringLiteral("Ansaugdruck  mbar (abs.)")
                              : QStringLiteral("Suction Pressure  mbar (abs.)");
    else
        plot.x.title = german ? QStringLiteral("Gegendruck  mbar") : QStringLiteral("Backpressure  mbar (g)");
    plot.y.title =
        german ? QStringLiteral("Ansaugvolumenstrom  m³/h") : QStringLiteral("Suction Capacity  m³/h");
    plot.y.fromZero = true;
    if (!machine.isEmpty()) {
        plot.title += QLatin1Char(' ') + machine;
        if (state.frequenz) plot.title += QStringLiteral(", %1 Hz").arg(*state.frequenz);
    }

    // The curve has 10, 4 or 2 points, told by the registers as the evaluation tells them.
    const bool loaded = state.p[0] != 0 || state.v[0] != 0 || state.p[1] != 0 || state.v[1] != 0;
    if (!machine.isEmpty() && loaded) {
        PlotCurve curve;
        curve.markPoints = true;
        const int points = state.p[9] > 0 ? 10 : state.p[3] > 0 ? 4 : 2;
        for (int i = 0; i < points; ++i)
            curve.points.emplace_back(state.p[i], state.v[i]);
        const auto [low, high] = std::minmax_element(curve.points.begin(), curve.points.end(),
                                                     [](QPointF a, QPointF b) { return a.x() < b.x(); });
        plot.x.logarithmic = low->x() > 0 && inDecades(high->x(), low->x());
        plot.curves.push_back(std::move(curve));

        if (V && *V > 0) {
            if (p) {
                plot.marks.push_back(
                    {QPointF(*p, *V),
                     PlotMark::Symbol::Cross,
                     german ? QStringLiteral("geforderter Punkt") : QStringLiteral("required point"),
                     {}});
            }
            if (p && reserve && undersize)
                plot.bar =
                    PlotBar{*p, *V * (1 - *undersize / 100), *V * (1 + *reserve / 100),
                            german ? QStringLiteral("zulässiger Bereich") : QStringLiteral("accepted range")};
        }
        if (p) {
            try {
                const Evaluation e = evaluate(type, state.p, state.v, *p, V.value_or(0), locale);
                plot.marks.push_back({QPointF(*p, e.value), PlotMark::Symbol::Dot,
                                      machine + (german ? QStringLiteral(" bei diesem Druck")
                                                        : QStringLiteral(" at this pressure")),
                                      e.v + QStringLiteral(" m³/h")});
            } catch (const StepFailure&) {
                // A curve the evaluation cannot read has no point of the machine.
            }
        }
    }
    plot.description = describe(plot, german, locale);
    return plot;
}

} // namespace selection
