/*
 * Tests the num helpers that read and write numbers by locale: reading input text, the 15- and
 * 7-significant-digit texts for double and float, and the fixed, exponent and four-digit label
 * texts. It also covers two rounding rules and throughText, which sends a double through its own
 * text and back. Expected texts follow C's %G rules, which textAgreesWithPrintf checks against
 * snprintf on random values. Overflow while rounding and text that cannot be read back are
 * expected to throw StepFailure. No widgets are made, so the test runs without a QApplication.
 */
#include "core/numbers.h"
#include "core/steps.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

class tst_Numbers : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void singleText_data();
    void singleText();
    void doubleText_data();
    void doubleText();
    void rounding();
    void textAgreesWithPrintf();
    void throughText_data();
    void throughText();
    void throughTextBeyondTheRange();
    void labelTexts_data();
    void labelTexts();
};

// US English writes a decimal point and German a decimal comma; each locale's other sign is its
// group separator, which read rejects.
static const QLocale english(QLocale::English, QLocale::UnitedStates);
static const QLocale german(QLocale::German, QLocale::Germany);

void tst_Numbers::read_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("value");

    QTest::newRow("en decimal point") << english << "1.5" << true << 1.5;
    QTest::newRow("de decimal comma") << german << "1,5" << true << 1.5;
    // Surrounding blanks are ignored, but blanks alone count as empty and cannot be read.
    QTest::newRow("blanks around") << english << "  20 " << true << 20.0;
    QTest::newRow("negative") << german << "-5" << true << -5.0;
    QTest::newRow("exponent en") << english << "1e-5" << true << 1e-5;
    QTest::newRow("exponent de") << german << "1,5E3" << true << 1500.0;
    QTest::newRow("empty") << english << "" << false << 0.0;
    QTest::newRow("single blank") << english << " " << false << 0.0;
    QTest::newRow("blanks only") << german << "   " << false << 0.0;
    QTest::newRow("letters") << english << "abc" << false << 0.0;
    QTest::newRow("number with trailing letters") << english << "12abc" << false << 0.0;
    // Group separators are refused outright, so "1,5" in English is not read as 15.
    QTest::newRow("en comma is a group separator, rejected") << english << "1,5" << false << 0.0;
    QTest::newRow("de point is a group separator, rejected") << german << "1.500" << false << 0.0;
    // 1e400 overflows a double, and the spellings inf and nan are refused, so no row reads a
    // non-finite value.
    QTest::newRow("beyond double range") << english << "1e400" << false << 0.0;
    QTest::newRow("infinity text") << english << "inf" << false << 0.0;
    QTest::newRow("nan text") << english << "nan" << false << 0.0;
}

void tst_Numbers::read() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, value);
    const auto result = num::read(text, locale);
    QCOMPARE(result.has_value(), readable);
    // The value is compared only for readable rows; the 0.0 in the other rows is never used.
    if (readable) QCOMPARE(*result, value);
}

void tst_Numbers::singleText_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("de");

    // Floats get seven significant digits with trailing zeros dropped, as %.7G: 2/3 shows
    // 0.6666667 and 1.18831598 shows 1.188316.
    QTest::newRow("2/3") << 2.0f / 3.0f << "0.6666667"
                         << "0,6666667";
    QTest::newRow("whole number") << 20.0f << "20"
                                  << "20";
    QTest::newRow("air density") << 1.18831598f << "1.188316"
                                 << "1,188316";
    QTest::newRow("small, seven digits") << 0.005941581f << "0.005941581"
                                         << "0,005941581";
    // As in %G, plain notation holds while the decimal exponent is at least -4 and below the digit
    // count; 1e-5 and 1e7 switch to an exponent with a sign and at least two digits.
    QTest::newRow("exponent -4 stays plain") << 0.0006860655f << "0.0006860655"
                                             << "0,0006860655";
    QTest::newRow("exponent -5 switches") << 1e-5f << "1E-05"
                                          << "1E-05";
    QTest::newRow("seven digits whole") << 9999999.0f << "9999999"
                                        << "9999999";
    QTest::newRow("eight digits switch") << 1e7f << "1E+07"
                                         << "1E+07";
    QTest::newRow("negative") << -2.5f << "-2.5"
                              << "-2,5";
    // Negative zero prints as 0 without a sign, where %G would keep the minus.
    QTest::newRow("negative zero") << -0.0f << "0"
                                   << "0";
}

void tst_Numbers::singleText() {
    QFETCH(float, value);
    QFETCH(QString, en);
    QFETCH(QString, de);
    QCOMPARE(num::text(value, english), en);
    QCOMPARE(num::text(value, german), de);
}

void tst_Numbers::doubleText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("de");

    // Doubles get fifteen significant digits, as %.15G. So 0.1 * 123, stored as
    // 12.300000000000001, shows 12.3, and 1e15, which needs sixteen digits, switches to the
    // exponent form.
    QTest::newRow("2/3") << 2.0 / 3.0 << "0.666666666666667"
                         << "0,666666666666667";
    QTest::newRow("65.0") << 65.0 << "65"
                          << "65";
    QTest::newRow("12.3") << 12.3 << "12.3"
                          << "12,3";
    QTest::newRow("0.1 * 123 is 12.3") << 0.1 * 123 << "12.3"
                                       << "12,3";
    QTest::newRow("fifteen digits whole") << 123456789012345.0 << "123456789012345"
                                          << "123456789012345";
    QTest::newRow("sixteen digits switch") << 1e15 << "1E+15"
                                           << "1E+15";
    QTest::newRow("small") << 1e-5 << "1E-05"
                           << "1E-05";
    QTest::newRow("below one") << 0.5 << "0.5"
                               << "0,5";
    // Few significant bits, so its shortest round-trip form is "4E-323"; the text has 15 digits.
    QTest::newRow("subnormal") << 8 * std::numeric_limits<double>::denorm_min() << "3.95252516672997E-323"
                               << "3,95252516672997E-323";
}

void tst_Numbers::doubleText() {
    QFETCH(double, value);
    QFETCH(QString, en);
    QFETCH(QString, de);
    QCOMPARE(num::text(value, english), en);
    QCOMPARE(num::text(value, german), de);
}

void tst_Numbers::labelTexts_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("scientific");
    QTest::addColumn<QString>("fourDigits");
    // fixed always writes the given decimals, scientific the shortest mantissa of up to fifteen
    // digits, and the four-digit text follows %.4G: 2.5 gives 2,50, 2,5E+00 and 2,5.
    QTest::newRow("2.5") << 2.5 << 2 << "2,50"
                         << "2,5E+00"
                         << "2,5";
    // 0.1 * 3 is 0.30000000000000004; one decimal and fifteen digits both hide the error, so the
    // mantissa is just 3.
    QTest::newRow("a step's multiple off by rounding") << 0.1 * 3 << 1 << "0,3"
                                                       << "3E-01"
                                                       << "0,3";
    // With one decimal, fixed drops the minus of a value that rounds to zero, while both exponent
    // forms keep it.
    QTest::newRow("a minus that rounds to zero") << -1e-17 << 1 << "0,0"
                                                 << "-1E-17"
                                                 << "-1E-17";
    QTest::newRow("negative") << -4.0 << 0 << "-4"
                              << "-4E+00"
                              << "-4";
    QTest::newRow("zero") << 0.0 << 0 << "0"
                          << "0E+00"
                          << "0";
    // 1000 / 60 = 16.666…, giving 16,667 with three decimals and 16,67 with four significant
    // digits.
    QTest::newRow("minutes of 1000 s") << 1000.0 / 60 << 3 << "16,667"
                                       << "1,66666666666667E+01"
                                       << "16,67";
    // 123456 has six whole digits, more than four, so the four-digit text switches to 1,235E+05.
    QTest::newRow("whole beyond four digits") << 123456.0 << 0 << "123456"
                                              << "1,23456E+05"
                                              << "1,235E+05";
    // All 309 digits, as C's printf writes the exact value.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 0
                                    << QString::asprintf("%.0f", std::numeric_limits<double>::max())
                                    << "1,79769313486232E+308"
                                    << "1,798E+308";
}

// Plot labels: fixed decimals, the exponent form, and four significant digits, each with the
// locale's decimal separator.
void tst_Numbers::labelTexts() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, fixed);
    QFETCH(QString, scientific);
    QFETCH(QString, fourDigits);
    QCOMPARE(num::fixed(value, decimals, german), fixed);
    QCOMPARE(num::scientific(value, german), scientific);
    QCOMPARE(num::text(value, 4, german), fourDigits);
    // The English fixed text is the German one with its comma made a point, so fixed writes no
    // group separators in either locale.
    QCOMPARE(num::fixed(value, decimals, english), QString(fixed).replace(',', '.'));
}

void tst_Numbers::rounding() {
    // roundHalfUp sends ties toward positive infinity, so -2.5 becomes -2 and 2.5 becomes 3. Only
    // an exact tie rounds up: 1.0049 to two decimals is 1.00.
    QCOMPARE(num::roundHalfUp(-2.5, 0), -2.0);
    QCOMPARE(num::roundHalfUp(2.5, 0), 3.0);
    QCOMPARE(num::roundHalfUp(1.0049, 2), 1.0);
    // roundHalfEven sends ties to the even digit: 2.25, exact in binary, goes to 2.2, 2.5 to 2 and
    // 3.5 to 4.
    QCOMPARE(num::roundHalfEven(2.25, 1), 2.2);
    QCOMPARE(num::roundHalfEven(2.5, 0), 2.0);
    QCOMPARE(num::roundHalfEven(3.5, 0), 4.0);
    // The float overload computes in double on the exact float and stores back in single precision.
    const float rho = num::roundHalfUp(1.18831598f, 6);
    // Rounding 1.18831598f to six decimals must land on the float nearest 1.188316, whose
    // seven-digit text is exactly that.
    QCOMPARE(rho, 1.188316f);
    QCOMPARE(num::text(rho, english), QStringLiteral("1.188316"));
    QCOMPARE(num::roundHalfEven(79.7574f, 2), 79.76f);
    // Scaling a value near the largest double by 10^n overflows: a fault, not infinity.
    QVERIFY_THROWS_EXCEPTION(StepFailure, num::roundHalfEven(1.0646e308, 2));
    // The same overflow faults for a negative value in the half-up rule.
    QVERIFY_THROWS_EXCEPTION(StepFailure, num::roundHalfUp(-1.0646e308, 2));
    // With no decimals the scale factor is 1, nothing overflows and the value comes back
    // unchanged.
    QCOMPARE(num::roundHalfEven(1.0646e308, 0), 1.0646e308);
}

// The fast paths of the number text against C's %.15G / %.7G over values of every magnitude and
// of the forms the program produces (interpolations, roundings, whole numbers).
void tst_Numbers::textAgreesWithPrintf() {
    // The fixed seed makes the 20000 values the same on every run, so a failure can be reproduced.
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 18);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes span about 1e-12 to 1e19 with both signs. Values with i % 4 == 1 are rounded
        // to one decimal and those with i % 4 == 2 are made whole; the rest stay as drawn.
        double x = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 4 == 1) x = 0.1 * std::floor(10 * x + 0.5);
        if (i % 4 == 2) x = std::floor(x);
        std::array<char, 64> expected{};
        std::snprintf(expected.data(), expected.size(), "%.15G", x);
        // The C locale uses a point and no grouping, so the text must match snprintf character for
        // character.
        QCOMPARE(num::text(x, QLocale::c()), QString::fromLatin1(expected.data()));
        // The float check narrows the same value to single precision and compares it with %.7G of
        // that float widened back to double. Values up to about 1e19 stay well inside float range.
        const auto f = static_cast<float>(x);
        std::snprintf(expected.data(), expected.size(), "%.7G", static_cast<double>(f));
        QCOMPARE(num::text(f, QLocale::c()), QString::fromLatin1(expected.data()));
    }
}

void tst_Numbers::throughText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("readBack");
    QTest::newRow("whole number") << 65.0 << 65.0;
    QTest::newRow("short form unchanged") << 0.1 * 123 << 0.1 * 123;
    // 12.34999999999999 has sixteen significant digits; at fifteen they round to 12.3500000000000,
    // which reads back as 12.35.
    QTest::newRow("just below a half rounds up in its text") << 12.34999999999999 << 12.35;
    QTest::newRow("16 digits lose the last") << 65.00000000000001 << 65.0;
    QTest::newRow("negative") << -0.30000000000000004 << -0.3;
    QTest::newRow("subnormal") << 8 * std::numeric_limits<double>::denorm_min()
                               << 8 * std::numeric_limits<double>::denorm_min();
}

// The largest doubles' text rounds up beyond the range: it cannot be read back, and neither can
// the value go through it.
void tst_Numbers::throughTextBeyondTheRange() {
    // DBL_MAX is about 1.7976931348623157e308, so its fifteen-digit text 1.79769313486232E+308
    // lies above it and cannot be read. The next lower double rounds to the same text.
    const double largest = std::numeric_limits<double>::max();
    for (const double x : {largest, -largest, std::nextafter(largest, 0.0)}) {
        // mid drops the leading minus of the negative value, so all three compare with one text.
        QCOMPARE(num::text(x, english).mid(x < 0 ? 1 : 0), QStringLiteral("1.79769313486232E+308"));
        QCOMPARE(num::read(num::text(x, english), english), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(StepFailure, num::throughText(x));
    }
    // One lower in the fifteenth digit, the text stays below DBL_MAX and reads back unchanged.
    QCOMPARE(num::throughText(1.79769313486231e308), 1.79769313486231e308);
}

void tst_Numbers::throughText() {
    QFETCH(double, value);
    QFETCH(double, readBack);
    // Each row gives the value expected after a trip through the fifteen-digit text, which can
    // differ from the value put in.
    QCOMPARE(num::throughText(value), readBack);
    // The same as writing the text and reading it back by the locale.
    for (const QLocale& locale : {english, german})
        QCOMPARE(num::throughText(value), *num::read(num::text(value, locale), locale));
}

QTEST_APPLESS_MAIN(tst_Numbers)
#include "tst_numbers.moc"
