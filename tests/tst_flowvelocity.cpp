/*
 * Tests the flow-velocity calculator, which takes a volume flow vstr in m³/h and a pipe diameter
 * drm in mm. It shows the mean velocity wm in m/s and the cross section aqueraus in mm². The form
 * tests run calc::computeFlowVelocity in every setting and collect the messages it raises through
 * a sink. The window tests check that a reopened window starts empty, that a missing diameter
 * leaves 0 rather than an earlier velocity, and that Print computes before it prints. Inputs are
 * never rewritten, and typing clears no result.
 */
#include "calc/flow/flowvelocity.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using calc::Form;

namespace {

// Why there is no velocity (or no cross section) to show.
enum class Reason { None, NoDiameter, BeyondRange };

// The messages expected for a reason in the given language: none for Reason::None, otherwise a
// single exclamation box titled Info.
QList<Message> messagesFor(Reason reason, Language language) {
    const bool de = language == Language::German;
    switch (reason) {
    case Reason::None:
        break;
    case Reason::NoDiameter:
        return {{Message::Icon::Exclamation, "Info",
                 de ? "Berechnung nicht möglich!\n\nBitte eine Zahl ungleich 0 eingeben für:\nRohrdurchmesser"
                    : "Calculation not possible!\n\nPlease enter a number other than 0 for:\npipe diameter"}};
    case Reason::BeyondRange:
        return {{Message::Icon::Exclamation, "Info",
                 de ? "Berechnung nicht möglich!\n\nDie Eingabedaten führen zu Werten außerhalb\ndes "
                      "Rechenbereichs. Bitte prüfen Sie die Eingaben."
                    : "Calculation not possible!\n\nThe input data lead to values beyond the\nrange of the "
                      "calculation. Please check the inputs."}};
    }
    return {};
}

// The sink captures messages by reference, so the list must outlive the returned form. Callers
// declare the list before the form, so the form is destroyed first.
std::unique_ptr<Form> withMessages(const Setting& setting, QList<Message>& messages) {
    auto f = loaded(calc::flowVelocity(), setting.locale, setting.language);
    f->setMessageSink([&messages](const Message& m) { messages << m; });
    return f;
}

} // namespace

class tst_FlowVelocity : public QObject {
    Q_OBJECT
private slots:
    void compute_data();
    void compute();
    void noVelocityWithoutACrossSection_data();
    void noVelocityWithoutACrossSection();
    void noEarlierVelocityAfterReopening_data();
    void noEarlierVelocityAfterReopening();
    void windowWithoutLoadStep_data();
    void windowWithoutLoadStep();
};

void tst_FlowVelocity::compute_data() {
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("section");
    QTest::addColumn<Reason>("message");

    QTest::newRow("100 m³/h in 50 mm") << "100"
                                       << "50"
                                       << "14.14711"
                                       << "1963.495" << Reason::None;
    QTest::newRow("1000 m³/h in 100 mm") << "1000"
                                         << "100"
                                         << "35.36776"
                                         << "7853.982" << Reason::None;
    // Both inputs empty read as flow 0 and diameter 0. The missing diameter alone raises the
    // message, and both results show 0.
    QTest::newRow("both empty: no diameter") << ""
                                             << ""
                                             << "0"
                                             << "0" << Reason::NoDiameter;
    QTest::newRow("negative flow, negative velocity") << "-100"
                                                      << "50"
                                                      << "-14.14711"
                                                      << "1963.495" << Reason::None;
    // The diameter's sign is lost in d², while a negative flow carries through to the velocity.
    QTest::newRow("negative diameter enters squared") << "100"
                                                      << "-50"
                                                      << "14.14711"
                                                      << "1963.495" << Reason::None;
    // An unreadable or overflowing flow counts as 0 without a message, and the cross section is
    // still shown.
    QTest::newRow("unreadable flow counts as 0") << "abc"
                                                 << "50"
                                                 << "0"
                                                 << "1963.495" << Reason::None;
    QTest::newRow("flow beyond range counts as 0") << "1e400"
                                                   << "50"
                                                   << "0"
                                                   << "1963.495" << Reason::None;
    // The cross section in m² fits single precision, in mm² it does not.
    QTest::newRow("1000 m³/h in 1e20 mm") << "1000"
                                          << "1e20"
                                          << "3.536776E-35"
                                          << "0" << Reason::BeyondRange;
    // 0.001 m³/h in 0.1 mm gives A = 0.007853981 mm², and the velocity again keeps seven
    // significant digits.
    QTest::newRow("0.1 mm: not rounded") << "0.001"
                                         << "0.1"
                                         << "35.36777"
                                         << "0.007853981" << Reason::None;
}

void tst_FlowVelocity::compute() {
    QFETCH(QString, flow);
    QFETCH(QString, diameter);
    QFETCH(QString, velocity);
    QFETCH(QString, section);
    QFETCH(Reason, message);
    for (const Setting& setting : settings) {
        QList<Message> messages;
        const auto f = withMessages(setting, messages);
        f->setText("vstr", local(flow, setting.locale));
        f->setText("drm", local(diameter, setting.locale));
        calc::computeFlowVelocity(*f);
        QCOMPARE(f->text("vstr"), local(flow, setting.locale)); // inputs are never rewritten
        QCOMPARE(f->text("drm"), local(diameter, setting.locale));
        QCOMPARE(f->text("wm"), local(velocity, setting.locale));
        QCOMPARE(f->text("aqueraus"), local(section, setting.locale));
        // The whole list is compared, so a row with Reason::None must raise no message at all.
        QCOMPARE(messages, messagesFor(message, setting.language));
    }
}

// No row here yields a velocity; section is what aqueraus shows instead.
void tst_FlowVelocity::noVelocityWithoutACrossSection_data() {
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("section");
    QTest::addColumn<Reason>("message");
    QTest::newRow("diameter 0") << "5"
                                << "0"
                                << "0" << Reason::NoDiameter;
    QTest::newRow("empty diameter") << "5"
                                    << ""
                                    << "0" << Reason::NoDiameter;
    QTest::newRow("unreadable diameter") << "5"
                                         << "abc"
                                         << "0" << Reason::NoDiameter;
    QTest::newRow("no flow, diameter 0") << "0"
                                         << "0"
                                         << "0" << Reason::NoDiameter;
    // 1e-30 mm squared falls below single precision and 1e30 mm squared rises above it. Both count
    // as out of range, not as a missing diameter.
    QTest::newRow("cross section below single precision") << "5"
                                                          << "1e-30"
                                                          << "0" << Reason::BeyondRange;
    QTest::newRow("cross section beyond single precision") << "5"
                                                           << "1e30"
                                                           << "0" << Reason::BeyondRange;
    // A flow of 1e300 still gives a cross section, but the velocity is beyond single precision, so
    // wm shows 0 with the range message.
    QTest::newRow("velocity beyond single precision") << "1e300"
                                                      << "50"
                                                      << "1963.495" << Reason::BeyondRange;
}

// Where there is no velocity the window shows 0, never the velocity of earlier inputs.
void tst_FlowVelocity::noVelocityWithoutACrossSection() {
    QFETCH(QString, flow);
    QFETCH(QString, diameter);
    QFETCH(QString, section);
    QFETCH(Reason, message);
    for (const Setting& setting : settings) {
        QList<Message> messages;
        const auto f = withMessages(setting, messages);
        // A valid computation first puts 14.14711 into wm, so the later 0 proves that the earlier
        // velocity is replaced rather than left standing.
        f->setText("vstr", "100");
        f->setText("drm", "50");
        calc::computeFlowVelocity(*f);
        QCOMPARE(f->text("wm"), local("14.14711", setting.locale));
        // The flow texts in these rows contain no decimal point, so they go in without local.
        f->setText("vstr", flow);
        f->setText("drm", local(diameter, setting.locale));
        calc::computeFlowVelocity(*f);
        QCOMPARE(f->text("wm"), QStringLiteral("0"));
        QCOMPARE(f->text("aqueraus"), local(section, setting.locale));
        QCOMPARE(messages, messagesFor(message, setting.language));
    }
}

void tst_FlowVelocity::noEarlierVelocityAfterReopening_data() {
    addSettingRows();
}

// The velocity of an earlier computation does not come back in a window opened again.
void tst_FlowVelocity::noEarlierVelocityAfterReopening() {
    QFETCH(Setting, setting);
    QLocale::setDefault(setting.locale);
    QList<Message> messages;
    // The message handler is global; it is swapped for a collector here and restored at the end.
    const auto previous = ui::setMessageHandler([&](QWidget*, const Message& m) { messages << m; });
    HandOver global;
    CalculatorWindows windows(global);
    QPointer<CalcWindow> w = windows.open(calc::flowVelocity(), setting.language);
    type(w->findChild<QLineEdit*>("vstr"), "100");
    type(w->findChild<QLineEdit*>("drm"), "50");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(shownIn(w, "wm"), local("14.14711", setting.locale));
    // Command3 closes the window. Processing the pending DeferredDelete events lets the deletion
    // happen now, so the QPointer must then be null.
    QTest::mouseClick(w->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);

    CalcWindow* again = windows.open(calc::flowVelocity(), setting.language);
    // The reopened window shows an empty wm, not the 14.14711 of the closed one.
    QCOMPARE(shownIn(again, "wm"), QString());
    type(again->findChild<QLineEdit*>("vstr"), "5");
    type(again->findChild<QLineEdit*>("drm"), "0");
    QTest::mouseClick(again->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // A diameter of 0 gives 0 in both results and exactly one NoDiameter message.
    QCOMPARE(shownIn(again, "wm"), QStringLiteral("0"));
    QCOMPARE(shownIn(again, "aqueraus"), QStringLiteral("0"));
    QCOMPARE(messages, messagesFor(Reason::NoDiameter, setting.language));
    ui::setMessageHandler(previous);
    QLocale::setDefault(english);
}

// The setting column indexes settings, and the rows assume settings[0] is English and settings[1]
// German. The cross section's unit label is Label10 in the English window and Label9 in the German
// one.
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
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::flowVelocity(), s.language);
    QCOMPARE(w->windowTitle(), title);
    const auto label = [w](const QString& name) { return shownIn(w, name); };
    QCOMPARE(
        (QStringList{label("Label1"), label("Label2"), label("Label4"), label("Label6"), label("Label8")}),
        captions);
    QCOMPARE((QStringList{label("Label3"), label("Label5"), label("Label7"), label(unitName)}),
             (QStringList{"m³/h", "mm", "m/s", "mm²"}));
    // Without a load step, every input and result starts empty rather than 0.
    QCOMPARE((QStringList{w->findChild<QLineEdit*>("vstr")->text(), w->findChild<QLineEdit*>("drm")->text(),
                          label("wm"), label("aqueraus")}),
             (QStringList{"", "", "", ""}));

    // Print computes first and prints the results of the inputs as they stand; typing clears nothing.
    QStringList printed;
    // The print handler records both results at the moment Print runs.
    const auto previous =
        ui::setPrintHandler([&](QWidget* window) { printed << label("wm") << shownIn(window, "aqueraus"); });
    type(w->findChild<QLineEdit*>("vstr"), "1000");
    type(w->findChild<QLineEdit*>("drm"), "100");
    // Typing alone leaves wm empty; only Print (Command2) computes.
    QCOMPARE(label("wm"), QString());
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    // Print computed for 1000 m³/h in 100 mm: A = 7853.982 mm² and v = 35.36776 m/s.
    QCOMPARE(printed, (QStringList{local("35.36776", s.locale), local("7853.982", s.locale)}));
    type(w->findChild<QLineEdit*>("drm"), "50");
    // Changing the diameter afterwards leaves the result for 100 mm standing.
    QCOMPARE(label("wm"), local("35.36776", s.locale));
    ui::setPrintHandler(previous);
    QLocale::setDefault(english);
}

QTEST_MAIN(tst_FlowVelocity)
#include "tst_flowvelocity.moc"
