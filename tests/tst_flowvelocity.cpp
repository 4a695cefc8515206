#include "calc/flow/flowvelocity.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_FlowVelocity : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void keptVelocityWhereThereIsNoCrossSection_data();
    void keptVelocityWhereThereIsNoCrossSection();
    void keptVelocityOutlivesTheWindow();
    void windowWithoutLoadStep_data();
    void windowWithoutLoadStep();
};

void tst_FlowVelocity::compute_data() {
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("section");

    QTest::newRow("100 m³/h in 50 mm") << "100"
                                       << "50"
                                       << "14.14711"
                                       << "1963.495";
    QTest::newRow("1000 m³/h in 100 mm") << "1000"
                                         << "100"
                                         << "35.36776"
                                         << "7853.982";
    QTest::newRow("both empty") << ""
                                << ""
                                << "0"
                                << "0";
    QTest::newRow("negative flow, negative velocity") << "-100"
                                                      << "50"
                                                      << "-14.14711"
                                                      << "1963.495";
    QTest::newRow("negative diameter enters squared") << "100"
                                                      << "-50"
                                                      << "14.14711"
                                                      << "1963.495";
    QTest::newRow("unreadable flow counts as 0") << "abc"
                                                 << "50"
                                                 << "0"
                                                 << "1963.495";
    QTest::newRow("flow beyond range counts as 0") << "1e400"
                                                   << "50"
                                                   << "0"
                                                   << "1963.495";
    // The cross section in m² fits single precision, in mm² it does not: that label keeps its text.
    QTest::newRow("1000 m³/h in 1e20 mm") << "1000"
                                          << "1e20"
                                          << "3.536776E-35"
                                          << "";
    QTest::newRow("0.1 mm: not rounded") << "0.001"
                                         << "0.1"
                                         << "35.36777"
                                         << "0.007853981";
}

void tst_FlowVelocity::compute() {
    QFETCH(QString, flow);
    QFETCH(QString, diameter);
    QFETCH(QString, velocity);
    QFETCH(QString, section);
    for (const Setting& setting : settings) {
        const auto f = loaded(calc::flowVelocity(), setting.locale, setting.language);
        f->setText("vstr", local(flow, setting.locale));
        f->setText("drm", local(diameter, setting.locale));
        calc::computeFlowVelocity(*f);
        QCOMPARE(f->text("vstr"), local(flow, setting.locale)); // inputs are never rewritten
        QCOMPARE(f->text("drm"), local(diameter, setting.locale));
        QCOMPARE(f->text("wm"), local(velocity, setting.locale));
        QCOMPARE(f->text("aqueraus"), local(section, setting.locale));
    }
}

void tst_FlowVelocity::keptVelocityWhereThereIsNoCrossSection_data() {
    QTest::addColumn<QString>("diameter");
    QTest::newRow("diameter 0") << "0";
    QTest::newRow("empty diameter") << "";
    QTest::newRow("unreadable diameter") << "abc";
    QTest::newRow("cross section below single precision") << "1e-30";
    QTest::newRow("cross section beyond single precision") << "1e30";
}

void tst_FlowVelocity::keptVelocityWhereThereIsNoCrossSection() {
    QFETCH(QString, diameter);
    for (const Setting& setting : settings) {
        const auto f = loaded(calc::flowVelocity(), setting.locale, setting.language);
        f->setText("vstr", "100");
        f->setText("drm", "50");
        calc::computeFlowVelocity(*f);
        f->setText("vstr", "1000");
        f->setText("drm", diameter);
        calc::computeFlowVelocity(*f);
        QCOMPARE(f->text("wm"), local("14.14711", setting.locale));
        QCOMPARE(f->text("aqueraus"), QStringLiteral("0"));
    }
}

void tst_FlowVelocity::keptVelocityOutlivesTheWindow() {
    GlobalState global;
    CalculatorWindows windows(global);
    QPointer<CalcWindow> w = windows.open(calc::flowVelocity(), Language::English);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(shownIn(w, "wm"), QStringLiteral("0")); // none computed yet in this run
    type(w->findChild<QLineEdit*>("vstr"), "100");
    type(w->findChild<QLineEdit*>("drm"), "50");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);

    CalcWindow* again = windows.open(calc::flowVelocity(), Language::English);
    QCOMPARE(again->findChild<QLineEdit*>("vstr")->text(), QString());
    QCOMPARE(shownIn(again, "wm"), QString());
    QTest::mouseClick(again->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(shownIn(again, "wm"), QStringLiteral("14.14711"));
    QCOMPARE(shownIn(again, "aqueraus"), QStringLiteral("0"));
}

void tst_FlowVelocity::windowWithoutLoadStep_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions"); // Label1, Label2, Label4, Label6, Label8
    QTest::addColumn<QString>("unitName");     // of the cross section
    QTest::newRow("English window, English locale")
        << 0 << "Flow Velocity"
        << QStringList{"Flow velocity calculation for a certain volume flow in a pipe with a circular cross "
                       "section.",
                       "volume flow", "pipe diameter", "flow velocity", "cross section"}
        << "Label10";
    QTest::newRow("German window, German locale")
        << 1 << "Strömungsgeschwindigkeit"
        << QStringList{"Berechnung der mittleren Strömungsgeschwindigkeit in Rohrleitungen mit kreisförmigem "
                       "Strömungsquerschnitt.",
                       "Volumenstrom", "Rohrdurchmesser", "Strömungsgeschwindigkeit", "Strömungsquerschnitt"}
        << "Label9";
}

void tst_FlowVelocity::windowWithoutLoadStep() {
    QFETCH(int, setting);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QString, unitName);
    const Setting& s = settings[setting];
    QLocale::setDefault(s.locale);
    GlobalState global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::flowVelocity(), s.language);
    QCOMPARE(w->windowTitle(), title);
    const auto label = [w](const QString& name) { return shownIn(w, name); };
    QCOMPARE(
        (QStringList{label("Label1"), label("Label2"), label("Label4"), label("Label6"), label("Label8")}),
        captions);
    QCOMPARE((QStringList{label("Label3"), label("Label5"), label("Label7"), label(unitName)}),
             (QStringList{"m³/h", "mm", "m/s", "mm²"}));
    QCOMPARE((QStringList{w->findChild<QLineEdit*>("vstr")->text(), w->findChild<QLineEdit*>("drm")->text(),
                          label("wm"), label("aqueraus")}),
             (QStringList{"", "", "", ""}));

    // Print computes first and prints the results of the inputs as they stand; typing clears nothing.
    QStringList printed;
    const auto previous =
        ui::setPrintHandler([&](QWidget* window) { printed << label("wm") << shownIn(window, "aqueraus"); });
    type(w->findChild<QLineEdit*>("vstr"), "1000");
    type(w->findChild<QLineEdit*>("drm"), "100");
    QCOMPARE(label("wm"), QString());
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(printed, (QStringList{local("35.36776", s.locale), local("7853.982", s.locale)}));
    type(w->findChild<QLineEdit*>("drm"), "50");
    QCOMPARE(label("wm"), local("35.36776", s.locale));
    ui::setPrintHandler(previous);
    QLocale::setDefault(english);
}

QTEST_MAIN(tst_FlowVelocity)
#include "tst_flowvelocity.moc"
