/*
 * Checks the evacuation calculator solved for the end pressure, which computes p2 from v, p1, s
 * and t. The compute rows type the four fields on a loaded form and run the computation directly.
 * They then compare the fields, which the computation may rewrite, followed by p2 and the three
 * values recorded in the HandOver state. The window tests open the calculator through
 * CalculatorWindows or a whole Program. They check the result and the handover on opening, that
 * typing clears p2 without touching the record, and how the main window reads the handover.
 */
#include "apptest.h"
#include "calc/applications/evacuation.h"

class tst_EvacuationEndPressure : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void opensWithAResultAndHandsItOver();
    void typingClearsTheResult();
    void handOverEndToEnd_data();
    void handOverEndToEnd();
};

// The order of the typed and inputs columns; index 2 is the suction capacity that goes into
// app_vol.
static const QStringList fields{"v", "p1", "s", "t"};

// The expected p2 values fit p1 x exp(-s x t / (3.6 x v)). The defaults give 1000 x exp(-3000 /
// 3600) = 1000 x 0.434598 = 434.598, and t = -60 gives 1000 x exp(0.8333) = 2300.976.
void tst_EvacuationEndPressure::compute_data() {
    QTest::addColumn<QStringList>("typed");  // v, p1, s, t
    QTest::addColumn<QStringList>("inputs"); // after the computation
    QTest::addColumn<QString>("p2");

    const QStringList defaults{"1000", "1000", "50", "60"};
    QTest::newRow("load defaults") << defaults << defaults << "434.598";
    QTest::newRow("time 0 keeps the start pressure")
        << QStringList{"1000", "1000", "50", "0"} << QStringList{"1000", "1000", "50", "0"} << "1000";
    QTest::newRow("suction capacity 0 keeps the start pressure")
        << QStringList{"1000", "1000", "0", "60"} << QStringList{"1000", "1000", "0", "60"} << "1000";
    // An empty or blank s or t is rewritten to "0", which leaves p2 equal to p1.
    QTest::newRow("empty suction capacity becomes 0")
        << QStringList{"1000", "1000", "", "60"} << QStringList{"1000", "1000", "0", "60"} << "1000";
    QTest::newRow("blank time becomes 0")
        << QStringList{"1000", "1000", "50", " "} << QStringList{"1000", "1000", "50", "0"} << "1000";
    QTest::newRow("600 s, below 1 mbar unrounded") << QStringList{"1000", "1000", "50", "600"}
                                                   << QStringList{"1000", "1000", "50", "600"} << "0.2403695";
    QTest::newRow("decimal start pressure")
        << QStringList{"1000", "1.5", "50", "60"} << QStringList{"1000", "1.5", "50", "60"} << "0.6518973";
    QTest::newRow("negative time raises the pressure")
        << QStringList{"1000", "1000", "50", "-60"} << QStringList{"1000", "1000", "50", "-60"} << "2300.976";
    // A v or p1 that is empty, unreadable or not positive is rewritten to 1000 and computed from
    // there.
    QTest::newRow("negative volume becomes 1000")
        << QStringList{"-5", "1000", "50", "60"} << QStringList{"1000", "1000", "50", "60"} << "434.598";
    QTest::newRow("empty volume becomes 1000")
        << QStringList{"", "1000", "50", "60"} << QStringList{"1000", "1000", "50", "60"} << "434.598";
    QTest::newRow("unreadable volume becomes 1000")
        << QStringList{"abc", "1000", "50", "60"} << QStringList{"1000", "1000", "50", "60"} << "434.598";
    QTest::newRow("empty start pressure becomes 1000")
        << QStringList{"1000", "", "50", "60"} << QStringList{"1000", "1000", "50", "60"} << "434.598";
    QTest::newRow("start pressure 0 becomes 1000")
        << QStringList{"1000", "0", "50", "60"} << QStringList{"1000", "1000", "50", "60"} << "434.598";
    // Unlike an empty field, an unreadable s or t stays in the field as typed and gives p2 = 0
    // rather than p1.
    QTest::newRow("unreadable time gives 0, kept as typed")
        << QStringList{"1000", "1000", "50", "abc"} << QStringList{"1000", "1000", "50", "abc"} << "0";
    QTest::newRow("unreadable suction capacity gives 0, kept as typed")
        << QStringList{"1000", "1000", "x", "60"} << QStringList{"1000", "1000", "x", "60"} << "0";
    // A time of -1e6 makes the exponent 50 x 1e6 / 3600 = 13889, far beyond the about 709 at which
    // exp overflows a double.
    QTest::newRow("pressure beyond range gives 0")
        << QStringList{"1000", "1000", "50", "-1e6"} << QStringList{"1000", "1000", "50", "-1e6"} << "0";
    // A volume of 1.5 makes the exponent -3000 / 5.4 = -555.6, and the row expects a shown 0.
    QTest::newRow("a very long evacuation reaches 0")
        << QStringList{"1.5", "1000", "50", "60"} << QStringList{"1.5", "1000", "50", "60"} << "0";
}

void tst_EvacuationEndPressure::compute() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, inputs);
    QFETCH(QString, p2);
    // Each locale gets its own HandOver state and form, both loaded with English texts, so only
    // the number format differs.
    for (const QLocale& locale : {english, german}) {
        HandOver state;
        const auto form =
            loaded(calc::evacuation(calc::PumpDown::Solved::EndPressure), locale, Language::English, &state);
        for (int i = 0; i < fields.size(); ++i)
            form->setText(fields[i], local(typed[i], locale));
        calc::computeEvacuation(*form, calc::PumpDown::Solved::EndPressure);
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(form->text(fields[i]), local(inputs[i], locale));
        QCOMPARE(form->text("p2"), local(p2, locale));
        // The suction capacity as the field reads, which need not be a number, and the end pressure
        // as shown.
        QCOMPARE(state.app_typ, HandOverValue(kVacuumPump));
        // inputs[2] is the suction capacity after the computation, so a rewritten "0" is what gets
        // handed over.
        QCOMPARE(state.app_vol, HandOverValue(local(inputs[2], locale)));
        QCOMPARE(state.app_druck, HandOverValue(local(p2, locale)));
    }
}

void tst_EvacuationEndPressure::opensWithAResultAndHandsItOver() {
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver state;
        state.write(kCompressor, QStringLiteral("7"), QStringLiteral("300")); // replaced on opening
        CalculatorWindows windows(state);
        CalcWindow* w = windows.open(calc::evacuation(calc::PumpDown::Solved::EndPressure), setting.language);
        const bool de = setting.language == Language::German;
        QCOMPARE(w->windowTitle(), de ? QStringLiteral("Enddruck") : QStringLiteral("End Pressure"));
        QCOMPARE(shownIn(w, "Label6"), de ? QStringLiteral("Enddruck") : QStringLiteral("end pressure"));
        QStringList texts;
        for (const QString& name : fields)
            texts << field(w, name)->text();
        // Compared without local, since these whole numbers read the same in both locales.
        QCOMPARE(texts, (QStringList{"1000", "1000", "50", "60"}));
        QCOMPARE(shownIn(w, "p2"), local("434.598", setting.locale));
        QCOMPARE(state.app_typ, HandOverValue(kVacuumPump));
        QCOMPARE(state.app_vol, HandOverValue(QStringLiteral("50")));
        QCOMPARE(state.app_druck, HandOverValue(local("434.598", setting.locale)));
    }
    QLocale::setDefault(english);
}

void tst_EvacuationEndPressure::typingClearsTheResult() {
    QLocale::setDefault(english);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::evacuation(calc::PumpDown::Solved::EndPressure), Language::English);
    // For each field, Calculate restores 434.598 and one typed digit resets p2 to 0. The backspace
    // then puts the default back, so the next field starts from it.
    for (const QString& name : fields) {
        press(w, "Command1");
        QCOMPARE(shownIn(w, "p2"), QStringLiteral("434.598"));
        QTest::keyClick(field(w, name), Qt::Key_1);
        QCOMPARE(shownIn(w, "p2"), QStringLiteral("0"));
        QCOMPARE(state.app_druck, HandOverValue(QStringLiteral("434.598"))); // typing leaves the record alone
        field(w, name)->backspace();
    }
}

void tst_EvacuationEndPressure::handOverEndToEnd_data() {
    // One row per Setting, fetched below as setting.
    addSettingRows();
}

void tst_EvacuationEndPressure::handOverEndToEnd() {
    QFETCH(Setting, setting);
    Program program(setting);
    program.click("Option2");               // a vacuum pump result switches the search to vacuum pumps
    CalcWindow* w = program.open("calc23"); // computes and hands over as it opens
    QVERIFY(w);
    // getData reads the handover into the main window, with s going into vol_ein and p2 into
    // druck_ein.
    program.getData();
    QVERIFY(program.messages.isEmpty());
    QVERIFY(program.checked("Option1"));
    QCOMPARE(program.text("vol_ein"), QStringLiteral("50"));
    QCOMPARE(program.text("druck_ein"), local("434.598", setting.locale));

    // A suction capacity that is not a number is handed over as typed; the main window takes
    // it for no data and keeps its inputs.
    type(field(w, "s"), "abc");
    press(w, "Command1");
    QCOMPARE(program.state().app_vol, HandOverValue(QStringLiteral("abc")));
    program.getData();
    // Exactly one message, and vol_ein still shows the 50 from the first handover.
    QCOMPARE(program.messages, QList<Message>{noApplicationData(setting.language)});
    QCOMPARE(program.text("vol_ein"), QStringLiteral("50"));

    // So is a cleared one, which the computation makes "0".
    type(field(w, "s"), "");
    press(w, "Command1");
    QCOMPARE(field(w, "s")->text(), QStringLiteral("0"));
    program.getData();
    // One message more than after the unreadable text.
    QCOMPARE(program.messages.size(), 2);
}

QTEST_MAIN(tst_EvacuationEndPressure)
#include "tst_evacuationendpressure.moc"
