#include "calc/material/airdensity.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using calc::Form;

class tst_AirDensity : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void unreadablePressureEndsTheComputation();
    void windowOpensWithResult_data();
    void windowOpensWithResult();
    void typingClearsAndPrintShowsZero();
};

void tst_AirDensity::compute_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("t");
    QTest::addColumn<QString>("pAfter");
    QTest::addColumn<QString>("tAfter");
    QTest::addColumn<QString>("rho"); // English text; the German one has a comma

    QTest::newRow("1000 mbar at 20 °C") << "1000"
                                        << "20"
                                        << "1000"
                                        << "20"
                                        << "1.188316";
    QTest::newRow("1013.25 mbar at 0 °C") << "1013.25"
                                          << "0"
                                          << "1013.25"
                                          << "0"
                                          << "1.292222";
    QTest::newRow("5 mbar is not rounded") << "5"
                                           << "20"
                                           << "5"
                                           << "20"
                                           << "0.005941581";
    QTest::newRow("p = 0") << "0"
                           << "20"
                           << "0"
                           << "20"
                           << "0";
    QTest::newRow("negative pressure becomes 0") << "-5"
                                                 << "20"
                                                 << "0"
                                                 << "20"
                                                 << "0";
    QTest::newRow("-273 °C is accepted") << "1000"
                                         << "-273"
                                         << "1000"
                                         << "-273"
                                         << "2322.366";
    QTest::newRow("-274 °C becomes 0 °C") << "1000"
                                          << "-274"
                                          << "1000"
                                          << "0"
                                          << "1.275324";
    QTest::newRow("empty temperature becomes 0") << "1000"
                                                 << ""
                                                 << "1000"
                                                 << "0"
                                                 << "1.275324";
    QTest::newRow("blank pressure becomes 0") << " "
                                              << "20"
                                              << "0"
                                              << "20"
                                              << "0";
}

void tst_AirDensity::compute() {
    QFETCH(QString, p);
    QFETCH(QString, t);
    QFETCH(QString, pAfter);
    QFETCH(QString, tAfter);
    QFETCH(QString, rho);
    for (const QLocale& locale : {english, german}) {
        const auto local = [&](QString text) {
            return text.replace(QLatin1Char('.'), locale.decimalPoint());
        };
        const auto form = loaded(calc::airDensity(), locale);
        Form& f = *form;
        f.setText("p", local(p));
        f.setText("t", local(t));
        calc::computeAirDensity(f);
        QCOMPARE(f.text("p"), local(pAfter));
        QCOMPARE(f.text("t"), local(tAfter));
        QCOMPARE(f.text("rho"), local(rho));
    }
}

void tst_AirDensity::unreadablePressureEndsTheComputation() {
    const auto form = loaded(calc::airDensity(), english);
    Form& f = *form;
    f.setText("p", "abc"); // the change clears the result
    f.setText("t", "");
    calc::computeAirDensity(f);
    QCOMPARE(f.text("rho"), QStringLiteral("0"));
    QCOMPARE(f.text("t"), QString()); // the first failing step ended the computation before t
}

void tst_AirDensity::windowOpensWithResult_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("rho");
    QTest::addColumn<QString>("title");
    QTest::newRow("English window, English locale") << english << Language::English << "1.188316"
                                                    << "Air Density";
    QTest::newRow("German window, German locale") << german << Language::German << "1,188316"
                                                  << "Dichte von Luft";
}

void tst_AirDensity::windowOpensWithResult() {
    QFETCH(QLocale, locale);
    QFETCH(Language, language);
    QFETCH(QString, rho);
    QFETCH(QString, title);
    QLocale::setDefault(locale);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::airDensity(), language);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->findChild<QLineEdit*>("t")->text(), QStringLiteral("20"));
    QCOMPARE(w->findChild<QLineEdit*>("p")->text(), QStringLiteral("1000"));
    QCOMPARE(shownIn(w, "rho"), rho);
    QLocale::setDefault(english);
}

void tst_AirDensity::typingClearsAndPrintShowsZero() {
    QLocale::setDefault(english);
    HandOver state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::airDensity(), Language::English);
    QStringList printed;
    const auto previous = ui::setPrintHandler([&](QWidget* window) { printed << shownIn(window, "rho"); });

    auto* p = w->findChild<QLineEdit*>("p");
    p->selectAll();
    QTest::keyClicks(p, "1013.25");
    QCOMPARE(shownIn(w, "rho"), QStringLiteral("0"));
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(printed, QStringList{"0"}); // this window does not compute before printing

    auto* t = w->findChild<QLineEdit*>("t");
    t->selectAll();
    QTest::keyClicks(t, "0");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(shownIn(w, "rho"), QStringLiteral("1.292222"));
    ui::setPrintHandler(previous);
}

QTEST_MAIN(tst_AirDensity)
#include "tst_airdensity.moc"
