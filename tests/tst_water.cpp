/*
 * Tests the water calculator, which takes a pressure in mbar and a temperature in °C and reports a
 * state, a value rho and a value ps. The rows show that the state is vapour unless the pressure is
 * above ps, and ice rather than liquid at or below 0 °C. compute opens a Form with openForm and
 * calls calc::computeWater, then checks the inputs as written back after clamping or replacement
 * and the three results aggregataus, dichteaus and sdruckaus. The window tests open the calculator
 * through CalculatorWindows and use Command1 to compute and Command2 to print. They check that
 * typing leaves earlier results standing. Each window test sets the default QLocale for its
 * setting and restores english at the end.
 */
#include "calc/framework/openform.h"
#include "calc/material/water.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using calc::Form;
using calc::openForm;

// Slots with a _data twin are data-driven; the others run once for each setting.
class tst_Water : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void windowOpensWithoutResults_data();
    void windowOpensWithoutResults();
    void badInputsTyped_data();
    void badInputsTyped();
    void typingKeepsResultsAndPrintComputes();
    void stateLabelIsMadeForItsTexts_data();
    void stateLabelIsMadeForItsTexts();
};

namespace {

// Maps the state key used in the rows to the text the window shows in the given language; any key
// other than liquid or solid yields the vapour text.
QString stateText(const QString& state, Language language) {
    const bool de = language == Language::German;
    if (state == "liquid") return de ? "flüssig" : "liquid";
    if (state == "solid") return de ? "fest (Eis)" : "solid (ice)";
    return de ? "gasförmig (Dampf)" : "gaseous (vapour)";
}

} // namespace

// pAfter and tAfter are the inputs as written back, and rho is nonzero only in the gaseous rows.
void tst_Water::compute_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("pAfter");
    QTest::addColumn<QString>("tAfter");
    QTest::addColumn<QString>("state"); // liquid, solid or gaseous
    QTest::addColumn<QString>("rho");
    QTest::addColumn<QString>("ps");

    QTest::newRow("1013 mbar at 20 °C") << "1013"
                                        << "20"
                                        << "1013"
                                        << "20"
                                        << "liquid"
                                        << "0"
                                        << "23.40104";
    // At 100 °C ps is 1013.3, above 1013 mbar, so the state is gaseous and rho is nonzero.
    QTest::newRow("1013 mbar at 100 °C") << "1013"
                                         << "100"
                                         << "1013"
                                         << "100"
                                         << "gaseous"
                                         << "0.5882142"
                                         << "1013.3";
    // A pressure equal to ps still counts as vapour, so only a pressure strictly above ps gives
    // liquid; rho grows with pressure: 0.5882142·1013.3/1013 = 0.5883884.
    QTest::newRow("1013.3 mbar at 100 °C is not above ps") << "1013.3"
                                                           << "100"
                                                           << "1013.3"
                                                           << "100"
                                                           << "gaseous"
                                                           << "0.5883884"
                                                           << "1013.3";
    // 0.1 mbar above ps turns the state to liquid, and rho drops to 0.
    QTest::newRow("1013.4 mbar at 100 °C") << "1013.4"
                                           << "100"
                                           << "1013.4"
                                           << "100"
                                           << "liquid"
                                           << "0"
                                           << "1013.3";
    // 23 and 23.5 mbar lie on either side of the 20 °C ps of 23.40104.
    QTest::newRow("23 mbar at 20 °C") << "23"
                                      << "20"
                                      << "23"
                                      << "20"
                                      << "gaseous"
                                      << "0.01699994"
                                      << "23.40104";
    QTest::newRow("23.5 mbar at 20 °C") << "23.5"
                                        << "20"
                                        << "23.5"
                                        << "20"
                                        << "liquid"
                                        << "0"
                                        << "23.40104";
    // At -10 °C the pressure of 3 mbar is above ps of 2.598095, so the state is solid rather than
    // liquid.
    QTest::newRow("3 mbar at -10 °C is ice") << "3"
                                             << "-10"
                                             << "3"
                                             << "-10"
                                             << "solid"
                                             << "0"
                                             << "2.598095";
    // 0 °C counts as ice and 0.01 °C as water, so the water side starts above 0.
    QTest::newRow("0 °C lies on the ice side") << "1013"
                                               << "0"
                                               << "1013"
                                               << "0"
                                               << "solid"
                                               << "0"
                                               << "6.111532";
    QTest::newRow("0.01 °C lies on the water side") << "1013"
                                                    << "0.01"
                                                    << "1013"
                                                    << "0.01"
                                                    << "liquid"
                                                    << "0"
                                                    << "6.114058";
    // The 70 and 70.5 °C rows take ps from a formula and from a table, as their names say.
    QTest::newRow("70 °C by the formula") << "1013"
                                          << "70"
                                          << "1013"
                                          << "70"
                                          << "liquid"
                                          << "0"
                                          << "311.9035";
    QTest::newRow("70.5 °C from the table") << "1013"
                                            << "70.5"
                                            << "1013"
                                            << "70.5"
                                            << "liquid"
                                            << "0"
                                            << "318.99";
    // At 199 °C ps is 15249.2, well above 1013 mbar, so the state is gaseous.
    QTest::newRow("199 °C between the 190 and 200 rows") << "1013"
                                                         << "199"
                                                         << "1013"
                                                         << "199"
                                                         << "gaseous"
                                                         << "0.4648779"
                                                         << "15249.2";
    // Temperatures are clamped to the range -50 to 200 °C, and the clamped value is written back
    // to wdtemp.
    QTest::newRow("250 °C becomes 200") << "1013"
                                        << "250"
                                        << "1013"
                                        << "200"
                                        << "gaseous"
                                        << "0.4638954"
                                        << "15549";
    QTest::newRow("-60 °C becomes -50") << "1013"
                                        << "-60"
                                        << "1013"
                                        << "-50"
                                        << "solid"
                                        << "0"
                                        << "0.03942025";
    // A negative pressure is written back as 0, which is never above ps, so the state is gaseous
    // with rho 0.
    QTest::newRow("negative pressure becomes 0") << "-5"
                                                 << "20"
                                                 << "0"
                                                 << "20"
                                                 << "gaseous"
                                                 << "0"
                                                 << "23.40104";
    // The pressure field keeps 1e300 as typed, and the state is liquid because that pressure is
    // far above ps.
    QTest::newRow("1e300 mbar is beyond single precision") << "1e300"
                                                           << "20"
                                                           << "1e300"
                                                           << "20"
                                                           << "liquid"
                                                           << "0"
                                                           << "23.40104";
}

// Each row runs under every setting on a fresh Form; numeric texts go through local and the state
// text through stateText.
void tst_Water::compute() {
    QFETCH(QString, p);
    QFETCH(QString, t);
    QFETCH(QString, pAfter);
    QFETCH(QString, tAfter);
    QFETCH(QString, state);
    QFETCH(QString, rho);
    QFETCH(QString, ps);
    for (const Setting& setting : settings) {
        Form f(setting.locale, setting.language);
        openForm(calc::water(), f);
        f.setText("wddruck", local(p, setting.locale));
        f.setText("wdtemp", local(t, setting.locale));
        // computeWater writes the clamped inputs back, so wddruck and wdtemp are compared after
        // it.
        calc::computeWater(f);
        QCOMPARE(f.text("wddruck"), local(pAfter, setting.locale));
        QCOMPARE(f.text("wdtemp"), local(tAfter, setting.locale));
        QCOMPARE(f.text("aggregataus"), stateText(state, setting.language));
        QCOMPARE(f.text("dichteaus"), local(rho, setting.locale));
        QCOMPARE(f.text("sdruckaus"), local(ps, setting.locale));
    }
}

// ps is given here in each locale's own notation, since this test compares it without local.
void tst_Water::windowOpensWithoutResults_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("ps");
    QTest::newRow("English window, English locale") << english << Language::English << "Water / Water Vapour"
                                                    << "liquid"
                                                    << "23.40104";
    QTest::newRow("German window, German locale") << german << Language::German << "Wasser / Wasserdampf"
                                                  << "flüssig"
                                                  << "23,40104";
}

void tst_Water::windowOpensWithoutResults() {
    QFETCH(QLocale, locale);
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(QString, state);
    QFETCH(QString, ps);
    QLocale::setDefault(locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::water(), language);
    QCOMPARE(w->windowTitle(), title);
    // A new window starts from 20 °C and 1013 mbar with all three results empty.
    QCOMPARE(w->findChild<QLineEdit*>("wdtemp")->text(), QStringLiteral("20"));
    QCOMPARE(w->findChild<QLineEdit*>("wddruck")->text(), QStringLiteral("1013"));
    for (const char* result : {"aggregataus", "dichteaus", "sdruckaus"})
        QCOMPARE(shownIn(w, result), QString());

    // Computing with the defaults gives liquid, rho 0 and the 20 °C ps.
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(shownIn(w, "aggregataus"), state);
    QCOMPARE(shownIn(w, "dichteaus"), QStringLiteral("0"));
    QCOMPARE(shownIn(w, "sdruckaus"), ps);
    QLocale::setDefault(english);
}

// The ps column is written in English notation and converted with local for each setting.
void tst_Water::badInputsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("ps"); // English text

    // Pressure at 20 °C: every bad text becomes 0 mbar, which is vapour.
    QTest::newRow("empty pressure") << "wddruck"
                                    << ""
                                    << "0"
                                    << "gaseous"
                                    << "23.40104";
    // Blank, unreadable, negative and overflowing pressures are all written back as 0, like an
    // empty one.
    QTest::newRow("blank pressure") << "wddruck"
                                    << " "
                                    << "0"
                                    << "gaseous"
                                    << "23.40104";
    QTest::newRow("pressure abc") << "wddruck"
                                  << "abc"
                                  << "0"
                                  << "gaseous"
                                  << "23.40104";
    QTest::newRow("pressure -5") << "wddruck"
                                 << "-5"
                                 << "0"
                                 << "gaseous"
                                 << "23.40104";
    QTest::newRow("pressure 1e400") << "wddruck"
                                    << "1e400"
                                    << "0"
                                    << "gaseous"
                                    << "23.40104";
    // Temperature at 1013 mbar: empty is 0 °C, unreadable is the lower limit.
    QTest::newRow("empty temperature") << "wdtemp"
                                       << ""
                                       << "0"
                                       << "solid"
                                       << "6.111532";
    // An empty temperature becomes 0 °C, but a space, letters or 1e400 become the -50 °C lower
    // limit, so only empty gives 6.111532.
    QTest::newRow("blank temperature") << "wdtemp"
                                       << " "
                                       << "-50"
                                       << "solid"
                                       << "0.03942025";
    QTest::newRow("temperature abc") << "wdtemp"
                                     << "abc"
                                     << "-50"
                                     << "solid"
                                     << "0.03942025";
    // -5 lies in range and is kept as typed, for contrast with the replaced texts.
    QTest::newRow("temperature -5 is read") << "wdtemp"
                                            << "-5"
                                            << "-5"
                                            << "solid"
                                            << "4.016669";
    QTest::newRow("temperature 1e400") << "wdtemp"
                                       << "1e400"
                                       << "-50"
                                       << "solid"
                                       << "0.03942025";
}

void tst_Water::badInputsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, state);
    QFETCH(QString, ps);
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::water(), setting.language);
        // Only the named field is typed, so the other keeps its default of 1013 mbar or 20 °C.
        type(w->findChild<QLineEdit*>(field), typed);
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // Bad input must not close the window.
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QLineEdit*>(field)->text(), shown);
        QCOMPARE(shownIn(w, "aggregataus"), stateText(state, setting.language));
        QCOMPARE(shownIn(w, "sdruckaus"), local(ps, setting.locale));
    }
    QLocale::setDefault(english);
}

// Typing into an input leaves the shown results alone, while printing with Command2 computes from
// the current inputs before the print handler runs.
void tst_Water::typingKeepsResultsAndPrintComputes() {
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::water(), setting.language);
        QStringList printed;
        // The handler records the three result texts of the window it is given instead of
        // printing, and the previous handler is kept for restoring.
        const auto previous = ui::setPrintHandler([&](QWidget* window) {
            for (const char* result : {"aggregataus", "dichteaus", "sdruckaus"})
                printed << shownIn(window, result);
        });

        // Computing first at 20 °C gives results that typing could clear.
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        type(w->findChild<QLineEdit*>("wdtemp"), "100");
        QCOMPARE(shownIn(w, "sdruckaus"), local("23.40104", setting.locale)); // not cleared
        QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        // The recorded values belong to 100 °C at 1013 mbar, not to the results shown before the
        // print, so the print computed first.
        QCOMPARE(printed, (QStringList{stateText("gaseous", setting.language),
                                       local("0.5882142", setting.locale), local("1013.3", setting.locale)}));
        // The earlier handler is restored so that no later print calls this lambda, whose captured
        // list ends with this pass.
        ui::setPrintHandler(previous);
    }
    QLocale::setDefault(english);
}

void tst_Water::stateLabelIsMadeForItsTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("German") << Language::German;
}

// The state label is sized for the three states it shows, so none is cut off at any font size.
void tst_Water::stateLabelIsMadeForItsTexts() {
    QFETCH(Language, language);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::water(), language);
    // possibleTexts lists the texts given for aggregataus; each state's text in this language must
    // be among them, and QVERIFY2 reports the missing state's key.
    const QStringList texts = w->possibleTexts("aggregataus");
    for (const char* state : {"gaseous", "solid", "liquid"})
        QVERIFY2(texts.contains(stateText(state, language)), state);
}

QTEST_MAIN(tst_Water)
#include "tst_water.moc"
