/*
 * Tests the humid-air calculator, which takes a mixture pressure pgemisch in mbar, a temperature
 * tgemisch in °C and a water mass ratio xratio. From these it fills eight results: saturation
 * pressure, maximum mass ratio, relative humidity, the partial pressures of water and air,
 * density, an information text and a condensate amount. compute and calculateKeepsTypedText drive
 * the form functions directly; the other tests open a window and use its buttons, scroll bars and
 * keyboard. Pressure is held to 0…10000 mbar and temperature to −50…200 °C, and the two scroll
 * bars follow these inputs both ways.
 */
#include "calc/material/humidair.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

class tst_HumidAir : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void calculateKeepsTypedText_data();
    void calculateKeepsTypedText();
    void windowOpensWithResults_data();
    void windowOpensWithResults();
    void scrollBarsRecompute_data();
    void scrollBarsRecompute();
    void badInputsTyped_data();
    void badInputsTyped();
    void humidity100_data();
    void humidity100();
    void newAndPrint();
    void scrollBarsByKeyboard();
};

namespace {

// The result fields in the order the expected lists use; compute, windowOpensWithResults and
// humidity100 index the two together.
const char* const results[] = {"sdruckaus",   "xmaxaus",   "phiaus",   "partialwaus",
                               "partiallaus", "dichteaus", "infotext", "mengeaus"};

// The window's texts by their key in the tables: "no limit" for the maximum mass ratio and the
// four information texts.
QString windowText(const QString& key, Language language) {
    // An empty return means the entry is a number text, which is how shown chooses local instead.
    const bool de = language == Language::German;
    if (key == "no limit") return de ? "unbegrenzt" : "no limitation";
    if (key == "dry") return de ? "trockene Luft" : "dry air";
    if (key == "vapour")
        return de ? "gesamte Wassermenge ist gasförmig (Dampf)" : "water is completely gaseous (vapour)";
    if (key == "condensation") return de ? "Kondensation (Wasser, Nebel)" : "condensation (water, fog)";
    if (key == "sublimation") return de ? "Sublimation (Eis, Reif)" : "sublimation (ice, white frost)";
    return QString();
}

// A table entry as the window shows it: a key of windowText or a number text.
QString shown(const QString& entry, const Setting& setting) {
    const QString text = windowText(entry, setting.language);
    // Words are compared in the window's language and numbers in the setting's locale.
    return text.isEmpty() ? local(entry, setting.locale) : text;
}

// What a label or a result field shows.
QString label(QWidget* w, const char* name) {
    // Labels are read through shownText and any other widget through shownIn.
    if (const auto* l = w->findChild<QLabel*>(name)) return shownText(l);
    return shownIn(w, name);
}

void click(QWidget* w, const char* button) {
    QTest::mouseClick(w->findChild<QPushButton*>(button), Qt::LeftButton);
}

} // namespace

// The rows fit x_max = 0.622·ps/(p − ps) and a water partial pressure pw = x·p/(0.622 + x), with
// the air partial pressure p − pw. At 20 °C ps = 23.40104 mbar, so x_max =
// 0.622·23.40104/976.59896 = 0.01490422. x = 0.01 then gives pw = 10/0.632 = 15.82278 mbar and φ =
// 15.82278/23.40104 = 67.61573 %.
void tst_HumidAir::compute_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("pAfter");
    QTest::addColumn<QString>("tAfter");
    QTest::addColumn<QStringList>("expected"); // the result labels in the order of `results`

    QTest::newRow("1000 mbar, 20 °C, dry air")
        << "1000"
        << "20"
        << "0"
        << "1000"
        << "20" << QStringList{"23.40104", "0.01490422", "0", "0", "1000", "1.188316", "dry", "0"};
    // x equal to x_max gives φ just under 100 % and no condensate.
    QTest::newRow("saturated at 20 °C")
        << "1000"
        << "20"
        << "0.01490422"
        << "1000"
        << "20" << QStringList{"23.40104", "0.01490422", "99.99998", "23.40104",
                               "976.5989", "1.177805",   "vapour",   "0"};
    QTest::newRow("x = 0.01 at 20 °C")
        << "1000"
        << "20"
        << "0.01"
        << "1000"
        << "20" << QStringList{"23.40104", "0.01490422", "67.61573", "15.82278",
                               "984.1772", "1.181209",   "vapour",   "0"};
    // x = 0.02 exceeds x_max, so condensate 0.02 − 0.01490422 = 0.005095778 appears and φ rises to
    // 133.125 %.
    QTest::newRow("x = 0.02 at 20 °C condenses")
        << "1000"
        << "20"
        << "0.02"
        << "1000"
        << "20" << QStringList{"23.40104", "0.01490422", "133.125",      "31.15265",
                               "968.8474", "1.174323",   "condensation", "0.005095778"};
    // At −10 °C the excess gives the sublimation text, but the condensate amount stays 0.
    QTest::newRow("x = 0.005 at -10 °C freezes out, no condensate")
        << "1000"
        << "-10"
        << "0.005"
        << "1000"
        << "-10" << QStringList{"2.598095", "0.001620225", "306.9357",    "7.974482",
                                "992.0255", "1.319798",    "sublimation", "0"};
    // Once ps reaches p, as 1013.3 mbar does at 100 °C, there is no maximum mass ratio, and φ =
    // 15.82278/1013.3 = 1.56151 %.
    QTest::newRow("100 °C at 1000 mbar has no limit")
        << "1000"
        << "100"
        << "0.01"
        << "1000"
        << "100"
        << QStringList{"1013.3", "no limit", "1.56151", "15.82278", "984.1772", "0.9279683", "vapour", "0"};
    QTest::newRow("1013.3 mbar at 100 °C equals ps: no limit")
        << "1013.3"
        << "100"
        << "0"
        << "1013.3"
        << "100" << QStringList{"1013.3", "no limit", "0", "0", "1013.3", "0.9459681", "dry", "0"};
    // Out-of-range inputs are clamped and written back: temperature to 200 or −50, pressure to
    // 10000 or 0.
    QTest::newRow("250 °C becomes 200")
        << "1000"
        << "250"
        << "0"
        << "1000"
        << "200" << QStringList{"15549", "no limit", "0", "0", "1000", "0.7362462", "dry", "0"};
    QTest::newRow("-80 °C becomes -50")
        << "1000"
        << "-80"
        << "0"
        << "1000"
        << "-50" << QStringList{"0.03942025", "2.452036E-05", "0", "0", "1000", "1.561079", "dry", "0"};
    QTest::newRow("20000 mbar becomes 10000")
        << "20000"
        << "20"
        << "0"
        << "10000"
        << "20" << QStringList{"23.40104", "0.001458959", "0", "0", "10000", "11.88316", "dry", "0"};
    // With p = 0 the partial pressures and the density are 0 and x_max has no limit, though the
    // text still says vapour.
    QTest::newRow("negative pressure becomes 0, density 0")
        << "-5"
        << "20"
        << "0.01"
        << "0"
        << "20" << QStringList{"23.40104", "no limit", "0", "0", "0", "0", "vapour", "0"};
    // A negative mass ratio is not range-checked: pw = −5000/(0.622 − 5) = 1142.074, and the air
    // partial pressure is 1000 − 1142.074 = −142.074.
    QTest::newRow("mass ratio -5 has no range test")
        << "1000"
        << "20"
        << "-5"
        << "1000"
        << "20"
        << QStringList{"23.40104", "0.01490422", "4880.441", "1142.074", "-142.074", "0.6753153", "dry", "0"};
    // At x = −0.622 the divisor 0.622 + x is 0, and the results fall back to those of dry air.
    QTest::newRow("mass ratio -0.622 divides by zero")
        << "1000"
        << "20"
        << "-0.622"
        << "1000"
        << "20" << QStringList{"23.40104", "0.01490422", "0", "0", "1000", "1.188316", "dry", "0"};
}

void tst_HumidAir::compute() {
    QFETCH(QString, p);
    QFETCH(QString, t);
    QFETCH(QString, x);
    QFETCH(QString, pAfter);
    QFETCH(QString, tAfter);
    QFETCH(QStringList, expected);
    for (const Setting& setting : settings) {
        const auto f = loaded(calc::humidAir(), setting.locale, setting.language);
        f->setText("pgemisch", local(p, setting.locale));
        f->setText("tgemisch", local(t, setting.locale));
        f->setText("xratio", local(x, setting.locale));
        calc::computeHumidAir(*f);
        // Clamped inputs are compared in their clamped form, while xratio must stay exactly as
        // typed.
        QCOMPARE(f->text("pgemisch"), local(pAfter, setting.locale));
        QCOMPARE(f->text("tgemisch"), local(tAfter, setting.locale));
        QCOMPARE(f->text("xratio"), local(x, setting.locale));
        for (std::size_t i = 0; i < std::size(results); ++i)
            QCOMPARE(f->text(results[i]), shown(expected[static_cast<qsizetype>(i)], setting));
    }
}

// The bars hold whole numbers, and the rows round halves to even (20.5 to 20, 21.5 to 22). The
// typed fraction stays in the field and enters the results: 24.13523 mbar at 20.5 °C against
// 23.40104 at 20 °C.
void tst_HumidAir::calculateKeepsTypedText_data() {
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("tShown");
    QTest::addColumn<QString>("pShown");
    QTest::addColumn<int>("temperatureBar");
    QTest::addColumn<int>("pressureBar");
    QTest::addColumn<QString>("ps");
    QTest::addColumn<QString>("rho");

    QTest::newRow("20.5 °C stays typed, bar at 20") << "20.5"
                                                    << "1000"
                                                    << "20.5"
                                                    << "1000" << 20 << 1000 << "24.13523"
                                                    << "1.186293";
    QTest::newRow("21.5 °C: bar at 22, halves to even") << "21.5"
                                                        << "1000"
                                                        << "21.5"
                                                        << "1000" << 22 << 1000 << "25.66422"
                                                        << "1.182267";
    QTest::newRow("1002.5 mbar stays typed, bar at 1002") << "20"
                                                          << "1002.5"
                                                          << "20"
                                                          << "1002.5" << 20 << 1002 << "23.40104"
                                                          << "1.191287";
    QTest::newRow("250 °C is shown as 200") << "250"
                                            << "1000"
                                            << "200"
                                            << "1000" << 200 << 1000 << "15549"
                                            << "0.7362462";
    // An unreadable pressure is written back as 0 and moves the pressure bar to 0; the density is
    // then 0.
    QTest::newRow("pressure abc is shown as 0") << "20"
                                                << "abc"
                                                << "20"
                                                << "0" << 20 << 0 << "23.40104"
                                                << "0";
}

void tst_HumidAir::calculateKeepsTypedText() {
    QFETCH(QString, t);
    QFETCH(QString, p);
    QFETCH(QString, tShown);
    QFETCH(QString, pShown);
    QFETCH(int, temperatureBar);
    QFETCH(int, pressureBar);
    QFETCH(QString, ps);
    QFETCH(QString, rho);
    for (const Setting& setting : settings) {
        const auto f = loaded(calc::humidAir(), setting.locale, setting.language);
        f->setText("tgemisch", local(t, setting.locale));
        f->setText("pgemisch", local(p, setting.locale));
        calc::calculateHumidAir(*f);
        QCOMPARE(f->text("tgemisch"), local(tShown, setting.locale));
        QCOMPARE(f->text("pgemisch"), local(pShown, setting.locale));
        // Besides the results, calculateHumidAir is checked here for the values of both bars.
        QCOMPARE(f->value("VScroll1"), temperatureBar);
        QCOMPARE(f->value("VScroll2"), pressureBar);
        QCOMPARE(f->text("sdruckaus"), local(ps, setting.locale));
        QCOMPARE(f->text("dichteaus"), local(rho, setting.locale));
    }
}

// The setting column indexes settings, and the rows assume settings[0] is English and settings[1]
// German.
void tst_HumidAir::windowOpensWithResults_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("headings"); // Label18, Label19
    QTest::newRow("English window, English locale")
        << 0 << "Humid Air" << QStringList{"temperature", "pressure"};
    QTest::newRow("German window, German locale")
        << 1 << "Feuchte Luft" << QStringList{"Temperatur", "Druck"};
}

void tst_HumidAir::windowOpensWithResults() {
    QFETCH(int, setting);
    QFETCH(QString, title);
    QFETCH(QStringList, headings);
    const Setting& s = settings[setting];
    QLocale::setDefault(s.locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::humidAir(), s.language);
    QCOMPARE(w->windowTitle(), title);
    // The window opens at 20 °C, 1000 mbar and x = 0 with the results already computed and both
    // bars on those values.
    QCOMPARE(w->findChild<QLineEdit*>("tgemisch")->text(), QStringLiteral("20"));
    QCOMPARE(w->findChild<QLineEdit*>("pgemisch")->text(), QStringLiteral("1000"));
    QCOMPARE(w->findChild<QLineEdit*>("xratio")->text(), QStringLiteral("0"));
    const QStringList opening{"23.40104", "0.01490422", "0", "0", "1000", "1.188316", "dry", "0"};
    for (std::size_t i = 0; i < std::size(results); ++i)
        QCOMPARE(label(w, results[i]), shown(opening[static_cast<qsizetype>(i)], s));
    QCOMPARE(w->form().value("VScroll1"), 20);
    QCOMPARE(w->form().value("VScroll2"), 1000);
    QCOMPARE((QStringList{label(w, "Label18"), label(w, "Label19")}), headings);
    // Label20 to Label24 show the bar limits: 200 and −50 °C, 10000 and 0 mbar.
    QCOMPARE(
        (QStringList{label(w, "Label20"), label(w, "Label21"), label(w, "Label23"), label(w, "Label24")}),
        (QStringList{"200", "-50", "10000", "0"}));
    QLocale::setDefault(english);
}

// expected is an English number text, passed through local for each setting.
void tst_HumidAir::scrollBarsRecompute_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QAbstractSlider::SliderAction>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected"); // English text

    using A = QAbstractSlider;
    // The rows show temperature steps of 1 per single step and 10 per page, and pressure steps of
    // 1 and 100; from 1000 mbar a page up reaches 1100. Each action writes the bar value into the
    // field and recomputes.
    QTest::newRow("temperature one step up") << "VScroll1" << A::SliderSingleStepAdd << "tgemisch"
                                             << "21"
                                             << "sdruckaus"
                                             << "24.88948";
    QTest::newRow("temperature one step down") << "VScroll1" << A::SliderSingleStepSub << "tgemisch"
                                               << "19"
                                               << "sdruckaus"
                                               << "21.99099";
    QTest::newRow("temperature page up") << "VScroll1" << A::SliderPageStepAdd << "tgemisch"
                                         << "30"
                                         << "sdruckaus"
                                         << "42.46084";
    QTest::newRow("temperature page down") << "VScroll1" << A::SliderPageStepSub << "tgemisch"
                                           << "10"
                                           << "sdruckaus"
                                           << "12.28758";
    QTest::newRow("temperature dragged to the top") << "VScroll1" << A::SliderToMaximum << "tgemisch"
                                                    << "200"
                                                    << "sdruckaus"
                                                    << "15549";
    QTest::newRow("temperature dragged to the bottom") << "VScroll1" << A::SliderToMinimum << "tgemisch"
                                                       << "-50"
                                                       << "sdruckaus"
                                                       << "0.03942025";
    // For dry air the density is proportional to p: 1.188316·1.001 = 1.189504, and 1.188316·1.1 =
    // 1.307148.
    QTest::newRow("pressure one step up") << "VScroll2" << A::SliderSingleStepAdd << "pgemisch"
                                          << "1001"
                                          << "dichteaus"
                                          << "1.189504";
    QTest::newRow("pressure page up") << "VScroll2" << A::SliderPageStepAdd << "pgemisch"
                                      << "1100"
                                      << "dichteaus"
                                      << "1.307148";
    QTest::newRow("pressure page down") << "VScroll2" << A::SliderPageStepSub << "pgemisch"
                                        << "900"
                                        << "dichteaus"
                                        << "1.069484";
    QTest::newRow("pressure dragged to the top") << "VScroll2" << A::SliderToMaximum << "pgemisch"
                                                 << "10000"
                                                 << "dichteaus"
                                                 << "11.88316";
    QTest::newRow("pressure dragged to the bottom") << "VScroll2" << A::SliderToMinimum << "pgemisch"
                                                    << "0"
                                                    << "dichteaus"
                                                    << "0";
}

void tst_HumidAir::scrollBarsRecompute() {
    QFETCH(QString, bar);
    QFETCH(QAbstractSlider::SliderAction, action);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, result);
    QFETCH(QString, expected);
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::humidAir(), setting.language);
        // triggerAction moves the bar as a click or drag would, so the window's own value handling
        // is what fills the field and the result.
        w->findChild<QScrollBar*>(bar)->triggerAction(action);
        QCOMPARE(w->findChild<QLineEdit*>(field)->text(), value);
        QCOMPARE(shownIn(w, result), local(expected, setting.locale));
    }
    QLocale::setDefault(english);
}

// Each row types one bad value into the opening state and presses Calculate; expected holds
// sdruckaus, phiaus, partiallaus and infotext in that order.
void tst_HumidAir::badInputsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fieldShown");
    QTest::addColumn<QStringList>("expected"); // sdruckaus, phiaus, partiallaus, infotext

    // From the opening state: 1000 mbar, 20 °C, x = 0.
    const QStringList pressureZero{"23.40104", "0", "0", "dry"};
    // An empty, blank, unreadable, negative or overflowing pressure is written back as 0, and φ
    // and the air partial pressure become 0.
    QTest::newRow("empty pressure") << "pgemisch"
                                    << ""
                                    << "0" << pressureZero;
    QTest::newRow("blank pressure") << "pgemisch"
                                    << " "
                                    << "0" << pressureZero;
    QTest::newRow("pressure abc") << "pgemisch"
                                  << "abc"
                                  << "0" << pressureZero;
    QTest::newRow("pressure -5") << "pgemisch"
                                 << "-5"
                                 << "0" << pressureZero;
    QTest::newRow("pressure 1e400") << "pgemisch"
                                    << "1e400"
                                    << "0" << pressureZero;
    const QStringList lowestTemperature{"0.03942025", "0", "1000", "dry"};
    // An empty temperature reads as 0 °C, where a blank, unreadable or overflowing one becomes the
    // lowest value, −50 °C.
    QTest::newRow("empty temperature is 0 °C") << "tgemisch"
                                               << ""
                                               << "0" << QStringList{"6.111532", "0", "1000", "dry"};
    QTest::newRow("blank temperature") << "tgemisch"
                                       << " "
                                       << "-50" << lowestTemperature;
    QTest::newRow("temperature abc") << "tgemisch"
                                     << "abc"
                                     << "-50" << lowestTemperature;
    QTest::newRow("temperature -5 is read") << "tgemisch"
                                            << "-5"
                                            << "-5" << QStringList{"4.016669", "0", "1000", "dry"};
    QTest::newRow("temperature 1e400") << "tgemisch"
                                       << "1e400"
                                       << "-50" << lowestTemperature;
    const QStringList unreadableRatio{"23.40104", "0", "1000", "vapour"};
    // An empty mass ratio counts as 0. Blank, unreadable or overflowing ratios stay as typed and
    // give an air partial pressure of 1000 with the vapour text.
    QTest::newRow("empty mass ratio is 0") << "xratio"
                                           << ""
                                           << "0" << QStringList{"23.40104", "0", "1000", "dry"};
    QTest::newRow("blank mass ratio stays") << "xratio"
                                            << " "
                                            << " " << unreadableRatio;
    QTest::newRow("mass ratio abc stays") << "xratio"
                                          << "abc"
                                          << "abc" << unreadableRatio;
    QTest::newRow("mass ratio -5 is read") << "xratio"
                                           << "-5"
                                           << "-5" << QStringList{"23.40104", "4880.441", "-142.074", "dry"};
    QTest::newRow("mass ratio 1e400 stays") << "xratio"
                                            << "1e400"
                                            << "1e400" << unreadableRatio;
}

void tst_HumidAir::badInputsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, fieldShown);
    QFETCH(QStringList, expected);
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::humidAir(), setting.language);
        type(w->findChild<QLineEdit*>(field), typed);
        click(w, "Command1");
        // The window must stay open after a bad input.
        QVERIFY(w->isVisible());
        QCOMPARE(w->findChild<QLineEdit*>(field)->text(), fieldShown);
        QCOMPARE((QStringList{label(w, "sdruckaus"), label(w, "phiaus"), label(w, "partiallaus"),
                              label(w, "infotext")}),
                 (QStringList{shown(expected[0], setting), shown(expected[1], setting),
                              shown(expected[2], setting), shown(expected[3], setting)}));
        // No bad input in these rows produces condensate.
        QCOMPARE(label(w, "mengeaus"), QStringLiteral("0"));
    }
    QLocale::setDefault(english);
}

void tst_HumidAir::humidity100_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("message");
    QTest::newRow("English window, English locale")
        << 0
        << "Mixture pressure is lower than saturation pressure\nat chosen temperature.   \n\n"
           "A relative humidity of 100% is not obtainable.  ";
    QTest::newRow("German window, German locale")
        << 1
        << "Der Gesamtdruck des Gemischs ist kleiner als der\nSättigungsdruck bei der gewählten Temperatur.  "
           " \n\n"
           "Eine relative Feuchte von 100% ist nicht erreichbar.  ";
}

void tst_HumidAir::humidity100() {
    QFETCH(int, setting);
    QFETCH(QString, message);
    const Setting& s = settings[setting];
    QLocale::setDefault(s.locale);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::humidAir(), s.language);
    std::vector<Message> messages;
    // Messages are collected instead of shown, and the previous handler is restored at the end.
    const auto previous = ui::setMessageHandler([&](QWidget*, const Message& m) { messages.push_back(m); });

    // From the opening state the mass ratio becomes the maximum one.
    click(w, "Command4");
    // Command4 sets xratio to x_max and recomputes, which gives φ just under 100 % and no message.
    QCOMPARE(w->findChild<QLineEdit*>("xratio")->text(), local("0.01490422", s.locale));
    const QStringList saturated{"23.40104", "0.01490422", "99.99998", "23.40104",
                                "976.5989", "1.177805",   "vapour",   "0"};
    for (std::size_t i = 0; i < std::size(results); ++i)
        QCOMPARE(label(w, results[i]), shown(saturated[static_cast<qsizetype>(i)], s));
    QVERIFY(messages.empty());

    // At 100 °C and 1000 mbar no mass ratio saturates the air.
    type(w->findChild<QLineEdit*>("tgemisch"), "100");
    type(w->findChild<QLineEdit*>("xratio"), local("0.01", s.locale));
    // With no x_max the button raises one message, keeps the typed 0.01 and still recomputes φ.
    click(w, "Command4");
    QCOMPARE(messages, (std::vector<Message>{{Message::Icon::Exclamation, "Info", message}}));
    QCOMPARE(w->findChild<QLineEdit*>("xratio")->text(), local("0.01", s.locale));
    QCOMPARE(label(w, "xmaxaus"), windowText("no limit", s.language));
    QCOMPARE(label(w, "phiaus"), local("1.56151", s.locale));
    ui::setMessageHandler(previous);
    QLocale::setDefault(english);
}

void tst_HumidAir::newAndPrint() {
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::humidAir(), setting.language);
        QStringList printed;
        const auto previous = ui::setPrintHandler(
            [&](QWidget* window) { printed << label(window, "phiaus") << label(window, "mengeaus"); });

        // Print computes first: the typed mass ratio has not changed the results before.
        type(w->findChild<QLineEdit*>("xratio"), local("0.02", setting.locale));
        // Typing alone leaves φ at the opening 0.
        QCOMPARE(label(w, "phiaus"), QStringLiteral("0"));
        click(w, "Command2");
        // Print first computed x = 0.02, giving φ = 133.125 % and a condensate of 0.005095778.
        QCOMPARE(printed,
                 (QStringList{local("133.125", setting.locale), local("0.005095778", setting.locale)}));

        // New returns to the opening state and moves both bars there.
        type(w->findChild<QLineEdit*>("tgemisch"), "30");
        type(w->findChild<QLineEdit*>("pgemisch"), "500");
        click(w, "Command1");
        // Calculate moved the temperature bar to 30, so the later 20 proves that New reset it.
        QCOMPARE(w->form().value("VScroll1"), 30);
        // New (Command5) restores 20 °C, 1000 mbar and x = 0 and recomputes, so φ is 0 and the
        // density 1.188316 again.
        click(w, "Command5");
        QCOMPARE(w->findChild<QLineEdit*>("tgemisch")->text(), QStringLiteral("20"));
        QCOMPARE(w->findChild<QLineEdit*>("pgemisch")->text(), QStringLiteral("1000"));
        QCOMPARE(w->findChild<QLineEdit*>("xratio")->text(), QStringLiteral("0"));
        QCOMPARE(w->form().value("VScroll1"), 20);
        QCOMPARE(w->form().value("VScroll2"), 1000);
        QCOMPARE(label(w, "phiaus"), QStringLiteral("0"));
        QCOMPARE(label(w, "dichteaus"), local("1.188316", setting.locale));
        ui::setPrintHandler(previous);
    }
    QLocale::setDefault(english);
}

void tst_HumidAir::scrollBarsByKeyboard() {
    QLocale::setDefault(english);
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::humidAir(), Language::English);
    w->activateWindow();
    // Keyboard focus needs an active window, so the test waits for activation before tabbing.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Tab moves through the fields to the temperature bar; the arrow keys move it.
    auto* temperature = w->findChild<QScrollBar*>("VScroll1");
    // At most 20 Tab presses are made, so a focus chain that never reaches the bar fails the
    // comparison below instead of looping. While nothing has focus, the key goes to the window.
    for (int i = 0; i < 20 && QApplication::focusWidget() != temperature; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), temperature);
    // Up raises the temperature one step to 21, and PageDown then lowers it by a page of 10 to 11.
    QTest::keyClick(temperature, Qt::Key_Up);
    QCOMPARE(w->findChild<QLineEdit*>("tgemisch")->text(), QStringLiteral("21"));
    QTest::keyClick(temperature, Qt::Key_PageDown);
    QCOMPARE(w->findChild<QLineEdit*>("tgemisch")->text(), QStringLiteral("11"));
    // The bar carries the accessible name "temperature" in the English window.
    QCOMPARE(temperature->accessibleName(), QStringLiteral("temperature"));
}

QTEST_MAIN(tst_HumidAir)
#include "tst_humidair.moc"
