/*
 * Tests the calculator that turns an air mass flow in kg/h, an absolute pressure in mbar and a
 * temperature in °C into a volume flow in m³/h. The conversion tests load the calculator into a
 * form with loaded(), set the fields m, p and t, call calc::convertMassFlow and compare every
 * field and the result v. The window tests open it through CalculatorWindows, type into its
 * QLineEdits and click its Command buttons. Both window tests set the default QLocale for their
 * setting and reset it to english at the end, so later tests format numbers in English.
 */
#include "calc/flow/massflow.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_MassFlow : public QObject {
    Q_OBJECT
private slots:
    void convert_data();
    void convert();
    void firstFailingStepEndsTheConversion_data();
    void firstFailingStepEndsTheConversion();
    void windowOpensWithZero_data();
    void windowOpensWithZero();
    void badInputsTyped_data();
    void badInputsTyped();
};

// Each row gives the typed m, p and t, the field texts expected after conversion, and v, all in
// English form. The rows show results of 1 m³/h or more with three decimals, while smaller ones,
// negatives included, are not rounded.
void tst_MassFlow::convert_data() {
    QTest::addColumn<QStringList>("typed");  // m, p, t
    QTest::addColumn<QStringList>("fields"); // after the conversion
    QTest::addColumn<QString>("v");

    QTest::newRow("100 kg/h at 1000 mbar and 20 °C")
        << QStringList{"100", "1000", "20"} << QStringList{"100", "1000", "20"} << "84.153";
    QTest::newRow("0.5 kg/h is below 1 m³/h, unrounded")
        << QStringList{"0.5", "1000", "20"} << QStringList{"0.5", "1000", "20"} << "0.4207635";
    // In single precision the density would give 2142.355.
    QTest::newRow("1000 kg/h at 500 mbar and 100 °C, density in double")
        << QStringList{"1000", "500", "100"} << QStringList{"1000", "500", "100"} << "2142.356";
    // A negative mass flow is not replaced, unlike a negative pressure or a temperature below -273
    // °C.
    QTest::newRow("negative mass flow is converted, unrounded")
        << QStringList{"-5", "1000", "20"} << QStringList{"-5", "1000", "20"} << "-4.207634";
    QTest::newRow("-273 °C is accepted")
        << QStringList{"100", "1000", "-273"} << QStringList{"100", "1000", "-273"} << "0.04305954";
    // Only temperatures below -273 are replaced, and the replacement is 0 °C. The same 100 kg/h at
    // 0 °C then gives 78.411 instead of 84.153.
    QTest::newRow("-274 °C becomes 0 °C")
        << QStringList{"100", "1000", "-274"} << QStringList{"100", "1000", "0"} << "78.411";
    QTest::newRow("empty temperature becomes 0 °C")
        << QStringList{"100", "1000", ""} << QStringList{"100", "1000", "0"} << "78.411";
    QTest::newRow("blank mass flow becomes 0")
        << QStringList{" ", "1000", "20"} << QStringList{"0", "1000", "20"} << "0";
    // A pressure of 0 cannot give a density to divide by, so v is 0 here.
    QTest::newRow("empty pressure becomes 0, no volume flow")
        << QStringList{"100", "", "20"} << QStringList{"100", "0", "20"} << "0";
    QTest::newRow("negative pressure becomes 0, no volume flow")
        << QStringList{"100", "-5", "20"} << QStringList{"100", "0", "20"} << "0";
    // 1e300 kg/h is readable as a double, but the volume flow does not fit in single precision, so
    // v shows 0.
    QTest::newRow("volume flow beyond single precision")
        << QStringList{"1e300", "1000", "20"} << QStringList{"1e300", "1000", "20"} << "0";
}

void tst_MassFlow::convert() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, fields);
    QFETCH(QString, v);
    const char* names[] = {"m", "p", "t"};
    // A fresh form is loaded for each setting, so no field text carries over from the previous
    // locale.
    for (const Setting& setting : settings) {
        const auto f = loaded(calc::massFlow(), setting.locale, setting.language);
        for (int i = 0; i < 3; ++i)
            f->setText(names[i], local(typed[i], setting.locale));
        calc::convertMassFlow(*f);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f->text(names[i]), local(fields[i], setting.locale));
        QCOMPARE(f->text("v"), local(v, setting.locale));
    }
}

// The test sets v to 84.153 before converting. A v still at 84.153 afterwards therefore shows that
// the conversion stopped without writing a result.
void tst_MassFlow::firstFailingStepEndsTheConversion_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("v");

    // The pressure's range test fails: the temperature is not looked at.
    QTest::newRow("unreadable pressure")
        << QStringList{"100", "abc", ""} << QStringList{"100", "abc", ""} << "84.153";
    QTest::newRow("unreadable temperature")
        << QStringList{"100", "1000", "abc"} << QStringList{"100", "1000", "abc"} << "84.153";
    // The mass flow is read last, after the inputs have been put right.
    QTest::newRow("unreadable mass flow")
        << QStringList{"abc", "1000", "20"} << QStringList{"abc", "1000", "20"} << "84.153";
    // An exact 0 pressure counts as a failing step and leaves v as it was. A negative pressure
    // instead is replaced by 0, which clears v.
    QTest::newRow("pressure 0") << QStringList{"100", "0", "20"} << QStringList{"100", "0", "20"} << "84.153";
    // A replacement before the failing step is a change of its field, which clears the result.
    QTest::newRow("empty pressure, unreadable temperature")
        << QStringList{"100", "", "abc"} << QStringList{"100", "0", "abc"} << "0";
}

void tst_MassFlow::firstFailingStepEndsTheConversion() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, fields);
    QFETCH(QString, v);
    const char* names[] = {"m", "p", "t"};
    for (const Setting& setting : settings) {
        const auto f = loaded(calc::massFlow(), setting.locale, setting.language);
        for (int i = 0; i < 3; ++i)
            f->setText(names[i], typed[i]);
        f->setText("v", "84.153"); // what the label showed before
        calc::convertMassFlow(*f);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f->text(names[i]), fields[i]);
        QCOMPARE(f->text("v"), v);
    }
}

// The setting column indexes settings: 0 is the English and 1 the German entry.
void tst_MassFlow::windowOpensWithZero_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions"); // Label5, Label1 to Label4, Command1 to Command3
    QTest::newRow("English window, English locale")
        << 0 << "Mass Flow Conversion"
        << QStringList{"Calculation of the volume flow corresponding to a particular air mass flow:",
                       "mass flow",
                       "pressure",
                       "temperature",
                       "volume flow",
                       "Calculate",
                       "Print",
                       "Quit"};
    QTest::newRow("German window, German locale")
        << 1 << "Massenstrom umrechnen"
        << QStringList{"Umrechnung eines gegebenen Luftmassenstroms in den entsprechenden Volumenstrom:",
                       "Massenstrom",
                       "Druck",
                       "Temperatur",
                       "Volumenstrom",
                       "Rechnen",
                       "Drucken",
                       "Schließen"};
}

void tst_MassFlow::windowOpensWithZero() {
    QFETCH(int, setting);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    const Setting& s = settings[setting];
    QLocale::setDefault(s.locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::massFlow(), s.language);
    QCOMPARE(w->windowTitle(), title);
    // shownIn reads the text a widget displays, so it serves both the labels and the push buttons.
    const auto label = [w](const char* name) { return shownIn(w, name); };
    const auto field = [w](const char* name) { return w->findChild<QLineEdit*>(name); };
    QCOMPARE((QStringList{label("Label5"), label("Label1"), label("Label2"), label("Label3"), label("Label4"),
                          shownIn(w, "Command1"), shownIn(w, "Command2"), shownIn(w, "Command3")}),
             captions);
    QCOMPARE((QStringList{label("Label6"), label("Label7"), label("Label8"), label("Label9")}),
             (QStringList{"kg/h", "mbar (abs.)", "°C", "m³/h"}));
    // A freshly opened window starts at 0 kg/h, 1000 mbar and 20 °C, so the first volume flow
    // shown is 0.
    QCOMPARE((QStringList{field("m")->text(), field("p")->text(), field("t")->text()}),
             (QStringList{"0", "1000", "20"}));
    QCOMPARE(label("v"), QStringLiteral("0"));

    QStringList printed;
    // The handler captures the shown v instead of printing. The previous handler is returned here
    // and put back after the check.
    const auto previous = ui::setPrintHandler([&](QWidget* window) { printed << shownIn(window, "v"); });
    // 100 kg/h with the default 1000 mbar and 20 °C gives the 84.153 checked next.
    type(field("m"), "100");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(label("v"), local("84.153", s.locale));
    type(field("t"), "0"); // the edit clears the result at once
    QCOMPARE(label("v"), QStringLiteral("0"));
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(printed, QStringList{"0"}); // this window does not compute before printing
    ui::setPrintHandler(previous);
    // Resetting the default locale keeps the German number format from leaking into later tests.
    QLocale::setDefault(english);
}

// Each row starts from a computed 100 kg/h at 1000 mbar and 20 °C, then replaces one field. shown
// is that field's text after Calculate, and v is the result shown.
void tst_MassFlow::badInputsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("v");

    // From 100 kg/h at 1000 mbar and 20 °C.
    for (const char* text : {"abc", "1e400", "nan"})
        QTest::addRow("mass flow %s", text) << "m" << text << text << "0";
    QTest::newRow("empty mass flow") << "m"
                                     << ""
                                     << "0"
                                     << "0";
    for (const char* text : {"abc", "1e400"})
        QTest::addRow("pressure %s", text) << "p" << text << text << "0";
    QTest::newRow("blank pressure") << "p"
                                    << " "
                                    << "0"
                                    << "0";
    // A tiny negative pressure is still negative, so it is replaced by 0 and the volume flow is 0.
    QTest::newRow("pressure -1e-320") << "p"
                                      << "-1e-320"
                                      << "0"
                                      << "0";
    // 1e-320 is positive and kept, but dividing by the resulting density overflows the volume
    // flow, so v shows 0.
    QTest::newRow("pressure 1e-320, volume flow beyond range") << "p"
                                                               << "1e-320"
                                                               << "1e-320"
                                                               << "0";
    for (const char* text : {"abc", "1e400", "inf"})
        QTest::addRow("temperature %s", text) << "t" << text << text << "0";
    // Blank and too-low temperatures both become 0 °C, so the conversion runs and gives 78.411.
    QTest::newRow("blank temperature") << "t"
                                       << " "
                                       << "0"
                                       << "78.411";
    QTest::newRow("temperature -300") << "t"
                                      << "-300"
                                      << "0"
                                      << "78.411";
    QTest::newRow("temperature 1e300, volume flow beyond range") << "t"
                                                                 << "1e300"
                                                                 << "1e300"
                                                                 << "0";
}

void tst_MassFlow::badInputsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, v);
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::massFlow(), setting.language);
        // The first Calculate puts 84.153 in v, so a 0 afterwards comes from the second input.
        type(w->findChild<QLineEdit*>("m"), "100");
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        type(w->findChild<QLineEdit*>(field), typed);
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // A bad input must neither close nor hide the window.
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QLineEdit*>(field)->text(), shown);
        QCOMPARE(shownIn(w, "v"), local(v, setting.locale));
    }
    QLocale::setDefault(english);
}

// QTEST_MAIN supplies main() and the application object that the widget tests need.
QTEST_MAIN(tst_MassFlow)
#include "tst_massflow.moc"
