/*
 * Tests the behaviour every calculator window shares, using two small calculators built in the
 * test. `describe` and `describeRich` return descriptions that `CalculatorWindows::open` turns
 * into a `CalcWindow`. Each test then drives that window through its widgets, `press` or its
 * `Form` and checks what the window shows. `init` routes messages and printing into the lists
 * `m_messages` and `m_printed` so the tests can read them, and `cleanup` removes those handlers
 * again. `main` also serves as a child process for the test that expects a misspelt control name
 * to stop a debug build.
 */
#include "calc/batch.h"
#include "calc/framework/openform.h"
#include "core/steps.h"
#include "shown.h"
#include "ui/calculatorwindows.h"
#include "ui/messages.h"
#include "ui/printing.h"
#include "ui/widgets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using calc::Button;
using calc::ButtonBarPlace;
using calc::CalculatorDescription;
using calc::Cell;
using calc::Columns;
using calc::ComboRow;
using calc::Form;
using calc::Frame;
using calc::Hidden;
using calc::ListBox;
using calc::Menu;
using calc::openForm;
using calc::Options;
using calc::Paragraph;
using calc::Row;
using calc::ScrollColumn;
using calc::Section;
using calc::standardButtons;
using calc::Table;

// What every calculator window shares, on small calculators made for the test. The first has a
// field `a` whose double is shown in `twice`, a counter the window keeps, a drop-down, a scroll
// bar whose top value exceeds its bottom value, and a button that shows a message. The second
// has a menu bar, an option group, a list, a lined table, a hidden value and an inline button.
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
    void enterRunsCalculate();
    void keyboardAsInADialog();
    void menuBarByKeyboard();
    void optionsRunTheirClickHandling();
    void listEntriesFromTheProgramAndTheUser();
    void tableFieldsAreNamedByRowAndColumn();
    void newCalculationOpensAFreshWindow();
    void menuPrintComputesFirst();
    void unknownControlNameStopsDebugBuild();
    void batchRunAsTheWindowRuns();
    void boxesKeepAReadableWidth();
    void buttonBarAmongTheElements_data();
    void buttonBarAmongTheElements();

private:
    // Builds the first calculator; `clears` and `printComputes` become its `changeClearsResults`
    // and `printComputesFirst`, and its id is "clears" or "keeps" to match.
    static CalculatorDescription describe(bool clears, bool printComputes);
    static CalculatorDescription describeRich();

    // Passed to every `CalculatorWindows` made in `init`, so state kept by a window outlives the
    // window itself.
    HandOver m_state;
    // Recreated in `init` and destroyed in `cleanup`, so no open window carries over into the next
    // test.
    std::unique_ptr<CalculatorWindows> m_windows;
    // Each message the window showed, with the parent widget it was shown over, in order.
    QList<std::pair<QWidget*, Message>> m_messages;
    // Text of the `twice` field at each print request, as the default print handler records it.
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
    // A custom button that shows the current text of `a` as a message; `messagesGoThroughTheSeam`
    // checks that this arrives through the message handler.
    d.buttons.push_back({"Command4", {"Meldung", "Message"}, Button::Role::Custom, [](Form& f) {
                             f.showMessage({Message::Icon::Exclamation, "Info", f.text("a")});
                         }});
    d.buttons.push_back({"Command5", {"Fehler", "Fault"}, Button::Role::Custom, [](Form& f) {
                             // Divides by zero outside any `Steps`;
                             // `faultOutsideStepsDoesNotEndTheProgram` expects the window to
                             // survive this and keep its last result.
                             f.setNumber("twice", checked::divide(1, 0));
                         }});
    d.changeClearsResults = clears;
    d.printComputesFirst = printComputes;
    d.calculate = [](Form& f) {
        Steps s;
        // With the loaded `a` of "1.5", Calculate shows 3 in `twice`.
        s.run([&] { f.setNumber("twice", 2 * f.number("a")); });
        // `runs` counts Calculate presses in a kept variable, which lets tests tell whether a
        // computation ran and whether the count survived a reopened window.
        f.setNumber("runs", ++f.kept("runs"));
    };
    d.connect = [](Form& f) {
        // Counts every time the drop-down is handled, including the selection made by `load`.
        f.onChange("Combo1", [&f] { ++f.kept("choices"); });
        // Copies the scroll bar's value into `a`, so tests can read the bar's value as text.
        f.onChange("VScroll1", [&f] { f.setText("a", QString::number(f.value("VScroll1"))); });
    };
    d.load = [](Form& f) {
        f.setText("a", "1.5");
        // This selection already runs the `Combo1` handling, so `choices` is 1 right after
        // opening.
        f.setValue("Combo1", 0);
    };
    return d;
}

CalculatorDescription tst_CalcWindow::describeRich() {
    CalculatorDescription d;
    d.id = QStringLiteral("rich");
    d.title = {"Reich", "Rich"};
    // The empty entry between New and Print gives no control; the tests reach only New, Print and
    // End, by their names.
    d.menus = {Menu{"File",
                    {"&Datei", "&File"},
                    {{"New", {"&Neu", "&New"}, Button::Role::Reopen},
                     {},
                     {"Print", {"&Drucken", "&Print"}, Button::Role::Print},
                     {"End", {"&Ende", "&End"}, Button::Role::Close}}}};
    d.elements = {
        Options{"Frame1",
                {"Fall", "Case"},
                {{"Option1", {"eins", "one"}}, {"Option2", {"zwei", "two"}, "Label1"}}},
        ListBox{"List1", {"Liste", "list"}},
        Table{"Table1",
              {{{Cell::Kind::Empty}, {Cell::Kind::Label, "Label2", {"Zustand 1", "state 1"}}},
               {{Cell::Kind::Label, "Label3", {"Druck", "pressure"}}, {Cell::Kind::Input, "p1"}},
               {{Cell::Kind::Label, "Label4", {"Dichte", "density"}}, {Cell::Kind::Plain, "rho1"}}},
              true},
        Row{.captionName = "Label5",
            .caption = {"Ergebnis", "result"},
            .field = "out",
            .kind = Row::Kind::Result,
            .button = "Command1"},
        Hidden{"flag"},
    };
    d.buttons = {{"Command1", {"Rechnen", "Calculate"}, Button::Role::Calculate}};
    d.printComputesFirst = true;
    d.calculate = [](Form& f) {
        f.setText("rho1", f.text("p1") + "!");
        f.setText("out", f.text("flag"));
        ++f.kept("runs");
    };
    d.connect = [](Form& f) {
        // `option` is copied into each lambda, so each handler writes its own name into `flag`.
        for (const QString option : {"Option1", "Option2"})
            f.onChange(option, [&f, option] {
                f.setText("flag", option);
                ++f.kept("clicks");
            });
        // Copies the chosen list entry into `p1`; `value` on an empty list gives -1, and
        // `QList::value` then returns an empty string.
        f.onChange("List1", [&f] { f.setText("p1", f.items("List1").value(f.value("List1"))); });
    };
    d.load = [](Form& f) {
        // Runs Option1's click handling, so `clicks` is 1 and `flag` is "Option1" when the window
        // opens.
        f.select("Option1");
        for (const QString item : {"a", "b", "c"})
            f.addItem("List1", item);
        f.setValue("List1", 0);
    };
    return d;
}

void tst_CalcWindow::init() {
    // Fixes the default locale so numbers show as "1.5", whatever the machine's locale is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_windows = std::make_unique<CalculatorWindows>(m_state);
    m_messages.clear();
    m_printed.clear();
    // Replaces showing a message with recording it, so no modal box blocks the test.
    ui::setMessageHandler([this](QWidget* parent, const Message& m) { m_messages.append({parent, m}); });
    // Records what `twice` shows at the moment of printing instead of printing anything.
    ui::setPrintHandler([this](QWidget* w) { m_printed << shownIn(w, "twice"); });
}

void tst_CalcWindow::cleanup() {
    m_windows.reset();
    // The handlers capture `this`; they are reset so nothing calls into a finished test object.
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
    // The loaded `a` of "1.5" doubled.
    QCOMPARE(shownIn(w, "twice"), QStringLiteral("3"));
    // Typing changes `a`; the window that clears must reset its results at once, and the one that
    // keeps must not.
    QTest::keyClick(w->findChild<QLineEdit*>("a"), Qt::Key_0);
    const QString expected = clears ? QStringLiteral("0") : QStringLiteral("3");
    QCOMPARE(shownIn(w, "twice"), expected);
    // A cleared result reads "0"; otherwise `runs` still holds the one Calculate press.
    QCOMPARE(shownIn(w, "runs"), expected == "0" ? QStringLiteral("0") : QStringLiteral("1"));
    w->form().setText("twice", "9");
    // Setting the text from code also counts as a change: the "9" just written is cleared to "0",
    // or kept.
    w->findChild<QLineEdit*>("a")->setText("4"); // a change by the program counts too
    QCOMPARE(shownIn(w, "twice"), clears ? QStringLiteral("0") : QStringLiteral("9"));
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
    // Select all first so that the typed "5" replaces "1.5" rather than adding to it.
    w->findChild<QLineEdit*>("a")->selectAll();
    QTest::keyClicks(w->findChild<QLineEdit*>("a"), "5");
    // The first window clears its results on change, so `twice` shows 0 here; Print that computes
    // first yields 2 × 5 = 10, and Print that prints as shown yields "0".
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QCOMPARE(m_printed, QStringList{computes ? "10" : "0"});
    w->close();
}

void tst_CalcWindow::keptValuesOutliveClosing() {
    const CalculatorDescription described = describe(false, false);
    // A `QPointer` so the test can see the window being deleted after it closes.
    QPointer<CalcWindow> w = m_windows->open(described, Language::English);
    w->press("Command1");
    w->press("Command1");
    QCOMPARE(shownIn(w, "runs"), QStringLiteral("2"));
    // Command3 closes the window; its deletion is deferred until the posted DeferredDelete events
    // are sent in the next step.
    w->press("Command3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    CalcWindow* again = m_windows->open(described, Language::English);
    // A reopened window starts from its designed labels, yet its kept counter continues, so one
    // more press reads 3.
    QCOMPARE(shownIn(again, "runs"), QString()); // reloaded: labels as designed
    again->press("Command1");
    QCOMPARE(shownIn(again, "runs"), QStringLiteral("3"));
    // The other language's window is another window with variables of its own.
    CalcWindow* german = m_windows->open(described, Language::German);
    german->press("Command1");
    QCOMPARE(shownIn(german, "runs"), QStringLiteral("1"));
}

void tst_CalcWindow::scrollBarTopValueExceedsBottom() {
    const CalculatorDescription described = describe(false, false);
    CalcWindow* w = m_windows->open(described, Language::English);
    auto* bar = w->findChild<QScrollBar*>("VScroll1");
    // The description puts 200 at the top and -50 at the bottom with a start value of -50, so the
    // bar opens at its bottom.
    QCOMPARE(w->form().value("VScroll1"), -50); // before any move: at the bottom
    // One small step adds 1: -50 becomes -49. A page adds 10: -49 becomes -39. Going to the
    // maximum gives 200.
    QTest::keyClick(bar, Qt::Key_Up);           // one step up
    QCOMPARE(w->form().text("a"), QStringLiteral("-49"));
    QTest::keyClick(bar, Qt::Key_PageUp); // one page up
    QCOMPARE(w->form().text("a"), QStringLiteral("-39"));
    bar->triggerAction(QAbstractSlider::SliderToMaximum); // dragged to the top
    QCOMPARE(w->form().text("a"), QStringLiteral("200"));
    // Setting the value from code moves the widget and runs the change handling, so `a` reads 20
    // too.
    w->form().setValue("VScroll1", 20); // set by the program: the bar follows
    // The bar holds the value itself, which screen readers say.
    QCOMPARE(bar->value(), 20);
    QCOMPARE(w->form().text("a"), QStringLiteral("20"));
}

void tst_CalcWindow::comboChosenAgainRunsItsHandling() {
    const CalculatorDescription described = describe(false, false);
    CalcWindow* w = m_windows->open(described, Language::German);
    auto* combo = w->findChild<QComboBox*>("Combo1");
    QCOMPARE(combo->currentText(), QStringLiteral("eins"));
    QCOMPARE(w->form().kept("choices"), 1.0); // the load step's selection
    // Emits `activated` for the entry that is already current; the handling still runs, so the
    // count goes from 1 to 2.
    combo->activated(0);
    QCOMPARE(w->form().kept("choices"), 2.0);
    // Moving from index 0 to index 1 by keyboard counts as a third choice.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(w->form().value("Combo1"), 1);
    QCOMPARE(w->form().kept("choices"), 3.0);
}

void tst_CalcWindow::messagesGoThroughTheSeam() {
    const CalculatorDescription described = describe(false, false);
    CalcWindow* w = m_windows->open(described, Language::English);
    QTest::mouseClick(w->findChild<QPushButton*>("Command4"), Qt::LeftButton);
    QCOMPARE(m_messages.size(), 1);
    // The message is parented to the window that raised it.
    QCOMPARE(m_messages[0].first, w);
    QCOMPARE(m_messages[0].second, (Message{Message::Icon::Exclamation, "Info", "1.5"}));
}

void tst_CalcWindow::faultOutsideStepsDoesNotEndTheProgram() {
    const CalculatorDescription described = describe(false, false);
    CalcWindow* w = m_windows->open(described, Language::English);
    w->press("Command1");
    QTest::mouseClick(w->findChild<QPushButton*>("Command5"), Qt::LeftButton);
    // The result from before the fault is still shown, so the faulting handler neither ended the
    // program nor cleared `twice`.
    QCOMPARE(shownIn(w, "twice"), QStringLiteral("3"));
}

void tst_CalcWindow::enterRunsCalculate() {
    const CalculatorDescription described = describe(false, false);
    CalcWindow* w = m_windows->open(described, Language::English);
    auto* a = w->findChild<QLineEdit*>("a");
    a->setText("4");
    // Return in an input presses the default Calculate button: 2 × 4 = 8.
    QTest::keyClick(a, Qt::Key_Return);
    QCOMPARE(shownIn(w, "twice"), QStringLiteral("8"));
}

// The window behaves as a dialog: it opens with the focus in its first input; Enter on a result or
// an option presses Calculate, the default button, and on a focused button that button; Escape
// closes the window; buttons have access keys.
void tst_CalcWindow::keyboardAsInADialog() {
    const CalculatorDescription described = describe(false, false);
    QPointer<CalcWindow> w = m_windows->open(described, Language::English);
    // Focus checks need the window to be active; this waits for the window system.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* a = w->findChild<QLineEdit*>("a");
    QCOMPARE(QApplication::focusWidget(), a);
    auto* calculate = w->findChild<QPushButton*>("Command1");
    QVERIFY(calculate->isDefault());
    // The window adds an access key to each button caption, and Alt+C later presses Calculate.
    QCOMPARE(calculate->text(), QStringLiteral("&Calculate"));
    a->setText("2");
    auto* runs = w->findChild<QLineEdit*>("runs");
    runs->setFocus();
    // Enter on a result field presses the default button, so 2 × 2 = 4 shows.
    QTest::keyClick(runs, Qt::Key_Enter);
    QCOMPARE(shownIn(w, "twice"), QStringLiteral("4"));
    auto* print = w->findChild<QPushButton*>("Command2");
    print->setFocus();
    // Return on a focused button presses that button rather than the default one, so Print runs
    // and records "4".
    QTest::keyClick(print, Qt::Key_Return);
    QCOMPARE(m_printed, QStringList{"4"});
    QCOMPARE(shownIn(w, "runs"), QStringLiteral("1")); // Print computed nothing
    QTest::keyClick(a, Qt::Key_C, Qt::AltModifier);    // Alt+C presses Calculate
    // Polled, because the Alt shortcut may not be delivered by the time `keyClick` returns.
    QTRY_COMPARE(shownIn(w, "runs"), QStringLiteral("2"));
    QTest::keyClick(a, Qt::Key_Escape);
    // The English window's key is its id followed by "_e"; after Escape it is closed and no longer
    // listed.
    QVERIFY(!m_windows->window("keeps_e"));
}

// F10 opens the menu bar's first menu; menu entries without an access key get one.
void tst_CalcWindow::menuBarByKeyboard() {
    CalculatorDescription described = describeRich();
    // Added with no '&' in its caption, so the window must supply the access key itself.
    described.menus.front().entries.push_back(
        {"Info", {"Information", "Information"}, Button::Role::Custom, [](Form&) {}});
    CalcWindow* w = m_windows->open(described, Language::English);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Sent to whichever widget has focus, as a user pressing F10 would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    auto* file = w->findChild<QMenu*>("File");
    QTRY_VERIFY(file->isVisible());
    // The menu bar marks File as its active entry while the menu is open.
    QCOMPARE(w->findChild<QMenuBar*>()->activeAction(), file->menuAction());
    QCOMPARE(w->findChild<QAction*>("Info")->text(), QStringLiteral("&Information"));
    // Closes the popup so it does not stay open into later tests.
    file->close();
}

void tst_CalcWindow::optionsRunTheirClickHandling() {
    const CalculatorDescription described = describeRich();
    CalcWindow* w = m_windows->open(described, Language::German);
    Form& f = w->form();
    auto* one = w->findChild<QRadioButton*>("Option1");
    auto* two = w->findChild<QRadioButton*>("Option2");
    QVERIFY(one->isChecked());
    QCOMPARE(f.text("flag"), QStringLiteral("Option1"));
    QCOMPARE(f.kept("clicks"), 1.0);
    // Selecting the option that is already selected runs the handling again, so `clicks` goes from
    // 1 to 2.
    f.select("Option1"); // selected again from the program: handled again
    QCOMPARE(f.kept("clicks"), 2.0);
    // A user's click on Option2 runs its handling too and writes "Option2" into `flag`.
    QTest::mouseClick(two, Qt::LeftButton);
    QVERIFY(f.selected("Option2") && !f.selected("Option1"));
    QVERIFY(two->isChecked() && !one->isChecked());
    QCOMPARE(f.text("flag"), QStringLiteral("Option2"));
    f.select("Option1"); // the program's choice shows
    QVERIFY(one->isChecked() && !two->isChecked());
    // A captionless option is described by the label beside it.
    QCOMPARE(two->text(), QString());
    QCOMPARE(shownText(w->findChild<QLabel*>("Label1")), QStringLiteral("zwei"));
    QCOMPARE(two->accessibleName(), QStringLiteral("zwei"));
}

void tst_CalcWindow::listEntriesFromTheProgramAndTheUser() {
    const CalculatorDescription described = describeRich();
    CalcWindow* w = m_windows->open(described, Language::English);
    Form& f = w->form();
    auto* list = w->findChild<QListWidget*>("List1");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(f.text("p1"), QStringLiteral("a")); // the load step's selection ran the click handling
    list->setFocus();
    // Moving down to entry 1 ("b") runs the list's handling, which copies the entry into `p1`.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(f.value("List1"), 1);
    QCOMPARE(w->findChild<QLineEdit*>("p1")->text(), QStringLiteral("b"));
    f.clearItems("List1");
    QCOMPARE(list->count(), 0);
    // An empty list reports -1 as its value.
    QCOMPARE(f.value("List1"), -1);
    QCOMPARE(f.text("p1"), QStringLiteral("b")); // clearing runs no handling
    // The list's accessible name comes from its caption in the window's language.
    QCOMPARE(list->accessibleName(), QStringLiteral("list"));
}

void tst_CalcWindow::tableFieldsAreNamedByRowAndColumn() {
    const CalculatorDescription described = describeRich();
    CalcWindow* w = m_windows->open(described, Language::German);
    // A table field's accessible name joins its row label and its column label with a comma.
    QCOMPARE(w->findChild<QLineEdit*>("p1")->accessibleName(), QStringLiteral("Druck, Zustand 1"));
    // Results are read-only fields, plain or bordered.
    auto* rho1 = w->findChild<ui::ResultField*>("rho1");
    auto* out = w->findChild<ui::ResultField*>("out");
    QCOMPARE(rho1->accessibleName(), QStringLiteral("Dichte, Zustand 1"));
    QCOMPARE(out->accessibleName(), QStringLiteral("Ergebnis"));
    QVERIFY(rho1->isReadOnly() && out->isReadOnly());
    // The border shows at the left edge of a bordered result only.
    const auto edge = [](QWidget* field) {
        // Reads the pixel at the left edge, halfway down, of the grabbed image; the row is scaled
        // by the device pixel ratio because the grab is made in device pixels.
        return field->grab().toImage().pixelColor(0, qRound(field->height() / 2 * field->devicePixelRatio()));
    };
    const QColor ink = out->palette().color(QPalette::WindowText);
    // `out` is a bordered result, so its edge has the text colour; `rho1` is a plain cell and has
    // no border there.
    QCOMPARE(edge(out), ink);
    QVERIFY(edge(rho1) != ink);
}

void tst_CalcWindow::newCalculationOpensAFreshWindow() {
    const CalculatorDescription described = describeRich();
    QPointer<CalcWindow> w = m_windows->open(described, Language::English);
    // Moved to a known place so the fresh window's position can be compared with it.
    w->move(40, 50);
    const QPoint client = w->geometry().topLeft();
    w->findChild<QLineEdit*>("p1")->setText("typed");
    // Runs `calculate` once, so `runs` is 1 before New is chosen.
    w->press("Command1");
    // New replaces the window with a fresh one: the typed "typed" is gone, and the load step's
    // list selection writes "a" into `p1` again.
    w->findChild<QAction*>("New")->trigger();
    CalcWindow* fresh = m_windows->window("rich_e");
    QVERIFY(fresh && fresh != w);
    QCOMPARE(fresh->findChild<QLineEdit*>("p1")->text(), QStringLiteral("a")); // the load defaults
    // The top-left of the geometry is compared, not of the frame, so the check holds whatever
    // frame the window system draws.
    QCOMPARE(fresh->geometry().topLeft(), client); // its client area where it stood, whatever its frame
    QCOMPARE(fresh->form().kept("runs"), 1.0);     // the window's variables stay
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    // Opening it from the menu again shows the fresh window, not a closing one.
    QCOMPARE(m_windows->open(described, Language::English), fresh);
    fresh->findChild<QAction*>("End")->trigger();
    QVERIFY(!m_windows->window("rich_e"));
}

void tst_CalcWindow::menuPrintComputesFirst() {
    const CalculatorDescription described = describeRich();
    CalcWindow* w = m_windows->open(described, Language::English);
    QStringList printed;
    // Replaces the print handler from `init` for this test only; `cleanup` resets it before the
    // captured local goes out of scope.
    ui::setPrintHandler([&](QWidget* window) { printed << shownIn(window, "rho1"); });
    w->findChild<QLineEdit*>("p1")->setText("x");
    // The rich calculator computes first, so `rho1` becomes "x" followed by "!" before it is
    // printed.
    w->findChild<QAction*>("Print")->trigger();
    QCOMPARE(printed, QStringList{"x!"});
}

void tst_CalcWindow::unknownControlNameStopsDebugBuild() {
#ifdef QT_NO_DEBUG
    // In a release build the lookup gives an empty text instead of stopping, so there is nothing
    // to check.
    QSKIP("release builds read an unknown name as empty");
#endif
    QProcess child;
    // Runs this test program itself with `--misspelt`; `main` then reads a field the form does not
    // have.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--misspelt")});
    QVERIFY(child.waitForFinished(30000));
    // A crash exit is expected, because the debug build stops on the unknown name.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QString said = QString::fromUtf8(child.readAllStandardError());
    // The message on standard error has to name the window ("keeps_e") and the misspelt name in
    // quotes.
    QVERIFY2(said.contains(QLatin1String("keeps_e")) && said.contains(QLatin1String("\"twise\"")),
             qPrintable(said));
}

// Squeezed to its smallest, a window still shows a number in every box beside a long caption and
// every entry of a list box whole.
void tst_CalcWindow::boxesKeepAReadableWidth() {
    CalculatorDescription d;
    d.id = "narrow";
    d.title = {"Test", "Test"};
    // 80-character captions, long enough to squeeze the boxes beside them when the window is at
    // its smallest.
    const Bilingual longCaption{QString(80, QLatin1Char('x')), QString(80, QLatin1Char('x'))};
    // Two sections side by side: the list on the left, an input and a locked field on the right.
    d.elements = {Columns{{Section{{}, {ListBox{"List1", {"Liste", "list"}}}},
                           Section{{},
                                   {Row{"Label1", longCaption, "a", Row::Kind::Input, {}, {}},
                                    Row{"Label2", longCaption, "b", Row::Kind::Locked, {}, {}}}}}}};
    d.buttons = standardButtons();
    d.calculate = [](Form&) {};
    d.load = [](Form& f) {
        f.addItem("List1", "short");
        // The longer entry sets the width the list must give room to.
        f.addItem("List1", "an entry much longer than the others");
        f.setValue("List1", 0);
    };
    CalcWindow* w = m_windows->open(d, Language::English);
    // Resized to the smallest size the layout allows; `activate` lays the children out at that
    // size before their widths are read.
    w->resize(w->minimumSizeHint());
    w->layout()->activate();
    for (const char* name : {"a", "b"}) {
        auto* edit = w->findChild<QLineEdit*>(name);
        // Each box must still be at least ten average characters wide.
        QVERIFY(edit->width() >= 10 * edit->fontMetrics().averageCharWidth());
    }
    auto* list = w->findChild<QListWidget*>("List1");
    // The list's visible area is at least as wide as its widest entry, so no entry is cut off.
    QVERIFY(list->viewport()->width() >= list->sizeHintForColumn(0));
    w->close();
}

void tst_CalcWindow::buttonBarAmongTheElements_data() {
    // Both rows place the buttons side by side; the second places them at the right.
    QTest::addColumn<CalculatorDescription::ButtonBar>("bar");
    QTest::newRow("side by side") << CalculatorDescription::ButtonBar::Row;
    QTest::newRow("side by side at the right") << CalculatorDescription::ButtonBar::RowRight;
}

void tst_CalcWindow::buttonBarAmongTheElements() {
    QFETCH(CalculatorDescription::ButtonBar, bar);
    CalculatorDescription d = describe(false, false);
    // Puts the button bar after the drop-down and before the frame that follows.
    d.elements.push_back(ButtonBarPlace{});
    d.elements.push_back(Frame{"Frame1", {"Hinweis", "Note"}, {Paragraph{"Label8", {"unten", "below"}}}});
    d.buttonBar = bar;
    CalcWindow* w = m_windows->open(d, Language::English);
    w->layout()->activate();
    // Positions are mapped into window coordinates, because the widgets sit in different parents.
    const auto top = [w](const char* name) { return w->findChild<QWidget*>(name)->mapTo(w, QPoint()).y(); };
    const auto bottom = [w, top](const char* name) {
        return top(name) + w->findChild<QWidget*>(name)->height();
    };
    // All five buttons: three from `standardButtons` and the two custom ones added in `describe`.
    for (const char* button : {"Command1", "Command2", "Command3", "Command4", "Command5"}) {
        // Every button shares Command1's top, lies below the drop-down and ends above the frame.
        QCOMPARE(top(button), top("Command1")); // one row
        QVERIFY(top(button) >= bottom("Combo1"));
        QVERIFY(bottom(button) <= top("Frame1"));
    }
    const auto left = [w](const char* name) { return w->findChild<QWidget*>(name)->mapTo(w, QPoint()).x(); };
    QVERIFY(left("Command1") < left("Command2"));
    w->press("Command1");
    // Moving the bar does not change Calculate: 2 × 1.5 = 3.
    QCOMPARE(shownIn(w, "twice"), QStringLiteral("3"));
}

// Without a window, a calculator runs as its Calculate button runs: a fault in a click handler
// ends that handler only, and the computation still runs.
void tst_CalcWindow::batchRunAsTheWindowRuns() {
    CalculatorDescription d = describeRich();
    // Replaces all click handling with one handler that divides by zero when Option2 is selected.
    d.connect = [](Form& f) { f.onChange("Option2", [] { checked::divide(1, 0); }); };
    QString error;
    const std::optional<calc::BatchRun> run =
        calc::runBatch(d, {{"Option2", ""}, {"p1", "x"}}, QLocale::c(), Language::English, &error);
    QVERIFY2(run, qPrintable(error));
    QCOMPARE(run->results.front(), (QPair<QString, QString>("rho1", "x!")));
    // A name that matches no control makes the run fail, and the error has to name that control.
    QVERIFY(!calc::runBatch(d, {{"nothing", "1"}}, QLocale::c(), Language::English, &error));
    QVERIFY(error.contains("nothing"));
}

// With --misspelt the program reads a control its window does not have, as a misspelt name in a
// computation would, and is expected to stop.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Child mode used by `unknownControlNameStopsDebugBuild`: the form has a field `twice` and is
    // asked for `twise`.
    if (argc > 1 && qstrcmp(argv[1], "--misspelt") == 0) {
        Form form(QLocale::c(), Language::English);
        CalculatorDescription described;
        described.id = QStringLiteral("keeps");
        described.elements = {Row{"Label1", {"a", "a"}, "twice", Row::Kind::Result, {}, {}}};
        openForm(described, form);
        // Getting this far means the lookup did not stop the program; the exit code only says
        // whether the empty text came back.
        return form.text(QStringLiteral("twise")).isEmpty() ? 0 : 1;
    }
    // In every other case the test slots run.
    tst_CalcWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calcwindow.moc"
