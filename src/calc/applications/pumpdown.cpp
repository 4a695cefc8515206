#include "calc/applications/pumpdown.h"

#include "core/numbers.h"

#include <cmath>

namespace calc {

namespace {

// Why a window's values give no curve, or nothing when they give one.
std::optional<QString> noCurve(const PumpDown& e, bool german) {
    const auto said = [german](const char* de, const char* en) {
        return QString::fromUtf8(german ? de : en);
    };
    const std::optional<QString> afterCalculation =
        said("Der Druckverlauf erscheint nach der Berechnung.",
             "The pump-down curve appears after the calculation.");
    if (!e.volume || !e.start || !e.capacity || !e.time || !e.end) return afterCalculation;
    const double result = e.solved == PumpDown::Solved::Capacity ? *e.capacity
                          : e.solved == PumpDown::Solved::Time   ? *e.time
                                                                 : *e.end;
    if (!(*e.volume > 0))
        return said("Kein Druckverlauf: Das Behältervolumen ist nicht größer als 0.",
                    "No pump-down curve: the volume to evacuate is not greater than 0.");
    if (result == 0 && *e.start != *e.end) return afterCalculation; // cleared by a change of an input
    if (e.solved != PumpDown::Solved::Capacity && *e.capacity < 0)
        return said("Kein Druckverlauf: Bei negativem Saugvermögen steigt der Druck, statt zu fallen.",
                    "No pump-down curve: with a negative suction capacity the pressure rises instead of "
                    "falling.");
    if (e.solved != PumpDown::Solved::Time && *e.time < 0)
        return said("Kein Druckverlauf: Die Evakuierungszeit ist negativ.",
                    "No pump-down curve: the evacuation time is negative.");
    if (!(*e.start > 0)) return afterCalculation;
    if (*e.end > *e.start)
        return said("Kein Druckverlauf: Der Enddruck liegt über dem Anfangsdruck.",
                    "No pump-down curve: the end pressure lies above the starting pressure.");
    if (*e.end == *e.start || *e.capacity == 0 || *e.time == 0)
        return said("Kein Druckverlauf: Der Druck fällt nicht (Enddruck gleich Anfangsdruck).",
                    "No pump-down curve: the pressure does not fall (end pressure equal to the starting "
                    "pressure).");
    return std::nullopt;
}

} // namespace

PlotData pumpDownCurve(const PumpDown& e, Language language, const QLocale& locale) {
    const bool german = language == Language::German;
    PlotData plot;
    plot.title = german ? QStringLiteral("Druckverlauf beim Evakuieren") : QStringLiteral("Pump-down curve");
    plot.y.title = absolutePressureTitle(language);
    plot.y.fromZero = true;
    plot.x.fromZero = true;
    timeAxis(plot.x, 0, language);
    if (const std::optional<QString> reason = noCurve(e, german)) {
        plot.empty = *reason;
        plot.description = describe(plot, german, locale);
        return plot;
    }

    const double t = *e.time;
    const TimeUnit unit = timeAxis(plot.x, t, language);
    const double perUnit = unit.seconds;
    const double V = *e.volume / 1000;   // m3
    const double S = *e.capacity / 3600; // m3/s
    PlotCurve curve;
    constexpr int steps = 100;
    for (int i = 0; i <= steps; ++i) {
        const double tau = t * i / steps;
        curve.points.emplace_back(tau / perUnit, *e.start * std::exp(-(S * tau / V)));
    }
    plot.y.logarithmic = inDecades(*e.start, curve.points.back().y());
    plot.curves.push_back(std::move(curve));
    plot.marks.push_back({QPointF(t / perUnit, *e.end), PlotMark::Symbol::Dot,
                          german ? QStringLiteral("Endpunkt") : QStringLiteral("end point"),
                          unit.label(t, locale)});
    plot.description = describe(plot, german, locale);
    return plot;
}

TimeUnit timeAxis(PlotAxis& axis, double longest, Language language, std::optional<units::Unit> fixed) {
    const TimeUnit unit = fixed ? TimeUnit{units::toDefault(1, *fixed), units::symbol(*fixed, language)}
                          : longest <= 120  ? TimeUnit{1, QStringLiteral("s")}
                          : longest <= 7200 ? TimeUnit{60, QStringLiteral("min")}
                                            : TimeUnit{3600, QStringLiteral("h")};
    axis.title =
        (language == Language::German ? QStringLiteral("Zeit  ") : QStringLiteral("time  ")) + unit.name;
    return unit;
}

QString TimeUnit::label(double time, const QLocale& locale) const {
    // Three significant digits, as the axes read.
    return QStringLiteral("t = ") + num::text(time / seconds, 3, locale) + QLatin1Char(' ') + name;
}

QString absolutePressureTitle(Language language, units::Unit unit) {
    return (language == Language::German ? QStringLiteral("Druck  ") : QStringLiteral("pressure  ")) +
           units::absolute(unit, language);
}

PlotData pumpDownPlot(const Form& f, PumpDown::Solved solved) {
    const auto shown = [&f](const char* name) { return num::read(f.text(name), f.locale()); };
    return pumpDownCurve({solved, shown("v"), shown("p1"), shown("s"), shown("t"), shown("p2")}, f.language(),
                         f.locale());
}

} // namespace calc
