/*
 * Tests the suction-capacity calculator of the evacuation module, both on a loaded form and in
 * real windows. compute drives calc::computeEvacuation on a form in the English and the German
 * locale. It checks how each input is defaulted or left alone, the shown result s, and the
 * HandOver record that the computation writes. The window tests open the calculator through
 * CalculatorWindows, which computes on opening. They check that the record is a snapshot of the
 * last computation and not of later typing.
 */
#include "calc/applications/evacuation.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"

#include <QLabel>
#include <QPushButton>

class tst_SuctionCapacity : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void opensWithZeroAndHandsItOver();
    void handOverIsASnapshot();
    void typingClearsTheResult();
};

void tst_SuctionCapacity::compute_data() {
    QTest::addColumn<QStringList>("typed");  // v, p1, p2, t
    QTest::addColumn<QStringList>("fields"); // after the computation
    QTest::addColumn<QString>("s");

    // The expected figures fit V/t·ln(p1/p2) taken to m³/h: 100/60·ln 2·3.6 ≈ 4.159, and the 10 l
    // row gives a tenth of that.
    QTest::newRow("100 l from 1000 to 500 mbar in 60 s")
        << QStringList{"100", "1000", "500", "60"} << QStringList{"100", "1000", "500", "60"} << "4.159";
    // Below 1 the result keeps seven significant figures instead of being cut to three decimals.
    QTest::newRow("below 1 m3/h unrounded")
        << QStringList{"10", "1000", "500", "60"} << QStringList{"10", "1000", "500", "60"} << "0.4158883";
    QTest::newRow("end pressure equal to start")
        << QStringList{"100", "800", "800", "60"} << QStringList{"100", "800", "800", "60"} << "0";
    // Rounding to three decimals applies only from +1 upward, so this negative result keeps seven
    // significant figures.
    QTest::newRow("end pressure above start, negative, unrounded")
        << QStringList{"100", "500", "1000", "60"} << QStringList{"100", "500", "1000", "60"} << "-4.158883";
    QTest::newRow("empty start pressure becomes 1000")
        << QStringList{"100", "", "500", "60"} << QStringList{"100", "1000", "500", "60"} << "4.159";
    // A blank pressure is treated like an empty one and reset to 1000; equal pressures then give
    // 0.
    QTest::newRow("blank end pressure becomes 1000")
        << QStringList{"100", "1000", " ", "60"} << QStringList{"100", "1000", "1000", "60"} << "0";
    QTest::newRow("negative time becomes 60")
        << QStringList{"100", "1000", "500", "-5"} << QStringList{"100", "1000", "500", "60"} << "4.159";
    QTest::newRow("unreadable time becomes 60")
        << QStringList{"100", "1000", "500", "abc"} << QStringList{"100", "1000", "500", "60"} << "4.159";
    QTest::newRow("empty volume becomes 0")
        << QStringList{"", "1000", "500", "60"} << QStringList{"0", "1000", "500", "60"} << "0";
    // Unlike empty text, unreadable or out-of-range volume text stays in its field, and the result
    // falls to 0.
    QTest::newRow("unreadable volume gives 0")
        << QStringList{"abc", "1000", "500", "60"} << QStringList{"abc", "1000", "500", "60"} << "0";
    QTest::newRow("volume beyond range gives 0")
        << QStringList{"1e400", "1000", "500", "60"} << QStringList{"1e400", "1000", "500", "60"} << "0";
    // 1e300 l in 1 s gives a result far beyond float range, which yields 0 rather than a fault.
    QTest::newRow("result beyond single precision gives 0")
        << QStringList{"1e300", "1000", "500", "1"} << QStringList{"1e300", "1000", "500", "1"} << "0";
    // 1000/3600·ln 100·3.6 = ln 100 ≈ 4.60517, cut to 4.605.
    QTest::newRow("rounded to three decimals from 1 m3/h on")
        << QStringList{"1000", "1000", "10", "3600"} << QStringList{"1000", "1000", "10", "3600"} << "4.605";
}

void tst_SuctionCapacity::compute() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, fields);
    QFETCH(QString, s);
    const char* names[] = {"v", "p1", "p2", "t"};
    // Each row runs in both locales, and the English-written figures pass through local before
    // they are typed and before they are compared.
    for (const QLocale& locale : {english, german}) {
        HandOver state;
        const auto form =
            loaded(calc::evacuation(calc::PumpDown::Solved::Capacity), locale, Language::English, &state);
        for (int i = 0; i < 4; ++i)
            form->setText(names[i], local(typed[i], locale));
        calc::computeEvacuation(*form, calc::PumpDown::Solved::Capacity);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(form->text(names[i]), local(fields[i], locale));
        QCOMPARE(form->text("s"), local(s, locale));
        // The hand-over record holds what the window shows.
        QCOMPARE(state.app_typ.text(locale), kVacuumPump);
        QCOMPARE(state.app_vol.text(locale), local(s, locale));
        // The handed-over pressure is the end pressure p2, as its field shows it after defaulting.
        QCOMPARE(state.app_druck.text(locale), local(fields[2], locale));
    }
}

void tst_SuctionCapacity::opensWithZeroAndHandsItOver() {
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver state;
        // A seeded compressor record, so the checks below show that opening the window overwrites
        // it.
        state.write(kCompressor, QStringLiteral("7"), QStringLiteral("300")); // an earlier result
        CalculatorWindows windows(state);
        CalcWindow* w = windows.open(calc::evacuation(calc::PumpDown::Solved::Capacity), setting.language);
        QCOMPARE(w->windowTitle(), setting.language == Language::German
                                       ? QStringLiteral("Erforderliches Saugvermögen")
                                       : QStringLiteral("Required Suction Capacity"));
        QStringList shown;
        for (const char* name : {"v", "p1", "p2", "t"})
            shown << w->findChild<QLineEdit*>(name)->text();
        // On opening, the volume shows 0 and the other inputs show their defaults; the record
        // already carries the vacuum-pump type with volume 0 and pressure 500.
        QCOMPARE(shown, (QStringList{"0", "1000", "500", "60"}));
        QCOMPARE(shownIn(w, "s"), QStringLiteral("0"));
        QCOMPARE(state.app_typ.text(setting.locale), kVacuumPump);
        QCOMPARE(state.app_vol.text(setting.locale), QStringLiteral("0"));
        QCOMPARE(state.app_druck.text(setting.locale), QStringLiteral("500"));
    }
    // Restores the default locale that the other tests expect.
    QLocale::setDefault(english);
}

void tst_SuctionCapacity::handOverIsASnapshot() {
    QLocale::setDefault(german);
    HandOver state;
    {
        CalculatorWindows windows(state);
        CalcWindow* w = windows.open(calc::evacuation(calc::PumpDown::Solved::Capacity), Language::German);
        type(w->findChild<QLineEdit*>("v"), "100");
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        type(w->findChild<QLineEdit*>("p2"), "200"); // later edits do not reach the record
        QTest::mouseClick(w->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    }
    // After the windows are destroyed, the record still holds the figure from the Command1 click,
    // in German form, and the pressure from before the later edit.
    QCOMPARE(state.app_vol.text(german), QStringLiteral("4,159"));
    QCOMPARE(state.app_druck.text(german), QStringLiteral("500"));
    QLocale::setDefault(english);
}

void tst_SuctionCapacity::typingClearsTheResult() {
    QLocale::setDefault(english);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::evacuation(calc::PumpDown::Solved::Capacity), Language::English);
    type(w->findChild<QLineEdit*>("v"), "100");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(shownIn(w, "s"), QStringLiteral("4.159"));
    // For each input: compute, note the handed-over text, type a digit, then expect the shown
    // result reset to 0 while the record keeps the computed figure.
    for (const char* field : {"v", "p1", "p2", "t"}) {
        // Recomputes on each pass, because the keystroke of the previous pass cleared the result.
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        const QString handedOver = state.app_vol.text(english);
        QCOMPARE(handedOver, shownIn(w, "s"));
        QTest::keyClick(w->findChild<QLineEdit*>(field), Qt::Key_1);
        QCOMPARE(shownIn(w, "s"), QStringLiteral("0"));
        QCOMPARE(state.app_vol.text(english), handedOver); // typing leaves the record alone
    }
}

QTEST_MAIN(tst_SuctionCapacity)
#include "tst_suctioncapacity.moc"
