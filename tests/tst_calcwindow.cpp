#include "core/steps.h"
#include "ui/calculatorwindows.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// What every calculator window shares, on a small calculator made for the test: a field `a`
// whose double is shown in `twice`, a counter the window keeps, a drop-down, a scroll bar whose
// top value exceeds its bottom value, and a button that shows a message.
class tst_CalcWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void changeClearsResults_data();
    void changeClearsResults();
    void printComputesFirst_data();
    void printComputesFirst();
    void keptValuesOutliveClosing();
    void scrollBarTopValueExceedsBottom();
    void comboChosenAgainRunsItsHandling();
    void messagesGoThroughTheSeam();
    void faultOutsideStepsDoesNotEndTheProgram();
    void buttonBarAmongTheElements_data();
    void buttonBarAmongTheElements();

private:
    static CalculatorDescription describe(bool clears, bool printComputes);

    GlobalState m_state;
    std::unique_ptr<CalculatorWindows> m_windows;
    QList<std::pair<QWidget*, Message>> m_messages;
    QStringList m_printed;
};

CalculatorDescription tst_CalcWindow::describe(bool clears, bool printComputes) {
    CalculatorDescription d;
    d.id = clears ? QStringLiteral("clears") : QStringLiteral("keeps");
    d.title = {"Test", "Test"};
    d.elements = {Row{"Label1", {"a", "a"}, "a", Row::Kind::Input, {}, {}},
                  Row{"Label2", {"zweimal", "twice"}, "twice", Row::Kind::Result, {}, {}},
                  Row{"Label3", {"Läufe", "runs"}, "runs", Row::Kind::Result, {}, {}},
                  ComboRow{"Combo1", {{"eins", "one"}, {"zwei", "two"}}}};
    d.scrollBars = {ScrollColumn{
        "Label4", {"t", "t"}, "VScroll1", 200, -50, 1, 10, -50, "Label5", "Label6", "Label7", {"°C", "°C"}}};
    d.buttons = standardButtons();
    d.buttons.push_back({"Command4", {"Meldung", "Message"}, Button::Role::Custom, [](Form& f) {
                             f.showMessage({Message::Icon::Exclamation, "Info", f.text("a")});
                         }});
    d.buttons.push_back({"Command5", {"Fehler", "Fault"}, Button::Role::Custom, [](Form& f) {
                             f.setNumber("twice", checked::divide(1, 0));
                         }});
    d.changeClearsResults = clears;
    d.printComputesFirst = printComputes;
    d.calculate = [](Form& f) {
        Steps s;
        s.run([&] { f.setNumber("twice", 2 * f.number("a")); });
        f.setNumber("runs", ++f.kept("runs"));
    };
    d.connect = [](Form& f) {
        f.onChange("Combo1", [&f] { ++f.kept("choices"); });
        f.onChange("VScroll1", [&f] { f.setText("a", QString::number(f.value("VScroll1"))); });
    };
    d.load = [](Form& f) {
        f.setText("a", "1.5");
        f.setValue("Combo1", 0);
    };
    return d;
}

void tst_CalcWindow::init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_windows = std::make_unique<CalculatorWindows>(m_state);
    m_messages.clear();
    m_printed.clear();
    ui::setMessageHandler([this](QWidget* parent, const Message& m) { m_messages.append({parent, m}); });
    ui::setPrintHandler([this](QWidget* w) { m_printed << w->findChild<QLabel*>("twice")->text(); });
}

void tst_CalcWindow::cleanup() {
    m_windows.reset();
    ui::setMessageHandler({});
    ui::setPrintHandler({});
}

void tst_CalcWindow::changeClearsResults_data() {
    QTest::addColumn<bool>("clears");
    QTest::newRow("window that clears") << true;
    QTest::newRow("window that keeps") << false;
}

void tst_CalcWindow::changeClearsResults() {
    QFETCH(bool, clears);
    const CalculatorDescription described = describe(clears, false);
    CalcWindow* w = m_windows->open(described, Language::English);
    w->press("Command1");
    QCOMPARE(w->findChild<QLabel*>("twice")->text(), QStringLiteral("3"));
    QTest::keyClick(w->findChild<QLineEdit*>("a"), Qt::Key_0);
    const QString expected = clears ? QStringLiteral("0") : QStringLiteral("3");
    QCOMPARE(w->findChild<QLabel*>("twice")->text(), expected);
    QCOMPARE(w->findChild<QLabel*>("runs")->text(),
             expected == "0" ? QStringLiteral("0") : QStringLiteral("1"));
    w->form().setText("twice", "9");
    w->findChild<QLineEdit*>("a")->setText("4"); // a change by the program counts too
    QCOMPARE(w->findChild<QLabel*>("twice")->text(), clears ? QStringLiteral("0") : QStringLiteral("9"));
    QCOMPARE(w->form().text("a"), QStringLiteral("4"));
    w->close();
}

void tst_CalcWindow::printComputesFirst_data() {
    QTest::addColumn<bool>("computes");
    QTest::newRow("Print computes first") << true;
    QTest::newRow("Print prints as shown") << false;
}

void tst_CalcWindow::printComputesFirst() {
    QFETCH(bool, computes);
    const CalculatorDescription described = describe(true, computes);
    CalcWindow* w = m_windows->open(described, Language::German);
    w->findChild<QLineEdit*>("a")->selectAll();
    QTest::keyClicks(w->findChild<QLineEdit*>("a"), "5");
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(m_printed, QStringList{computes ? "10" : "0"});
    w->close();
}

void tst_CalcWindow::keptValuesOutliveClosing() {
    const CalculatorDescription described = describe(false, false);
    QPointer<CalcWindow> w = m_windows->open(described, Language::English);
    w->press("Command1");
    w->press("Command1");
    QCOMPARE(w->findChild<QLabel*>("runs")->text(), QStringLiteral("2"));
    w->press("Command3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    CalcWindow* again = m_windows->open(described, Language::English);
    QCOMPARE(again->findChild<QLabel*>("runs")->text(), QString()); // reloaded: labels as designed
    again->press("Command1");
    QCOMPARE(again->findChild<QLabel*>("runs")->text(), QStringLiteral("3"));
    // The other language's window is another window with variables of its own.
    CalcWindow* german = m_windows->open(described, Language::German);
    german->press("Command1");
    QCOMPARE(german->findChild<QLabel*>("runs")->text(), QStringLiteral("1"));
}

void tst_CalcWindow::scrollBarTopValueExceedsBottom() {
    const CalculatorDescription described = describe(false, false);
    CalcWindow* w = m_windows->open(described, Language::English);
    auto* bar = w->findChild<QScrollBar*>("VScroll1");
    QCOMPARE(w->form().value("VScroll1"), -50);               // before any move: at the bottom
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub); // one step up
    QCOMPARE(w->form().text("a"), QStringLiteral("-49"));
    bar->triggerAction(QAbstractSlider::SliderPageStepSub); // one page up
    QCOMPARE(w->form().text("a"), QStringLiteral("-39"));
    bar->triggerAction(QAbstractSlider::SliderToMinimum); // dragged to the top
    QCOMPARE(w->form().text("a"), QStringLiteral("200"));
    w->form().setValue("VScroll1", 20); // set by the program: the bar follows
    QCOMPARE(bar->value(), -20);
    QCOMPARE(w->form().text("a"), QStringLiteral("20"));
}

void tst_CalcWindow::comboChosenAgainRunsItsHandling() {
    const CalculatorDescription described = describe(false, false);
    CalcWindow* w = m_windows->open(described, Language::German);
    auto* combo = w->findChild<QComboBox*>("Combo1");
    QCOMPARE(combo->currentText(), QStringLiteral("eins"));
    QCOMPARE(w->form().kept("choices"), 1.0); // the load step's selection
    combo->activated(0);
    QCOMPARE(w->form().kept("choices"), 2.0);
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(w->form().value("Combo1"), 1);
    QCOMPARE(w->form().kept("choices"), 3.0);
}

void tst_CalcWindow::messagesGoThroughTheSeam() {
    const CalculatorDescription described = describe(false, false);
    CalcWindow* w = m_windows->open(described, Language::English);
    QTest::mouseClick(w->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].first, w);
    QCOMPARE(m_messages[0].second, (Message{Message::Icon::Exclamation, "Info", "1.5"}));
}

void tst_CalcWindow::faultOutsideStepsDoesNotEndTheProgram() {
    const CalculatorDescription described = describe(false, false);
    CalcWindow* w = m_windows->open(described, Language::English);
    w->press("Command1");
    QTest::mouseClick(w->findChild<QPushButton*>("Command5"), Qt::LeftButton);
    QCOMPARE(w->findChild<QLabel*>("twice")->text(), QStringLiteral("3"));
}

void tst_CalcWindow::buttonBarAmongTheElements_data() {
    QTest::addColumn<CalculatorDescription::ButtonBar>("bar");
    QTest::newRow("side by side") << CalculatorDescription::ButtonBar::Row;
    QTest::newRow("side by side at the right") << CalculatorDescription::ButtonBar::RowRight;
}

void tst_CalcWindow::buttonBarAmongTheElements() {
    QFETCH(CalculatorDescription::ButtonBar, bar);
    CalculatorDescription d = describe(false, false);
    d.elements.push_back(ButtonBarPlace{});
    d.elements.push_back(Frame{"Frame1", {"Hinweis", "Note"}, {Paragraph{"Label8", {"unten", "below"}}}});
    d.buttonBar = bar;
    CalcWindow* w = m_windows->open(d, Language::English);
    w->layout()->activate();
    const auto top = [w](const char* name) { return w->findChild<QWidget*>(name)->mapTo(w, QPoint()).y(); };
    const auto bottom = [w, top](const char* name) {
        return top(name) + w->findChild<QWidget*>(name)->height();
    };
    for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
        QCOMPARE(top(button), top("Command1")); // one row
        QVERIFY(top(button) >= bottom("Combo1"));
        QVERIFY(bottom(button) <= top("Frame1"));
    }
    const auto left = [w](const char* name) { return w->findChild<QWidget*>(name)->mapTo(w, QPoint()).x(); };
    QVERIFY(left("Command1") < left("Command2"));
    w->press("Command1");
    QCOMPARE(w->findChild<QLabel*>("twice")->text(), QStringLiteral("3"));
}

QTEST_MAIN(tst_CalcWindow)
#include "tst_calcwindow.moc"
