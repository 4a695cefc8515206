#include "duty/texts.h"

#include "catalogue/catalogue.h"
#include "core/handover.h"
#include "core/numbers.h"

#include <cmath>
#include <limits>

namespace duty {

namespace {

using units::Quantity;

// A value the engine computed (in the default unit of the unit's kind) as a single-precision
// result is shown: in the default unit as singleText, in another converted.
QString valueText(double x, units::Unit unit, const QLocale& locale) {
    if (unit == units::defaultUnit(units::info(unit).kind)) return singleText(x, locale);
    return units::convertValue(x, unit, locale, 7);
}

} // namespace

Bilingual columnCaption(Column column, bool vacuum) {
    switch (column) {
    case Column::Name:
        return {QStringLiteral("Bezeichnung"), QStringLiteral("Name")};
    case Column::Principle:
        return {QStringLiteral("Funktionsprinzip"), QStringLiteral("Working Principle")};
    case Column::Time:
        return {QStringLiteral("Zeit"), QStringLiteral("Time")};
    case Column::Limit:
        return vacuum ? Bilingual{QStringLiteral("Endvakuum"), QStringLiteral("Ultimate Vacuum")}
                      : Bilingual{QStringLiteral("Max. Überdruck"), QStringLiteral("Max. Overpressure")};
    case Column::EndFlow:
        return vacuum
                   ? Bilingual{QStringLiteral("Saugvermögen am Ende"),
                               QStringLiteral("Suction Capacity at End")}
                   : Bilingual{QStringLiteral("Volumenstrom am Ende"), QStringLiteral("Volume Flow at End")};
    case Column::Equilibrium:
        return {QStringLiteral("Gleichgewichtsdruck"), QStringLiteral("Equilibrium")};
    case Column::Reason:
        return {QStringLiteral("Grund"), QStringLiteral("Reason")};
    case Column::EffectiveSpeed:
        return {QStringLiteral("Eff. Saugvermögen am Behälter"), QStringLiteral("Effective Speed at Vessel")};
    case Column::LineLimited:
        return {QStringLiteral("Begrenzt durch"), QStringLiteral("Limited by")};
    case Column::SuggestedDiameter:
        return {QStringLiteral("Nötige Nennweite"), QStringLiteral("Bore Needed")};
    case Column::BasePressure:
        return {QStringLiteral("Erreichter Druck"), QStringLiteral("Base Pressure")};
    }
    return {};
}

std::optional<units::Quantity> columnQuantity(Column column, bool vacuum) {
    switch (column) {
    case Column::Time:
        return Quantity::Time;
    case Column::Limit:
        return vacuum ? Quantity::Vacuum : Quantity::Overpressure;
    case Column::EndFlow:
    case Column::EffectiveSpeed:
        return Quantity::Flow;
    case Column::Equilibrium:
    case Column::BasePressure:
        return Quantity::Vacuum;
    case Column::SuggestedDiameter:
        return Quantity::Diameter;
    case Column::Name:
    case Column::Principle:
    case Column::Reason:
    case Column::LineLimited:
        return std::nullopt;
    }
    return std::nullopt;
}

Bilingual columnHead(Column column, bool vacuum, const units::Choice& units) {
    Bilingual head = columnCaption(column, vacuum);
    if (const std::optional<Quantity> quantity = columnQuantity(column, vacuum)) {
        head.de += QLatin1Char(' ') + units::shown(units, *quantity, Language::German);
        head.en += QLatin1Char(' ') + units::shown(units, *quantity, Language::English);
    }
    return head;
}

Bilingual lineLimitedMark() {
    return {QStringLiteral("Leitung"), QStringLiteral("line")};
}

Bilingual lineLimitedExplanation() {
    return {
        QStringLiteral("Die Leitung nimmt mehr als die Hälfte des Saugvermögens der Maschine am Enddruck."),
        QStringLiteral("The line takes more than half the machine's speed at the end pressure.")};
}

Bilingual gasName(Gas gas) {
    switch (gas) {
    case Gas::Air:
        return {QStringLiteral("Luft"), QStringLiteral("air")};
    case Gas::Nitrogen:
        return {QStringLiteral("Stickstoff"), QStringLiteral("nitrogen")};
    case Gas::Argon:
        return {QStringLiteral("Argon"), QStringLiteral("argon")};
    case Gas::Helium:
        return {QStringLiteral("Helium"), QStringLiteral("helium")};
    case Gas::Hydrogen:
        return {QStringLiteral("Wasserstoff"), QStringLiteral("hydrogen")};
    case Gas::CarbonDioxide:
        return {QStringLiteral("Kohlendioxid"), QStringLiteral("carbon dioxide")};
    case Gas::WaterVapour:
        return {QStringLiteral("Wasserdampf"), QStringLiteral("water vapour")};
    }
    return {};
}

Bilingual materialName(Material material) {
    switch (material) {
    case Material::StainlessSteel:
        return {QStringLiteral("Edelstahl"), QStringLiteral("stainless steel")};
    case Material::Aluminium:
        return {QStringLiteral("Aluminium"), QStringLiteral("aluminium")};
    case Material::MildSteel:
        return {QStringLiteral("Baustahl"), QStringLiteral("mild steel")};
    case Material::Glass:
        return {QStringLiteral("Glas"), QStringLiteral("glass")};
    case Material::Elastomer:
        return {QStringLiteral("Elastomere"), QStringLiteral("elastomers")};
    case Material::Plastic:
        return {QStringLiteral("Kunststoffe"), QStringLiteral("plastics")};
    }
    return {};
}

Bilingual valveName(ValveKind kind) {
    switch (kind) {
    case ValveKind::Angle:
        return {QStringLiteral("Eckventil"), QStringLiteral("angle valve")};
    case ValveKind::Gate:
        return {QStringLiteral("Schieber"), QStringLiteral("gate valve")};
    case ValveKind::Ball:
        return {QStringLiteral("Kugelhahn"), QStringLiteral("ball valve")};
    case ValveKind::Butterfly:
        return {QStringLiteral("Klappe"), QStringLiteral("butterfly valve")};
    }
    return {};
}

Bilingual elementName(LineElement::Kind kind) {
    switch (kind) {
    case LineElement::Kind::Outlet:
        return {QStringLiteral("Behälterausgang"), QStringLiteral("vessel outlet")};
    case LineElement::Kind::Pipe:
        return {QStringLiteral("Rohr"), QStringLiteral("pipe")};
    case LineElement::Kind::Elbow:
        return {QStringLiteral("Bogen"), QStringLiteral("elbow")};
    case LineElement::Kind::Valve:
        return {QStringLiteral("Ventil"), QStringLiteral("valve")};
    }
    return {};
}

Bilingual typicalRatesNote() {
    return {QStringLiteral("Die Tabelle gibt typische Gasabgaberaten; veröffentlichte Werte eines Werkstoffs "
                           "streuen je nach Oberflächenbehandlung und Vorgeschichte um eine Größenordnung."),
            QStringLiteral("The table gives typical outgassing rates; published rates of one material differ "
                           "by an order of magnitude with its surface treatment and history.")};
}

Bilingual speedsOnAirNote() {
    return {
        QStringLiteral("Die Kennlinien sind mit Luft gemessen; das Saugvermögen der Pumpen gilt für jedes "
                       "Gas wie für Luft."),
        QStringLiteral("The curves are measured on air; the pumps' speeds are taken as for air whatever "
                       "the gas.")};
}

QString singleText(double x, const QLocale& locale) {
    return num::text(QString::number(x, 'g', 7).toDouble(), locale);
}

QString timeText(double t, const QLocale& locale, units::Unit unit) {
    if (unit != units::Unit::Second) return units::convertValue(t, unit, locale, 7);
    if (!(t <= std::numeric_limits<float>::max())) return num::text(t, locale);
    float shown = static_cast<float>(t);
    if (shown >= 1) shown = num::roundHalfUp(shown, 3);
    return num::text(shown, locale);
}

QString equilibriumText(double pressure, const QLocale& locale, units::Unit unit) {
    return units::convertValue(pressure, unit, locale, 7);
}

QString noneFoundText(const Query& q, Language language, const QLocale& locale, const units::Choice& units) {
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
        const Outcome o = q.evacuates() ? evacuationTime(*curve, q.evacuation) : load(*curve, q.loading);
        if (o.time) {
            quickest = std::min(quickest.value_or(*o.time), *o.time);
            slowestTaken = std::max(slowestTaken.value_or(*o.time), *o.time);
            tooFast = tooFast || *o.time < fastest;
            tooSlow = tooSlow || *o.time > slowest;
            continue;
        }
        ++refusedAll;
        if (o.reason == Reason::LeakExceedsThroughput || o.reason == Reason::LoadExceedsThroughput) {
            ++leakTooLarge;
            if (o.reasonPumpThroughput > largestThroughput) {
                largestThroughput = o.reasonPumpThroughput;
                at = o.reasonPressure;
            }
        } else if (o.reason == Reason::AtOrBelowEquilibrium || o.reason == Reason::AtOrBelowLoadEquilibrium) {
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
    // The numbers and their units in the units chosen.
    const units::Unit pressure = units[q.evacuates() ? Quantity::Vacuum : Quantity::Overpressure];
    const units::Unit leakUnit = units[Quantity::Leak];
    const units::Unit timeUnit = units[Quantity::Time];
    const QString p = units::symbol(pressure, language);
    const QString l = units::symbol(leakUnit, language);
    const QString s = units::symbol(timeUnit, language);
    const auto inPressure = [&](double x) { return valueText(x, pressure, locale); };
    const auto inTime = [&](double x) { return timeText(x, locale, timeUnit); };
    if (!quickest) {
        const QString end = inPressure(q.evacuates() ? q.evacuation.end : q.loading.end);
        const GasLoads& loads = q.evacuation.loads;
        // The leak, or where there are other gas loads, all of them at the start.
        const bool leakAlone = loads.process == 0 && loads.at(0) == loads.leak;
        const QString leak = valueText(leakAlone ? loads.leak : loads.at(0), leakUnit, locale);
        if (leakTooLarge == refusedAll && leakTooLarge > 0 && !leakAlone)
            return (de ? QStringLiteral("Keine Maschine erreicht den Enddruck.\nDie Gaslast von %1 %4 beim "
                                        "Start erreicht "
                                        "den Saugstrom jeder Vakuumpumpe;\nder größte ist %2 %4 bei %3 %5.")
                       : QStringLiteral(
                             "No machine reaches the end pressure.\nThe gas load of %1 %4 at the start "
                             "reaches the throughput of every vacuum pump;\nthe largest is %2 %4 at %3 "
                             "%5."))
                .arg(leak, valueText(largestThroughput, leakUnit, locale), inPressure(at), l, p);
        if (leakTooLarge == refusedAll && leakTooLarge > 0)
            return (de ? QStringLiteral(
                             "Keine Maschine erreicht den Enddruck.\nDie Leckrate von %1 %4 erreicht "
                             "den Saugstrom jeder Vakuumpumpe;\nder größte ist %2 %4 bei %3 %5.")
                       : QStringLiteral("No machine reaches the end pressure.\nThe leak of %1 %4 reaches the "
                                        "throughput of every vacuum pump;\nthe largest is %2 %4 at %3 %5."))
                .arg(leak, valueText(largestThroughput, leakUnit, locale), inPressure(at), l, p);
        if (q.evacuates() && std::isfinite(reached)) {
            if (loads.constant() > 0 && !leakAlone)
                return (de ? QStringLiteral("Keine Vakuumpumpe erreicht gegen die Gaslast den Enddruck von "
                                            "%1 %3;\nder niedrigste Druck, den eine hält, ist %2 %3.")
                           : QStringLiteral(
                                 "No vacuum pump reaches the end pressure of %1 %3\nagainst the gas "
                                 "load;\nthe lowest pressure one holds is %2 %3."))
                    .arg(end, inPressure(reached), p);
            if (loads.leak > 0)
                return (de ? QStringLiteral("Keine Vakuumpumpe erreicht gegen die Leckrate von %1 %4\nden "
                                            "Enddruck von %2 %5;\nder niedrigste Druck, den eine hält, ist "
                                            "%3 %5.")
                           : QStringLiteral("No vacuum pump reaches the end pressure of %2 %5\nagainst the "
                                            "leak of %1 %4;\nthe lowest pressure one holds is %3 %5."))
                    .arg(leak, end, inPressure(reached), l, p);
            return (de ? QStringLiteral("Der Enddruck von %1 %3 liegt am oder unter dem Endvakuum\njeder "
                                        "Vakuumpumpe; das niedrigste ist %2 %3.")
                       : QStringLiteral("The end pressure of %1 %3 lies at or below the ultimate "
                                        "pressure\nof every vacuum pump; the lowest is %2 %3."))
                .arg(end, inPressure(reached), p);
        }
        if (!q.evacuates() && std::isfinite(reachedLoad))
            return (de ? QStringLiteral("Der Endüberdruck von %1 %3 liegt am oder über dem maximalen\n"
                                        "Überdruck jedes Verdichters; der höchste ist %2 %3.")
                       : QStringLiteral("The end overpressure of %1 %3 lies at or above the maximum\n"
                                        "overpressure of every compressor; the highest is %2 %3."))
                .arg(end, inPressure(reachedLoad), units::gauge(pressure, language));
        return none;
    }
    const QString band = inTime(fastest);
    const QString upTo = inTime(slowest);
    if (!tooSlow)
        return (de ? QStringLiteral("Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nJede ist "
                                    "schneller als die %1 %3, die die maximale Reserve zulässt;\ndie "
                                    "langsamste braucht %2 %3.")
                   : QStringLiteral("No machine does the duty within the required time.\nEach is faster "
                                    "than the %1 %3 the maximum reserve allows;\nthe slowest takes %2 %3."))
            .arg(band, inTime(*slowestTaken), s);
    if (!tooFast)
        return (de ? QStringLiteral(
                         "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nJede braucht "
                         "länger als die %1 %3, die die maximale Unterschreitung zulässt;\ndie "
                         "schnellste braucht %2 %3.")
                   : QStringLiteral("No machine does the duty within the required time.\nEach takes longer "
                                    "than the %1 %3 the maximum undersize allows;\nthe fastest takes %2 %3."))
            .arg(upTo, inTime(*quickest), s);
    return (de ? QStringLiteral("Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nKeine braucht "
                                "zwischen %1 und %2 %3.")
               : QStringLiteral("No machine does the duty within the required time.\nNone takes between %1 "
                                "and %2 %3."))
        .arg(band, upTo, s);
}

QString reasonText(const Outcome& o, Language language, const QLocale& locale, const units::Choice& units) {
    const bool de = language == Language::German;
    // The pressure the reason names, with its unit: a vacuum pump's or a compressor's.
    const auto pressure = [&](Quantity quantity) {
        const units::Unit unit = units[quantity];
        return valueText(o.reasonPressure, unit, locale) + QLatin1Char(' ') + units::symbol(unit, language);
    };
    const QString p = pressure(Quantity::Vacuum);
    const QString g = pressure(Quantity::Overpressure);
    switch (o.reason) {
    case Reason::None:
        return {};
    case Reason::StartAboveCurve:
        return de ? QStringLiteral("der Anfangsdruck liegt über dem höchsten Anfangsdruck von %1").arg(p)
                  : QStringLiteral("the start pressure lies above the highest start pressure of %1").arg(p);
    case Reason::StartBelowCurve:
        return de ? QStringLiteral("der Anfangsüberdruck liegt unter dem ersten Kennlinienpunkt von %1")
                        .arg(g)
                  : QStringLiteral("the start overpressure lies below the curve's first point of %1").arg(g);
    case Reason::BelowUltimatePressure:
        return de ? QStringLiteral("unter dem Endvakuum von %1").arg(p)
                  : QStringLiteral("below the ultimate pressure of %1").arg(p);
    case Reason::AtUltimatePressure:
        return de ? QStringLiteral(
                        "beim Endvakuum von %1, das die Pumpe erst nach unbegrenzter Zeit erreicht")
                        .arg(p)
                  : QStringLiteral("at the ultimate pressure of %1, which the pump reaches only after "
                                   "unlimited time")
                        .arg(p);
    case Reason::AtOrBelowEquilibrium:
        return de ? QStringLiteral("am oder unter dem Gleichgewichtsdruck von %1, den die Leckage hält")
                        .arg(p)
                  : QStringLiteral("at or below the equilibrium pressure of %1 that the leak holds").arg(p);
    case Reason::AtOrBelowLoadEquilibrium:
        return de ? QStringLiteral("am oder unter dem Gleichgewichtsdruck von %1, den die Gaslast hält")
                        .arg(p)
                  : QStringLiteral("at or below the equilibrium pressure of %1 that the gas load holds")
                        .arg(p);
    case Reason::LeakExceedsThroughput:
    case Reason::LoadExceedsThroughput: {
        const units::Unit leakUnit = units[Quantity::Leak];
        const QString leak = valueText(o.reasonThroughput, leakUnit, locale);
        const QString pump = valueText(o.reasonPumpThroughput, leakUnit, locale);
        const QString l = units::symbol(leakUnit, language);
        if (o.reason == Reason::LoadExceedsThroughput)
            return (de ? QStringLiteral(
                             "die Gaslast von %1 %4 beim Start erreicht den Saugstrom von %2 %4 bei %3")
                       : QStringLiteral(
                             "the gas load of %1 %4 at the start reaches the throughput of %2 %4 at %3"))
                .arg(leak, pump, p, l);
        return (de ? QStringLiteral("die Leckrate von %1 %4 erreicht den Saugstrom von %2 %4 bei %3")
                   : QStringLiteral("the leak of %1 %4 reaches the throughput of %2 %4 at %3"))
            .arg(leak, pump, p, l);
    }
    case Reason::AboveMaximumOverpressure:
        return de ? QStringLiteral("über dem maximalen Überdruck von %1").arg(g)
                  : QStringLiteral("above the maximum overpressure of %1").arg(g);
    case Reason::AtMaximumOverpressure:
        return de ? QStringLiteral(
                        "beim maximalen Überdruck von %1, den der Verdichter erst nach unbegrenzter "
                        "Zeit erreicht")
                        .arg(g)
                  : QStringLiteral("at the maximum overpressure of %1, which the compressor reaches only "
                                   "after unlimited time")
                        .arg(g);
    case Reason::NoSolution:
        return de ? QStringLiteral("die Berechnung fand für diese Maschine keine Lösung")
                  : QStringLiteral("the computation found no solution for this machine");
    }
    return {};
}

} // namespace duty
