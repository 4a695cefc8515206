/*
 * Tests the isentropic efficiency calculator in two ways: by computing directly on a loaded form,
 * and through its window. compute_data crosses a table of locale-neutral cases with every entry in
 * settings, and compute fills the four input fields, runs calc::computeIsentropicEfficiency and
 * checks three outputs. The window tests set the default QLocale before opening a window and set
 * it back to english afterwards. calculatePrintQuit also swaps in its own print handler and
 * restores the previous one. openedFromTheMenu drives the whole Application through its menu
 * action and language radio button.
 */
#include "app/application.h"
#include "calc/efficiency/isentropic.h"
#include "calctest.h"
#include "ui/printing.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows that the
// slot of the same name fetches with QFETCH.
class tst_Isentropic : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void windowOpensEmpty_data();
    void windowOpensEmpty();
    void calculatePrintQuit();
    void openedFromTheMenu();
};

void tst_Isentropic::compute_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("inputs");  // volstr, druck1, druck2, Text1
    QTest::addColumn<QString>("volumeShown"); // volstr afterwards
    QTest::addColumn<QString>("power");       // pisaus, kW
    QTest::addColumn<QString>("efficiency");  // Label13, %

    // Holds the strings in English notation; the loop converts them for each setting's locale, so
    // every case is written only once.
    struct Case {
        const char* name;
        QStringList inputs;
        const char* volumeShown;
        const char* power;
        const char* efficiency;
    };
    const Case cases[] = {
        // 3.5 * 100000 Pa * 100/3600 m3/s * (2^0.2857143 - 1) = 2129.3 W.
        {"100 m³/h from 1000 to 2000 mbar at 4 kW", {"100", "1000", "2000", "4"}, "100", "2.129", "53.23"},
        {"decimal inputs", {"250.5", "950.5", "3000.25", "12.5"}, "250.5", "8.999", "72"},
        {"negative volume flow", {"-100", "1000", "2000", "4"}, "-100", "-2.129", "-53.23"},
        {"outlet pressure equal to inlet", {"100", "1000", "1000", "4"}, "100", "0", "0"},
        {"outlet pressure below inlet", {"100", "2000", "1000", "4"}, "100", "0", "0"},
        {"outlet pressure 0", {"100", "1000", "0", "4"}, "100", "0", "0"},
        {"inlet pressure 0", {"100", "0", "2000", "4"}, "100", "0", "0"},
        {"pressures of opposite signs", {"100", "-1000", "2000", "4"}, "100", "0", "0"},
        {"empty volume flow becomes 0", {"", "1000", "2000", "4"}, "0", "0", "0"},
        {"blank volume flow stays, counts as 0", {" ", "1000", "2000", "4"}, " ", "0", "0"},
        {"unreadable volume flow counts as 0", {"abc", "1000", "2000", "4"}, "abc", "0", "0"},
        {"unreadable inlet pressure counts as 0", {"100", "abc", "2000", "4"}, "100", "0", "0"},
        {"inlet pressure beyond range counts as 0", {"100", "1e307", "2000", "4"}, "100", "0", "0"},
        {"power beyond single range gives 0", {"1e38", "1000", "2000", "4"}, "1e38", "0", "0"},
        {"power consumption 0", {"100", "1000", "2000", "0"}, "100", "2.129", "0"},
        {"negative power consumption", {"100", "1000", "2000", "-4"}, "100", "2.129", "0"},
        {"empty power consumption", {"100", "1000", "2000", ""}, "100", "2.129", ""},
        {"unreadable power consumption", {"100", "1000", "2000", "abc"}, "100", "2.129", ""},
        {"tiny power consumption overflows", {"100", "1000", "2000", "1e-320"}, "100", "2.129", ""},
        // 100 * 2.129 kW / 2E-306 kW is below the largest double; to 2 decimals it overflows.
        {"efficiency whose rounding overflows", {"100", "1000", "2000", "2e-306"}, "100", "2.129", ""},
    };
    // Each case yields one row per entry in settings, so the row count is the number of cases
    // times the number of settings. Any language other than German is labelled English in the row
    // name.
    for (const Case& c : cases)
        for (const Setting& setting : settings) {
            const bool de = setting.language == Language::German;
            // The inputs and all three expectations go through local with the same locale, so a
            // case such as "250.5" is typed and compared in that locale's notation.
            QStringList inputs = local(c.inputs, setting.locale);
            QTest::addRow("%s, %s", c.name, de ? "German" : "English")
                << setting << inputs << local(c.volumeShown, setting.locale) << local(c.power, setting.locale)
                << local(c.efficiency, setting.locale);
        }
}

void tst_Isentropic::compute() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, inputs);
    QFETCH(QString, volumeShown);
    QFETCH(QString, power);
    QFETCH(QString, efficiency);
    // No window is involved here; the computation runs on the form returned by loaded, and results
    // are read back from it by field name.
    const auto f = loaded(calc::isentropicEfficiency(), setting.locale, setting.language);
    // The field order must match the order of the inputs column; every case supplies exactly four
    // inputs, so inputs[i] stays in range.
    const char* fields[] = {"volstr", "druck1", "druck2", "Text1"};
    for (int i = 0; i < 4; ++i)
        f->setText(fields[i], inputs[i]);
    calc::computeIsentropicEfficiency(*f);
    // volstr is compared after computing because the computation can rewrite it, as when an empty
    // volume flow becomes "0".
    QCOMPARE(f->text("volstr"), volumeShown);
    QCOMPARE(f->text("pisaus"), power);
    QCOMPARE(f->text("Label13"), efficiency);
}

void tst_Isentropic::windowOpensEmpty_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("texts"); // title, Label1, captions, buttons
    // settings[0] must be the English setting and settings[1] the German one, because each row's
    // texts are in that language.
    QTest::newRow("English") << settings[0]
                             << QStringList{"Isentropic Efficiency",
                                            "Compares the real power requirement to the required power of an "
                                            "ideal machine without friction or any other losses.",
                                            "volume flow",
                                            "inlet pressure",
                                            "outlet pressure",
                                            "power consumption",
                                            "isentropic compression power",
                                            "isentropic efficiency",
                                            "Calculate",
                                            "Print",
                                            "Quit"};
    QTest::newRow("German") << settings[1]
                            << QStringList{
                                   "Isentroper Wirkungsgrad",
                                   "Vergleich der tatsächlich aufgenommenen Leistung mit der Leistung, "
                                   "welche eine physikalisch ideale Maschine ohne Reibung oder sonstige "
                                   "Verluste für die Verdichtung eines Luftvolumenstroms benötigen würde.",
                                   "Volumenstrom",
                                   "Eingangsdruck",
                                   "Ausgangsdruck",
                                   "Leistungsaufnahme",
                                   "isentrope Verdichterleistung",
                                   "isentroper Wirkungsgrad",
                                   "Rechnen",
                                   "Drucken",
                                   "Schließen"};
}

void tst_Isentropic::windowOpensEmpty() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, texts);
    // The default locale is set before the window opens, and the final line sets it back to
    // english so later tests start from the same default.
    QLocale::setDefault(setting.locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::isentropicEfficiency(), setting.language);
    // Both helpers read the text shown in the named child through shownIn; the two names only mark
    // which captions are labels and which are buttons.
    const auto label = [w](const char* name) { return shownIn(w, name); };
    const auto button = [w](const char* name) { return shownIn(w, name); };
    // The order must match the texts column: title, Label1 to Label7, then Command1 to Command3.
    QCOMPARE((QStringList{w->windowTitle(), label("Label1"), label("Label2"), label("Label3"),
                          label("Label4"), label("Label5"), label("Label6"), label("Label7"),
                          button("Command1"), button("Command2"), button("Command3")}),
             texts);
    // The unit captions are the same in both languages, so they are checked here rather than in
    // the data table.
    QCOMPARE((QStringList{label("Label8"), label("Label9"), label("Label10"), label("Label11"),
                          label("Label12"), label("Label14")}),
             (QStringList{"m³/h", "mbar (abs.)", "mbar (abs.)", "kW", "kW", "%"}));
    // A freshly opened window has every input field empty, and both result labels are empty too.
    for (const char* field : {"volstr", "druck1", "druck2", "Text1"})
        QCOMPARE(w->findChild<QLineEdit*>(field)->text(), QString());
    QCOMPARE(label("pisaus"), QString());
    QCOMPARE(label("Label13"), QString());
    QLocale::setDefault(english);
}

void tst_Isentropic::calculatePrintQuit() {
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        // A QPointer is used so that, once Quit has deleted the window, it reads as null and the
        // check after Quit can detect the deletion.
        QPointer<CalcWindow> w = windows.open(calc::isentropicEfficiency(), setting.language);
        QStringList printed;
        // The handler records the two results instead of printing. The previous handler is kept so
        // it can be restored at the end of each language pass.
        const auto previous = ui::setPrintHandler(
            [&](QWidget* window) { printed << shownIn(window, "pisaus") << shownIn(window, "Label13"); });
        const auto click = [&](const char* name) {
            QTest::mouseClick(w->findChild<QPushButton*>(name), Qt::LeftButton);
        };

        // Calculate on the empty window: the empty volume flow becomes 0, the efficiency stays empty.
        click("Command1");
        QCOMPARE(w->findChild<QLineEdit*>("volstr")->text(), QStringLiteral("0"));
        QCOMPARE(shownIn(w, "pisaus"), QStringLiteral("0"));
        QCOMPARE(shownIn(w, "Label13"), QString());

        // No change handlers: typing leaves the results; Print computes first.
        type(w->findChild<QLineEdit*>("volstr"), "100");
        type(w->findChild<QLineEdit*>("druck1"), "1000");
        type(w->findChild<QLineEdit*>("druck2"), "2000");
        type(w->findChild<QLineEdit*>("Text1"), "4");
        QCOMPARE(shownIn(w, "pisaus"), QStringLiteral("0"));
        click("Command2");
        // These values match the first compute case, which shows that Print computed from the
        // typed inputs before handing the window to the handler.
        QCOMPARE(printed, (QStringList{local("2.129", setting.locale), local("53.23", setting.locale)}));

        click("Command3");
        // The window is only destroyed once deferred-delete events are processed, so they are
        // flushed here; without this step, w would still be non-null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        ui::setPrintHandler(previous);
    }
    QLocale::setDefault(english);
}

void tst_Isentropic::openedFromTheMenu() {
    Application app;
    MainWindow* main = app.mainWindow();
    // This action must be enabled. Triggering it opens the calculator under an id ending in _e or
    // _d, depending on the language chosen in the main window.
    auto* item = main->findChild<QAction*>("calc13");
    QVERIFY(item->isEnabled());
    item->trigger();
    CalcWindow* englishWindow = app.calculators().window("calc13_e");
    QVERIFY(englishWindow);
    QCOMPARE(englishWindow->windowTitle(), QStringLiteral("Isentropic Efficiency"));
    QTest::mouseClick(main->findChild<QRadioButton*>("Option6"), Qt::LeftButton); // Deutsch
    // After switching to German, the same action opens a second, German window. The English
    // window's title is checked again to show it was neither replaced nor retranslated.
    item->trigger();
    CalcWindow* germanWindow = app.calculators().window("calc13_d");
    QVERIFY(germanWindow);
    QCOMPARE(germanWindow->windowTitle(), QStringLiteral("Isentroper Wirkungsgrad"));
    QCOMPARE(englishWindow->windowTitle(), QStringLiteral("Isentropic Efficiency"));
}

// QTEST_MAIN supplies main() and runs the slots. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(tst_Isentropic)
#include "tst_isentropic.moc"
