/*
 * Tests the pipe pressure loss calculator at two levels. The first level is a loaded Form, where
 * the four inputs are typed for each Setting (locale and language), calc::computePipePressureLoss
 * is run, and the twelve result texts and the sunk messages are compared. The second level is a
 * window opened through CalculatorWindows, whose captions, units, opening values, borders, layout
 * and handling of bad or negative input are checked. The window tests swap in process-wide message
 * and print handlers that only record, and set the default QLocale. Each such test puts the
 * previous handlers back and resets the locale to english before it returns, so later tests see
 * the normal state.
 */
#include "calc/flow/pipepressureloss.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/messages.h"
#include "ui/printing.h"
#include "ui/widgets.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using calc::Form;

using W = calc::PipeWarning;

namespace {

// Names of the input fields in the order diameter, length, entry pressure, entry volume flow. The
// loops pair inputs[i] with typed[i], so every typed list must keep this order.
const char* const inputs[] = {"Text1", "Text2", "Text3", "Text4"};
// Cross section, Reynolds number, friction coefficient, pressure loss; the overview at entry and
// at exit: pressure, density, velocity, volume flow.
const char* const results[] = {"Label11", "Label12", "Label13", "Label14", "Label30", "Label31",
                               "Label32", "Label33", "Label40", "Label41", "Label42", "Label43"};

// Reads the twelve results from the form in the order of results, so every expected list must have
// twelve entries in that same order.
QStringList shown(const Form& f) {
    QStringList texts;
    for (const char* name : results)
        texts << f.text(name);
    return texts;
}

// Same as the Form overload, but reads what the live window displays through shownIn, so it sees
// the texts the user sees.
QStringList shown(QWidget* w) {
    QStringList texts;
    for (const char* name : results)
        texts << shownIn(w, name);
    return texts;
}

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without it.
class tst_PipePressureLoss : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void warningTexts_data();
    void warningTexts();
    void windowOpensWithResults_data();
    void windowOpensWithResults();
    void warningsBeforeResultsAndBeforePrinting_data();
    void warningsBeforeResultsAndBeforePrinting();
    void badInputsTyped_data();
    void badInputsTyped();
    void negativeInputsRefused_data();
    void negativeInputsRefused();
};

// Typed and expected texts use '.' as the decimal separator and are turned into each setting's
// form by local(). The warnings column lists the messages in the order they must be raised.
void tst_PipePressureLoss::compute_data() {
    QTest::addColumn<QStringList>("typed"); // d, L, p1, V1
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<std::vector<W>>("warnings");

    // When the calculation is not possible, cross section, Reynolds number and friction
    // coefficient still show, while the pressure loss and these eight overview values read 0.
    const QStringList cleared{"0", "0", "0", "0", "0", "0", "0", "0"};
    // A cross section of 1963.5 mm² is π·25² for a 50 mm pipe.
    QTest::newRow("50 mm, 20 m, 1000 mbar, 100 m³/h")
        << QStringList{"50", "20", "1000", "100"}
        << QStringList{"1963.5", "46210", "0.0216", "10.32", "1000",  "1.188",
                       "14.15",  "100",   "989.68", "1.176", "14.29", "101.04"}
        << std::vector<W>{};
    // At the same flow, halving the diameter to 25 mm doubles the Reynolds number, from 46210 to
    // 92420, and quarters the cross section to 490.9 mm² (π·12.5²).
    QTest::newRow("25 mm, 10 m: Blasius")
        << QStringList{"25", "10", "1000", "100"}
        << QStringList{"490.9", "92420", "0.0181", "149.24", "1000",  "1.188",
                       "56.59", "100",   "850.76", "1.011",  "66.52", "117.54"}
        << std::vector<W>{};
    // Half the entry pressure gives half the density (0.594 against 1.188 kg/m³ at 1000 mbar).
    QTest::newRow("100 mm, 100 m, 500 mbar, 1000 m³/h: Nikuradse")
        << QStringList{"100", "100", "500", "1000"}
        << QStringList{"7854",  "115525", "0.0171", "68.41", "500",   "0.594",
                       "35.37", "1000",   "431.59", "0.513", "40.97", "1158.5"}
        << std::vector<W>{};
    // The Supersonic warning is raised, but the results are still filled in, up to 333.22 m/s at
    // the exit.
    QTest::newRow("25 mm, 1 m, 450 m³/h: beyond the speed of sound")
        << QStringList{"25", "1", "1000", "450"}
        << QStringList{"490.9",  "415890", "0.0135", "235.8", "1000",   "1.188",
                       "254.65", "450",    "764.2",  "0.908", "333.22", "588.85"}
        << std::vector<W>{W::Supersonic};
    // Ten times the flow gives ten times the Reynolds number (462100), yet the loss and overview
    // are cleared with a NotPossible warning.
    QTest::newRow("1000 m³/h in 50 mm: more than the pipe carries")
        << QStringList{"50", "20", "1000", "1000"} << QStringList{"1963.5", "462100", "0.0132", "0"} + cleared
        << std::vector<W>{W::NotPossible};
    // A Reynolds number of 2310 is below 2320, so Laminar is raised while every result is still
    // shown.
    QTest::newRow("5 m³/h: laminar, results shown")
        << QStringList{"50", "20", "1000", "5"}
        << QStringList{"1963.5", "2310", "0.0456", "0.05",  "1000", "1.188",
                       "0.71",   "5",    "999.95", "1.188", "0.71", "5"}
        << std::vector<W>{W::Laminar};
    // With no flow the Reynolds number is 0, which is also below 2320, so Laminar follows
    // NotPossible in that order.
    QTest::newRow("no flow") << QStringList{"50", "20", "1000", "0"}
                             << QStringList{"1963.5", "0", "0", "0"} + cleared
                             << std::vector<W>{W::NotPossible, W::Laminar};
    QTest::newRow("no length") << QStringList{"50", "0", "1000", "100"}
                               << QStringList{"1963.5", "46210", "0.0216", "0"} + cleared
                               << std::vector<W>{W::NotPossible};
    // No pressure means no density and so a Reynolds number of 0, giving the same two warnings as
    // no flow.
    QTest::newRow("no pressure") << QStringList{"50", "20", "0", "100"}
                                 << QStringList{"1963.5", "0", "0", "0"} + cleared
                                 << std::vector<W>{W::NotPossible, W::Laminar};
    // The diameter is read as 0, so even the cross section shows 0.
    QTest::newRow("unreadable diameter counts as 0")
        << QStringList{"abc", "20", "1000", "100"} << QStringList{"0", "0", "0", "0"} + cleared
        << std::vector<W>{W::NotPossible, W::Laminar};
    // 1000.125 and 100.125 are exact in single precision: true halves, which go to the even digit.
    QTest::newRow("entry values round halves to even")
        << QStringList{"50", "20", "1000.125", "100.125"}
        << QStringList{"1963.5", "46274",  "0.0216", "10.34", "1000.12", "1.188",
                       "14.16",  "100.12", "989.78", "1.176", "14.31",   "101.17"}
        << std::vector<W>{};
}

// Runs every row under every setting. The sink is installed only after loaded(), so messages from
// the load step's own computation are not collected. Expected messages are built with
// pipeWarningMessage in the setting's language, so both their count and their order must match.
void tst_PipePressureLoss::compute() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    QFETCH(std::vector<W>, warnings);
    for (const Setting& setting : settings) {
        const auto f = loaded(calc::pipePressureLoss(), setting.locale, setting.language);
        std::vector<Message> messages;
        f->setMessageSink([&](const Message& m) { messages.push_back(m); });
        for (int i = 0; i < 4; ++i)
            f->setText(inputs[i], local(typed[i], setting.locale));
        calc::computePipePressureLoss(*f);
        QCOMPARE(shown(*f), local(expected, setting.locale));
        std::vector<Message> raised;
        for (const W warning : warnings)
            raised.push_back(calc::pipeWarningMessage(warning, setting.language));
        QCOMPARE(messages, raised);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f->text(inputs[i]), local(typed[i], setting.locale)); // inputs are never rewritten
    }
}

// The texts are compared exactly, including the line break and the two trailing spaces. The window
// test below cuts each message at its first line break.
void tst_PipePressureLoss::warningTexts_data() {
    QTest::addColumn<W>("warning");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("not possible, German") << W::NotPossible << Language::German
                                          << "ACHTUNG: Berechnung mit diesen\nEingabedaten nicht möglich!  ";
    QTest::newRow("not possible, English")
        << W::NotPossible << Language::English << "Calculation is not possible\nwith the given data!  ";
    QTest::newRow("laminar, German")
        << W::Laminar << Language::German
        << "ACHTUNG: Reynoldszahl Re < 2320,\nStrömung ist nicht mehr turbulent!  ";
    QTest::newRow("laminar, English")
        << W::Laminar << Language::English << "Reynolds number Re < 2320,\nflow is not turbulent!  ";
    QTest::newRow("supersonic, German")
        << W::Supersonic << Language::German << "ACHTUNG: Schallgeschwindigkeit überschritten!\n  ";
    QTest::newRow("supersonic, English")
        << W::Supersonic << Language::English << "Flow velocity exceeds speed of sound!\n  ";
}

void tst_PipePressureLoss::warningTexts() {
    QFETCH(W, warning);
    QFETCH(Language, language);
    QFETCH(QString, text);
    // Every warning uses the exclamation icon and the title "Info"; only the text differs.
    QCOMPARE(calc::pipeWarningMessage(warning, language),
             (Message{Message::Icon::Exclamation, "Info", text}));
}

// The setting column is an index into settings: 0 is the English window and locale, 1 the German.
void tst_PipePressureLoss::windowOpensWithResults_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English window, English locale")
        << 0 << "Pressure Loss for turbulent Pipe Flow"
        << QStringList{"pipe diameter",
                       "pipe length",
                       "pressure at pipe entry",
                       "volume flow at pipe entry",
                       "flow cross section",
                       "Reynolds number Re",
                       "pipe friction coefficient",
                       "pressure loss",
                       "flow data overview",
                       "pipe entry",
                       "pipe exit",
                       "unit",
                       "pressure",
                       "density",
                       "flow velocity",
                       "volume flow",
                       "(Calculation is valid for pure air at a temperature of 20°C and hydraulically smooth "
                       "pipe surfaces.)"};
    QTest::newRow("German window, German locale")
        << 1 << "Druckverlust bei turbulenter Rohrströmung"
        << QStringList{
               "Durchmesser der Rohrleitung",
               "Länge der Rohrleitung",
               "Druck am Leitungseintritt",
               "Volumenstrom am Leitungseintritt",
               "Strömungsquerschnitt",
               "Reynoldszahl Re",
               "Rohrreibungskoeffizient",
               "Druckverlust",
               "Übersicht Strömungsdaten",
               "Leitungseintritt",
               "Leitungsaustritt",
               "Einheit",
               "Druck",
               "Dichte",
               "Strömungsgeschwindigkeit",
               "Volumenstrom",
               "(Berechnung gilt für reine Luft mit einer Temperatur von 20°C und hydraulisch glatte Rohre)"};
}

// Opens a real window and checks what it shows on opening. The default locale is set first because
// the window formats its numbers with it. Messages go to a recording handler instead of a dialog,
// so the check that none came shows the default inputs compute without warnings.
void tst_PipePressureLoss::windowOpensWithResults() {
    QFETCH(int, setting);
    QFETCH(QString, title);
    QFETCH(QStringList, texts);
    const Setting& s = settings[setting];
    QLocale::setDefault(s.locale);
    std::vector<Message> messages;
    const auto previous = ui::setMessageHandler([&](QWidget*, const Message& m) { messages.push_back(m); });
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::pipePressureLoss(), s.language);
    QCOMPARE(w->windowTitle(), title);
    const auto label = [w](const char* name) { return w->findChild<QLabel*>(name); };
    QStringList captions;
    for (const char* name :
         {"Label1", "Label2", "Label3", "Label4", "Label18", "Label22", "Label23", "Label24", "Label28",
          "Label34", "Label35", "Label36", "Label15", "Label16", "Label17", "Label19", "Label37"})
        captions << shownText(label(name));
    QCOMPARE(captions, texts);
    QStringList units;
    for (const char* name : {"Label6", "Label7", "Label8", "Label9", "Label25", "Label29", "Label20",
                             "Label21", "Label26", "Label27"})
        units << shownText(label(name));
    // The entry pressure and the overview pressures are absolute, while the pressure loss is plain
    // mbar.
    QCOMPARE(units, (QStringList{"mm", "m", "mbar (abs.)", "m³/h", "mm²", "mbar", "mbar (abs.)", "kg/m³",
                                 "m/s", "m³/h"}));
    QStringList opening;
    for (const char* name : inputs)
        opening << w->findChild<QLineEdit*>(name)->text();
    // The opening inputs are the same as the first compute_data row, so the shown results must
    // equal that row's expected values.
    QCOMPARE(opening, (QStringList{"50", "20", "1000", "100"}));
    QCOMPARE(shown(w), local(QStringList{"1963.5", "46210", "0.0216", "10.32", "1000", "1.188", "14.15",
                                         "100", "989.68", "1.176", "14.29", "101.04"},
                             s.locale));
    QVERIFY(messages.empty());

    // Results have a border, the overview's values none; the note stands below the buttons.
    const auto result = [w](const char* name) { return w->findChild<ui::ResultField*>(name); };
    QVERIFY(result("Label11")->bordered());
    for (const char* name : {"Label30", "Label33", "Label40", "Label43"})
        QVERIFY(!result(name)->bordered());
    // Forces the layout to place its widgets now; without this, positions read before the window
    // is shown would not reflect the layout.
    w->layout()->activate();
    // Gives the y coordinate of a widget's top edge in the window's own coordinates, so widgets in
    // different sub-layouts can be compared.
    const auto top = [w](const char* name) { return w->findChild<QWidget*>(name)->mapTo(w, QPoint()).y(); };
    QVERIFY(top("Command1") > top("Label43"));
    QCOMPARE(top("Command2"), top("Command1"));
    QVERIFY(top("Label37") > top("Command1"));
    ui::setMessageHandler(previous);
    QLocale::setDefault(english);
}

void tst_PipePressureLoss::warningsBeforeResultsAndBeforePrinting_data() {
    QTest::addColumn<int>("setting");
    QTest::newRow("English window, English locale") << 0;
    QTest::newRow("German window, German locale") << 1;
}

// Each warning is shown while the results of the computation before still stand; Print computes
// first, so its warnings come again before the print.
void tst_PipePressureLoss::warningsBeforeResultsAndBeforePrinting() {
    // Command1 computes and Command2 prints. Each recorded event pairs the first line of a
    // message, or "print", with the Reynolds number shown at that moment. This shows whether the
    // results were updated before or after the message.
    QFETCH(int, setting);
    const Setting& s = settings[setting];
    QLocale::setDefault(s.locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::pipePressureLoss(), s.language);
    QStringList events;
    // The message handler also checks that every message is parented to this window.
    const auto previousMessages = ui::setMessageHandler([&](QWidget* parent, const Message& m) {
        QCOMPARE(parent, w);
        events << m.text.section(QLatin1Char('\n'), 0, 0) + " | Re " + shownIn(w, "Label12");
    });
    const auto previousPrint =
        ui::setPrintHandler([&](QWidget* window) { events << "print | Re " + shownIn(window, "Label12"); });

    // A flow of 0 gives NotPossible and Laminar. The first pair is recorded while the opening Re
    // of 46210 still shows. Print computes again, so the pair comes a second time, now with Re 0,
    // and only then is the print recorded.
    type(w->findChild<QLineEdit*>("Text4"), "0");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    const QString notPossible =
        s.language == Language::German ? "ACHTUNG: Berechnung mit diesen" : "Calculation is not possible";
    const QString laminar =
        s.language == Language::German ? "ACHTUNG: Reynoldszahl Re < 2320," : "Reynolds number Re < 2320,";
    QCOMPARE(events, (QStringList{notPossible + " | Re 46210", laminar + " | Re 46210",
                                  notPossible + " | Re 0", laminar + " | Re 0", "print | Re 0"}));
    // Only the cross section survives the cleared computation; it alone needs local() because it
    // has a decimal part.
    QCOMPARE(shown(w),
             (QStringList{local("1963.5", s.locale), "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));

    // The speed of sound: the one warning, then the results.
    events.clear();
    // These are the inputs of the supersonic row in compute_data. The single warning is recorded
    // while Re still shows 0 from before, and afterwards the exit velocity reads 333.22.
    type(w->findChild<QLineEdit*>("Text1"), "25");
    type(w->findChild<QLineEdit*>("Text2"), "1");
    type(w->findChild<QLineEdit*>("Text4"), "450");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    const QString supersonic = s.language == Language::German
                                   ? "ACHTUNG: Schallgeschwindigkeit überschritten!"
                                   : "Flow velocity exceeds speed of sound!";
    QCOMPARE(events, QStringList{supersonic + " | Re 0"});
    QCOMPARE(shownIn(w, "Label42"), local("333.22", s.locale));
    ui::setMessageHandler(previousMessages);
    ui::setPrintHandler(previousPrint);
    QLocale::setDefault(english);
}

// The counts follow compute_data. An input read as 0 in diameter, pressure or flow raises
// NotPossible and Laminar, while a length of 0 raises NotPossible alone.
void tst_PipePressureLoss::badInputsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("warnings");

    // From the opening state. Unreadable inputs count as 0; the fields keep what was typed.
    for (const char* field : {"Text1", "Text3", "Text4"})
        for (const char* text : {"", " ", "abc", "1e39", "1e400", "nan", "-0"})
            QTest::addRow("%s \"%s\"", field, text) << field << text << 2;
    for (const char* text : {"", " ", "abc", "1e39", "1e400", "nan", "-0"})
        QTest::addRow("Text2 \"%s\"", text) << "Text2" << text << 1;
    // A huge length or a tiny diameter both end in NotPossible alone; a diameter of 1e-30 raises a
    // second message as well.
    QTest::newRow("Text2 1e30: more than the pipe carries") << "Text2"
                                                            << "1e30" << 1;
    QTest::newRow("Text1 0.5 mm: more than the pipe carries") << "Text1"
                                                              << "0.5" << 1;
    QTest::newRow("Text1 1e-30: velocity beyond range") << "Text1"
                                                        << "1e-30" << 2;
    // A negative flow gives the single message that names the field, as checked in
    // negativeInputsRefused.
    QTest::newRow("Text4 -100: refused") << "Text4"
                                         << "-100" << 1;
}

// Each setting opens a fresh window from the opening state and types into one field only. The
// window must stay open, the field must keep what was typed, and the pressure loss (Label14) and
// the entry pressure of the overview (Label30) must read 0.
void tst_PipePressureLoss::badInputsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, warnings);
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        int shownMessages = 0;
        const auto previous = ui::setMessageHandler([&](QWidget*, const Message&) { ++shownMessages; });
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::pipePressureLoss(), setting.language);
        const QString text = local(typed, setting.locale);
        type(w->findChild<QLineEdit*>(field), text);
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QLineEdit*>(field)->text(), text);
        QCOMPARE(shownMessages, warnings);
        QCOMPARE(shownIn(w, "Label14"), QStringLiteral("0"));
        QCOMPARE(shownIn(w, "Label30"), QStringLiteral("0"));
        ui::setMessageHandler(previous);
    }
    QLocale::setDefault(english);
}

// Named lists the captions of the refused fields in input order, one per line, as the window shows
// them.
void tst_PipePressureLoss::negativeInputsRefused_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("typed"); // d, L, p1, V1
    QTest::addColumn<QString>("named");     // the lines that name the fields
    for (const Setting& setting : settings) {
        const bool de = setting.language == Language::German;
        const char* language = de ? "German" : "English";
        QTest::addRow("negative diameter, %s", language)
            << setting << QStringList{"-50", "20", "1000", "100"}
            << (de ? "Durchmesser der Rohrleitung" : "pipe diameter");
        QTest::addRow("negative length, %s", language) << setting << QStringList{"50", "-20", "1000", "100"}
                                                       << (de ? "Länge der Rohrleitung" : "pipe length");
        QTest::addRow("negative pressure, %s", language)
            << setting << QStringList{"50", "20", "-1000", "100"}
            << (de ? "Druck am Leitungseintritt" : "pressure at pipe entry");
        QTest::addRow("negative flow, %s", language)
            << setting << QStringList{"50", "20", "1000", "-100"}
            << (de ? "Volumenstrom am Leitungseintritt" : "volume flow at pipe entry");
        QTest::addRow("all negative, %s", language)
            << setting << QStringList{"-50", "-20", "-1000", "-100"}
            << (de ? "Durchmesser der Rohrleitung\nLänge der Rohrleitung\nDruck am Leitungseintritt\n"
                     "Volumenstrom am Leitungseintritt"
                   : "pipe diameter\npipe length\npressure at pipe entry\nvolume flow at pipe entry");
    }
}

// A negative input gives no figures (a Reynolds number of -46210 for -50 mm, a negative pressure
// loss for -20 m): every result shows 0, and one message names the fields instead of the warnings.
void tst_PipePressureLoss::negativeInputsRefused() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, typed);
    QFETCH(QString, named);
    // The typed texts here are integers, which read the same in both locales, so they are set
    // without local().
    const auto f = loaded(calc::pipePressureLoss(), setting.locale, setting.language);
    // Checking that the defaults were computed shows that the zeros below come from refusing the
    // input, not from results that were never filled in.
    QCOMPARE(f->text("Label12"), QStringLiteral("46210")); // the load step computed the defaults
    QList<Message> messages;
    f->setMessageSink([&](const Message& m) { messages << m; });
    for (int i = 0; i < 4; ++i)
        f->setText(inputs[i], typed[i]);
    calc::computePipePressureLoss(*f);
    // Unlike the NotPossible case, even the cross section reads 0 here.
    QCOMPARE(shown(*f), QStringList(12, QStringLiteral("0")));
    const QString head =
        setting.language == Language::German
            ? "Berechnung nicht möglich!\n\nBitte eine Zahl größer oder gleich 0 eingeben für:\n"
            : "Calculation not possible!\n\nPlease enter a number of 0 or more for:\n";
    // Exactly one message, with the fixed head followed by the field names; no pipe warning is
    // raised.
    QCOMPARE(messages, (QList<Message>{{Message::Icon::Exclamation, "Info", head + named}}));
    QCOMPARE(f->text("Text1"), typed[0]); // inputs are never rewritten
}

QTEST_MAIN(tst_PipePressureLoss)
#include "tst_pipepressureloss.moc"
