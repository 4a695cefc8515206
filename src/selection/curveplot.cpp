#include "selection/curveplot.h"

#include "core/steps.h"
#include "selection/evaluation.h"

#include <algorithm>

namespace selection {

PlotData curvePlot(const CurvePlotInputs& in, Language language, const QLocale& locale) {
    const bool german = language == Language::German;
    const QString& machine = in.machine;
    const std::optional<double>& p = in.p;
    const std::optional<double>& V = in.V;
    PlotData plot;
    plot.title = german ? QStringLiteral("Kennlinie") : QStringLiteral("Characteristic Curve");
    plot.empty = german ? QStringLiteral("Keine Maschine ausgewählt") : QStringLiteral("No machine selected");
    if (in.type == catalogue::MachineType::VacuumPump)
        plot.x.title = german ? QStringLiteral("Ansaugdruck  mbar (abs.)")
                              : QStringLiteral("Suction Pressure  mbar (abs.)");
    else
        plot.x.title = german ? QStringLiteral("Gegendruck  mbar") : QStringLiteral("Backpressure  mbar (g)");
    plot.y.title =
        german ? QStringLiteral("Ansaugvolumenstrom  m³/h") : QStringLiteral("Suction Capacity  m³/h");
    plot.y.fromZero = true;
    if (!machine.isEmpty())
        plot.title += QLatin1Char(' ') + machine + QStringLiteral(", %1 Hz").arg(in.frequency);

    const std::optional<catalogue::Curve> shown =
        machine.isEmpty() ? std::nullopt : catalogue::Curve::load(in.type, in.frequency, machine);
    if (shown) {
        PlotCurve curve;
        curve.markPoints = true;
        for (int i = 0; i < shown->points(); ++i)
            curve.points.emplace_back(shown->pressure(i), shown->flow(i));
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
            if (p && in.reserve && in.undersize)
                plot.bar =
                    PlotBar{*p, *V * (1 - *in.undersize / 100), *V * (1 + *in.reserve / 100),
                            german ? QStringLiteral("zulässiger Bereich") : QStringLiteral("accepted range")};
        }
        if (p) {
            try {
                const Evaluation e = evaluate(*shown, *p, V.value_or(0), locale);
                plot.marks.push_back({QPointF(*p, e.value), PlotMark::Symbol::Dot,
                                      machine + (german ? QStringLiteral(" bei diesem Druck")
                                                        : QStringLiteral(" at this pressure")),
                                      e.flow + QStringLiteral(" m³/h")});
            } catch (const StepFailure&) {
                // A curve the evaluation cannot read has no point of the machine.
            }
        }
    }
    plot.description = describe(plot, german, locale);
    return plot;
}

} // namespace selection
