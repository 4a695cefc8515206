#include "duty/texts.h"

#include "catalogue/catalogue.h"
#include "core/handover.h"
#include "core/numbers.h"

#include <cmath>
#include <limits>

namespace duty {

Bilingual columnHead(Column column, bool vacuum) {
    switch (column) {
    case Column::Name:
        return {QStringLiteral("Bezeichnung"), QStringLiteral("Name")};
    case Column::Principle:
        return {QStringLiteral("Funktionsprinzip"), QStringLiteral("Working Principle")};
    case Column::Time:
        return {QStringLiteral("Zeit s"), QStringLiteral("Time s")};
    case Column::Limit:
        return vacuum ? Bilingual{QStringLiteral("Endvakuum mbar (abs.)"),
                                  QStringLiteral("Ultimate Vacuum mbar (abs.)")}
                      : Bilingual{QStringLiteral("Max. Überdruck mbar (ü)"),
                                  QStringLiteral("Max. Overpressure mbar (g)")};
    case Column::EndFlow:
        return vacuum ? Bilingual{QStringLiteral("Saugvermögen am Ende m³/h"),
                                  QStringLiteral("Suction Capacity at End m³/h")}
                      : Bilingual{QStringLiteral("Volumenstrom am Ende m³/h"),
                                  QStringLiteral("Volume Flow at End m³/h")};
    case Column::Equilibrium:
        return {QStringLiteral("Gleichgewichtsdruck mbar (abs.)"), QStringLiteral("Equilibrium mbar (abs.)")};
    case Column::Reason:
        return {QStringLiteral("Grund"), QStringLiteral("Reason")};
    }
    return {};
}

QString singleText(double x, const QLocale& locale) {
    return num::text(QString::number(x, 'g', 7).toDouble(), locale);
}

QString timeText(double t, const QLocale& locale) {
    if (!(t <= std::numeric_limits<float>::max())) return num::text(t, locale);
    float shown = static_cast<float>(t);
    if (shown >= 1) shown = num::roundHalfUp(shown, 3);
    return num::text(shown, locale);
}

QString equilibriumText(double pressure, const QLocale& locale) {
    return num::text(static_cast<float>(pressure), locale);
}

QString noneFoundText(const Query& q, Language language, const QLocale& locale) {
    const bool de = language == Language::German;
    const std::optional<double> required = q.requiredTime;
    const double fastest = required ? *required / (1 + q.reserve / 100) : 0;
    const double slowest = required ? *required * (1 + q.undersize / 100) : 0;
    // What the machines that do the duty take, and what keeps the others from it.
    std::optional<double> quickest, slowestTaken; // s, among those that do the duty
    bool tooFast = false, tooSlow = false;
    int refusedAll = 0, leakTooLarge = 0;
    double reached = std::numeric_limits<double>::infinity();      // mbar (vacuum): lowest approached
    double reachedLoad = -std::numeric_limits<double>::infinity(); // mbar (g): highest maximum
    double largestThroughput = 0;                                  // mbar l/s at the first point
    double at = 0;
    int machines = 0;
    const QStringList& names = catalogue::designations(q.type);
    for (const QString& name : q.machine ? QStringList{*q.machine} : names) {
        const std::optional<Curve> curve = Curve::load(q.type, q.frequency, name);
        if (!curve) continue;
        ++machines;
        const Outcome o = q.evacuates() ? evacuate(*curve, q.evacuation) : load(*curve, q.loading);
        if (o.time) {
            quickest = std::min(quickest.value_or(*o.time), *o.time);
            slowestTaken = std::max(slowestTaken.value_or(*o.time), *o.time);
            tooFast = tooFast || *o.time < fastest;
            tooSlow = tooSlow || *o.time > slowest;
            continue;
        }
        ++refusedAll;
        if (o.reason == Reason::LeakExceedsThroughput) {
            ++leakTooLarge;
            if (o.reasonPumpThroughput > largestThroughput) {
                largestThroughput = o.reasonPumpThroughput;
                at = o.reasonPressure;
            }
        } else if (o.reason == Reason::AtOrBelowEquilibrium) {
            reached = std::min(reached, o.reasonPressure);
        } else if (o.reason == Reason::BelowUltimatePressure || o.reason == Reason::AtUltimatePressure) {
            reached = std::min(reached, o.limit);
        } else if (o.reason == Reason::AboveMaximumOverpressure ||
                   o.reason == Reason::AtMaximumOverpressure) {
            reachedLoad = std::max(reachedLoad, o.limit);
        }
    }
    const QString none = de ? QStringLiteral("Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.")
                            : QStringLiteral("No machine does the duty within the required time.");
    if (machines == 0) return none;
    if (!quickest) {
        const QString end = singleText(q.evacuates() ? q.evacuation.end : q.loading.end, locale);
        if (leakTooLarge == refusedAll && leakTooLarge > 0)
            return de ? QStringLiteral("Keine Maschine erreicht den Enddruck.\nDie Leckrate von %1 mbar·l/s "
                                       "erreicht den Saugstrom "
                                       "jeder Vakuumpumpe;\nder größte ist %2 mbar·l/s bei %3 mbar.")
                            .arg(singleText(q.evacuation.leak, locale), singleText(largestThroughput, locale),
                                 singleText(at, locale))
                      : QStringLiteral("No machine reaches the end pressure.\nThe leak of %1 mbar·l/s "
                                       "reaches the throughput of "
                                       "every vacuum pump;\nthe largest is %2 mbar·l/s at %3 mbar.")
                            .arg(singleText(q.evacuation.leak, locale), singleText(largestThroughput, locale),
                                 singleText(at, locale));
        if (q.evacuates() && std::isfinite(reached)) {
            if (q.evacuation.leak > 0)
                return de ? QStringLiteral(
                                "Keine Vakuumpumpe erreicht gegen die Leckrate von %1 mbar·l/s\nden "
                                "Enddruck von %2 mbar;\nder niedrigste Druck, den eine hält, ist %3 "
                                "mbar.")
                                .arg(singleText(q.evacuation.leak, locale), end, singleText(reached, locale))
                          : QStringLiteral(
                                "No vacuum pump reaches the end pressure of %2 mbar\nagainst the leak of "
                                "%1 mbar·l/s;\nthe lowest pressure one holds is %3 mbar.")
                                .arg(singleText(q.evacuation.leak, locale), end, singleText(reached, locale));
            return de ? QStringLiteral("Der Enddruck von %1 mbar liegt am oder unter dem Endvakuum\njeder "
                                       "Vakuumpumpe; das niedrigste ist %2 mbar.")
                            .arg(end, singleText(reached, locale))
                      : QStringLiteral(
                            "The end pressure of %1 mbar lies at or below the ultimate pressure\nof "
                            "every vacuum pump; the lowest is %2 mbar.")
                            .arg(end, singleText(reached, locale));
        }
        if (!q.evacuates() && std::isfinite(reachedLoad))
            return de ? QStringLiteral("Der Endüberdruck von %1 mbar (ü) liegt am oder über dem maximalen\n"
                                       "Überdruck jedes Verdichters; der höchste ist %2 mbar (ü).")
                            .arg(end, singleText(reachedLoad, locale))
                      : QStringLiteral("The end overpressure of %1 mbar (g) lies at or above the maximum\n"
                                       "overpressure of every compressor; the highest is %2 mbar (g).")
                            .arg(end, singleText(reachedLoad, locale));
        return none;
    }
    const QString band = timeText(fastest, locale);
    const QString upTo = timeText(slowest, locale);
    if (!tooSlow)
        return de ? QStringLiteral(
                        "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nJede ist schneller "
                        "als die %1 s, die die maximale Reserve zulässt;\ndie langsamste braucht %2 s.")
                        .arg(band, timeText(*slowestTaken, locale))
                  : QStringLiteral(
                        "No machine does the duty within the required time.\nEach is faster than the "
                        "%1 s the maximum reserve allows;\nthe slowest takes %2 s.")
                        .arg(band, timeText(*slowestTaken, locale));
    if (!tooFast)
        return de ? QStringLiteral(
                        "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nJede braucht länger "
                        "als die %1 s, die die maximale Unterschreitung zulässt;\ndie schnellste braucht "
                        "%2 s.")
                        .arg(upTo, timeText(*quickest, locale))
                  : QStringLiteral(
                        "No machine does the duty within the required time.\nEach takes longer than the "
                        "%1 s the maximum undersize allows;\nthe fastest takes %2 s.")
                        .arg(upTo, timeText(*quickest, locale));
    return de ? QStringLiteral(
                    "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nKeine braucht zwischen "
                    "%1 und %2 s.")
                    .arg(band, upTo)
              : QStringLiteral(
                    "No machine does the duty within the required time.\nNone takes between %1 and %2 s.")
                    .arg(band, upTo);
}

QString reasonText(const Outcome& o, Language language, const QLocale& locale) {
    const bool de = language == Language::German;
    const QString p = singleText(o.reasonPressure, locale);
    switch (o.reason) {
    case Reason::None:
        return {};
    case Reason::StartAboveCurve:
        return de ? QStringLiteral("der Anfangsdruck liegt über dem ersten Kennlinienpunkt von %1 mbar")
                        .arg(p)
                  : QStringLiteral("the start pressure lies above the curve's first point of %1 mbar").arg(p);
    case Reason::StartBelowCurve:
        return de ? QStringLiteral("der Anfangsüberdruck liegt unter dem ersten Kennlinienpunkt von %1 mbar")
                        .arg(p)
                  : QStringLiteral("the start overpressure lies below the curve's first point of %1 mbar")
                        .arg(p);
    case Reason::BelowUltimatePressure:
        return de ? QStringLiteral("unter dem Endvakuum von %1 mbar").arg(p)
                  : QStringLiteral("below the ultimate pressure of %1 mbar").arg(p);
    case Reason::AtUltimatePressure:
        return de ? QStringLiteral(
                        "beim Endvakuum von %1 mbar, das die Pumpe erst nach unbegrenzter Zeit erreicht")
                        .arg(p)
                  : QStringLiteral("at the ultimate pressure of %1 mbar, which the pump reaches only after "
                                   "unlimited time")
                        .arg(p);
    case Reason::AtOrBelowEquilibrium:
        return de ? QStringLiteral("am oder unter dem Gleichgewichtsdruck von %1 mbar, den die Leckage hält")
                        .arg(p)
                  : QStringLiteral("at or below the equilibrium pressure of %1 mbar that the leak holds")
                        .arg(p);
    case Reason::LeakExceedsThroughput: {
        const QString leak = singleText(o.reasonThroughput, locale);
        const QString pump = singleText(o.reasonPumpThroughput, locale);
        return de ? QStringLiteral(
                        "die Leckrate von %1 mbar·l/s erreicht den Saugstrom von %2 mbar·l/s bei %3 mbar")
                        .arg(leak, pump, p)
                  : QStringLiteral("the leak of %1 mbar·l/s reaches the throughput of %2 mbar·l/s at %3 mbar")
                        .arg(leak, pump, p);
    }
    case Reason::AboveMaximumOverpressure:
        return de ? QStringLiteral("über dem maximalen Überdruck von %1 mbar").arg(p)
                  : QStringLiteral("above the maximum overpressure of %1 mbar").arg(p);
    case Reason::AtMaximumOverpressure:
        return de ? QStringLiteral(
                        "beim maximalen Überdruck von %1 mbar, den der Verdichter erst nach unbegrenzter "
                        "Zeit erreicht")
                        .arg(p)
                  : QStringLiteral(
                        "at the maximum overpressure of %1 mbar, which the compressor reaches only "
                        "after unlimited time")
                        .arg(p);
    case Reason::NoSolution:
        return de ? QStringLiteral("die Berechnung fand für diese Maschine keine Lösung")
                  : QStringLiteral("the computation found no solution for this machine");
    }
    return {};
}

} // namespace duty
