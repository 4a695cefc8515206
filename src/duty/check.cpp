#include "catalogue/catalogue.h"
#include "core/handover.h"
#include "duty/duty.h"
#include "duty/texts.h"

#include <cmath>
#include <limits>

namespace duty {

namespace {

// The largest inputs the search takes: beyond them no vessel or pipe is built, and the times would
// run out of the range of numbers.
constexpr double kLargestVolume = 1e9;                        // l
constexpr double kLongestPipe = 10000;                        // m
constexpr std::pair<double, double> kPipeDiameters{1, 10000}; // mm

std::optional<Problem> problem(Field field, QString en, QString de) {
    return Problem{field, std::move(en), std::move(de)};
}

bool finite(double x) {
    return std::isfinite(x);
}

} // namespace

std::optional<Problem> check(const Query& q, const QLocale& locale) {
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
    const QString limit = singleText(first, locale);

    const double volume = q.evacuates() ? q.evacuation.volume : q.loading.volume;
    // Up to a million cubic metres: every time stays a finite number.
    if (!(volume > 0) || !(volume <= kLargestVolume))
        return problem(Field::Volume,
                       QStringLiteral("The vessel volume must be a number above 0 and at most %1 l.")
                           .arg(singleText(kLargestVolume, locale)),
                       QStringLiteral("Das Behältervolumen muss eine Zahl über 0 und höchstens %1 l sein.")
                           .arg(singleText(kLargestVolume, locale)));
    if (q.evacuates()) {
        const Evacuation& e = q.evacuation;
        if (!(e.start > 0) || !(e.start <= first))
            return problem(
                Field::Start,
                QStringLiteral("The start pressure must lie above 0 and not above %1 mbar (abs.), the first "
                               "point of the machines' curves.")
                    .arg(limit),
                QStringLiteral("Der Anfangsdruck muss über 0 und darf nicht über %1 mbar (abs.) liegen, dem "
                               "ersten Punkt der Kennlinien.")
                    .arg(limit));
        if (!(e.end > 0) || !(e.end <= e.start))
            return problem(
                Field::End,
                QStringLiteral("The end pressure must lie above 0 mbar (abs.) and not above the start "
                               "pressure."),
                QStringLiteral("Der Enddruck muss über 0 mbar (abs.) und darf nicht über dem "
                               "Anfangsdruck liegen."));
    } else {
        const Loading& l = q.loading;
        if (!(l.start >= first) || !finite(l.start))
            return problem(
                Field::Start,
                QStringLiteral("The start overpressure must be a number not below %1 mbar (g), the "
                               "first point of the machines' curves.")
                    .arg(limit),
                QStringLiteral("Der Anfangsüberdruck muss eine Zahl sein, die nicht unter %1 mbar "
                               "liegt, dem ersten Punkt der Kennlinien.")
                    .arg(limit));
        if (!(l.end >= l.start) || !finite(l.end))
            return problem(Field::End,
                           QStringLiteral("The end overpressure must be a number not below the start "
                                          "overpressure."),
                           QStringLiteral("Der Enddruck muss eine Zahl sein, die nicht unter dem "
                                          "Anfangsüberdruck liegt."));
    }
    if (q.requiredTime && (!(*q.requiredTime > 0) || !finite(*q.requiredTime)))
        return problem(Field::Time, QStringLiteral("The required time must be a number above 0 s."),
                       QStringLiteral("Die geforderte Zeit muss eine Zahl über 0 s sein."));
    if (!(q.reserve >= 0) || !finite(q.reserve))
        return problem(Field::Reserve, QStringLiteral("The maximum reserve must be a number not below 0 %."),
                       QStringLiteral("Die maximale Reserve muss eine Zahl nicht unter 0 % sein."));
    if (!(q.undersize >= 0) || !finite(q.undersize))
        return problem(Field::Undersize,
                       QStringLiteral("The maximum undersize must be a number not below 0 %."),
                       QStringLiteral("Die maximale Unterschreitung muss eine Zahl nicht unter 0 % sein."));
    if (q.evacuates() && q.evacuation.pipe) {
        const PipeSize& pipe = *q.evacuation.pipe;
        if (!(pipe.length > 0) || !(pipe.length <= kLongestPipe))
            return problem(Field::PipeLength,
                           QStringLiteral("The pipe length must be a number above 0 and at most %1 m.")
                               .arg(singleText(kLongestPipe, locale)),
                           QStringLiteral("Die Rohrlänge muss eine Zahl über 0 und höchstens %1 m sein.")
                               .arg(singleText(kLongestPipe, locale)));
        if (!(pipe.diameter >= kPipeDiameters.first) || !(pipe.diameter <= kPipeDiameters.second))
            return problem(
                Field::PipeDiameter,
                QStringLiteral("The pipe diameter must be a number from %1 to %2 mm.")
                    .arg(singleText(kPipeDiameters.first, locale), singleText(kPipeDiameters.second, locale)),
                QStringLiteral("Der Rohrdurchmesser muss eine Zahl von %1 bis %2 mm sein.")
                    .arg(singleText(kPipeDiameters.first, locale),
                         singleText(kPipeDiameters.second, locale)));
    }
    if (q.evacuates() && (!(q.evacuation.leak >= 0) || !finite(q.evacuation.leak)))
        return problem(Field::Leak, QStringLiteral("The leak rate must be a number not below 0 mbar·l/s."),
                       QStringLiteral("Die Leckrate muss eine Zahl nicht unter 0 mbar·l/s sein."));
    return std::nullopt;
}

} // namespace duty
