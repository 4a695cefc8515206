/*
 * Tests the vacuum-clamping calculator. From a load case, a workpiece surface, mass, acceleration,
 * safety factor, sucker pressure and number of suckers, it works out the results F, A, d and Q.
 * compute drives calc::computeVacuumClamping on a loaded form in two locales. It checks which
 * inputs are reset, the four shown results, and whether the result is written to the HandOver
 * record or an earlier record is left alone. Further tests check the message for a negative
 * pressure, the safety factor each load case proposes, the window's captions and defaults, that
 * typing keeps results, that printing computes first, and the hand-over into the main program.
 */
#include "apptest.h"
#include "calc/applications/vacuumclamping.h"
#include "ui/printing.h"

#include <QGroupBox>

class tst_VacuumClamping : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void negativePressureNamed_data();
    void negativePressureNamed();
    void loadCaseProposesSafetyFactor_data();
    void loadCaseProposesSafetyFactor();
    void window_data();
    void window();
    void resultsStayAndPrintComputesFirst();
    void handOverEndToEnd_data();
    void handOverEndToEnd();
};

// Input field names, in the order of each row's typed and inputs lists.
static const QStringList fields{"masse", "beschl", "sicher", "saugvac", "Anzahl"};
// Result field names, in the order F, A, d, Q of the shown list.
static const QStringList results{"kraftaus", "aqueraus", "durchmaus", "saugaus"};

void tst_VacuumClamping::compute_data() {
    QTest::addColumn<QString>("loadCase");
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QStringList>("typed");  // masse, beschl, sicher, saugvac, Anzahl
    QTest::addColumn<QStringList>("inputs"); // after the computation
    QTest::addColumn<QStringList>("shown");  // F, A, d, Q
    QTest::addColumn<bool>("handedOver");

    const QStringList example{"10", "3", "1.5", "500", "4"};
    // With mass 0 nothing is estimated: all results are 0 and nothing is handed over.
    QTest::newRow("load defaults, mass 0")
        << "Option1"
        << "Option4" << QStringList{"0", "3", "1.5", "500", "4"} << QStringList{"0", "3", "1.5", "500", "4"}
        << QStringList{"0", "0", "0", "0"} << false;
    // The expected figures fit A = F over the pressure difference 1000 − 500 mbar = 0.05 N/mm²:
    // 588.6/0.05 = 11772. d fits four equal circles sharing A: √(11772/π) ≈ 61.21.
    QTest::newRow("load case 1, rough surface")
        << "Option1"
        << "Option4" << example << example << QStringList{"588.6", "11772", "61.21385", "2.173499"} << true;
    QTest::newRow("load case 2, wood, metal, glass, stone")
        << "Option2"
        << "Option5" << example << example << QStringList{"1030.05", "20601", "80.97831", "2.885019"} << true;
    QTest::newRow("load case 3, wet surface, safety factor 2")
        << "Option3"
        << "Option6" << QStringList{"10", "3", "2", "500", "4"} << QStringList{"10", "3", "2", "500", "4"}
        << QStringList{"3139.2", "62784", "141.3673", "5.059024"} << true;
    QTest::newRow("load case 3, oily surface")
        << "Option3"
        << "Option7" << QStringList{"10", "3", "2", "500", "4"} << QStringList{"10", "3", "2", "500", "4"}
        << QStringList{"7848", "156960", "223.5214", "8.016569"} << true;
    // Without acceleration, load case 2 gives the same force on an oily and on a rough surface:
    // 147.15 = 10·9.81·1.5.
    QTest::newRow("load case 2 without acceleration, oily surface")
        << "Option2"
        << "Option7" << QStringList{"10", "0", "1.5", "500", "4"} << QStringList{"10", "0", "1.5", "500", "4"}
        << QStringList{"147.15", "2943", "30.60692", "1.071649"} << true;
    QTest::newRow("load case 2 without acceleration, rough surface")
        << "Option2"
        << "Option4" << QStringList{"10", "0", "1.5", "500", "4"} << QStringList{"10", "0", "1.5", "500", "4"}
        << QStringList{"147.15", "2943", "30.60692", "1.071649"} << true;
    QTest::newRow("decimal mass") << "Option1"
                                  << "Option4" << QStringList{"2.5", "0", "1.5", "500", "4"}
                                  << QStringList{"2.5", "0", "1.5", "500", "4"}
                                  << QStringList{"36.7875", "735.75", "15.30346", "0.5207247"} << true;
    // One sucker takes the whole area, so d = √(4·11772/π) ≈ 122.4, while Q equals that of the
    // four-sucker rows with a quarter of this area.
    QTest::newRow("one sucker") << "Option1"
                                << "Option4" << QStringList{"10", "3", "1.5", "500", "1"}
                                << QStringList{"10", "3", "1.5", "500", "1"}
                                << QStringList{"588.6", "11772", "122.4277", "1.071649"} << true;
    // A safety factor below 1 is raised to 1 in its field, and the force scales with it: 588.6/1.5
    // = 392.4.
    QTest::newRow("safety factor 0.8 becomes 1")
        << "Option1"
        << "Option4" << QStringList{"10", "3", "0.8", "500", "4"} << QStringList{"10", "3", "1", "500", "4"}
        << QStringList{"392.4", "7848", "49.9809", "1.769112"} << true;
    QTest::newRow("unreadable safety factor becomes 1")
        << "Option1"
        << "Option4" << QStringList{"10", "3", "abc", "500", "4"} << QStringList{"10", "3", "1", "500", "4"}
        << QStringList{"392.4", "7848", "49.9809", "1.769112"} << true;
    QTest::newRow("empty acceleration becomes 0")
        << "Option1"
        << "Option4" << QStringList{"10", "", "1.5", "500", "4"} << QStringList{"10", "0", "1.5", "500", "4"}
        << QStringList{"147.15", "2943", "30.60692", "1.071649"} << true;
    // Unlike an empty field, a blank one is not reset; it stays unreadable, and every result is 0.
    QTest::newRow("blank acceleration stays and gives 0")
        << "Option1"
        << "Option4" << QStringList{"10", " ", "1.5", "500", "4"} << QStringList{"10", " ", "1.5", "500", "4"}
        << QStringList{"0", "0", "0", "0"} << false;
    QTest::newRow("unreadable mass gives 0")
        << "Option1"
        << "Option4" << QStringList{"x", "3", "1.5", "500", "4"} << QStringList{"x", "3", "1.5", "500", "4"}
        << QStringList{"0", "0", "0", "0"} << false;
    // At 1000 mbar there is no pressure difference: the force is still computed, but the sucker
    // results are 0.
    QTest::newRow("1000 mbar in the suckers")
        << "Option1"
        << "Option4" << QStringList{"10", "3", "1.5", "1000", "4"}
        << QStringList{"10", "3", "1.5", "1000", "4"} << QStringList{"588.6", "0", "0", "0"} << false;
    QTest::newRow("unreadable pressure in the suckers")
        << "Option1"
        << "Option4" << QStringList{"10", "3", "1.5", "", "4"} << QStringList{"10", "3", "1.5", "", "4"}
        << QStringList{"588.6", "0", "0", "0"} << false;
    // A negative pressure is refused for the suckers only, and the force does not use it.
    QTest::newRow("negative pressure: no suckers sized")
        << "Option1"
        << "Option4" << QStringList{"10", "3", "1.5", "-500", "4"}
        << QStringList{"10", "3", "1.5", "-500", "4"} << QStringList{"588.6", "0", "0", "0"} << false;
    // At 0 mbar the difference is the full 1000 mbar: 588.6/0.1 = 5886. The suckers are sized, but
    // nothing is handed over.
    QTest::newRow("pressure 0: sized, but no hand-over")
        << "Option1"
        << "Option4" << QStringList{"10", "3", "1.5", "0", "4"} << QStringList{"10", "3", "1.5", "0", "4"}
        << QStringList{"588.6", "5886", "43.28473", "1.52805"} << false;
    // A tiny mass leads to a negative Q, which is shown but not handed over.
    QTest::newRow("small suckers: negative estimate, no hand-over")
        << "Option1"
        << "Option4" << QStringList{"0.001", "3", "1.5", "500", "4"}
        << QStringList{"0.001", "3", "1.5", "500", "4"}
        << QStringList{"0.05886", "1.1772", "0.6121385", "-0.008163015"} << false;
    // A zero, negative or unreadable sucker count keeps F and A but gives d and Q as 0.
    QTest::newRow("no suckers") << "Option1"
                                << "Option4" << QStringList{"10", "3", "1.5", "500", "0"}
                                << QStringList{"10", "3", "1.5", "500", "0"}
                                << QStringList{"588.6", "11772", "0", "0"} << false;
    QTest::newRow("negative number of suckers")
        << "Option1"
        << "Option4" << QStringList{"10", "3", "1.5", "500", "-4"}
        << QStringList{"10", "3", "1.5", "500", "-4"} << QStringList{"588.6", "11772", "0", "0"} << false;
    QTest::newRow("unreadable number of suckers")
        << "Option1"
        << "Option4" << QStringList{"10", "3", "1.5", "500", "abc"}
        << QStringList{"10", "3", "1.5", "500", "abc"} << QStringList{"588.6", "11772", "0", "0"} << false;
    // A force beyond float range makes every result 0, not a fault.
    QTest::newRow("force beyond single precision gives 0")
        << "Option1"
        << "Option4" << QStringList{"1e300", "3", "1.5", "500", "4"}
        << QStringList{"1e300", "3", "1.5", "500", "4"} << QStringList{"0", "0", "0", "0"} << false;
}

void tst_VacuumClamping::compute() {
    QFETCH(QString, loadCase);
    QFETCH(QString, surface);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, shown);
    QFETCH(bool, handedOver);
    for (const QLocale& locale : {english, german}) {
        HandOver state;
        // A seeded compressor record, so rows without a hand-over can check that it survives
        // unchanged.
        state.write(kCompressor, QStringLiteral("7"), QStringLiteral("300")); // an earlier result
        const auto form = loaded(calc::vacuumClamping(), locale, Language::English, &state);
        // Both radio groups are set before typing: Option1 to Option3 are load cases, Option4 to
        // Option7 surfaces.
        form->select(loadCase);
        form->select(surface);
        for (int i = 0; i < fields.size(); ++i)
            form->setText(fields[i], local(typed[i], locale));
        calc::computeVacuumClamping(*form);
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(form->text(fields[i]), local(inputs[i], locale));
        for (int i = 0; i < results.size(); ++i)
            QCOMPARE(form->text(results[i]), local(shown[i], locale));
        if (handedOver) {
            QCOMPARE(state.app_typ, HandOverValue(kVacuumPump));
            // Q itself as a single-precision number, not the text the window shows.
            const std::optional<double> Q = state.app_vol.number(locale);
            QVERIFY(Q);
            // Reading Q back and casting it to float must reproduce the stored value, so the
            // record holds a value built from a float rather than the shown text, while its text
            // still matches the window.
            QCOMPARE(state.app_vol, HandOverValue(static_cast<float>(*Q)));
            QCOMPARE(state.app_vol.text(locale), local(shown[3], locale));
            // The pressure is handed over as the pressure field's text in the locale.
            QCOMPARE(state.app_druck, HandOverValue(local(inputs[3], locale)));
        } else {
            // Without a hand-over, the seeded compressor record stays as it was.
            QCOMPARE(state.app_typ, HandOverValue(kCompressor));
            QCOMPARE(state.app_vol, HandOverValue(QStringLiteral("7")));
        }
    }
}

void tst_VacuumClamping::negativePressureNamed_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("message");
    QTest::newRow("English") << settings[0]
                             << "Calculation not possible!\n\nPlease enter a number of 0 or more for:\n"
                                "sucker inside vacuum";
    QTest::newRow("German") << settings[1]
                            << "Berechnung nicht möglich!\n\nBitte eine Zahl größer oder gleich 0 eingeben "
                               "für:\nVakuum im Sauger";
}

// An absolute pressure below 0 does not exist: after a sized example the suckers' results show 0,
// not figures for that pressure, and a message names the field; the force does not depend on it.
void tst_VacuumClamping::negativePressureNamed() {
    QFETCH(Setting, setting);
    QFETCH(QString, message);
    HandOver state;
    const auto form = loaded(calc::vacuumClamping(), setting.locale, setting.language, &state);
    QList<Message> messages;
    // Collects every message the computation emits, so the list can be compared afterwards.
    form->setMessageSink([&messages](const Message& m) { messages << m; });
    form->setText("masse", "10");
    calc::computeVacuumClamping(*form);
    // The first, valid computation raises no message and sizes the suckers.
    QVERIFY(messages.isEmpty());
    QCOMPARE(form->text("saugaus"), local("2.173499", setting.locale));
    form->setText("saugvac", "-100");
    calc::computeVacuumClamping(*form);
    // After the negative pressure, the force keeps its value and the three sucker results are
    // plain 0.
    QCOMPARE((QStringList{form->text("kraftaus"), form->text("aqueraus"), form->text("durchmaus"),
                          form->text("saugaus")}),
             (QStringList{local("588.6", setting.locale), "0", "0", "0"}));
    // Exactly one message, with an exclamation icon and the title Info, naming the field.
    QCOMPARE(messages, (QList<Message>{{Message::Icon::Exclamation, "Info", message}}));
    QCOMPARE(state.app_druck, HandOverValue(QStringLiteral("500"))); // the sized example's
}

void tst_VacuumClamping::loadCaseProposesSafetyFactor_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << english;
    QTest::newRow("German") << german;
}

void tst_VacuumClamping::loadCaseProposesSafetyFactor() {
    QFETCH(QLocale, locale);
    const auto form = loaded(calc::vacuumClamping(), locale);
    // The form opens with load case Option1, surface Option4 and safety factor 1.5.
    QVERIFY(form->selected("Option1"));
    QVERIFY(form->selected("Option4"));
    QCOMPARE(form->text("sicher"), local("1.5", locale));
    form->select("Option3");
    // Load case Option3 proposes 2, written without decimals in either locale.
    QCOMPARE(form->text("sicher"), QStringLiteral("2"));
    form->select("Option2");
    QCOMPARE(form->text("sicher"), local("1.5", locale));
    form->setText("sicher", "4");
    form->select("Option2"); // chosen again, it still proposes
    QCOMPARE(form->text("sicher"), local("1.5", locale));
    form->setText("sicher", "4");
    form->select("Option6"); // the surface proposes nothing
    QCOMPARE(form->text("sicher"), QStringLiteral("4"));
    // Choosing a surface leaves the load case selected, so the two groups are independent.
    QVERIFY(form->selected("Option2"));
}

void tst_VacuumClamping::window_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("texts"); // title, Frame1, Label1, Frame2, Label5, Label10, Label28
    QTest::newRow("English") << settings[0]
                             << QStringList{"Vacuum Clamping / Pick and Place",
                                            "Loading Case",
                                            "horizontal alignment of the sucker, vertical acceleration",
                                            "Surface of the Workpiece",
                                            "wood, metal, glass , stone",
                                            "1  Required Clamping Force",
                                            "pcs."};
    QTest::newRow("German") << settings[1]
                            << QStringList{"Vakuumspannen / Pick and Place",
                                           "Lastfall",
                                           "Saugerausrichtung horizontal, Beschleunigung vertikal",
                                           "Oberfläche Werkstück",
                                           "Holz, Metall, Glas, Stein",
                                           "1  Erforderliche Haltekraft",
                                           "Stück"};
}

void tst_VacuumClamping::window() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, texts);
    QLocale::setDefault(setting.locale);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::vacuumClamping(), setting.language);
    QCOMPARE(w->windowTitle(), texts[0]);
    QCOMPARE(w->findChild<QGroupBox*>("Frame1")->title(), texts[1]);
    QCOMPARE(w->findChild<QGroupBox*>("Frame2")->title(), texts[3]);
    // The option buttons have no caption; a label beside each carries its text.
    auto* option1 = w->findChild<QRadioButton*>("Option1");
    QCOMPARE(option1->text(), QString());
    QCOMPARE(shownIn(w, "Label1"), texts[2]);
    // The label is the button's buddy, and the button sits inside the load-case group box.
    QCOMPARE(w->findChild<QLabel*>("Label1")->buddy(), option1);
    QCOMPARE(option1->parent(), w->findChild<QGroupBox*>("Frame1"));
    QCOMPARE(shownIn(w, "Label5"), texts[4]);
    QCOMPARE(w->findChild<QRadioButton*>("Option5")->parent(), w->findChild<QGroupBox*>("Frame2"));
    // The Label10 heading is underlined.
    QVERIFY(w->findChild<QLabel*>("Label10")->font().underline());
    QCOMPARE(shownIn(w, "Label10"), texts[5]);
    QCOMPARE(shownIn(w, "Label28"), texts[6]);

    // Opens with the defaults and no results; nothing handed over.
    QVERIFY(option1->isChecked());
    QVERIFY(w->findChild<QRadioButton*>("Option4")->isChecked());
    QStringList inputs;
    for (const QString& name : fields)
        inputs << field(w, name)->text();
    QCOMPARE(inputs, local(QStringList{"0", "3", "1.5", "500", "4"}, setting.locale));
    // Results start as empty text rather than 0, and isAbsent shows that the record was never
    // written.
    for (const QString& result : results)
        QCOMPARE(shownIn(w, result), QString());
    QVERIFY(state.app_vol.isAbsent());

    // Clicking a load case proposes its safety factor.
    QTest::mouseClick(w->findChild<QRadioButton*>("Option3"), Qt::LeftButton);
    // A real mouse click sets the same proposal as select does on a loaded form.
    QCOMPARE(field(w, "sicher")->text(), QStringLiteral("2"));
    QTest::mouseClick(option1, Qt::LeftButton);
    QCOMPARE(field(w, "sicher")->text(), local("1.5", setting.locale));
    // Restores the default locale for the tests that follow.
    QLocale::setDefault(english);
}

void tst_VacuumClamping::resultsStayAndPrintComputesFirst() {
    QLocale::setDefault(english);
    QStringList printed;
    // Swaps in a print handler that records the force shown at print time; the old handler is
    // restored before the comparison.
    const ui::PrintHandler previous =
        ui::setPrintHandler([&](QWidget* w) { printed << shownIn(w, "kraftaus"); });
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::vacuumClamping(), Language::English);
    type(field(w, "masse"), "10");
    press(w, "Command1");
    for (const QString& name : fields) {
        // Typing a digit into any input must leave the last computed force on screen, and
        // backspace removes the digit again.
        QTest::keyClick(field(w, name), Qt::Key_5);
        QCOMPARE(shownIn(w, "kraftaus"), QStringLiteral("588.6"));
        field(w, name)->backspace();
    }
    type(field(w, "masse"), "20");
    press(w, "Command2");
    ui::setPrintHandler(previous);
    // Printing after the mass was changed to 20 records 1177.2, twice the force for 10, so
    // printing recomputes before it prints, and the handler runs once.
    QCOMPARE(printed, QStringList{"1177.2"});
}

void tst_VacuumClamping::handOverEndToEnd_data() {
    // One row per entry of the shared settings.
    addSettingRows();
}

void tst_VacuumClamping::handOverEndToEnd() {
    QFETCH(Setting, setting);
    Program program(setting);
    // Opens the vacuum-clamping calculator in the main program by its id.
    CalcWindow* w = program.open("calc27");
    QVERIFY(w);
    press(w, "Command1"); // mass 0: no estimate, nothing handed over
    // getData pulls the record into the main program; with nothing handed over it reports the
    // no-data message.
    program.getData();
    QCOMPARE(program.messages, QList<Message>{noApplicationData(setting.language)});

    program.click("Option2"); // a vacuum pump result switches the search to vacuum pumps
    type(field(w, "masse"), "10");
    type(field(w, "saugvac"), "300");
    press(w, "Command1");
    program.getData();
    // This time getData adds no second message.
    QCOMPARE(program.messages.size(), 1);
    // Although Option2 was clicked, the vacuum-pump record selects Option1 again.
    QVERIFY(program.checked("Option1"));
    QCOMPARE(shownIn(w, "saugaus"), local("1.832265", setting.locale));
    // The main program receives Q as the window shows it and the suckers' pressure as it was
    // typed.
    QCOMPARE(program.text("vol_ein"), local("1.832265", setting.locale));
    QCOMPARE(program.text("druck_ein"), QStringLiteral("300"));
}

QTEST_MAIN(tst_VacuumClamping)
#include "tst_vacuumclamping.moc"
