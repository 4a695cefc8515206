#include "calc/material/altitude.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using calc::Form;

class tst_Altitude : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void windowOpensAtSeaLevel_data();
    void windowOpensAtSeaLevel();
    void badAltitudeTypedBecomesSeaLevel_data();
    void badAltitudeTypedBecomesSeaLevel();
    void typingClearsBothAndPrintShowsZeros();
};

void tst_Altitude::compute_data() {
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("hAfter");
    QTest::addColumn<QString>("p"); // English text; the German one has a comma
    QTest::addColumn<QString>("rho");

    QTest::newRow("sea level") << "0"
                               << "0"
                               << "1010"
                               << "1.288078";
    QTest::newRow("1000 m") << "1000"
                            << "1000"
                            << "890.762"
                            << "1.136011";
    QTest::newRow("2000 m") << "2000"
                            << "2000"
                            << "785.601"
                            << "1.001896";
    QTest::newRow("8848 m") << "8848"
                            << "8848"
                            << "332.336"
                            << "0.423836";
    QTest::newRow("1500.5 m") << "1500.5"
                              << "1500.5"
                              << "836.478"
                              << "1.066781";
    QTest::newRow("40000 m: pressure rounded, density below 10 mbar not") << "40000"
                                                                          << "40000"
                                                                          << "6.636"
                                                                          << "0.008463053";
    QTest::newRow("60000 m: pressure below 1 mbar not rounded") << "60000"
                                                                << "60000"
                                                                << "0.5379537"
                                                                << "0.0006860655";
    QTest::newRow("-100 m becomes sea level") << "-100"
                                              << "0"
                                              << "1010"
                                              << "1.288078";
    QTest::newRow("empty becomes sea level") << ""
                                             << "0"
                                             << "1010"
                                             << "1.288078";
    QTest::newRow("blank becomes sea level") << " "
                                             << "0"
                                             << "1010"
                                             << "1.288078";
    QTest::newRow("unreadable becomes sea level") << "abc"
                                                  << "0"
                                                  << "1010"
                                                  << "1.288078";
    QTest::newRow("beyond double range becomes sea level") << "1e400"
                                                           << "0"
                                                           << "1010"
                                                           << "1.288078";
    QTest::newRow("beyond any atmosphere gives 0") << "1e300"
                                                   << "1e300"
                                                   << "0"
                                                   << "0";
}

void tst_Altitude::compute() {
    QFETCH(QString, h);
    QFETCH(QString, hAfter);
    QFETCH(QString, p);
    QFETCH(QString, rho);
    for (const QLocale& locale : {english, german}) {
        const auto form = loaded(calc::altitude(), locale);
        Form& f = *form;
        f.setText("h", local(h, locale));
        calc::computeAltitude(f);
        QCOMPARE(f.text("h"), local(hAfter, locale));
        QCOMPARE(f.text("p"), local(p, locale));
        QCOMPARE(f.text("rho"), local(rho, locale));
    }
}

void tst_Altitude::windowOpensAtSeaLevel_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("rho");
    QTest::newRow("English window, English locale")
        << english << Language::English << "Pressure and Density at higher Altitudes"
        << "1.288078";
    QTest::newRow("German window, German locale")
        << german << Language::German << "Druck und Dichte in größeren Höhen"
        << "1,288078";
}

void tst_Altitude::windowOpensAtSeaLevel() {
    QFETCH(QLocale, locale);
    QFETCH(Language, language);
    QFETCH(QString, title);
    QFETCH(QString, rho);
    QLocale::setDefault(locale);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::altitude(), language);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->findChild<QLineEdit*>("h")->text(), QStringLiteral("0"));
    QCOMPARE(shownIn(w, "p"), QStringLiteral("1010"));
    QCOMPARE(shownIn(w, "rho"), rho);
    QLocale::setDefault(english);
}

void tst_Altitude::badAltitudeTypedBecomesSeaLevel_data() {
    QTest::addColumn<QString>("h");
    for (const char* text : {"", " ", "abc", "-5", "1e400"})
        QTest::addRow("\"%s\"", text) << QString::fromUtf8(text);
}

void tst_Altitude::badAltitudeTypedBecomesSeaLevel() {
    QFETCH(QString, h);
    QLocale::setDefault(german);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::altitude(), Language::German);
    auto* field = w->findChild<QLineEdit*>("h");
    type(field, "1000");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(shownIn(w, "p"), QStringLiteral("890,762"));

    type(field, h);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(shownIn(w, "p"), QStringLiteral("1010"));
    QCOMPARE(shownIn(w, "rho"), QStringLiteral("1,288078"));
    QLocale::setDefault(english);
}

void tst_Altitude::typingClearsBothAndPrintShowsZeros() {
    QLocale::setDefault(english);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::altitude(), Language::English);
    QStringList printed;
    const auto previous = ui::setPrintHandler(
        [&](QWidget* window) { printed << shownIn(window, "p") << shownIn(window, "rho"); });

    QTest::keyClick(w->findChild<QLineEdit*>("h"), Qt::Key_1); // "01"
    QCOMPARE(shownIn(w, "p"), QStringLiteral("0"));
    QCOMPARE(shownIn(w, "rho"), QStringLiteral("0"));
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(printed, (QStringList{"0", "0"})); // this window does not compute before printing

    type(w->findChild<QLineEdit*>("h"), "2000");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(shownIn(w, "p"), QStringLiteral("785.601"));
    QCOMPARE(shownIn(w, "rho"), QStringLiteral("1.001896"));
    ui::setPrintHandler(previous);
}

QTEST_MAIN(tst_Altitude)
#include "tst_altitude.moc"
