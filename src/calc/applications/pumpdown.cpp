#include "calc/applications/pumpdown.h"

#include "core/numbers.h"

#include <cmath>

namespace calc {

PlotData pumpDownCurve(const PumpDown& e, Language language) {
    const bool german = language == Language::German;
    PlotData plot;
    plot.title = german ? QStringLiteral("Druckverlauf beim Evakuieren") : QStringLiteral("Pump-down curve");
    plot.xTitle = german ? QStringLiteral("Zeit  s") : QStringLiteral("time  s");
    plot.yTitle = german ? QStringLiteral("Druck  mbar (abs.)") : QStringLiteral("pressure  mbar (abs.)");
    plot.empty = german ? QStringLiteral("Druckverlauf nach der Berechnung")
                        : QStringLiteral("Pump-down curve after the calculation");
    if (!e.volume || !e.start || !e.capacity || !e.time || !e.end) return plot;
    const double V = *e.volume / 1000;   // m3
    const double S = *e.capacity / 3600; // m3/s
    const double t = *e.time;
    if (!(V > 0) || !(*e.start > 0) || !(S > 0) || !(t > 0) || !(*e.end > 0)) return plot;
    constexpr int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const double tau = t * i / steps;
        const double p = *e.start * std::exp(-S * tau / V);
        if (!std::isfinite(p)) {
            plot.curve.clear();
            return plot;
        }
        plot.curve.emplace_back(tau, p);
    }
    plot.mark = QPointF(t, *e.end);
    // Decades where the pressure falls by more than two of them.
    const double lowest = std::min(*e.start, plot.curve.back().y());
    const double highest = std::max(*e.start, plot.curve.back().y());
    plot.logY = highest > 100 * lowest;
    return plot;
}

PlotData pumpDownPlot(const Form& f) {
    const auto shown = [&f](const char* name) { return num::read(f.text(name), f.locale()); };
    return pumpDownCurve({shown("v"), shown("p1"), shown("s"), shown("t"), shown("p2")}, f.language());
}

} // namespace calc
