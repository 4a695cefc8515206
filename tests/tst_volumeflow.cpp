/*
 * Tests the volume flow calculator in every locale and language listed in settings, both on a bare
 * form and in an opened window. convert loads the calculator form, types the five inputs and calls
 * calc::convertVolumeFlow. It then checks the inputs as written back after bad values are
 * replaced, and the two results v2 and mpunktaus. The window tests open the calculator through
 * CalculatorWindows, type into its line edits and click Command1. They check labels, defaults and
 * replacements, and that editing any input clears both results. The expected numbers fit v2 =
 * v1·(p1/p2)·(T2/T1) with T in kelvin, while mpunktaus scales with p1/T1 only.
 */
#include "calc/flow/volumeflow.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The five input field names, in the order of the typed and fields columns of convert_data; the
// replacement test also expects its callbacks to fire in this order.
const char* const inputs[] = {"v1", "p1", "t1", "p2", "t2"};

} // namespace

// Each data-driven slot has a _data twin that QTest runs first to build its rows.
class tst_VolumeFlow : public QObject {
    Q_OBJECT
private slots:
    void convert_data();
    void convert();
    void replacementsInOrderEachClearing();
    void windowOpensWithZeros_data();
    void windowOpensWithZeros();
    void badInputsTyped_data();
    void badInputsTyped();
};

void tst_VolumeFlow::convert_data() {
    // The fields column holds the input texts after the conversion has replaced bad values.
    QTest::addColumn<QStringList>("typed");  // v1, p1, t1, p2, t2
    QTest::addColumn<QStringList>("fields"); // after the computation
    QTest::addColumn<QString>("v2");
    QTest::addColumn<QString>("m");

    // Both states are equal, so v2 equals v1; 118.8316 is the mass flow for 100 at 1000 mbar and
    // 20 °C that the other rows scale from.
    QTest::newRow("100 m³/h, same state") << QStringList{"100", "1000", "20", "1000", "20"}
                                          << QStringList{"100", "1000", "20", "1000", "20"} << "100"
                                          << "118.8316";
    // v2 = 100·(1013/1000)·(293.15/273.15) = 108.717, and mpunktaus = 118.8316·1.013·293.15/273.15
    // = 129.1904.
    QTest::newRow("100 m³/h from DIN 1343 to 1000 mbar, 20 °C")
        << QStringList{"100", "1013", "0", "1000", "20"} << QStringList{"100", "1013", "0", "1000", "20"}
        << "108.717"
        << "129.1904";
    QTest::newRow("100 m³/h from ISO 2533 to 500 mbar, 20 °C")
        << QStringList{"100", "1013", "15", "500", "20"} << QStringList{"100", "1013", "15", "500", "20"}
        << "206.116"
        << "122.4652";
    // 2000 mbar halves the flow to 0.25, and mpunktaus is half of 1.188316; both keep their digits
    // below 1.
    QTest::newRow("0.5 m³/h to 2000 mbar is below 1, unrounded")
        << QStringList{"0.5", "1000", "20", "2000", "20"} << QStringList{"0.5", "1000", "20", "2000", "20"}
        << "0.25"
        << "0.5941581";
    // -273 °C is 0.15 K, so the ratio 293.15/0.15 multiplies v2 to 195433.3 and mpunktaus to
    // 232236.6; the value is kept, unlike -300 °C at state 2.
    QTest::newRow("-273 °C at state 1 is accepted")
        << QStringList{"100", "1000", "-273", "1000", "20"}
        << QStringList{"100", "1000", "-273", "1000", "20"} << "195433.3"
        << "232236.6";
    // Empty and negative volume flows are written back as 0, which makes both results 0.
    QTest::newRow("empty volume flow becomes 0")
        << QStringList{"", "1000", "20", "1000", "20"} << QStringList{"0", "1000", "20", "1000", "20"} << "0"
        << "0";
    QTest::newRow("negative volume flow becomes 0") << QStringList{"-5", "1000", "20", "1000", "20"}
                                                    << QStringList{"0", "1000", "20", "1000", "20"} << "0"
                                                    << "0";
    // Pressures that are empty, 0 or unreadable are written back as 1000 mbar, so with the other
    // defaults these rows give the same-state results.
    QTest::newRow("empty pressure 2 becomes 1000") << QStringList{"100", "1000", "20", "", "20"}
                                                   << QStringList{"100", "1000", "20", "1000", "20"} << "100"
                                                   << "118.8316";
    QTest::newRow("pressure 1 of 0 becomes 1000") << QStringList{"100", "0", "20", "1000", "20"}
                                                  << QStringList{"100", "1000", "20", "1000", "20"} << "100"
                                                  << "118.8316";
    // t1 is 0 here, so v2 = 100·293.15/273.15 = 107.322 and mpunktaus rises by the same factor to
    // 127.5324.
    QTest::newRow("unreadable pressure 1 becomes 1000")
        << QStringList{"100", "abc", "0", "1000", "20"} << QStringList{"100", "1000", "0", "1000", "20"}
        << "107.322"
        << "127.5324";
    // v2 = 100·273.15/293.15 = 93.178, while mpunktaus keeps its same-state value because it
    // depends on state 1 only.
    QTest::newRow("-300 °C at state 2 becomes 0 °C")
        << QStringList{"100", "1000", "20", "1000", "-300"} << QStringList{"100", "1000", "20", "1000", "0"}
        << "93.178"
        << "118.8316";
    // A single space in t1 becomes 0, so both states are at 0 °C and v2 stays 100; mpunktaus =
    // 118.8316·293.15/273.15 = 127.5324.
    QTest::newRow("blank temperature 1 becomes 0 °C") << QStringList{"100", "1000", " ", "1000", "0"}
                                                      << QStringList{"100", "1000", "0", "1000", "0"} << "100"
                                                      << "127.5324";
    // The field keeps 1e300 as typed, yet both results come out 0.
    QTest::newRow("volume flow beyond single precision gives 0")
        << QStringList{"1e300", "1000", "20", "1000", "20"}
        << QStringList{"1e300", "1000", "20", "1000", "20"} << "0"
        << "0";
}

// Each row runs under every setting; typed and expected texts go through local for that setting's
// locale, so one row serves all locales.
void tst_VolumeFlow::convert() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, fields);
    QFETCH(QString, v2);
    QFETCH(QString, m);
    for (const Setting& setting : settings) {
        const auto f = loaded(calc::volumeFlow(), setting.locale, setting.language);
        for (int i = 0; i < 5; ++i)
            f->setText(inputs[i], local(typed[i], setting.locale));
        // The conversion writes replacements back into the input fields as well as setting the
        // results, which is why the inputs are compared afterwards.
        calc::convertVolumeFlow(*f);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f->text(inputs[i]), local(fields[i], setting.locale));
        QCOMPARE(f->text("v2"), local(v2, setting.locale));
        QCOMPARE(f->text("mpunktaus"), local(m, setting.locale));
    }
}

// Each replacement is a change of its field, which clears both results before the next one.
void tst_VolumeFlow::replacementsInOrderEachClearing() {
    // All inputs are made unreadable and both results are preset to 9, so each replacement shows
    // whether it cleared the results.
    const auto f = loaded(calc::volumeFlow(), english);
    QStringList replaced;
    for (const char* field : inputs)
        f->setText(field, "abc");
    f->setText("v2", "9");
    f->setText("mpunktaus", "9");
    for (const char* field : inputs)
        f->onChange(field, [&, field] {
            replaced << QStringLiteral("%1 %2 %3 %4")
                            .arg(field, f->text(field), f->text("v2"), f->text("mpunktaus"));
            f->setText("v2", "9");
            f->setText("mpunktaus", "9");
        });
    calc::convertVolumeFlow(*f);
    // v1 and both temperatures are replaced by 0 and both pressures by 1000, one field at a time
    // in the order of inputs.
    QCOMPARE(replaced, (QStringList{"v1 0 0 0", "p1 1000 0 0", "t1 0 0 0", "p2 1000 0 0", "t2 0 0 0"}));
    // The last callback put 9 back, so these zeros come from the conversion itself, because v1
    // became 0.
    QCOMPARE(f->text("v2"), QStringLiteral("0"));
    QCOMPARE(f->text("mpunktaus"), QStringLiteral("0"));
}

// Each row picks a setting by its index into settings and lists the texts the window shows in that
// language.
void tst_VolumeFlow::windowOpensWithZeros_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts"); // Label1 to Label7, Label11 to Label15, Frame1
    QTest::newRow("English window, English locale")
        << 0 << "Volume Flow Conversion"
        << QStringList{"Conversion of a given air volume flow at state 1 to the corresponding volume flow at "
                       "state 2:",
                       "volume flow",
                       "pressure",
                       "temperature",
                       "state 1",
                       "state 2",
                       "standard conditions according to DIN 1343:",
                       "standard conditions according to ISO 2533:",
                       "p = 1013 mbar (abs.); t = 0°C",
                       "p = 1013 mbar (abs.); t = 15°C",
                       "mass flow",
                       "kg/h",
                       "Information"};
    QTest::newRow("German window, German locale")
        << 1 << "Volumenstrom umrechnen"
        << QStringList{"Umrechnung eines bekannten Luftvolumenstroms von Zustand 1 auf den entsprechenden "
                       "Volumenstrom bei Zustand 2:",
                       "Volumenstrom",
                       "Druck",
                       "Temperatur",
                       "Zustand 1",
                       "Zustand 2",
                       "Normzustand nach DIN 1343:",
                       "Normzustand nach ISO 2533:",
                       "Druck = 1013 mbar (abs.); Temperatur = 0°C",
                       "Druck = 1013 mbar (abs.); Temperatur = 15°C",
                       "Massenstrom",
                       "kg/h",
                       "Information"};
}

void tst_VolumeFlow::windowOpensWithZeros() {
    QFETCH(int, setting);
    QFETCH(QString, title);
    QFETCH(QStringList, texts);
    const Setting& s = settings[setting];
    // The default locale is set before the window opens and put back to english at the end, so the
    // next test starts from english.
    QLocale::setDefault(s.locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::volumeFlow(), s.language);
    QCOMPARE(w->windowTitle(), title);
    const auto label = [w](const char* name) { return shownIn(w, name); };
    const auto field = [w](const char* name) { return w->findChild<QLineEdit*>(name); };
    QStringList shown;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label11",
                             "Label12", "Label13", "Label14", "Label15"})
        shown << label(name);
    // Frame1 is a group box, so its text is read from its title rather than through shownIn.
    shown << w->findChild<QGroupBox*>("Frame1")->title();
    QCOMPARE(shown, texts);
    QCOMPARE((QStringList{field("v1")->text(), field("p1")->text(), field("t1")->text(), field("p2")->text(),
                          field("t2")->text()}),
             (QStringList{"0", "1000", "20", "1000", "20"}));
    QCOMPARE((QStringList{label("v2"), label("mpunktaus")}), (QStringList{"0", "0"}));

    // With v1 at 100 and both states at the defaults, the window gives the same-state results.
    type(field("v1"), "100");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE((QStringList{label("v2"), label("mpunktaus")}),
             (QStringList{"100", local("118.8316", s.locale)}));
    // Each pass first recomputes so both results are nonzero, then appends a 0 to one field; v1
    // stays nonzero throughout, so only the edit can bring the results to 0.
    for (const char* name : inputs) {
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(label("v2") != "0");
        QVERIFY(label("mpunktaus") != "0");
        // Key_End moves the cursor to the end, so the digit is appended to the current text.
        QTest::keyClick(field(name), Qt::Key_End);
        QTest::keyClick(field(name), Qt::Key_0); // one character clears both results
        QCOMPARE((QStringList{label("v2"), label("mpunktaus")}), (QStringList{"0", "0"}));
    }
    QLocale::setDefault(english);
}

// Each row names a field, the text typed into it, the text the field must show after Command1, and
// the expected v2 and mpunktaus.
void tst_VolumeFlow::badInputsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("v2");
    QTest::addColumn<QString>("m");

    // From 100 m³/h at 1000 mbar and 20 °C to 1000 mbar and 20 °C.
    for (const char* text : {"", " ", "abc", "-5", "1e400", "nan"})
        QTest::addRow("volume flow \"%s\"", text) << "v1" << text << "0"
                                                  << "0"
                                                  << "0";
    // Any bad pressure becomes 1000 mbar, equal to the other state, so the results match the
    // same-state row.
    for (const char* field : {"p1", "p2"})
        for (const char* text : {"", " ", "abc", "0", "-5", "1e400", "inf"})
            QTest::addRow("%s \"%s\"", field, text) << field << text << "1000"
                                                    << "100"
                                                    << "118.8316";
    // A bad t1 becomes 0 °C, which gives 107.322 and 127.5324 as in convert_data.
    for (const char* text : {"", " ", "abc", "-300", "1e400"})
        QTest::addRow("t1 \"%s\"", text) << "t1" << text << "0"
                                         << "107.322"
                                         << "127.5324";
    // A bad t2 becomes 0 °C, which gives 93.178 and leaves mpunktaus at its same-state value.
    for (const char* text : {"", " ", "abc", "-300", "-1e400"})
        QTest::addRow("t2 \"%s\"", text) << "t2" << text << "0"
                                         << "93.178"
                                         << "118.8316";
}

void tst_VolumeFlow::badInputsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, v2);
    QFETCH(QString, m);
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::volumeFlow(), setting.language);
        // v1 is typed as 100 first, so a replaced field other than v1 shows its effect in nonzero
        // results.
        type(w->findChild<QLineEdit*>("v1"), "100");
        type(w->findChild<QLineEdit*>(field), typed);
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // Bad input must leave the window open.
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QLineEdit*>(field)->text(), shown);
        QCOMPARE(shownIn(w, "v2"), local(v2, setting.locale));
        QCOMPARE(shownIn(w, "mpunktaus"), local(m, setting.locale));
    }
    QLocale::setDefault(english);
}

QTEST_MAIN(tst_VolumeFlow)
#include "tst_volumeflow.moc"
