/*
 * Checks the environmental correction calculator, first as a bare form and then as an open window.
 * The compute rows fill the six dimension fields and the room type combo on a loaded form, call
 * the computation directly, and compare the six result labels in English and German number format.
 * The window tests open the calculator through CalculatorWindows with a HandOver state. They drive
 * it by keys, popup selection and button clicks, and read the shown results back. Tests that set
 * another default locale set English again at the end, and those that install a print handler put
 * the previous one back.
 */
#include "calc/acoustics/environmentalcorrection.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/printing.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using calc::Form;

// Qt Test runs each private slot as a test; a slot ending in _data fills rows that its namesake
// without the suffix fetches with QFETCH, once per row.
class tst_EnvironmentalCorrection : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void noRoomTypeSelectedKeepsRate();
    void windowOpensWithResults_data();
    void windowOpensWithResults();
    void roomTypeChosenByKeyboard_data();
    void roomTypeChosenByKeyboard();
    void sameRoomTypeChosenAgainRecomputes();
    void printComputesFirst();
    void badInputTypedComputesNothing_data();
    void badInputTypedComputesNothing();
};

namespace {

// The field order fixes the meaning of each dimensions column: Text1 to Text3 take the room, with
// Text2 its width and Text3 its height, and Text4 to Text6 take the machine.
const QStringList inputs{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
// alpha, room surface, absorption surface, measurement surface, ratio, correction
const QStringList results{"Label10", "Label24", "Label25", "Label26", "Label27", "Label28"};
// The results of the load defaults: the first room type, 17 x 4 x 10 m, a machine of 1.2 x 0.8 x 0.6 m.
const QStringList loadResults{"0.05", "556", "27.8", "37.12", "0.75", "8.02"};

// Reads the six results from the form model, in the order of results, as the direct computation
// leaves them.
QStringList shown(const Form& f) {
    QStringList out;
    for (const QString& name : results)
        out << f.text(name);
    return out;
}

// The same list read from the widgets of an open window, so it also serves the print handler,
// which receives only a widget.
QStringList shown(const QWidget* window) {
    QStringList out;
    for (const QString& name : results)
        out << shownIn(window, name);
    return out;
}

} // namespace

// The expected values fit SV = 2 x L x W + 2 x (L + W) x H, A = alpha x SV, ratio = A / S and
// correction = 10 log10(1 + 4 / ratio). For the defaults this gives SV = 136 + 420 = 556, A =
// 27.8, ratio 27.8 / 37.12 = 0.7489 and 10 log10(6.341) = 8.02.
void tst_EnvironmentalCorrection::compute_data() {
    QTest::addColumn<int>("roomType");
    QTest::addColumn<QStringList>("dimensions"); // Text1 to Text6
    QTest::addColumn<QStringList>("expected");   // English texts

    QTest::newRow("load defaults") << 0 << QStringList{"17", "4", "10", "1.2", "0.8", "0.6"} << loadResults;
    // With no machine the measurement surface is 16, so the ratio is 27.8 / 16 = 1.7375, shown as
    // 1.74, and the correction is 10 log10(3.302) = 5.19.
    QTest::newRow("machine of 0 x 0 x 0 m") << 0 << QStringList{"17", "4", "10", "0", "0", "0"}
                                            << QStringList{"0.05", "556", "27.8", "16", "1.74", "5.19"};
    // A / S = 2 / 16 exactly: shown half-even as 0.12.
    QTest::newRow("ratio 0.125 goes to the even digit")
        << 6 << QStringList{"1", "1", "0.5", "0", "0", "0"}
        << QStringList{"0.5", "4", "2", "16", "0.12", "15.19"};
    // The inputs are not tested; the correction comes from the unrounded ratio 0.0943 (16.57 from 0.09).
    QTest::newRow("negative room width") << 0 << QStringList{"17", "-5", "10", "1.2", "0.8", "0.6"}
                                         << QStringList{"0.05", "70", "3.5", "37.12", "0.09", "16.38"};
}

// Each locale gets a freshly loaded form, so no result of the English run is left on the German
// one.
void tst_EnvironmentalCorrection::compute() {
    QFETCH(int, roomType);
    QFETCH(QStringList, dimensions);
    QFETCH(QStringList, expected);
    for (const QLocale& locale : {english, german}) {
        const auto form = loaded(calc::environmentalCorrection(), locale);
        Form& f = *form;
        // The English dimension texts go through local, so they are typed in the number format of
        // the locale under test.
        for (qsizetype i = 0; i < inputs.size(); ++i)
            f.setText(inputs[i], local(dimensions[i], locale));
        f.setValue("Combo1", roomType);
        calc::computeEnvironmentalCorrection(f);
        QCOMPARE(shown(f), local(expected, locale));
    }
}

// With no room type selected, the last chosen alpha stays in use, while the new Text3 of 5 shows
// that the other inputs are still read.
void tst_EnvironmentalCorrection::noRoomTypeSelectedKeepsRate() {
    const auto form = loaded(calc::environmentalCorrection(), german);
    Form& f = *form;
    // Index 6 first sets alpha to 0.5, so that keeping it after -1 can be told apart from the
    // first room type's 0.05.
    f.setValue("Combo1", 6);
    f.setValue("Combo1", -1);
    f.setText("Text3", "5");
    calc::computeEnvironmentalCorrection(f);
    // SV = 2 x 17 x 4 + 2 x 21 x 5 = 346, still with alpha 0.5 of the last room type
    QCOMPARE(shown(f), local(QStringList({"0.5", "346", "173", "37.12", "4.66", "2.69"}), german));
}

// One row per language, each paired with its locale, the window title and all seven combo entries
// in order.
void tst_EnvironmentalCorrection::windowOpensWithResults_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("roomTypes");
    QTest::newRow("English window, English locale")
        << english << Language::English << "Environmental Correction"
        << QStringList{"nearly empty room with plain, hard walls of concrete, plaster or bricks",
                       "partially empty room with plain walls",
                       "rectangular machine room or place of work, without sound absorbing elements",
                       "machine room or place of work with furniture or installation, irregular shape",
                       "machine room or place of work, partially with sound absorbing walls or ceiling",
                       "room with sound absorbing materials on walls and ceiling",
                       "room with thick absorbing material on walls and ceiling"};
    QTest::newRow("German window, German locale")
        << german << Language::German << "Umgebungskorrektur"
        << QStringList{
               "Fast leerer Raum mit glatten, harten Wänden aus Beton, Putz oder Backsteinen",
               "Teilweise leerer Raum, Raum mit glatten Wänden",
               "Rechteckiger Maschinenraum, rechteckige Arbeitsstätte; ohne schallabsorbierende Elemente",
               "Maschinenraum oder Arbeitsstätte mit Einrichtungen, unregelmäßig geformt",
               "Maschinenraum oder Arbeitsstätte mit teilweise schallabsorbierenden Decken und Wänden",
               "Raum mit schallabsorbierendem Material an Decke und Wänden",
               "Raum mit dickem absorbierendem Material an Decke und Wänden"};
}

void tst_EnvironmentalCorrection::windowOpensWithResults() {
    QFETCH(QLocale, locale);
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(QStringList, roomTypes);
    // The default locale is set before opening, because the field defaults and results are
    // compared in that locale's format.
    QLocale::setDefault(locale);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::environmentalCorrection(), language);
    QCOMPARE(w->windowTitle(), title);

    QStringList defaults;
    for (const QString& name : inputs)
        defaults << w->findChild<QLineEdit*>(name)->text();
    QCOMPARE(defaults, local(QStringList({"17", "4", "10", "1.2", "0.8", "0.6"}), locale));

    auto* combo = w->findChild<QComboBox*>("Combo1");
    QVERIFY(!combo->isEditable());
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    QCOMPARE(entries, roomTypes);
    // The window opens on the first room type and has already computed, so the load results show
    // without any click.
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(shown(w), local(loadResults, locale));

    for (const char* heading : {"Label2", "Label11", "Label18"})
        QVERIFY2(w->findChild<QLabel*>(heading)->font().underline(), heading);

    // Calculate on top, one above the other, right of the fields.
    const QRect calculate = w->findChild<QPushButton*>("Command1")->geometry();
    const QRect print = w->findChild<QPushButton*>("Command2")->geometry();
    const QRect quit = w->findChild<QPushButton*>("Command3")->geometry();
    QCOMPARE(print.left(), calculate.left());
    QCOMPARE(quit.left(), calculate.left());
    QVERIFY(calculate.bottom() < print.top() && print.bottom() < quit.top());
    QVERIFY(calculate.left() > w->findChild<QLineEdit*>("Text1")->geometry().right());
    QLocale::setDefault(english);
}

void tst_EnvironmentalCorrection::roomTypeChosenByKeyboard_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected"); // English texts

    QTest::newRow("0.05: nearly empty room") << 0 << loadResults;
    QTest::newRow("0.1: partially empty room")
        << 1 << QStringList{"0.1", "556", "55.6", "37.12", "1.5", "5.65"};
    QTest::newRow("0.15: rectangular machine room")
        << 2 << QStringList{"0.15", "556", "83.4", "37.12", "2.25", "4.44"};
    QTest::newRow("0.2: furnished, irregular")
        << 3 << QStringList{"0.2", "556", "111.2", "37.12", "3", "3.68"};
    QTest::newRow("0.25: partially absorbing")
        << 4 << QStringList{"0.25", "556", "139", "37.12", "3.74", "3.16"};
    QTest::newRow("0.35: absorbing material")
        << 5 << QStringList{"0.35", "556", "194.6", "37.12", "5.24", "2.46"};
    QTest::newRow("0.5: thick absorbing material")
        << 6 << QStringList{"0.5", "556", "278", "37.12", "7.49", "1.86"};
}

// Each key that moves the selection chooses a room type, which computes at once.
void tst_EnvironmentalCorrection::roomTypeChosenByKeyboard() {
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    // Runs once for each locale and language pair in settings, each time with a new window and
    // HandOver state.
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver state;
        CalculatorWindows windows(state);
        CalcWindow* w = windows.open(calc::environmentalCorrection(), setting.language);
        auto* combo = w->findChild<QComboBox*>("Combo1");
        // End first moves to the last entry, whose alpha of 0.5 shows that a key alone computes.
        // Home then changes the selection back, so even the row for index 0 comes from a fresh key
        // choice.
        QTest::keyClick(combo, Qt::Key_End);
        QCOMPARE(shownIn(w, "Label10"), local(QStringLiteral("0.5"), setting.locale));
        QTest::keyClick(combo, Qt::Key_Home);
        // Each Down moves one entry. Index 3 takes three presses and gives alpha 0.2, A = 0.2 x
        // 556 = 111.2 and ratio 111.2 / 37.12 = 2.996, shown as 3.
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), index);
        QCOMPARE(shown(w), local(expected, setting.locale));
    }
    QLocale::setDefault(english);
}

// Confirming the entry that is already current must still compute, taking up the length of 20 that
// was typed before.
void tst_EnvironmentalCorrection::sameRoomTypeChosenAgainRecomputes() {
    QLocale::setDefault(english);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::environmentalCorrection(), Language::English);
    type(w->findChild<QLineEdit*>("Text1"), "20");
    QCOMPARE(shownIn(w, "Label24"), QStringLiteral("556")); // typing computes nothing

    auto* combo = w->findChild<QComboBox*>("Combo1");
    // Return in the open popup's view picks the highlighted entry, which is the current one, so
    // the index does not change.
    combo->showPopup();
    QTest::keyClick(combo->view(), Qt::Key_Return); // the entry already selected
    QCOMPARE(combo->currentIndex(), 0);
    // SV = 2 x 20 x 4 + 2 x 24 x 10
    QCOMPARE(shown(w), (QStringList{"0.05", "640", "32", "37.12", "0.86", "7.51"}));
}

// Print is pressed without Calculate after the machine is set to 0 x 0 x 0. The handler sees the
// zero-machine results, so printing computes before it hands the window over.
void tst_EnvironmentalCorrection::printComputesFirst() {
    QLocale::setDefault(german);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::environmentalCorrection(), Language::German);
    QStringList printed;
    // Installs a handler that records the shown results in printed; the handler returned here is
    // put back at the end.
    const auto previous = ui::setPrintHandler([&](QWidget* window) { printed = shown(window); });
    type(w->findChild<QLineEdit*>("Text4"), "0");
    type(w->findChild<QLineEdit*>("Text5"), "0");
    type(w->findChild<QLineEdit*>("Text6"), "0");
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(printed, (QStringList{"0,05", "556", "27,8", "16", "1,74", "5,19"}));
    ui::setPrintHandler(previous);
    QLocale::setDefault(english);
}

void tst_EnvironmentalCorrection::badInputTypedComputesNothing_data() {
    QTest::addColumn<QStringList>("typed"); // field, text; field, text; ...
    QTest::addColumn<QStringList>("expected");

    // The inputs are not tested: of the negative dimensions only a room width of -5 m still gives a
    // ratio that the formula takes.
    const QStringList negativeWidth{"0.05", "70", "3.5", "37.12", "0.09", "16.38"};
    // Every field is tried with each of six texts, giving 36 rows; 1e400 is beyond the double
    // range and 1e39 beyond single precision. A width of -5 gives SV = 2 x 17 x (-5) + 2 x 12 x 10
    // = 70, A = 3.5 and ratio 3.5 / 37.12 = 0.0943.
    for (const QString& field : inputs)
        for (const QString text : {"", " ", "abc", "-5", "1e400", "1e39"})
            QTest::addRow("%s \"%s\"", qPrintable(field), qPrintable(text))
                << QStringList{field, text}
                << (field == "Text2" && text == "-5" ? negativeWidth : loadResults);
    // A room of 0 x 0 x 0 gives SV = 0 and A = 0, so the ratio is 0 and no correction can be
    // formed.
    QTest::newRow("room of zero surface")
        << QStringList{"Text1", "0", "Text2", "0", "Text3", "0"} << loadResults;
    // Machine length and width of -2 give a measurement surface of 0, so the ratio A / S cannot be
    // formed.
    QTest::newRow("measurement surface of 0") << QStringList{"Text4", "-2", "Text5", "-2"} << loadResults;
    // 3e38 x 3e38 is far beyond the largest single-precision value of about 3.4e38.
    QTest::newRow("room surface beyond single precision")
        << QStringList{"Text1", "3e38", "Text2", "3e38"} << loadResults;
}

// Typed as a user would, then Calculate and Print: the program keeps running, the inputs keep their
// text, and a computation that cannot be done leaves every result as it was.
void tst_EnvironmentalCorrection::badInputTypedComputesNothing() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);
    QStringList printed;
    // One handler serves every setting; printed is cleared before each Print.
    const auto previous = ui::setPrintHandler([&](QWidget* window) { printed = shown(window); });
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver state;
        CalculatorWindows windows(state);
        CalcWindow* w = windows.open(calc::environmentalCorrection(), setting.language);
        // typed holds field and text pairs; the condition i + 1 < size stops before a trailing
        // field that has no text.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            type(w->findChild<QLineEdit*>(typed[i]), typed[i + 1]);
        // Calculate is clicked once, after every pair of the row is typed, so the multi-field rows
        // test the inputs together.
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // The fields must still hold exactly what was typed, including empty and blank texts,
        // rather than a rewritten value.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            QCOMPARE(w->findChild<QLineEdit*>(typed[i])->text(), typed[i + 1]);
        QCOMPARE(shown(w), local(expected, setting.locale));
        // Cleared so that the compare fails if Print did not call the handler in this setting,
        // instead of passing on the previous setting's list.
        printed.clear();
        QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QCOMPARE(printed, local(expected, setting.locale));
    }
    QLocale::setDefault(english);
    ui::setPrintHandler(previous);
}

QTEST_MAIN(tst_EnvironmentalCorrection)
#include "tst_environmentalcorrection.moc"
