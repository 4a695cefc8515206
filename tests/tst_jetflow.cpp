#include "calc/flow/jetflow.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/printing.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using calc::Form;

namespace {

const char* const inputs[] = {"druck1", "temp1", "druck2", "temp2", "dduese"};
const char* const results[] = {"dichte1aus", "dichte2aus",  "wdueseaus",  "adueseaus",
                               "masseaus",   "volumen1aus", "volumen2aus"};

template <std::size_t N> QStringList shown(const Form& f, const char* const (&names)[N]) {
    QStringList texts;
    for (const char* name : names)
        texts << f.text(name);
    return texts;
}

} // namespace

class tst_JetFlow : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void absoluteZero_data();
    void absoluteZero();
    void windowOpensWithoutResults_data();
    void windowOpensWithoutResults();
    void badInputsTyped_data();
    void badInputsTyped();
};

void tst_JetFlow::compute_data() {
    QTest::addColumn<QStringList>("typed");    // druck1, temp1, druck2, temp2, dduese
    QTest::addColumn<QStringList>("fields");   // after the computation
    QTest::addColumn<QStringList>("expected"); // in the order of `results`

    QTest::newRow("opening state, empty diameter becomes 0")
        << QStringList{"1000", "20", "1000", "20", ""} << QStringList{"1000", "20", "1000", "20", "0"}
        << QStringList{"1.188316", "1.188316", "0", "0", "0", "0", "0"};
    QTest::newRow("2000 to 1000 mbar through 1 mm, choked")
        << QStringList{"2000", "20", "1000", "20", "1"} << QStringList{"2000", "20", "1000", "20", "1"}
        << QStringList{"2.376632", "1.188316", "313.332", "0.7853982", "1.334802", "0.5616357", "1.123271"};
    QTest::newRow("1000 to 900 mbar through 1 mm, subcritical")
        << QStringList{"1000", "20", "900", "20", "1"} << QStringList{"1000", "20", "900", "20", "1"}
        << QStringList{"1.188316", "1.069484", "132.1644", "0.7853982", "0.4118649", "0.3465954", "0.385106"};
    QTest::newRow("ratio exactly 0.5283 is choked")
        << QStringList{"10000", "20", "5283", "20", "1"} << QStringList{"10000", "20", "5283", "20", "1"}
        << QStringList{"11.88316", "6.277874", "313.332", "0.7853982", "6.674007", "0.5616357", "1.0631"};
    QTest::newRow("ratio just above 0.5283 is subcritical")
        << QStringList{"10000", "20", "5284", "20", "1"} << QStringList{"10000", "20", "5284", "20", "1"}
        << QStringList{"11.88316", "6.279062", "313.2747", "0.7853982", "6.673689", "0.561609", "1.062848"};
    QTest::newRow("choked velocity at 20 °C whatever the pressures")
        << QStringList{"5000", "20", "1000", "20", "1"} << QStringList{"5000", "20", "1000", "20", "1"}
        << QStringList{"5.94158", "1.188316", "313.332", "0.7853982", "3.337004", "0.5616357", "2.808178"};
    // With 3600 w in double the mass flow would be 66.74007.
    QTest::newRow("1000 to 100 mbar through 10 mm, velocity per hour in single precision")
        << QStringList{"1000", "20", "100", "20", "10"} << QStringList{"1000", "20", "100", "20", "10"}
        << QStringList{"1.188316", "0.1188316", "313.332", "78.53982", "66.74008", "56.16357", "561.6357"};
    QTest::newRow("pressure 2 above pressure 1 becomes pressure 1")
        << QStringList{"1000", "20", "1200", "20", "1"} << QStringList{"1000", "20", "1000", "20", "1"}
        << QStringList{"1.188316", "1.188316", "0", "0.7853982", "0", "0", "0"};
    QTest::newRow("pressure 2 of 0 becomes pressure 1")
        << QStringList{"1000", "20", "0", "20", "1"} << QStringList{"1000", "20", "1000", "20", "1"}
        << QStringList{"1.188316", "1.188316", "0", "0.7853982", "0", "0", "0"};
    QTest::newRow("pressure 1 of 0 becomes 1000")
        << QStringList{"0", "20", "900", "20", "1"} << QStringList{"1000", "20", "900", "20", "1"}
        << QStringList{"1.188316", "1.069484", "132.1644", "0.7853982", "0.4118649", "0.3465954", "0.385106"};
    QTest::newRow("negative pressure 1 becomes 1000, then pressure 2 takes it")
        << QStringList{"-5", "20", "2000", "20", "1"} << QStringList{"1000", "20", "1000", "20", "1"}
        << QStringList{"1.188316", "1.188316", "0", "0.7853982", "0", "0", "0"};
    QTest::newRow("pressure 2 takes the text of pressure 1")
        << QStringList{"2000.0", "20", "3000", "20", "1"} << QStringList{"2000.0", "20", "2000.0", "20", "1"}
        << QStringList{"2.376632", "2.376632", "0", "0.7853982", "0", "0", "0"};
    QTest::newRow("unreadable pressure 2 takes the text of pressure 1")
        << QStringList{" 2000", "20", "abc", "20", "1"} << QStringList{" 2000", "20", " 2000", "20", "1"}
        << QStringList{"2.376632", "2.376632", "0", "0.7853982", "0", "0", "0"};
    QTest::newRow("empty temperatures become 0 °C")
        << QStringList{"2000", "", "1000", "", "1"} << QStringList{"2000", "0", "1000", "0", "1"}
        << QStringList{"2.550649", "1.275324", "302.4547", "0.7853982", "1.382805", "0.5421386", "1.084277"};
    QTest::newRow("-273.15 °C is accepted, -273.16 °C becomes 0 °C")
        << QStringList{"2000", "-273.16", "1000", "-273.15", "1"}
        << QStringList{"2000", "0", "1000", "-273.15", "1"}
        << QStringList{"2.550649", "0", "302.4547", "0.7853982", "1.382805", "0.5421386", "0"};
    QTest::newRow("negative diameter becomes 0")
        << QStringList{"2000", "20", "1000", "20", "-1"} << QStringList{"2000", "20", "1000", "20", "0"}
        << QStringList{"2.376632", "1.188316", "313.332", "0", "0", "0", "0"};
    QTest::newRow("unreadable diameter becomes 0")
        << QStringList{"2000", "20", "1000", "20", "abc"} << QStringList{"2000", "20", "1000", "20", "0"}
        << QStringList{"2.376632", "1.188316", "313.332", "0", "0", "0", "0"};
    QTest::newRow("cross section beyond single precision")
        << QStringList{"2000", "20", "1000", "20", "1e20"} << QStringList{"2000", "20", "1000", "20", "1e20"}
        << QStringList{"2.376632", "1.188316", "313.332", "0", "0", "0", "0"};
}

void tst_JetFlow::compute() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);
    for (const Setting& setting : settings) {
        const auto f = loaded(calc::jetFlow(), setting.locale, setting.language);
        for (int i = 0; i < 5; ++i)
            f->setText(inputs[i], local(typed[i], setting.locale));
        calc::computeJetFlow(*f);
        QCOMPARE(shown(*f, inputs), local(fields, setting.locale));
        QCOMPARE(shown(*f, results), local(expected, setting.locale));
    }
}

void tst_JetFlow::absoluteZero_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("frozen");   // the temperatures set to -273.15 °C
    QTest::addColumn<QStringList>("expected"); // in the order of `results`
    QTest::addColumn<QString>("message");
    for (const Setting& setting : settings) {
        const bool de = setting.language == Language::German;
        const QString language = de ? "German" : "English";
        const QString head =
            de ? "Berechnung nicht möglich!\n\nBitte eine Temperatur über -273,15 °C eingeben für:\n"
               : "Calculation not possible!\n\nPlease enter a temperature above -273.15 °C for:\n";
        QTest::addRow("state 1, %s", qPrintable(language))
            << setting << QStringList{"temp1"}
            << local(QStringList{"0", "1.188316", "0", "0.7853982", "0", "0", "0"}, setting.locale)
            << head + (de ? "Temperatur 1" : "temperature 1");
        QTest::addRow("state 2, %s", qPrintable(language))
            << setting << QStringList{"temp2"}
            << local(QStringList{"2.376632", "0", "313.332", "0.7853982", "1.334802", "0.5616357", "0"},
                     setting.locale)
            << head + (de ? "Temperatur 2" : "temperature 2");
        QTest::addRow("both states, %s", qPrintable(language))
            << setting << QStringList{"temp1", "temp2"}
            << local(QStringList{"0", "0", "0", "0.7853982", "0", "0", "0"}, setting.locale)
            << head + (de ? "Temperatur 1\nTemperatur 2" : "temperature 1\ntemperature 2");
    }
}

// At exactly -273.15 °C a state has no density and no volume flow: both show 0, never the volume
// flow of earlier inputs, and a message names the temperature.
void tst_JetFlow::absoluteZero() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, frozen);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    QList<Message> messages;
    const auto f = loaded(calc::jetFlow(), setting.locale, setting.language);
    f->setMessageSink([&messages](const Message& m) { messages << m; });
    for (const auto& [field, text] : {std::pair{"druck1", "2000"}, {"druck2", "1000"}, {"dduese", "1"}})
        f->setText(field, text);
    calc::computeJetFlow(*f);
    QCOMPARE(f->text("volumen1aus"), local("0.5616357", setting.locale));
    for (const QString& field : frozen)
        f->setText(field, local("-273.15", setting.locale));
    calc::computeJetFlow(*f);
    QCOMPARE(shown(*f, results), expected);
    QCOMPARE(messages, (QList<Message>{{Message::Icon::Exclamation, "Info", message}}));
}

void tst_JetFlow::windowOpensWithoutResults_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English window, English locale")
        << 0 << "Jet Flow / Leakage Flow"
        << QStringList{
               "Calculation of a jet flow of pure air from a higher pressure level (state 1) to a lower "
               "pressure level (stete 2).",
               "state 1 (higher pressure level):",
               "pressure 1",
               "temperature 1",
               "air density 1",
               "volume flow 1",
               "state 2 (lower pressure level):",
               "pressure 2",
               "temperature 2",
               "air density 2",
               "volume flow 2",
               "jet",
               "effective jet diameter",
               "cross section of the jet",
               "air velocity in the jet",
               "mass flow in the jet"};
    QTest::newRow("German window, German locale")
        << 1 << "Düsenströmung / Leckage"
        << QStringList{
               "Berechnung der Strömung reiner Luft von einem höheren Druckniveau auf ein niedrigeres "
               "Druckniveau durch eine ideale Düse.",
               "Zustand 1 (höheres Druckniveau):",
               "Druck 1",
               "Temperatur 1",
               "Dichte 1",
               "Volumenstrom 1",
               "Zustand 2 (niedrigeres Druckniveau):",
               "Druck 2",
               "Temperatur 2",
               "Dichte 2",
               "Volumenstrom 2",
               "Düse",
               "effektiver Düsendurchmesser",
               "Strömungsquerschnitt",
               "Strömungsgeschwindigkeit in der Düse",
               "Massenstrom in der Düse"};
}

void tst_JetFlow::windowOpensWithoutResults() {
    QFETCH(int, setting);
    QFETCH(QString, title);
    QFETCH(QStringList, texts);
    const Setting& s = settings[setting];
    QLocale::setDefault(s.locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::jetFlow(), s.language);
    QCOMPARE(w->windowTitle(), title);
    const auto label = [w](const char* name) { return w->findChild<QLabel*>(name); };
    QStringList captions;
    for (const char* name :
         {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label13", "Label15", "Label16",
          "Label17", "Label18", "Label30", "Label31", "Label7", "Label14", "Label25"})
        captions << shownText(label(name));
    QCOMPARE(captions, texts);
    QVERIFY(label("Label2")->font().underline());
    QVERIFY(label("Label13")->font().underline());
    QStringList opening;
    for (const char* name : inputs)
        opening << w->findChild<QLineEdit*>(name)->text();
    QCOMPARE(opening, (QStringList{"1000", "20", "1000", "20", ""}));
    for (const char* name : results)
        QCOMPARE(shownText(label(name)), QString()); // nothing is computed on opening

    // The buttons stand one above the other at the lower right, Calculate on top.
    w->layout()->activate();
    const auto at = [w](const char* name) { return w->findChild<QWidget*>(name)->mapTo(w, QPoint()); };
    QCOMPARE(at("Command1").x(), at("Command2").x());
    QCOMPARE(at("Command2").x(), at("Command3").x());
    QVERIFY(at("Command1").y() < at("Command2").y());
    QVERIFY(at("Command2").y() < at("Command3").y());
    QVERIFY(at("Command1").x() > at("Label29").x());
    QVERIFY(at("Command1").y() > at("dduese").y());
    // The nozzle's label stands between the states.
    QVERIFY(at("Label30").x() > at("Label9").x());
    QVERIFY(at("Label30").x() < at("Label15").x());

    // Print computes first.
    QStringList printed;
    const auto previous =
        ui::setPrintHandler([&](QWidget* window) { printed << shownIn(window, "wdueseaus"); });
    type(w->findChild<QLineEdit*>("druck1"), "2000");
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(printed, QStringList{local("313.332", s.locale)});
    QCOMPARE(w->findChild<QLineEdit*>("dduese")->text(), QStringLiteral("0"));
    ui::setPrintHandler(previous);
    QLocale::setDefault(english);
}

void tst_JetFlow::badInputsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("velocity");

    // From 2000 to 1000 mbar at 20 °C through 1 mm.
    for (const char* text : {"", " ", "abc", "0", "-5", "1e400", "nan"})
        QTest::addRow("pressure 1 \"%s\"", text) << "druck1" << text << "1000"
                                                 << "0";
    for (const char* text : {"", " ", "abc", "0", "-5", "1e400", "3000"})
        QTest::addRow("pressure 2 \"%s\"", text) << "druck2" << text << "2000"
                                                 << "0";
    for (const char* field : {"temp1", "temp2"})
        for (const char* text : {"", " ", "abc", "-300", "1e400", "-inf"})
            QTest::addRow("%s \"%s\"", field, text)
                << field << text << "0" << (QString(field) == "temp1" ? "302.4547" : "313.332");
    for (const char* text : {"", " ", "abc", "-5", "1e400"})
        QTest::addRow("diameter \"%s\"", text) << "dduese" << text << "0"
                                               << "313.332";
    QTest::newRow("temperature 1 of 1e300 gives no velocity") << "temp1"
                                                              << "1e300"
                                                              << "1e300"
                                                              << "0";
}

void tst_JetFlow::badInputsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, velocity);
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::jetFlow(), setting.language);
        type(w->findChild<QLineEdit*>("druck1"), "2000");
        type(w->findChild<QLineEdit*>("dduese"), "1");
        type(w->findChild<QLineEdit*>(field), typed);
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QLineEdit*>(field)->text(), shown);
        QCOMPARE(shownIn(w, "wdueseaus"), local(velocity, setting.locale));
    }
    QLocale::setDefault(english);
}

QTEST_MAIN(tst_JetFlow)
#include "tst_jetflow.moc"
