/*
 * Tests the evacuation-time calculator solved for time, first as a bare form and then as a window.
 * Each data row types the four inputs v, p1, p2 and s and runs calc::computeEvacuation. It then
 * checks the inputs as rewritten, the time t, and what lands in a HandOver record. The window
 * tests check the opening state, and that typing into any input resets t to 0 without touching the
 * handed-over record. The last test follows the whole path from the calculator window through
 * getData into the main program's fields.
 */
#include "apptest.h"
#include "calc/applications/evacuation.h"

class tst_EvacuationTime : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void opensWithZeroAndHandsNothingOver();
    void typingClearsTheResult();
    void handOverEndToEnd_data();
    void handOverEndToEnd();
};

// Input field names in the column order of the typed and inputs lists, so typed[i] and inputs[i]
// belong to fields[i].
static const QStringList fields{"v", "p1", "p2", "s"};

void tst_EvacuationTime::compute_data() {
    QTest::addColumn<QStringList>("typed");  // v, p1, p2, s
    QTest::addColumn<QStringList>("inputs"); // after the computation
    QTest::addColumn<QString>("t");

    // The load defaults give t = 0 because the volume v is 0.
    const QStringList defaults{"0", "1000", "500", "50"};
    QTest::newRow("load defaults give 0") << defaults << defaults << "0";
    // The expected times fit t = 3.6·V/S·ln(p1/p2) with V in litres and S in m³/h: 3.6·100/50·ln 2
    // = 4.99066, shown as 4.991. The rows round to three decimals only where t is 1 s or more,
    // while times below 1 s and negative times keep their digits.
    QTest::newRow("100 l from 1000 to 500 mbar at 50 m3/h")
        << QStringList{"100", "1000", "500", "50"} << QStringList{"100", "1000", "500", "50"} << "4.991";
    QTest::newRow("below 1 s unrounded")
        << QStringList{"10", "1000", "500", "50"} << QStringList{"10", "1000", "500", "50"} << "0.499066";
    // 3.6·1.5/50·ln 2 = 0.108·0.693147 = 0.07485989.
    QTest::newRow("decimal volume") << QStringList{"1.5", "1000", "500", "50"}
                                    << QStringList{"1.5", "1000", "500", "50"} << "0.07485989";
    // 3.6·100/2.5·ln 2 = 144·0.693147 = 99.813.
    QTest::newRow("decimal suction capacity")
        << QStringList{"100", "1000", "500", "2.5"} << QStringList{"100", "1000", "500", "2.5"} << "99.813";
    QTest::newRow("end pressure above start, negative, unrounded")
        << QStringList{"100", "500", "1000", "50"} << QStringList{"100", "500", "1000", "50"} << "-4.99066";
    // Equal pressures give ln 1 = 0, so t is 0 without any fallback.
    QTest::newRow("end pressure equal to start")
        << QStringList{"100", "700", "700", "50"} << QStringList{"100", "700", "700", "50"} << "0";
    // A zero, negative, empty or unreadable suction capacity falls back to 50, and the fallback is
    // written back into s. The rows below do the same for p1 (1000) and p2 (500), so each of them
    // gives the 4.991 of the standard case.
    QTest::newRow("suction capacity 0 becomes 50")
        << QStringList{"100", "1000", "500", "0"} << QStringList{"100", "1000", "500", "50"} << "4.991";
    QTest::newRow("negative suction capacity becomes 50")
        << QStringList{"100", "1000", "500", "-20"} << QStringList{"100", "1000", "500", "50"} << "4.991";
    QTest::newRow("empty suction capacity becomes 50")
        << QStringList{"100", "1000", "500", ""} << QStringList{"100", "1000", "500", "50"} << "4.991";
    QTest::newRow("unreadable suction capacity becomes 50")
        << QStringList{"100", "1000", "500", "abc"} << QStringList{"100", "1000", "500", "50"} << "4.991";
    QTest::newRow("empty start pressure becomes 1000")
        << QStringList{"100", "", "500", "50"} << QStringList{"100", "1000", "500", "50"} << "4.991";
    QTest::newRow("unreadable start pressure becomes 1000")
        << QStringList{"100", "x", "500", "50"} << QStringList{"100", "1000", "500", "50"} << "4.991";
    QTest::newRow("blank end pressure becomes 500")
        << QStringList{"100", "1000", " ", "50"} << QStringList{"100", "1000", "500", "50"} << "4.991";
    QTest::newRow("negative end pressure becomes 500")
        << QStringList{"100", "1000", "-5", "50"} << QStringList{"100", "1000", "500", "50"} << "4.991";
    // An empty volume is written back as 0, but an unreadable one stays as typed and only the
    // result becomes 0.
    QTest::newRow("empty volume becomes 0")
        << QStringList{"", "1000", "500", "50"} << QStringList{"0", "1000", "500", "50"} << "0";
    QTest::newRow("unreadable volume gives 0, kept as typed")
        << QStringList{"abc", "1000", "500", "50"} << QStringList{"abc", "1000", "500", "50"} << "0";
    // 1e300 divided by 1e-300 overflows, so t shows 0 rather than a value.
    QTest::newRow("result beyond single precision gives 0")
        << QStringList{"1e300", "1000", "500", "1e-300"} << QStringList{"1e300", "1000", "500", "1e-300"}
        << "0";
}

void tst_EvacuationTime::compute() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, inputs);
    QFETCH(QString, t);
    // Each row runs in both locales, with the expected texts written with a decimal point and
    // passed through local; the window language is English in both runs.
    for (const QLocale& locale : {english, german}) {
        // A fresh HandOver per locale keeps one run's handed-over values from satisfying the next
        // run's checks.
        HandOver state;
        const auto form =
            loaded(calc::evacuation(calc::PumpDown::Solved::Time), locale, Language::English, &state);
        for (int i = 0; i < fields.size(); ++i)
            form->setText(fields[i], local(typed[i], locale));
        calc::computeEvacuation(*form, calc::PumpDown::Solved::Time);
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(form->text(fields[i]), local(inputs[i], locale));
        QCOMPARE(form->text("t"), local(t, locale));
        // Handed over whatever the computation shows: the pump's suction capacity and end pressure.
        QCOMPARE(state.app_typ, HandOverValue(kVacuumPump));
        // The handed-over capacity and pressure are the rewritten inputs, so a fallback such as s
        // = 50 is what the record holds, even in rows whose t is 0.
        QCOMPARE(state.app_vol, HandOverValue(local(inputs[3], locale)));
        QCOMPARE(state.app_druck, HandOverValue(local(inputs[2], locale)));
    }
}

void tst_EvacuationTime::opensWithZeroAndHandsNothingOver() {
    for (const Setting& setting : settings) {
        // The default locale is set before the window opens and reset to English after the loop.
        QLocale::setDefault(setting.locale);
        HandOver state;
        // An earlier compressor result is written first; the last two checks prove that opening
        // this window leaves it in place.
        state.write(kCompressor, QStringLiteral("7"), QStringLiteral("300")); // an earlier result
        CalculatorWindows windows(state);
        CalcWindow* w = windows.open(calc::evacuation(calc::PumpDown::Solved::Time), setting.language);
        const bool de = setting.language == Language::German;
        QCOMPARE(w->windowTitle(),
                 de ? QStringLiteral("Evakuierungszeit") : QStringLiteral("Evacuation Time"));
        QCOMPARE(shownIn(w, "Label5"),
                 de ? QStringLiteral("Saugvermögen") : QStringLiteral("suction capacity"));
        QStringList texts;
        for (const QString& name : fields)
            texts << field(w, name)->text();
        // The window opens with the load defaults and t = 0.
        QCOMPARE(texts, (QStringList{"0", "1000", "500", "50"}));
        QCOMPARE(shownIn(w, "t"), QStringLiteral("0"));
        QCOMPARE(state.app_typ, HandOverValue(kCompressor));
        QCOMPARE(state.app_vol, HandOverValue(QStringLiteral("7")));
    }
    QLocale::setDefault(english);
}

void tst_EvacuationTime::typingClearsTheResult() {
    QLocale::setDefault(english);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::evacuation(calc::PumpDown::Solved::Time), Language::English);
    // With v = 100 and the other defaults, every Calculate (Command1) gives 4.991.
    type(field(w, "v"), "100");
    for (const QString& name : fields) {
        // For each input in turn the test computes, types one digit into that input and sees t
        // drop to 0; the backspace restores the field so the next pass computes 4.991 again.
        press(w, "Command1");
        QCOMPARE(shownIn(w, "t"), QStringLiteral("4.991"));
        QTest::keyClick(field(w, name), Qt::Key_1);
        QCOMPARE(shownIn(w, "t"), QStringLiteral("0"));
        QCOMPARE(state.app_druck, HandOverValue(QStringLiteral("500"))); // typing leaves the record alone
        field(w, name)->backspace();
    }
}

void tst_EvacuationTime::handOverEndToEnd_data() {
    addSettingRows();
}

void tst_EvacuationTime::handOverEndToEnd() {
    QFETCH(Setting, setting);
    // Program runs the whole application in this setting's locale and language.
    Program program(setting);
    program.click("Option2"); // a vacuum pump result switches the search to vacuum pumps
    CalcWindow* w = program.open("calc22");
    // calc22 must open the evacuation window; QVERIFY stops the test if it does not.
    QVERIFY(w);
    type(field(w, "v"), "100");
    type(field(w, "s"), local("2.5", setting.locale));
    type(field(w, "p2"), "200");
    press(w, "Command1");
    // p1 keeps its default 1000, so t = 3.6·100/2.5·ln(1000/200) = 144·1.609438 = 231.759.
    QCOMPARE(shownIn(w, "t"), local("231.759", setting.locale));

    // getData takes over the handed-over record: no messages appear, the search is now on Option1,
    // and the capacity and end pressure land in vol_ein and druck_ein.
    program.getData();
    QVERIFY(program.messages.isEmpty());
    QVERIFY(program.checked("Option1"));
    QCOMPARE(program.text("vol_ein"), local("2.5", setting.locale));
    QCOMPARE(program.text("druck_ein"), QStringLiteral("200"));
}

QTEST_MAIN(tst_EvacuationTime)
#include "tst_evacuationtime.moc"
