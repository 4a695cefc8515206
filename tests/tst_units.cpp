/*
 * Tests the units module. It covers the factors to each kind's default unit, round trips for every
 * table entry, conversion of typed figures and of computed values, parsing of a number with an
 * optional unit symbol, unit names, and unit-system choices. Numbers convert through
 * units::toDefault and fromDefault. convertFigure and convertTyped work on text and keep its count
 * of significant figures, while convertValue formats a computed number. units::table drives the
 * loops, so a unit added there is covered by the round-trip and naming checks without new rows.
 */
#include "core/units.h"

#include <QTest>

#include <cmath>

using units::Kind;
using units::Quantity;
using units::Unit;

class tst_Units : public QObject {
    Q_OBJECT
private slots:
    void factors_data();
    void factors();
    void everyUnitRoundTrips();
    void figures_data();
    void figures();
    void parsing_data();
    void parsing();
    void values();
    void names();
    void systems();
};

// Fixed locales, so the decimal separator is a point in English and a comma in German on any
// machine.
static const QLocale english(QLocale::English, QLocale::UnitedStates);
static const QLocale german(QLocale::German, QLocale::Germany);

// Lets the enum types serve as QTest data columns and QFETCH variables.
Q_DECLARE_METATYPE(Unit)
Q_DECLARE_METATYPE(Kind)

void tst_Units::factors_data() {
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("inDefault"); // the value in the kind's default unit, from the definitions
    // Expected values are written as their defining products rather than rounded figures, for
    // example 0.3048³·60 for a cubic foot per minute, so factors can compare them to 1e-14
    // relative.
    QTest::newRow("cfm") << Unit::CubicFootPerMinute << 1.0 << 0.3048 * 0.3048 * 0.3048 * 60;
    QTest::newRow("l/s") << Unit::LitrePerSecond << 1.0 << 3.6;
    QTest::newRow("l/min") << Unit::LitrePerMinute << 1000.0 << 60.0;
    QTest::newRow("m3/min") << Unit::CubicMetrePerMinute << 1.0 << 60.0;
    QTest::newRow("Torr: 760 of them are the standard atmosphere") << Unit::Torr << 760.0 << 1013.25;
    QTest::newRow("psi") << Unit::PoundPerSquareInch << 1.0 << 0.45359237 * 9.80665 / (0.0254 * 0.0254) / 100;
    QTest::newRow("inHg, conventional") << Unit::InchOfMercury << 1.0 << 13595.1 * 9.80665 * 0.0254 / 100;
    QTest::newRow("Pa") << Unit::Pascal << 100.0 << 1.0;
    QTest::newRow("kPa") << Unit::Kilopascal << 101.325 << 1013.25;
    QTest::newRow("bar") << Unit::Bar << 1.0 << 1000.0;
    QTest::newRow("ft3") << Unit::CubicFoot << 1.0 << 28.316846592;
    QTest::newRow("US gal: 231 cubic inches") << Unit::UsGallon << 1.0 << 231 * 2.54 * 2.54 * 2.54 / 1000;
    QTest::newRow("m3") << Unit::CubicMetre << 1.0 << 1000.0;
    QTest::newRow("h") << Unit::Hour << 1.0 << 3600.0;
    // Ten feet give 3.048 while one inch gives 25.4, so these two units belong to kinds with
    // different default units.
    QTest::newRow("ft") << Unit::Foot << 10.0 << 3.048;
    QTest::newRow("in") << Unit::Inch << 1.0 << 25.4;
    QTest::newRow("Pa m3/s") << Unit::PascalCubicMetrePerSecond << 1.0 << 10.0;
    QTest::newRow("Torr l/s") << Unit::TorrLitrePerSecond << 1.0 << 101325.0 / 76000;
}

void tst_Units::factors() {
    QFETCH(Unit, unit);
    QFETCH(double, value);
    QFETCH(double, inDefault);
    // The bound is relative to the expected value, and every row has a positive one. On failure
    // the message prints the actual result to 17 digits.
    QVERIFY2(std::fabs(units::toDefault(value, unit) - inDefault) <= 1e-14 * inDefault,
             qPrintable(QString::number(units::toDefault(value, unit), 'g', 17)));
}

void tst_Units::everyUnitRoundTrips() {
    // Into the default unit and back, and through the typed text of 15 digits, to the precision of
    // the factors; a default unit converts nothing at all.
    for (const units::UnitInfo& u : units::table()) {
        for (const double x : {1e-9, 0.37, 1.0, 123.456, 987654.321}) {
            const double back = units::fromDefault(units::toDefault(x, u.unit), u.unit);
            // Through the factor and back must land within 4e-16 relative, about two rounding
            // steps of x.
            QVERIFY2(std::fabs(back - x) <= 4e-16 * x, u.id);
            // x is written as 17-digit text in the default unit, converted as typed text into the
            // unit, then read back into the default unit; this text path is allowed 1e-14.
            const QString typed = units::convertTyped(QString::number(x, 'g', 17), units::defaultUnit(u.kind),
                                                      u.unit, QLocale::c());
            const double again = units::readAsDefault(typed, u.unit, QLocale::c()).value();
            QVERIFY2(std::fabs(again - x) <= 1e-14 * x, u.id);
        }
        // For the default unit no factor is applied: 0.1 stays exactly 0.1, and a typed figure
        // keeps even its trailing zero.
        if (u.unit == units::defaultUnit(u.kind)) {
            QCOMPARE(units::toDefault(0.1, u.unit), 0.1);
            QCOMPARE(units::convertFigure(QStringLiteral("0.10"), u.unit, english), QStringLiteral("0.10"));
        }
    }
}

void tst_Units::figures_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QString>("shown");
    QTest::newRow("four digits of m³/h in cfm") << english << "123.4" << Unit::CubicFootPerMinute << "72.63";
    QTest::newRow("German decimal comma") << german << "123,4" << Unit::CubicFootPerMinute << "72,63";
    // 1200 counts as four significant figures, so the converted 20000 keeps all its digits.
    QTest::newRow("a whole number counts its zeros") << english << "1200" << Unit::LitrePerMinute << "20000";
    // 0.5 mbar is 0.375 Torr, cut to the single figure that was typed: 0.4.
    QTest::newRow("one digit") << english << "0.5" << Unit::Torr << "0.4";
    QTest::newRow("small") << english << "0.001" << Unit::Pascal << "0.1";
    // 1E-05 mbar is 0.001 Pa, and the exponent text counts as one figure.
    QTest::newRow("exponent form") << english << "1E-05" << Unit::Pascal << "0.001";
    QTest::newRow("zero is zero") << english << "0" << Unit::PoundPerSquareInch << "0";
    // Text without a number comes back unchanged.
    QTest::newRow("no number") << english << "-" << Unit::Torr << "-";
    // 10 mbar is about 7.50 Torr; two typed figures give 7.5.
    QTest::newRow("two digits") << english << "10" << Unit::Torr << "7.5";
}

void tst_Units::figures() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(Unit, unit);
    QFETCH(QString, shown);
    QCOMPARE(units::convertFigure(text, unit, locale), shown);
}

void tst_Units::parsing_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    QTest::addColumn<Unit>("unit");
    // The flow default unit. Rejected rows return before the unit is compared, so their unit
    // column is never read.
    const Unit none = Unit::CubicMetrePerHour;
    QTest::newRow("bare number") << english << "100" << Kind::Flow << true << 100.0 << none;
    QTest::newRow("with a blank") << english << "100 cfm" << Kind::Flow << true << 100.0
                                  << Unit::CubicFootPerMinute;
    QTest::newRow("without a blank") << english << "0.5Torr" << Kind::Pressure << true << 0.5 << Unit::Torr;
    // 75 mbar must give Millibar, so matching does not stop at the shorter symbol bar.
    QTest::newRow("mbar, not bar") << english << "75 mbar" << Kind::Pressure << true << 75.0
                                   << Unit::Millibar;
    QTest::newRow("exponent and a leak")
        << english << "1e-3 Pa·m³/s" << Kind::Leak << true << 1e-3 << Unit::PascalCubicMetrePerSecond;
    QTest::newRow("ASCII spelling") << english << "2 m3/h" << Kind::Flow << true << 2.0 << none;
    QTest::newRow("German comma") << german << "1,5 bar" << Kind::Pressure << true << 1.5 << Unit::Bar;
    QTest::newRow("unknown unit") << english << "100 furlongs" << Kind::Flow << false << 0.0 << none;
    QTest::newRow("unit of another kind") << english << "100 mbar" << Kind::Flow << false << 0.0 << none;
    // Anything after the unit makes the whole text unacceptable.
    QTest::newRow("trailing text") << english << "100 cfm x" << Kind::Flow << false << 0.0 << none;
    QTest::newRow("no number") << english << "cfm" << Kind::Flow << false << 0.0 << none;
    QTest::newRow("empty") << english << "" << Kind::Flow << false << 0.0 << none;
    // Symbols are matched with their case, so Mbar is not mbar and is rejected.
    QTest::newRow("megabar is no millibar") << english << "1 Mbar" << Kind::Pressure << false << 0.0 << none;
}

void tst_Units::parsing() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(Kind, kind);
    QFETCH(bool, accepted);
    // The kind's default unit is passed as the unit for a bare number, as the bare-number row
    // expects.
    const std::optional<units::Quantified> q = units::parse(text, kind, units::defaultUnit(kind), locale);
    QCOMPARE(q.has_value(), accepted);
    if (!q) return;
    QTEST(q->value, "value");
    QTEST(q->unit, "unit");
}

// A computed value: in its own unit as the program shows it (a single-precision result as the
// float's text), converted to the digits of the exact value.
void tst_Units::values() {
    // 910 mbar is 682.556… Torr, cut to seven significant figures.
    QCOMPARE(units::convertValue(910, Unit::Torr, english, 7), QStringLiteral("682.5561"));
    QCOMPARE(units::convertValue(0.1, Unit::Millibar, english, 7), QStringLiteral("0.1"));
    QCOMPARE(units::convertValue(1.0 / 3, Unit::Millibar, english, 7), QStringLiteral("0.3333333"));
    // Without a digit count, the German result carries fourteen significant figures with a decimal
    // comma.
    QCOMPARE(units::convertValue(1000, Unit::Torr, german), QStringLiteral("750,06168270417"));
    // Already in the value's unit, the figure is written as 1000 with no decimals added.
    QCOMPARE(units::convertValue(1000, Unit::Millibar, german), QStringLiteral("1000"));
}

void tst_Units::names() {
    QCOMPARE(units::absolute(Unit::Millibar, Language::English), QStringLiteral("mbar (abs.)"));
    QCOMPARE(units::gauge(Unit::Millibar, Language::English), QStringLiteral("mbar (g)"));
    QCOMPARE(units::gauge(Unit::Millibar, Language::German), QStringLiteral("mbar (ü)"));
    QCOMPARE(units::gauge(Unit::PoundPerSquareInch, Language::English), QStringLiteral("psig"));
    QCOMPARE(units::absolute(Unit::PoundPerSquareInch, Language::English), QStringLiteral("psia"));
    QCOMPARE(units::symbol(Unit::UsGallon, Language::German), QStringLiteral("US-gal"));
    // Every id names its unit in its kind, and no two units of a kind share a name.
    for (const units::UnitInfo& u : units::table()) {
        // byId and parse must both map every id back to its own unit within its kind; an id shared
        // within a kind would fail one of them.
        QCOMPARE(units::byId(QString::fromLatin1(u.id), u.kind), u.unit);
        QCOMPARE(units::parse(QStringLiteral("2 ") + QString::fromLatin1(u.id), u.kind,
                              units::defaultUnit(u.kind), english)
                     ->unit,
                 u.unit);
    }
}

void tst_Units::systems() {
    // A default-constructed Choice belongs to the metric system.
    QCOMPARE(units::Choice().system(), units::System::Metric);
    const units::Choice us = units::Choice::of(units::System::US);
    QCOMPARE(us[Quantity::Flow], Unit::CubicFootPerMinute);
    QCOMPARE(us[Quantity::Overpressure], Unit::PoundPerSquareInch);
    QCOMPARE(us.system(), units::System::US);
    units::Choice mixed = us;
    // set refuses a pressure unit for the flow quantity by returning false.
    QVERIFY(!mixed.set(Quantity::Flow, Unit::Torr));
    QVERIFY(mixed.set(Quantity::Flow, Unit::LitrePerSecond));
    // Once one quantity leaves the US set, the choice belongs to no system.
    QCOMPARE(mixed.system(), std::nullopt);
    QCOMPARE(units::Choice::of(units::System::SI)[Quantity::Vacuum], Unit::Pascal);
    // The vacuum quantity is shown with its unit marked as absolute.
    QCOMPARE(units::shown(us, Quantity::Vacuum, Language::English), QStringLiteral("Torr (abs.)"));
}

QTEST_GUILESS_MAIN(tst_Units)
#include "tst_units.moc"
