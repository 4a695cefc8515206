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
    const units::Unit pressureUnit = in.units[catalogue::pressureQuantity(in.type)];
    const units::Unit flowUnit = in.units[units::Quantity::Flow];
    const QString flowSymbol = units::symbol(flowUnit, language);
    PlotData plot;
    plot.title = german ? QStringLiteral("Kennlinie") : QStringLiteral("Characteristic Curve");
    plot.empty = german ? QStringLiteral("Keine Maschine ausgewählt") : QStringLiteral("No machine selected");
    if (in.type == catalogue::MachineType::VacuumPump)
        plot.x.title = (german ? QStringLiteral("Ansaugdruck  ") : QStringLiteral("Suction Pressure  ")) +
                       units::absolute(pressureUnit, language);
    else
        plot.x.title = german ? QStringLiteral("Gegendruck  ") + units::symbol(pressureUnit, language)
                              : QStringLiteral("Backpressure  ") + units::gauge(pressureUnit, language);
    plot.y.title =
        (german ? QStringLiteral("Ansaugvolumenstrom  ") : QStringLiteral("Suction Capacity  ")) + flowSymbol;
    // Drawn in m3/h and mbar, shown in the units chosen.
    const auto shownAt = [&](QPointF at) {
        return QPointF(units::fromDefault(at.x(), pressureUnit), units::fromDefault(at.y(), flowUnit));
    };
    plot.y.fromZero = true;
    if (!machine.isEmpty())
        plot.title += QLatin1Char(' ') + machine + QStringLiteral(", %1 Hz").arg(in.frequency);

    const std::optional<catalogue::Curve> shown =
        machine.isEmpty() ? std::nullopt : catalogue::Curve::load(in.type, in.frequency, machine);
    if (shown) {
        PlotCurve curve;
        curve.markPoints = true;
        for (int i = 0; i < shown->points(); ++i)
            curve.points.push_back(shownAt(QPointF(shown->pressure(i), shown->flow(i))));
        const auto [low, high] = std::minmax_element(curve.points.begin(), curve.points.end(),
                                                     [](QPointF a, QPointF b) { return a.x() < b.x(); });
        plot.x.logarithmic = low->x() > 0 && inDecades(high->x(), low->x());
        plot.curves.push_back(std::move(curve));

        if (V && *V > 0) {
            if (p) {
                plot.marks.push_back(
                    {shownAt(QPointF(*p, *V)),
                     PlotMark::Symbol::Cross,
                     german ? QStringLiteral("geforderter Punkt") : QStringLiteral("required point"),
                     {}});
            }
            if (p && in.reserve && in.undersize)
                plot.bar =
                    PlotBar{units::fromDefault(*p, pressureUnit),
                            units::fromDefault(*V * (1 - *in.undersize / 100), flowUnit),
                            units::fromDefault(*V * (1 + *in.reserve / 100), flowUnit),
                            german ? QStringLiteral("zulässiger Bereich") : QStringLiteral("accepted range")};
        }
        if (p) {
            try {
                const Evaluation e = evaluate(*shown, *p, V.value_or(0), locale);
                plot.marks.push_back(
                    {shownAt(QPointF(*p, e.value)), PlotMark::Symbol::Dot,
                     machine +
                         (german ? QStringLiteral(" bei diesem Druck") : QStringLiteral(" at this pressure")),
                     units::convertFigure(e.flow, flowUnit, locale) + QLatin1Char(' ') + flowSymbol});
            } catch (const StepFailure&) {
                // A curve the evaluation cannot read has no point of the machine.
            }
        }
    }
    plot.description = describe(plot, german, locale);
    return plot;
}

} // namespace selection
