#include "catalogue/catalogue.h"
#include "core/handover.h"
#include "core/numbers.h"
#include "duty/duty.h"
#include "duty/texts.h"

#include <algorithm>

#include <cmath>
#include <limits>

namespace duty {

namespace {

// The largest inputs the search takes: beyond them no vessel or pipe is built, and the times would
// run out of the range of numbers.
constexpr double kLargestVolume = 1e9;                         // l
constexpr double kLongestPipe = 10000;                         // m
constexpr std::pair<double, double> kPipeDiameters{1, 10000};  // mm
constexpr int kMostElbows = 1000;                              // of one element
constexpr double kLargestArea = 1e6;                           // m2
constexpr double kLargestExponent = 10;                        // of outgassing
constexpr std::pair<double, double> kTemperatures{-200, 1000}; // degrees C
constexpr double kLongestAfter = 1e12;                         // s

std::optional<Problem> problem(Field field, QString en, QString de) {
    return Problem{field, std::move(en), std::move(de)};
}

bool finite(double x) {
    return std::isfinite(x);
}

// A limit of an input's range in the unit chosen for the input: in the default unit as a
// single-precision result is shown; in another to seven significant digits, rounded into the
// range (an upper limit down, a lower one up), so that the value named is one the check takes.
QString limitText(double limit, units::Unit unit, bool upper, const QLocale& locale) {
    if (unit == units::defaultUnit(units::info(unit).kind)) return singleText(limit, locale);
    const double x = units::fromDefault(limit, unit);
    if (x == 0 || !finite(x)) return singleText(x, locale);
    // x = m * 10^-shift with seven digits before the point of m; the powers of ten are exact.
    const int shift = 6 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const double power = std::pow(10.0, std::abs(shift));
    const double m = shift >= 0 ? x * power : x / power;
    const double rounded = upper ? std::floor(m) : std::ceil(m);
    return num::text(shift >= 0 ? rounded / power : rounded * power, locale);
}

std::optional<Problem> atElement(std::optional<Problem> p, int index) {
    if (p) p->index = index;
    return p;
}

// The first problem of a line's elements: lengths, diameters, elbows, the outlet's place.
std::optional<Problem> lineProblem(const Line& line, const units::Choice& units, const QLocale& locale) {
    using units::Quantity;
    const bool onePipe = line.size() == 1 && line.front().kind == LineElement::Kind::Pipe;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const LineElement& e = line[i];
        const int index = static_cast<int>(i);
        // The element named: "the pipe" where the line is one pipe, as the window's pipe is.
        const QString n = QString::number(i + 1);
        if (e.kind == LineElement::Kind::Pipe && (!(e.length > 0) || !(e.length <= kLongestPipe))) {
            const units::Unit unit = units[Quantity::Length];
            const QString longest = limitText(kLongestPipe, unit, true, locale);
            const QString en = units::symbol(unit, Language::English);
            const QString de = units::symbol(unit, Language::German);
            return atElement(
                onePipe
                    ? problem(Field::PipeLength,
                              QStringLiteral("The pipe length must be a number above 0 and at most %1 %2.")
                                  .arg(longest, en),
                              QStringLiteral("Die Rohrlänge muss eine Zahl über 0 und höchstens %1 %2 sein.")
                                  .arg(longest, de))
                    : problem(Field::PipeLength,
                              QStringLiteral("The length of line element %1 must be a number above 0 and at "
                                             "most %2 %3.")
                                  .arg(n, longest, en),
                              QStringLiteral("Die Länge von Leitungselement %1 muss eine Zahl über 0 und "
                                             "höchstens %2 %3 sein.")
                                  .arg(n, longest, de)),
                index);
        }
        if (!(e.diameter >= kPipeDiameters.first) || !(e.diameter <= kPipeDiameters.second)) {
            const units::Unit unit = units[Quantity::Diameter];
            const QString from = limitText(kPipeDiameters.first, unit, false, locale);
            const QString to = limitText(kPipeDiameters.second, unit, true, locale);
            const QString en = units::symbol(unit, Language::English);
            const QString de = units::symbol(unit, Language::German);
            return atElement(
                onePipe
                    ? problem(Field::PipeDiameter,
                              QStringLiteral("The pipe diameter must be a number from %1 to %2 %3.")
                                  .arg(from, to, en),
                              QStringLiteral("Der Rohrdurchmesser muss eine Zahl von %1 bis %2 %3 sein.")
                                  .arg(from, to, de))
                    : problem(Field::PipeDiameter,
                              QStringLiteral("The diameter of line element %1 must be a number from %2 to "
                                             "%3 %4.")
                                  .arg(n, from, to, en),
                              QStringLiteral("Der Durchmesser von Leitungselement %1 muss eine Zahl von %2 "
                                             "bis %3 %4 sein.")
                                  .arg(n, from, to, de)),
                index);
        }
        if (e.kind == LineElement::Kind::Elbow && (!(e.angle > 0) || !(e.angle <= 180)))
            return atElement(
                problem(Field::ElbowAngle,
                        QStringLiteral("The angle of elbow %1 must be a number above 0 and at "
                                       "most 180°.")
                            .arg(n),
                        QStringLiteral("Der Winkel von Bogen %1 muss eine Zahl über 0 und höchstens "
                                       "180° sein.")
                            .arg(n)),
                index);
        if (e.kind == LineElement::Kind::Elbow && !(e.count >= 1 && e.count <= kMostElbows))
            return atElement(
                problem(Field::ElbowCount,
                        QStringLiteral("The number of elbows of element %1 must be a whole number "
                                       "from 1 to %2.")
                            .arg(n)
                            .arg(kMostElbows),
                        QStringLiteral("Die Anzahl der Bögen von Element %1 muss eine ganze Zahl "
                                       "von 1 bis %2 sein.")
                            .arg(n)
                            .arg(kMostElbows)),
                index);
        if (e.kind == LineElement::Kind::Outlet && i > 0)
            return atElement(
                problem(Field::OutletPlace,
                        QStringLiteral("The vessel outlet must be the first element of the line."),
                        QStringLiteral("Der Behälterausgang muss das erste Element der Leitung "
                                       "sein.")),
                index);
    }
    return std::nullopt;
}

// The first problem of the process gas, the surfaces, the gas's temperature and the time of the
// base pressure.
std::optional<Problem> loadsProblem(const Evacuation& e, const units::Choice& units, const QLocale& locale) {
    const units::Unit leakUnit = units[units::Quantity::Leak];
    const QString leakEn = units::symbol(leakUnit, Language::English);
    const QString leakDe = units::symbol(leakUnit, Language::German);
    if (!(e.loads.process >= 0) || !finite(e.loads.process))
        return problem(
            Field::Process,
            QStringLiteral("The process gas load must be a number not below 0 %1.").arg(leakEn),
            QStringLiteral("Die Prozessgaslast muss eine Zahl nicht unter 0 %1 sein.").arg(leakDe));
    for (std::size_t i = 0; i < e.loads.surfaces.size(); ++i) {
        const Surface& s = e.loads.surfaces[i];
        const int index = static_cast<int>(i);
        const QString n = QString::number(i + 1);
        if (!(s.area >= 0) || !(s.area <= kLargestArea))
            return atElement(
                problem(Field::SurfaceArea,
                        QStringLiteral("The area of surface %1 must be a number from 0 to %2 m².")
                            .arg(n, singleText(kLargestArea, locale)),
                        QStringLiteral("Die Fläche von Oberfläche %1 muss eine Zahl von 0 bis %2 m² "
                                       "sein.")
                            .arg(n, singleText(kLargestArea, locale))),
                index);
        if (!(s.q1h >= 0) || !finite(s.q1h))
            return atElement(
                problem(Field::OutgassingRate,
                        QStringLiteral("The outgassing rate of surface %1 must be a number not "
                                       "below 0 mbar·l/(s·cm²).")
                            .arg(n),
                        QStringLiteral("Die Gasabgaberate von Oberfläche %1 muss eine Zahl nicht "
                                       "unter 0 mbar·l/(s·cm²) sein.")
                            .arg(n)),
                index);
        if (!(s.alpha >= 0) || !(s.alpha <= kLargestExponent))
            return atElement(
                problem(Field::OutgassingExponent,
                        QStringLiteral("The decay exponent of surface %1 must be a number from 0 "
                                       "to %2.")
                            .arg(n, singleText(kLargestExponent, locale)),
                        QStringLiteral("Der Abklingexponent von Oberfläche %1 muss eine Zahl von 0 "
                                       "bis %2 sein.")
                            .arg(n, singleText(kLargestExponent, locale))),
                index);
    }
    if (!(e.temperature >= kTemperatures.first) || !(e.temperature <= kTemperatures.second))
        return problem(
            Field::Temperature,
            QStringLiteral("The gas temperature must be a number from %1 to %2 °C.")
                .arg(singleText(kTemperatures.first, locale), singleText(kTemperatures.second, locale)),
            QStringLiteral("Die Gastemperatur muss eine Zahl von %1 bis %2 °C sein.")
                .arg(singleText(kTemperatures.first, locale), singleText(kTemperatures.second, locale)));
    if (e.after && (!(*e.after > 0) || !(*e.after <= kLongestAfter))) {
        const units::Unit unit = units[units::Quantity::Time];
        const QString longest = limitText(kLongestAfter, unit, true, locale);
        return problem(
            Field::After,
            QStringLiteral("The time of the base pressure must be a number above 0 and at most %1 %2.")
                .arg(longest, units::symbol(unit, Language::English)),
            QStringLiteral("Die Zeit des erreichten Drucks muss eine Zahl über 0 und höchstens %1 %2 "
                           "sein.")
                .arg(longest, units::symbol(unit, Language::German)));
    }
    return std::nullopt;
}

} // namespace

std::optional<Problem> check(const Query& q, const QLocale& locale, const units::Choice& units) {
    using units::Quantity;
    const units::Unit pressure = units[q.evacuates() ? Quantity::Vacuum : Quantity::Overpressure];
    // The units named, in English and German.
    const auto unitIn = [&](Quantity quantity) {
        return std::pair{units::symbol(units[quantity], Language::English),
                         units::symbol(units[quantity], Language::German)};
    };
    const auto [volumeEn, volumeDe] = unitIn(Quantity::Volume);
    const auto [timeEn, timeDe] = unitIn(Quantity::Time);
    const auto [leakEn, leakDe] = unitIn(Quantity::Leak);
    const QStringList& names = catalogue::designations(q.type);
    if (q.frequency != 50 && q.frequency != 60)
        return problem(Field::Frequency, QStringLiteral("The mains frequency must be 50 or 60 Hz."),
                       QStringLiteral("Die Netzfrequenz muss 50 oder 60 Hz sein."));
    if (q.machine && !names.contains(*q.machine))
        return problem(Field::Machine,
                       QStringLiteral("There is no %1 \"%2\" in the catalogue.")
                           .arg(q.evacuates() ? QStringLiteral("vacuum pump") : QStringLiteral("compressor"),
                                *q.machine),
                       (q.evacuates() ? QStringLiteral("Im Katalog gibt es keine Vakuumpumpe \"%1\".")
                                      : QStringLiteral("Im Katalog gibt es keinen Verdichter \"%1\"."))
                           .arg(*q.machine));
    // The curves' first point: the highest start pressure (vacuum) or lowest start overpressure.
    double first =
        q.evacuates() ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    for (const QString& name : q.machine ? QStringList{*q.machine} : names)
        if (const std::optional<Curve> c = Curve::load(q.type, q.frequency, name))
            first = q.evacuates() ? std::min(first, c->first()) : std::max(first, c->first());
    // A vacuum pump's start may lie up to the standard atmosphere, a compressor's not below the
    // first point.
    if (q.evacuates()) first = std::max(first, kStandardAtmosphere);
    const QString limit = limitText(first, pressure, q.evacuates(), locale);

    const double volume = q.evacuates() ? q.evacuation.volume : q.loading.volume;
    // Up to a million cubic metres: every time stays a finite number.
    if (!(volume > 0) || !(volume <= kLargestVolume)) {
        const QString largest = limitText(kLargestVolume, units[Quantity::Volume], true, locale);
        return problem(Field::Volume,
                       QStringLiteral("The vessel volume must be a number above 0 and at most %1 %2.")
                           .arg(largest, volumeEn),
                       QStringLiteral("Das Behältervolumen muss eine Zahl über 0 und höchstens %1 %2 sein.")
                           .arg(largest, volumeDe));
    }
    if (q.evacuates()) {
        const Evacuation& e = q.evacuation;
        if (!(e.start > 0) || !(e.start <= first))
            return problem(
                Field::Start,
                QStringLiteral("The start pressure must lie above 0 and not above %1 %2, the standard "
                               "atmosphere.")
                    .arg(limit, units::absolute(pressure, Language::English)),
                QStringLiteral("Der Anfangsdruck muss über 0 und darf nicht über %1 %2 liegen, der "
                               "Normatmosphäre.")
                    .arg(limit, units::absolute(pressure, Language::German)));
        if (!(e.end > 0) || !(e.end <= e.start))
            return problem(Field::End,
                           QStringLiteral("The end pressure must lie above 0 %1 and not above the start "
                                          "pressure.")
                               .arg(units::absolute(pressure, Language::English)),
                           QStringLiteral("Der Enddruck muss über 0 %1 und darf nicht über dem "
                                          "Anfangsdruck liegen.")
                               .arg(units::absolute(pressure, Language::German)));
    } else {
        const Loading& l = q.loading;
        if (!(l.start >= first) || !finite(l.start))
            return problem(Field::Start,
                           QStringLiteral("The start overpressure must be a number not below %1 %2, the "
                                          "first point of the machines' curves.")
                               .arg(limit, units::gauge(pressure, Language::English)),
                           QStringLiteral("Der Anfangsüberdruck muss eine Zahl sein, die nicht unter %1 %2 "
                                          "liegt, dem ersten Punkt der Kennlinien.")
                               .arg(limit, units::symbol(pressure, Language::German)));
        if (!(l.end >= l.start) || !finite(l.end))
            return problem(Field::End,
                           QStringLiteral("The end overpressure must be a number not below the start "
                                          "overpressure."),
                           QStringLiteral("Der Enddruck muss eine Zahl sein, die nicht unter dem "
                                          "Anfangsüberdruck liegt."));
    }
    if (q.requiredTime && (!(*q.requiredTime > 0) || !finite(*q.requiredTime)))
        return problem(Field::Time,
                       QStringLiteral("The required time must be a number above 0 %1.").arg(timeEn),
                       QStringLiteral("Die geforderte Zeit muss eine Zahl über 0 %1 sein.").arg(timeDe));
    if (!(q.reserve >= 0) || !finite(q.reserve))
        return problem(Field::Reserve, QStringLiteral("The maximum reserve must be a number not below 0 %."),
                       QStringLiteral("Die maximale Reserve muss eine Zahl nicht unter 0 % sein."));
    if (!(q.undersize >= 0) || !finite(q.undersize))
        return problem(Field::Undersize,
                       QStringLiteral("The maximum undersize must be a number not below 0 %."),
                       QStringLiteral("Die maximale Unterschreitung muss eine Zahl nicht unter 0 % sein."));
    if (q.evacuates())
        if (std::optional<Problem> p = lineProblem(q.evacuation.line, units, locale)) return p;
    if (q.evacuates() && (!(q.evacuation.loads.leak >= 0) || !finite(q.evacuation.loads.leak)))
        return problem(Field::Leak,
                       QStringLiteral("The leak rate must be a number not below 0 %1.").arg(leakEn),
                       QStringLiteral("Die Leckrate muss eine Zahl nicht unter 0 %1 sein.").arg(leakDe));
    if (q.evacuates())
        if (std::optional<Problem> p = loadsProblem(q.evacuation, units, locale)) return p;
    return std::nullopt;
}

} // namespace duty
