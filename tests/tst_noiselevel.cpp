/*
 * Tests the two noise level calculators: addition of two levels (calc30) and multiplication of one
 * level by a number of machines (calc32). They are checked first on a bare Form and then through
 * real windows opened by CalculatorWindows. Rows for the bare form and for typed input are written
 * in English notation and passed through local for each locale, while window titles and printed
 * totals name the German text directly. Tests that change the default locale or the print handler
 * set them back at their end, so later rows start from English and the previous handler.
 */
#include "calc/acoustics/noiselevel.h"
#include "calc/framework/openform.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using calc::CalculatorDescription;
using calc::Form;
using calc::openForm;

class tst_NoiseLevel : public QObject {
    Q_OBJECT
private slots:
    void addition_data();
    void addition();
    void multiplication_data();
    void multiplication();
    void windowOpensWithResult_data();
    void windowOpensWithResult();
    void badInputTypedComputesNothing_data();
    void badInputTypedComputesNothing();
    void printComputesFirst_data();
    void printComputesFirst();
};

namespace {

// Any id other than "calc30" selects the multiplication calculator.
const CalculatorDescription& calculator(const QString& id) {
    return id == "calc30" ? calc::noiseLevelAddition() : calc::noiseLevelMultiplication();
}

// The total after typing both inputs into a loaded form, in this locale.
QString total(const QString& id, const QString& text1, const QString& text2, const QLocale& locale) {
    // The form's language stays English in every locale; only the number notation follows the
    // locale. openForm runs before the inputs are set, so whatever it puts into Text1 and Text2 is
    // overwritten, and calculate then writes the total into Label4, which is read back as text.
    Form f(locale, Language::English);
    openForm(calculator(id), f);
    f.setText("Text1", local(text1, locale));
    f.setText("Text2", local(text2, locale));
    calculator(id).calculate(f);
    return f.text("Label4");
}

} // namespace

void tst_NoiseLevel::addition_data() {
    QTest::addColumn<QString>("l1");
    QTest::addColumn<QString>("l2");
    QTest::addColumn<QString>("total"); // English text; the German one has a comma

    // Addition expects 10·log10(10^(L1/10) + 10^(L2/10)) rounded to two decimals: 75 and 78 dB
    // give 10·log10(10^7.5 + 10^7.8) = 79.76.
    QTest::newRow("75 and 78 dB") << "75"
                                  << "78"
                                  << "79.76";
    // Two equal levels add 10·log10 2 ≈ 3.0103 dB, so 75 and 75 give 78.01, and 0 and 0 give 3.01.
    QTest::newRow("two equal levels of 75 dB") << "75"
                                               << "75"
                                               << "78.01";
    QTest::newRow("0 and 0 dB") << "0"
                                << "0"
                                << "3.01";
    QTest::newRow("decimal levels 70.5 and 72.25 dB") << "70.5"
                                                      << "72.25"
                                                      << "74.47";
    // -5 dB contributes 10^-0.5 against 10^7.8, a change far below the second decimal, so the
    // total is exactly 78 and is written without decimals.
    QTest::newRow("a level far below the other adds nothing") << "-5"
                                                              << "78"
                                                              << "78";
}

void tst_NoiseLevel::addition() {
    QFETCH(QString, l1);
    QFETCH(QString, l2);
    QFETCH(QString, total);
    // Each row runs in both locales with the same calculator, so a locale-dependent read or write
    // of a number fails in one of the two passes.
    for (const QLocale& locale : {english, german})
        QCOMPARE(::total("calc30", l1, l2, locale), local(total, locale));
}

void tst_NoiseLevel::multiplication_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("total");

    // Multiplication expects L + 10·log10 n: 2 machines add 3.0103 dB (78.01), 10 add exactly 10
    // dB (85), 2.5 add 3.979 dB (78.98) and 0.5 subtract 3.0103 dB (71.99).
    QTest::newRow("75 dB, 2 machines") << "75"
                                       << "2"
                                       << "78.01";
    QTest::newRow("one machine gives its level") << "75"
                                                 << "1"
                                                 << "75";
    QTest::newRow("10 machines add 10 dB") << "75"
                                           << "10"
                                           << "85";
    QTest::newRow("2.5 machines enter unrounded") << "75"
                                                  << "2.5"
                                                  << "78.98";
    QTest::newRow("half a machine") << "75"
                                    << "0.5"
                                    << "71.99";
    // 75.125 and 75.375 are exact in binary, so the third decimal is a true tie; half-even
    // rounding gives 75.12 and 75.38, where half-up would give 75.13 for the first.
    QTest::newRow("75.125 dB: a tie goes to the even digit") << "75.125"
                                                             << "1"
                                                             << "75.12";
    QTest::newRow("75.375 dB: a tie goes to the even digit") << "75.375"
                                                             << "1"
                                                             << "75.38";
    // 70.015 is 70.0149994 in single precision; in double it would round to 70.02.
    QTest::newRow("70.015 dB is read in single precision") << "70.015"
                                                           << "1"
                                                           << "70.01";
    // The formula holds below zero as well: -5 + 3.0103 = -1.99.
    QTest::newRow("negative level") << "-5"
                                    << "2"
                                    << "-1.99";
}

void tst_NoiseLevel::multiplication() {
    QFETCH(QString, level);
    QFETCH(QString, n);
    QFETCH(QString, total);
    for (const QLocale& locale : {english, german})
        QCOMPARE(::total("calc32", level, n, locale), local(total, locale));
}

// Titles and totals are given per language here rather than through local, because each row sets
// the window's default locale and language itself.
void tst_NoiseLevel::windowOpensWithResult_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("secondUnit");

    QTest::newRow("addition, English") << "calc30" << english << Language::English << "Noise Level Addition"
                                       << "78"
                                       << "79.76" << true;
    QTest::newRow("addition, German") << "calc30" << german << Language::German << "Schallpegel Addition"
                                      << "78"
                                      << "79,76" << true;
    QTest::newRow("multiplication, English")
        << "calc32" << english << Language::English << "Noise Level Multiplication"
        << "2"
        << "78.01" << false;
    QTest::newRow("multiplication, German")
        << "calc32" << german << Language::German << "Schallpegel Multiplikation"
        << "2"
        << "78,01" << false;
}

void tst_NoiseLevel::windowOpensWithResult() {
    QFETCH(QString, id);
    QFETCH(QLocale, locale);
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(QString, text2);
    QFETCH(QString, total);
    QFETCH(bool, secondUnit);
    // The window follows the default locale, so it is set before opening and put back to English
    // at the end.
    QLocale::setDefault(locale);
    HandOver state;
    CalculatorWindows windows(state);
    // The window opens with Text1 at 75 and the second input already filled (78 dB or 2 machines),
    // and Label4 already shows the total without any click.
    CalcWindow* w = windows.open(calculator(id), language);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("75"));
    QCOMPARE(w->findChild<QLineEdit*>("Text2")->text(), text2);
    QCOMPARE(shownIn(w, "Label4"), total);
    QCOMPARE(w->findChild<QLabel*>("Label6") != nullptr, secondUnit); // a number of machines has no unit
    QLocale::setDefault(english);
}

// Each row types one text into one field of a freshly opened window and names the total expected
// in Label4 after both Calculate and Print.
void tst_NoiseLevel::badInputTypedComputesNothing_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("total"); // English text

    struct Window {
        const char* id;
        const char* loaded; // the total after loading, which a bad input leaves as it is
    };
    // The loops add 20 rows: both calculators, both input fields, and five texts after which the
    // total must stay as loaded. 1e400 is beyond the double range, and 1e39 is beyond the largest
    // float of about 3.4e38.
    for (const Window window : {Window{"calc30", "79.76"}, Window{"calc32", "78.01"}})
        for (const char* field : {"Text1", "Text2"})
            for (const char* text : {"", " ", "abc", "1e400", "1e39"})
                QTest::addRow("%s %s \"%s\"", window.id, field, text)
                    << window.id << field << text << window.loaded;

    // Readable texts that do compute: -5 dB in either field of calc30 leaves the other level as
    // the total, 78 or 75, as in addition_data.
    QTest::newRow("calc30 Text1 -5 dB adds nothing") << "calc30"
                                                     << "Text1"
                                                     << "-5"
                                                     << "78";
    QTest::newRow("calc30 Text2 -5 dB adds nothing") << "calc30"
                                                     << "Text2"
                                                     << "-5"
                                                     << "75";
    // 1e38 fits a float, but 10^(1e38/10) has no finite value, so the total cannot be computed and
    // stays at the loaded 79.76.
    QTest::newRow("calc30 Text1 level beyond range of the total") << "calc30"
                                                                  << "Text1"
                                                                  << "1e38"
                                                                  << "79.76";
    QTest::newRow("calc32 Text1 -5 dB") << "calc32"
                                        << "Text1"
                                        << "-5"
                                        << "-1.99";
    // Zero or a negative number of machines has no logarithm, so both rows keep the loaded 78.01.
    QTest::newRow("calc32 Text2 -5 machines") << "calc32"
                                              << "Text2"
                                              << "-5"
                                              << "78.01";
    QTest::newRow("calc32 Text2 0 machines") << "calc32"
                                             << "Text2"
                                             << "0"
                                             << "78.01";
}

// Typed as a user would, then Calculate and Print: the program keeps running, the input keeps its
// text, and a computation that cannot be done leaves the total as it was.
void tst_NoiseLevel::badInputTypedComputesNothing() {
    QFETCH(QString, id);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, total);
    QStringList printed;
    // Instead of printing, the handler records what Label4 shows at that moment. setPrintHandler
    // returns the handler it replaces, which is restored at the end.
    const auto previous = ui::setPrintHandler([&](QWidget* window) { printed << shownIn(window, "Label4"); });
    // Locale and language change together, and each pass opens a new window, so the typed text
    // always meets the loaded values.
    for (const auto& [locale, language] :
         {std::pair{english, Language::English}, {german, Language::German}}) {
        QLocale::setDefault(locale);
        HandOver state;
        CalculatorWindows windows(state);
        CalcWindow* w = windows.open(calculator(id), language);
        auto* edit = w->findChild<QLineEdit*>(field);
        type(edit, text);
        // Command1 is Calculate; afterwards the edit must still hold exactly the typed text, so
        // calculating never rewrites an input.
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(edit->text(), text);
        QCOMPARE(shownIn(w, "Label4"), local(total, locale));
        // The list is cleared so that only the print from Command2 counts; the comparison then
        // demands exactly one print, showing the same total as after Calculate.
        printed.clear();
        QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QCOMPARE(printed, QStringList{local(total, locale)});
    }
    QLocale::setDefault(english);
    ui::setPrintHandler(previous);
}

// The window opens in German, so the printed texts are German: 78,01 has a comma, while 85 has no
// decimals at all.
void tst_NoiseLevel::printComputesFirst_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("printed");
    QTest::newRow("addition of 75 and 75 dB") << "calc30"
                                              << "75"
                                              << "78,01";
    QTest::newRow("multiplication by 10 machines") << "calc32"
                                                   << "10"
                                                   << "85";
}

void tst_NoiseLevel::printComputesFirst() {
    QFETCH(QString, id);
    QFETCH(QString, text2);
    QFETCH(QString, printed);
    QLocale::setDefault(german);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calculator(id), Language::German);
    QStringList prints;
    const auto previous = ui::setPrintHandler([&](QWidget* window) { prints << shownIn(window, "Label4"); });
    // Text2 is changed but Command1 is never clicked. The printed total is therefore the new one
    // only if Print computes before printing: 75 and 75 dB give 78,01 instead of the loaded 79,76,
    // and 10 machines give 85 instead of 78,01.
    type(w->findChild<QLineEdit*>("Text2"), text2);
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(prints, QStringList{printed});
    ui::setPrintHandler(previous);
    QLocale::setDefault(english);
}

QTEST_MAIN(tst_NoiseLevel)
#include "tst_noiselevel.moc"
