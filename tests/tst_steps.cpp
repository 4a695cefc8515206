/*
 * Checks the Steps runner and the checked:: helpers, which throw StepFailure instead of returning
 * an unusable number. Steps runs each lambda through run or test. In the default mode a
 * StepFailure skips only that step. In StopAtFirst mode the first failure ends the procedure, so
 * later run calls do nothing and test returns false. The data-driven pair lists operations that
 * must throw, and checkedResults pins the values and the rounding of those that must not.
 */
#include "core/steps.h"

#include <QTest>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>

class tst_Steps : public QObject {
    Q_OBJECT
private slots:
    void skippingMode();
    void stoppingMode();
    void checkedFaults_data();
    void checkedFaults();
    void checkedResults();
};

// A fixed US English locale, so reading numbers does not depend on the machine's default locale.
static const QLocale english(QLocale::English, QLocale::UnitedStates);

void tst_Steps::skippingMode() {
    Steps s;
    double kept = 7;
    double after = 0;
    s.run([&] { kept = checked::num(u"abc", english); });
    s.run([&] { after = 2; });
    QCOMPARE(kept, 7.0); // the failing assignment left the variable as it was
    QCOMPARE(after, 2.0);
    QVERIFY(s.test([&] { return checked::num(u"abc", english) > 0; })); // a failing test passes
    // With no failure, test returns the lambda's own result: -1 reads fine and is not above 0.
    QVERIFY(!s.test([&] { return checked::num(u"-1", english) > 0; }));
    s.run([&] { after = 3; }); // the procedure goes on after a failure
    QCOMPARE(after, 3.0);
}

void tst_Steps::stoppingMode() {
    Steps s(Steps::Mode::StopAtFirst);
    int ran = 0;
    s.run([&] { ++ran; });
    // The division throws, so this step ends the procedure and the next run is skipped, which
    // leaves ran at 1.
    s.run([&] { checked::divide(1, 0); });
    s.run([&] { ++ran; });
    QCOMPARE(ran, 1);
    QVERIFY(!s.test([] { return true; })); // the procedure has ended: nothing is guarded any more

    Steps t(Steps::Mode::StopAtFirst);
    bool guarded = false;
    // Empty text is unreadable, so the lambda throws before comparing, and in this mode test
    // reports false.
    QVERIFY(!t.test([&] { return checked::num(u"", english) < 0; })); // a failing test ends it too
    t.run([&] { guarded = true; });
    QVERIFY(!guarded);
}

void tst_Steps::checkedFaults_data() {
    QTest::addColumn<std::function<void()>>("operation");
    QTest::newRow("unreadable text") << std::function<void()>([] { checked::num(u" ", english); });
    QTest::newRow("division by zero") << std::function<void()>([] { checked::divide(1, 0); });
    QTest::newRow("zero by zero") << std::function<void()>([] { checked::divide(0, 0); });
    QTest::newRow("division overflow") << std::function<void()>([] { checked::divide(1e300, 1e-300); });
    QTest::newRow("double overflow") << std::function<void()>([] { checked::finite(DBL_MAX * 2); });
    QTest::newRow("single overflow") << std::function<void()>([] { checked::single(1e39); });
    QTest::newRow("single overflow negative") << std::function<void()>([] { checked::single(-3.5e38); });
    QTest::newRow("ln of zero") << std::function<void()>([] { checked::ln(0); });
    QTest::newRow("ln of negative") << std::function<void()>([] { checked::ln(-1); });
    QTest::newRow("log10 of negative") << std::function<void()>([] { checked::log10(-1); });
    QTest::newRow("root of negative") << std::function<void()>([] { checked::root(-1e-9); });
    QTest::newRow("exp overflow") << std::function<void()>([] { checked::expo(1000); });
    QTest::newRow("zero to negative power") << std::function<void()>([] { checked::power(0, -1); });
    QTest::newRow("negative base, fractional power")
        << std::function<void()>([] { checked::power(-8, 1.0 / 3.0); });
    QTest::newRow("power overflow") << std::function<void()>([] { checked::power(10, 400); });
    // 2147483647.5 rounds half to even up to 2147483648, one past INT_MAX, so it fails even though
    // INT_MAX itself would fit.
    QTest::newRow("whole number too large") << std::function<void()>([] { checked::whole(2147483647.5); });
    QTest::newRow("whole number too small") << std::function<void()>([] { checked::whole(-2147483649.0); });
    QTest::newRow("whole number of nan") << std::function<void()>([] { checked::whole(std::nan("")); });
}

void tst_Steps::checkedFaults() {
    QFETCH(std::function<void()>, operation);
    // Each row must throw StepFailure itself; returning a value or throwing another type fails the
    // row.
    QVERIFY_THROWS_EXCEPTION(StepFailure, operation());
}

void tst_Steps::checkedResults() {
    QCOMPARE(checked::single(3.4e38), 3.4e38f);
    QCOMPARE(checked::single(static_cast<double>(FLT_MAX)), FLT_MAX);
    QCOMPARE(checked::power(-2, 3), -8.0);
    QCOMPARE(checked::root(0), 0.0);
    QCOMPARE(checked::ln(1), 0.0);
    QCOMPARE(checked::divide(1, 4), 0.25);
    QCOMPARE(checked::expo(-1000), 0.0); // underflow is no fault
    QCOMPARE(checked::whole(10.5), 10);  // halves go to the even number
    QCOMPARE(checked::whole(7.5), 8);
    QCOMPARE(checked::whole(-2.5), -2);
    // Just past the half, so the tie rule does not apply and the value rounds up.
    QCOMPARE(checked::whole(10.500001), 11);
    // INT_MIN itself is accepted, so the lower bound is inclusive, while -2147483649 in the fault
    // rows is not.
    QCOMPARE(checked::whole(-2147483648.0), INT_MIN);
}

QTEST_APPLESS_MAIN(tst_Steps)
#include "tst_steps.moc"
