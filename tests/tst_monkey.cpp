/*
 * Drives the whole program with a seeded random sequence of user events and checks, after each
 * one, that every shown window is in a state the program allows. A Monkey owns the running
 * Application and swaps the program's message, file, question and print handlers for its own,
 * which count, log and check what passes through them. Its run loop starts the program, picks one
 * event at a time, lets Qt settle, then runs the checks, restarting the program whenever every
 * window has closed. A watchdog thread aborts the process when one event outlasts the stall limit.
 * The last events are kept in a locked ring so the watchdog, the sanitizer callback and the Qt
 * fatal handler can all print them.
 */
#include "app/application.h"
#include "catalogue/catalogue.h"
#include "core/numbers.h"
#include "core/steps.h"
#include "selection/evaluation.h"
#include "selection/search.h"
#include "shown.h"
#include "ui/filechooser.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <thread>

using calc::CalculatorDescription;
using calc::Form;

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// Random use of the whole program: typing any text into any field, clicking buttons, options,
// lists and menus, moving scroll bars, closing and reopening windows, switching the language,
// New Search, Get Data, Print and End, in both locales. After every event the windows must still
// be in a state the program allows. A seed and an event count make every run reproducible:
//
//     QUARVIK_MONKEY_SEED=7 QUARVIK_MONKEY_EVENTS=100000 tst_monkey
//
// QUARVIK_MONKEY_STALL sets the seconds one event may take (30 by default: a search by duty over
// the whole catalogue, run again when the units change, takes seconds in the sanitizer build and
// more on a machine busy with the test command's other work; a hang takes for ever). On a failure, a hang
// or a fault the sanitizers stop, the seed and the last events are printed; QUARVIK_MONKEY_TRACE
// prints every event as it happens, QUARVIK_MONKEY_KEEP_GOING goes on after failures and reports
// each kind once.

namespace {

// The two locales a program run may start in; the checks read typed texts in the same locale the
// run started with.
const QLocale englishLocale(QLocale::English, QLocale::UnitedStates);
const QLocale germanLocale(QLocale::German, QLocale::Germany);

// The generator is fully specified by the standard; the picks avoid the distributions, whose
// results differ between standard libraries.
class Random {
public:
    // The whole 64-bit seed goes into the engine, so one seed always gives the same sequence of
    // picks.
    explicit Random(quint64 seed)
        : m_engine(seed) {}
    // Takes the engine's raw output modulo n, giving a value in 0..n-1; any n of 1 or less gives 0
    // without drawing from the engine.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(m_engine() % static_cast<quint64>(n)); }
    // True when a draw in 0..99 falls below percent: chance(25) holds for the 25 draws 0..24.
    bool chance(int percent) { return below(100) < percent; }
    // The list must not be empty; every caller makes sure it holds something, either itself or
    // through the check in event().
    template <typename T> const T& pick(const QList<T>& list) { return list.at(below(int(list.size()))); }

private:
    // The only state; every random choice in the run, including those made inside the handlers,
    // draws from this one engine in order.
    std::mt19937_64 m_engine;
};

// The texts engineers type: numbers in either locale's form, blanks, letters, huge and tiny
// exponents, the texts of infinity and NaN, long strings and characters from other scripts.
QString randomText(Random& r) {
    // Fixed texts that sit on the edges of number parsing: both decimal separators, grouping,
    // float and integer limits, the spellings of infinity and NaN, and digits from other scripts.
    static const QStringList special{
        "",
        " ",
        "  ",
        "0",
        "-0",
        "+0",
        "1",
        "-1",
        "0.5",
        "0,5",
        "1.5",
        "1,5",
        "1,234.5",
        "1.234,5",
        "1.500",
        "1,500",
        "1 000",
        ".5",
        ",5",
        "5.",
        "5,",
        "1e5",
        "1E-5",
        "1,5E3",
        "1.5e3",
        "1e308",
        "-1e308",
        "1.7976931348623157e308",
        "1e309",
        "1e400",
        "-1e400",
        "1e-300",
        "1e-320",
        "4.9e-324",
        "1e-400",
        "3.4028235e38",
        "3.5e38",
        "-3.5e38",
        "1e38",
        "1e39",
        "1.2e-38",
        "1e-45",
        "1e-46",
        "2147483647",
        "2147483648",
        "-2147483649",
        "9223372036854775807",
        "1e15",
        "1e16",
        "999999999999999",
        "99999999999999999999",
        "0.1",
        "0.0000001",
        "nan",
        "NaN",
        "-nan",
        "inf",
        "-inf",
        "Inf",
        "infinity",
        "Infinity",
        "∞",
        "abc",
        "x",
        "e",
        "E",
        "-",
        "+",
        ".",
        ",",
        "1e",
        "e5",
        "--5",
        "+-5",
        "1..2",
        "1,,2",
        "0x1A",
        "1_000",
        "½",
        "²",
        "１２",
        "٣",
        "1000",
        "500",
        "100",
        "20",
        "60",
        "-273.15",
        "-273,15",
        "-274",
        "1013.25",
        "1013,25",
    };
    // Eight equal cases: two for the fixed texts, two for locale-style numbers, two for whole
    // numbers, one for shuffled number characters and one for long repeated strings.
    switch (r.below(8)) {
    case 0:
    case 1:
        return r.pick(special);
    case 2:
    case 3: { // a number in one locale's form or the other's
        QString text;
        if (r.chance(25)) text += QLatin1Char('-');
        // One digit in ten has a long integer part of 1 to 25 digits; the others have 1 to 6.
        const int digits = 1 + r.below(r.chance(10) ? 25 : 6);
        for (int i = 0; i < digits; ++i)
            text += QChar(u'0' + r.below(10));
        // Sixty percent get a fractional part, with '.' or ',' chosen evenly and 0 to 7 decimals.
        if (r.chance(60)) {
            text += r.chance(50) ? QLatin1Char('.') : QLatin1Char(',');
            const int decimals = r.below(8);
            for (int i = 0; i < decimals; ++i)
                text += QChar(u'0' + r.below(10));
        }
        // Fifteen percent get an exponent, sometimes signed, which is below 40 half the time and
        // up to 419 otherwise, so it can pass any double limit.
        if (r.chance(15)) {
            text += r.chance(50) ? QLatin1Char('e') : QLatin1Char('E');
            if (r.chance(50)) text += r.chance(50) ? QLatin1Char('-') : QLatin1Char('+');
            text += QString::number(r.below(r.chance(50) ? 40 : 420));
        }
        // A few numbers are padded with a space on each side to test trimming.
        if (r.chance(5)) text = QLatin1Char(' ') + text + QLatin1Char(' ');
        return text;
    }
    case 4:
    case 5: // whole numbers of common sizes
        // The range is 0..99 or 0..99999, and a fifth of the time 50 is taken off, so the results
        // run from -50 to 99999.
        return QString::number(r.below(r.chance(50) ? 100 : 100000) - (r.chance(20) ? 50 : 0));
    case 6: { // characters of numbers in any order
        // The space appears twice in the set, so blanks come up twice as often as any other
        // character.
        static const QString chars = QStringLiteral("0123456789.,-+eE  ");
        QString text;
        const int length = 1 + r.below(12);
        for (int i = 0; i < length; ++i)
            text += chars.at(r.below(int(chars.size())));
        return text;
    }
    // Long strings of 50 to 349 repeats of one short unit, such as 200 copies of "1,5".
    default: { // long strings
        const QString unit = r.pick(QStringList{"9", "1", "0", "a", "1,5", "-", " "});
        return unit.repeated(50 + r.below(300));
    }
    }
}

// Quotes a text for the log and for failures; a text longer than 40 characters is cut to its first
// 20 followed by its length, for example a 300-character string becomes its first 20 characters
// and "…(300 chars)".
QString show(const QString& text) {
    QString shown = text.size() > 40 ? text.left(20) + QStringLiteral("…(%1 chars)").arg(text.size()) : text;
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// What must hold after every event.
bool showsNonNumber(const QString& text) {
    // Matches nan, inf or infinity in any case only when no letter a-z stands directly before or
    // after, so "-nan" and "Inf" match but a word such as "inflow" does not.
    static const QRegularExpression word(QStringLiteral("(^|[^a-z])(nan|inf|infinity)($|[^a-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

class Monkey;
// The Monkey that is running, if any; the sanitizer and Qt fatal handlers reach it here to print
// the last events before the process dies.
Monkey* running = nullptr;

class Monkey {
public:
    // The seed is kept in m_seed for printing and also seeds the generator, so a printed seed
    // reproduces the run.
    Monkey(quint64 seed, int events, int stallSeconds)
        : m_seed(seed)
        , m_events(events)
        , m_stall(stallSeconds)
        , m_random(seed) {}

    // Runs the events; an empty result is success, otherwise what went wrong.
    QString run();
    void printLast(FILE* out);
    QString summary() const;

private:
    using Windows = std::vector<QWidget*>;

    // Builds a new Application in a locale chosen at random.
    void startProgram();
    // Destroys the Application and the objects it scheduled for deletion.
    void endProgram();
    // The visible top-level widgets, sorted.
    Windows windows() const;
    // The program's main window, or null when there is none or it is hidden.
    MainWindow* mainWindow() const;
    // Processes pending events and deferred deletions.
    void settle();
    // Adds an entry to the log of recent events.
    void note(const QString& event);
    // Records a failure.
    void fail(const QString& what);

    // The events.
    void event();
    void typeInto(QWidget* window);
    void pressEnter(QWidget* window);
    void clickButton(QWidget* window);
    void clickOption(QWidget* window);
    void useList(QWidget* window);
    void useCombo(QWidget* window);
    void moveScrollBar(QWidget* window);
    void mainMenu();
    void calculatorMenu(QWidget* window);
    void closeWindow();
    void switchLanguage();
    void copyText(QWidget* window);
    void resize(QWidget* window);
    void doubleClickLabel(QWidget* window);

    // The checks.
    void check();
    void checkHandOver(MainWindow* main);
    void checkNewSearch();
    void checkMainWindow(MainWindow* main);
    void checkCalculator(CalcWindow* w);

    // Children at any depth that are both visible and enabled, that is the widgets a user could
    // act on.
    template <typename W> static QList<W*> usable(QWidget* window) {
        QList<W*> found;
        for (W* w : window->findChildren<W*>())
            if (w->isVisible() && w->isEnabled()) found << w;
        return found;
    }
    static QString name(const QObject* o) { return o->objectName(); }
    static QString windowName(const QWidget* w) { return w->objectName(); }
    // What a window shows in its fields, labels and lists, with its fields' cursors and selections.
    static QString shownTexts(const QWidget* w) {
        // The cursor position and selection start go in with each text, so a print that moves a
        // field's cursor or selection counts as a change.
        QStringList shown;
        for (const QLineEdit* edit : w->findChildren<QLineEdit*>())
            shown << QStringLiteral("%1 %2 %3")
                         .arg(edit->text())
                         .arg(edit->cursorPosition())
                         .arg(edit->selectionStart());
        for (const QLabel* label : w->findChildren<QLabel*>())
            shown << label->text();
        for (const QListWidget* list : w->findChildren<QListWidget*>())
            shown << QStringLiteral("%1 entries, %2 selected").arg(list->count()).arg(list->currentRow());
        return shown.join(QLatin1Char('\n'));
    }

    // Kept apart from m_random only so it can be printed.
    quint64 m_seed;
    int m_events;
    // Seconds one event may take before the watchdog aborts.
    int m_stall;
    Random m_random;
    // Null between endProgram and the next startProgram.
    std::unique_ptr<Application> m_app;
    // The locale the current program run started in; it is also the default QLocale until the next
    // start.
    QLocale m_locale = englishLocale;
    // The number of the current event, 0 for the check after the first start; every log line and
    // failure carries it.
    int m_index = 0;
    // The first failure; once set, the run loop stops and check() does nothing more.
    QString m_failure;
    // Triage: go on after a failure and collect each kind of failure once.
    bool m_keepGoing = qEnvironmentVariableIsSet("QUARVIK_MONKEY_KEEP_GOING");
    QMap<QString, QString> m_found; // failure with digits blanked -> first occurrence

    // Every event printed as it happens.
    bool m_trace = qEnvironmentVariableIsSet("QUARVIK_MONKEY_TRACE");

    // Set by the typing event for the checks that follow it.
    QPointer<QWidget> m_typedWindow;
    // True only when the last typing event actually changed the field's text, not merely emitted
    // textChanged.
    bool m_typedChanged = false;

    // Guards m_log, which the watchdog thread reads through printLast while the main thread
    // appends to it.
    std::mutex m_logMutex;
    std::deque<QString> m_log;
    // Only the most recent 40 events are kept for printing.
    static constexpr std::size_t kLogSize = 40;

    // Atomic because the watchdog thread reads it while the main thread sets and clears it.
    std::atomic<qint64> m_eventStarted{0}; // ms since the start; 0 between events
    // Measures both the run's duration for the summary and the start time of each event for the
    // watchdog.
    QElapsedTimer m_clock;

    // Counts of the kinds of event actually run, after any fallback; a std::map so the summary
    // lists them in name order.
    std::map<QString, int> m_kinds;
    int m_messages = 0;
    int m_prints = 0;
    QTemporaryDir m_printsDir; // where the prints go
    // Program starts, including the first.
    int m_programs = 0;
    // The growth in window count after calculator-opening menu commands.
    int m_opened = 0;
    int m_listed = 0; // checks that found the selection table filled
};

// Takes the lock so a watchdog printing at the same moment sees a whole log.
void Monkey::note(const QString& event) {
    const std::lock_guard lock(m_logMutex);
    m_log.push_back(QStringLiteral("#%1 %2").arg(m_index).arg(event));
    if (m_trace) std::fprintf(stdout, "%s\n", m_log.back().toLocal8Bit().constData());
    // The new entry is added before the oldest is dropped, so the log holds at most kLogSize
    // entries after each call.
    if (m_log.size() > kLogSize) m_log.pop_front();
}

void Monkey::fail(const QString& what) {
    // The event number is added to the text here; the kind used for grouping below is built from
    // the text alone.
    const QString failure = QStringLiteral("after event #%1: %2").arg(m_index).arg(what);
    if (m_keepGoing) {
        // Digits are replaced with N so failures that differ only in their numbers count as one
        // kind: "frequency 55" and "frequency 70" both become "frequency N".
        QString kind = what;
        kind.replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("N"));
        if (!m_found.contains(kind)) {
            m_found.insert(kind, failure);
            std::fprintf(stdout, "monkey: %s\n", failure.toLocal8Bit().constData());
            printLast(stdout);
        }
        // In keep-going mode m_failure stays empty, so the run loop goes on to the last event.
        return;
    }
    // Only the first failure is kept; later ones during the same check are dropped.
    if (m_failure.isEmpty()) m_failure = failure;
}

// Called from the main thread, the watchdog thread and the crash handlers, hence the lock and the
// flush before a possible abort.
void Monkey::printLast(FILE* out) {
    const std::lock_guard lock(m_logMutex);
    std::fprintf(out, "monkey: seed %llu, %d events; the last events:\n",
                 static_cast<unsigned long long>(m_seed), m_events);
    for (const QString& line : m_log)
        std::fprintf(out, "  %s\n", line.toLocal8Bit().constData());
    std::fflush(out);
}

// QString::arg fills the lowest-numbered placeholder left each time, so after the seventh argument
// fills %7, the kinds list goes to %8 and m_listed to %9, which is why %9 can stand before %8 in
// the text.
QString Monkey::summary() const {
    QStringList kinds;
    for (const auto& [kind, count] : m_kinds)
        kinds << QStringLiteral("%1 %2").arg(kind).arg(count);
    return QStringLiteral("seed %1: %2 events in %3 s; %4 program starts, %5 windows opened, %6 messages, "
                          "%7 prints, %9 checks of a filled selection table; %8")
        .arg(m_seed)
        .arg(m_index)
        .arg(double(m_clock.elapsed()) / 1000.0, 0, 'f', 1)
        .arg(m_programs)
        .arg(m_opened)
        .arg(m_messages)
        .arg(m_prints)
        .arg(kinds.join(QStringLiteral(", ")))
        .arg(m_listed);
}

void Monkey::startProgram() {
    // The user's locale is fixed for a run of the program; a new run may have the other one.
    m_locale = m_random.chance(50) ? englishLocale : germanLocale;
    // Set before the Application is built, so the new program and every default-constructed
    // QLocale in the checks use this run's locale.
    QLocale::setDefault(m_locale);
    m_app = std::make_unique<Application>();
    ++m_programs;
    note(QStringLiteral("program starts, locale %1").arg(m_locale.name()));
}

void Monkey::endProgram() {
    // Destroying the Application takes its windows with it.
    m_app.reset();
    // Runs the deletions the old program scheduled with deleteLater now, so none of its objects
    // linger into the next program run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MainWindow* Monkey::mainWindow() const {
    MainWindow* main = m_app ? m_app->mainWindow() : nullptr;
    // A hidden main window counts as none, so menu and language events are only chosen while the
    // user could reach them.
    return main && main->isVisible() ? main : nullptr;
}

// The program's visible windows in a fixed order.
Monkey::Windows Monkey::windows() const {
    Windows found;
    // Hidden top-level widgets, such as closed windows still waiting for deletion, are left out.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) found.push_back(w);
    // Sorted by object name and then title, so picking a window by index depends on the seed and
    // not on the order in which Qt lists its top-level widgets.
    std::sort(found.begin(), found.end(), [](QWidget* a, QWidget* b) {
        return std::pair(a->objectName(), a->windowTitle()) < std::pair(b->objectName(), b->windowTitle());
    });
    return found;
}

// Lets the window system deliver what the event left: paints, and the deletion of closed windows.
void Monkey::settle() {
    // Delivers what the event queued, such as paints, timers and queued signals, before the
    // deferred deletions are sent.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Monkey::run() {
    // Set first, so the crash handlers can print the log from the very first event.
    running = this;
    m_clock.start();

    // The watchdog: an event that does not end within the allowed time is a hang.
    std::mutex stopMutex;
    std::condition_variable stopped;
    bool stop = false;
    // The watchdog wakes every 500 ms and leaves once stop is set; between events m_eventStarted
    // is 0, so only time spent inside an event counts.
    std::thread watchdog([&] {
        std::unique_lock lock(stopMutex);
        while (!stopped.wait_for(lock, std::chrono::milliseconds(500), [&] { return stop; })) {
            const qint64 started = m_eventStarted.load();
            // With the default 30 s, an event that started at 10000 ms on the clock is a hang once
            // the clock passes 40000 ms.
            if (started > 0 && m_clock.elapsed() - started > qint64(m_stall) * 1000) {
                std::fprintf(stderr, "monkey: an event has run for more than %d s: a hang\n", m_stall);
                printLast(stderr);
                // Aborts rather than failing the test, since the main thread is stuck and cannot
                // return.
                std::abort();
            }
        }
    });

    // Each handler set below returns the one it replaces, and all of them are put back after the
    // run.
    const ui::MessageHandler previousMessages =
        ui::setMessageHandler([this](QWidget*, const Message& message) {
            ++m_messages;
            note(QStringLiteral("  message \"%1\"").arg(message.title));
            if (showsNonNumber(message.text))
                fail(QStringLiteral("a message shows %1").arg(show(message.text)));
            // Every message the program shows must have both a title and a text.
            if (message.title.isEmpty() || message.text.isEmpty()) fail(QStringLiteral("an empty message"));
        });
    // Cases go to one file of the run: saved over, opened again (or refused before it exists);
    // leaving a changed case is cancelled now and then, else its changes are discarded.
    const QString caseFile = m_printsDir.filePath(QStringLiteral("monkey.quarvik"));
    const ui::FileChooser previousChooser = ui::setFileChooser(
        [this, caseFile](QWidget*, ui::FileChoice choice, const QString&, const QString&, const QString&) {
            note(QStringLiteral("  %1 %2").arg(choice == ui::FileChoice::Open ? "open" : "save", caseFile));
            // One choice in ten is cancelled by returning an empty path; otherwise the same file
            // is used each time.
            return m_random.chance(10) ? QString() : caseFile;
        });
    const ui::QuestionHandler previousQuestion =
        ui::setQuestionHandler([this](QWidget*, const Message& question) {
            note(QStringLiteral("  asked \"%1\"").arg(question.title));
            // Cancels one question in five and discards changes on the others.
            return m_random.chance(20) ? ui::Answer::Cancel : ui::Answer::Discard;
        });
    const ui::PrintHandler previousPrint = ui::setPrintHandler([this](QWidget* window) {
        ++m_prints;
        if (!window->isVisible()) fail(QStringLiteral("%1 printed while not shown").arg(windowName(window)));
        // The real print, into memory: it shows something and leaves the window as it was.
        QWidget* focus = QApplication::focusWidget();
        const QString shown = shownTexts(window);
        const QString pdf = m_printsDir.filePath(QStringLiteral("print.pdf"));
        const auto* calculator = qobject_cast<CalcWindow*>(window);
        // A calculator prints in its own language, any other window in English; a print counts as
        // nothing when saving fails or leaves an empty file.
        if (!ui::saveAsPdf(window, calculator ? calculator->language() : Language::English, pdf) ||
            QFileInfo(pdf).size() == 0)
            fail(QStringLiteral("%1 printed nothing").arg(windowName(window)));
        if (QApplication::focusWidget() != focus)
            fail(QStringLiteral("printing %1 moved the focus").arg(windowName(window)));
        if (shownTexts(window) != shown)
            fail(QStringLiteral("printing %1 changed what it shows").arg(windowName(window)));
    });

    // The state right after the start is checked before any event.
    startProgram();
    settle();
    check();
    // Stops at the first failure; in keep-going mode fail() never sets m_failure, so every event
    // runs.
    for (m_index = 1; m_index <= m_events && m_failure.isEmpty(); ++m_index) {
        // Checked before each event, so an event never has to pick from an empty list of windows.
        if (windows().empty()) {
            // Every window is closed: the program has ended; the user starts it again.
            endProgram();
            startProgram();
            settle();
        }
        // At least 1, since 0 means "no event running" to the watchdog and an event starting at 0
        // ms would otherwise never be timed.
        m_eventStarted = std::max<qint64>(1, m_clock.elapsed());
        event();
        settle();
        m_eventStarted = 0;
        check();
    }
    // The loop leaves m_index one past the last event run: after 3000 events it stands at 3001,
    // and after a failure in event 5 at 6, so this gives 3000 or 5.
    --m_index;

    // The program is destroyed while the test's handlers are still installed, and before the
    // watchdog is stopped.
    endProgram();
    ui::setMessageHandler(previousMessages);
    ui::setPrintHandler(previousPrint);
    ui::setFileChooser(previousChooser);
    ui::setQuestionHandler(previousQuestion);
    QLocale::setDefault(englishLocale);
    {
        // stop is set under the lock the watchdog waits on, so its wait cannot miss the
        // notification.
        const std::lock_guard lock(stopMutex);
        stop = true;
    }
    stopped.notify_one();
    watchdog.join();
    running = nullptr;
    // In keep-going mode the failures have already been printed; only their number is returned.
    if (m_keepGoing && !m_found.isEmpty()) return QStringLiteral("%1 kinds of failure").arg(m_found.size());
    return m_failure;
}

void Monkey::event() {
    // Cleared first, so checks after any event other than typing never see an earlier typing.
    m_typedWindow = nullptr;
    m_typedChanged = false;
    const Windows shown = windows();
    // The main window holds the search; it gets a good share of the events however many
    // calculators are open.
    QWidget* window =
        mainWindow() && m_random.chance(25) ? mainWindow() : shown[m_random.below(int(shown.size()))];
    // Weighted kinds of event; one that has nothing to act on in the chosen window falls back to
    // a menu command of the main window or the closing of a window.
    struct Kind {
        const char* name;
        int weight;
    };
    // The weights add up to 95, and each kind is drawn with its weight out of 95.
    static const Kind kinds[] = {{"type", 30},       {"enter", 4},       {"button", 12},  {"option", 8},
                                 {"list", 6},        {"combo", 4},       {"scroll", 6},   {"menu", 12},
                                 {"window menu", 3}, {"close", 4},       {"language", 3}, {"copy", 1},
                                 {"resize", 1},      {"double click", 1}};
    int total = 0;
    for (const Kind& k : kinds)
        total += k.weight;
    // Walks the table taking off weights until the draw fits: a draw of 47 passes "type" (17
    // left), "enter" (13 left) and "button" (1 left) and stops at "option".
    int at = m_random.below(total);
    const Kind* kind = kinds;
    while (at >= kind->weight)
        at -= (kind++)->weight;
    QString chosen = QLatin1String(kind->name);

    // The null pointer passed in only carries the widget type; has() asks whether the chosen
    // window holds at least one usable widget of that type.
    const auto has = [&](auto* sample) {
        using W = std::remove_pointer_t<decltype(sample)>;
        return !usable<W>(window).isEmpty();
    };
    const bool hasMain = mainWindow() != nullptr;
    // This check guarantees the non-empty lists that clickButton, clickOption, useList, useCombo
    // and moveScrollBar pick from, a menu bar for calculatorMenu and a main window for mainMenu
    // and switchLanguage. Copy, resize, close and double click are always taken as feasible.
    const bool feasible = (chosen == "type" || chosen == "enter") ? has(static_cast<QLineEdit*>(nullptr))
                          : chosen == "button"                    ? has(static_cast<QPushButton*>(nullptr))
                          : chosen == "option"                    ? has(static_cast<QRadioButton*>(nullptr))
                          : chosen == "list"                      ? has(static_cast<QListWidget*>(nullptr))
                          : chosen == "combo"                     ? has(static_cast<QComboBox*>(nullptr))
                          : chosen == "scroll"                    ? has(static_cast<QScrollBar*>(nullptr))
                          : chosen == "window menu"
                              ? qobject_cast<CalcWindow*>(window) && window->findChild<QMenuBar*>()
                          : chosen == "menu" || chosen == "language" ? hasMain
                                                                     : true;
    // The fallback keeps to the same rule: "menu" only when the main window is shown, otherwise
    // "close".
    if (!feasible) chosen = hasMain ? QStringLiteral("menu") : QStringLiteral("close");
    // Counted under the kind actually run, not the one first drawn.
    ++m_kinds[chosen];

    if (chosen == "type")
        typeInto(window);
    else if (chosen == "enter")
        pressEnter(window);
    else if (chosen == "button")
        clickButton(window);
    else if (chosen == "option")
        clickOption(window);
    else if (chosen == "list")
        useList(window);
    else if (chosen == "combo")
        useCombo(window);
    else if (chosen == "scroll")
        moveScrollBar(window);
    else if (chosen == "menu")
        mainMenu();
    else if (chosen == "window menu")
        calculatorMenu(window);
    else if (chosen == "close")
        closeWindow();
    else if (chosen == "language")
        switchLanguage();
    else if (chosen == "copy")
        copyText(window);
    else if (chosen == "resize")
        resize(window);
    else
        doubleClickLabel(window);
}

// Read-only fields are results, not inputs, so they are left out; when only those are found, the
// event does nothing.
void Monkey::typeInto(QWidget* window) {
    QList<QLineEdit*> fields;
    for (QLineEdit* edit : usable<QLineEdit>(window))
        if (!edit->isReadOnly()) fields << edit;
    if (fields.isEmpty()) return;
    QLineEdit* edit = m_random.pick(fields);
    const QString text = randomText(m_random);
    // Modes 0 to 2 replace the text, 3 appends, 4 deletes one to four characters from the end and
    // 5 pastes, so replacing is three times as likely as each other mode.
    int mode = m_random.below(6);
    // A test's keyboard types ASCII only; other characters come by pasting.
    if (mode != 4 && std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7e; }))
        mode = 5;
    static const char* modes[] = {"replace", "replace", "replace", "append", "backspace", "paste"};
    const int backspaces = 1 + m_random.below(4);
    note(QStringLiteral("type %1/%2 %3 %4")
             .arg(windowName(window), name(edit), QLatin1String(modes[mode]),
                  mode == 4 ? QString::number(backspaces) : show(text)));
    // Changes of the text; a paste of the same text signals one without changing anything.
    int changes = 0;
    // The text before the event, so the first change is judged against it.
    QString last = edit->text();
    // The connection lives only for the keystrokes below and is cut right after them, so later
    // changes made by checks or settling are not counted.
    const auto counter = QObject::connect(edit, &QLineEdit::textChanged, [&](const QString& now) {
        if (now != last) ++changes;
        last = now;
    });
    switch (mode) {
    case 3:
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, text);
        break;
    case 4:
        QTest::keyClick(edit, Qt::Key_End);
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        break;
    case 5:
        // Pasting reaches characters the keyboard of a test cannot type.
        QGuiApplication::clipboard()->setText(text);
        // Selecting everything first makes the paste replace the whole text.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    default:
        // Select all and Delete empty the field, so the typed text replaces what was there.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        break;
    }
    QObject::disconnect(counter);
    m_typedWindow = window;
    // Read by checkMainWindow and checkCalculator to demand that a real change cleared the
    // results.
    m_typedChanged = changes > 0;
}

void Monkey::pressEnter(QWidget* window) {
    QList<QLineEdit*> fields;
    for (QLineEdit* edit : usable<QLineEdit>(window))
        if (!edit->isReadOnly()) fields << edit;
    if (fields.isEmpty()) return;
    QLineEdit* edit = m_random.pick(fields);
    note(QStringLiteral("enter in %1/%2").arg(windowName(window), name(edit)));
    // Enter may start whatever the field or the window does on Return.
    QTest::keyClick(edit, Qt::Key_Return);
}

void Monkey::clickButton(QWidget* window) {
    // event() has made sure the window holds a usable button.
    QPushButton* button = m_random.pick(usable<QPushButton>(window));
    note(QStringLiteral("click %1/%2 \"%3\"").arg(windowName(window), name(button), button->text()));
    QTest::mouseClick(button, Qt::LeftButton);
}

void Monkey::clickOption(QWidget* window) {
    QRadioButton* option = m_random.pick(usable<QRadioButton>(window));
    note(QStringLiteral("click %1/%2 \"%3\"").arg(windowName(window), name(option), option->text()));
    // On its round button: a wide option button is not clicked beside its text.
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect indicator = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
    // Clicks the centre of the indicator rectangle the style reports.
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void Monkey::useList(QWidget* window) {
    QListWidget* list = m_random.pick(usable<QListWidget>(window));
    const int mode = m_random.below(4);
    // One time in four a row is clicked, if the list has any; otherwise, and always on an empty
    // list, a key is pressed.
    if (mode == 0 && list->count() > 0) {
        const int row = m_random.below(list->count());
        const bool control = m_random.chance(10); // Ctrl+click: takes the selection away
        note(QStringLiteral("click %1/%2 entry %3%4")
                 .arg(windowName(window), name(list))
                 .arg(row)
                 .arg(control ? QStringLiteral(" with Ctrl") : QString()));
        // Scrolled into view first, so the row's rectangle lies inside the viewport when it is
        // clicked.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, control ? Qt::ControlModifier : Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
        return;
    }
    // Key_Down appears twice, so it is pressed twice as often as the other keys.
    static const QList<Qt::Key> keys{Qt::Key_Down, Qt::Key_Down,     Qt::Key_Up,    Qt::Key_Home,
                                     Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp};
    const Qt::Key key = m_random.pick(keys);
    note(QStringLiteral("key %1 in %2/%3").arg(QKeySequence(key).toString(), windowName(window), name(list)));
    QTest::keyClick(list, key);
}

void Monkey::useCombo(QWidget* window) {
    QComboBox* combo = m_random.pick(usable<QComboBox>(window));
    static const QList<Qt::Key> keys{Qt::Key_Down, Qt::Key_Down,     Qt::Key_Up,    Qt::Key_Home,
                                     Qt::Key_End,  Qt::Key_PageDown, Qt::Key_PageUp};
    const Qt::Key key = m_random.pick(keys);
    note(
        QStringLiteral("key %1 in %2/%3").arg(QKeySequence(key).toString(), windowName(window), name(combo)));
    QTest::keyClick(combo, key);
}

void Monkey::moveScrollBar(QWidget* window) {
    QScrollBar* bar = m_random.pick(usable<QScrollBar>(window));
    // Of nine modes, six trigger a slider action, two drag and one presses a key on the bar.
    const int mode = m_random.below(9);
    if (mode < 6) {
        static const QAbstractSlider::SliderAction actions[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
        note(QStringLiteral("scroll %1/%2 action %3")
                 .arg(windowName(window), name(bar))
                 .arg(int(actions[mode])));
        bar->triggerAction(actions[mode]);
    } else if (mode < 8) {
        // Any position from minimum to maximum inclusive: with 0 and 10, below(11) gives 0 to 10.
        const int position = bar->minimum() + m_random.below(bar->maximum() - bar->minimum() + 1);
        note(QStringLiteral("drag %1/%2 to %3").arg(windowName(window), name(bar)).arg(position));
        // The slider is held down while it moves and then let go, as a drag does.
        bar->setSliderDown(true);
        bar->setSliderPosition(position);
        bar->setSliderDown(false);
    } else {
        static const QList<Qt::Key> keys{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
        const Qt::Key key = m_random.pick(keys);
        note(QStringLiteral("key %1 on %2/%3")
                 .arg(QKeySequence(key).toString(), windowName(window), name(bar)));
        QTest::keyClick(bar, key);
    }
}

void Monkey::mainMenu() {
    // Only reached while the main window is shown, which event() has checked.
    MainWindow* main = mainWindow();
    QList<QAction*> items;
    // Unnamed actions are skipped, along with separators and disabled ones.
    for (QAction* action : main->menuBar()->findChildren<QAction*>())
        if (!action->isSeparator() && action->isEnabled() && !action->objectName().isEmpty()) items << action;
    // By name, not by the order of creation, so that a run does not depend on how menus are built.
    std::sort(items.begin(), items.end(), [](QAction* a, QAction* b) { return name(a) < name(b); });
    QAction* item = m_random.pick(items);
    // End closes the program; it ends a run less often than the other commands are chosen.
    if (name(item) == "Ende" && !m_random.chance(25)) item = m_random.pick(items);
    // The window count before the command, so the windows a calculator command opens can be
    // counted.
    const int before = int(windows().size());
    note(QStringLiteral("menu %1 \"%2\"").arg(name(item), item->text()));
    item->trigger();
    if (name(item).startsWith(QLatin1String("calc")) || name(item) == "invest")
        m_opened += int(windows().size()) - before;
    // main was taken before the command; the hand-over values are compared against its fields.
    if (name(item) == "getdata") checkHandOver(main);
    // checkNewSearch looks up the main window again rather than using main.
    if (name(item) == "Neu") checkNewSearch();
}

// Get Data from Application copies a usable hand-over record into the search inputs, in the units
// chosen.
void Monkey::checkHandOver(MainWindow* main) {
    // The record read here is the same one the checks in check() look at.
    const HandOver& s = m_app->handOver();
    const std::optional<double> volume = s.app_vol.number(m_locale);
    // No comparison without a positive volume, which also excludes NaN since the test is written
    // as !(v > 0).
    if (!volume || !(*volume > 0)) return; // the message instead
    const auto input = [main](const char* field) {
        return main->findChild<QLineEdit*>(QLatin1String(field))->text();
    };
    const units::Choice& chosen = m_app->calculators().units().choice();
    // The hand-over holds m³/h and mbar; converting those texts into the chosen units gives what
    // the search fields must show.
    const QString flow = units::convertTyped(s.app_vol.text(m_locale), units::Unit::CubicMetrePerHour,
                                             chosen[units::Quantity::Flow], m_locale);
    const QString pressure =
        units::convertTyped(s.app_druck.text(m_locale), units::Unit::Millibar,
                            chosen[catalogue::pressureQuantity(main->search().type)], m_locale);
    if (input("vol_ein") != flow || input("druck_ein") != pressure)
        fail(QStringLiteral("Get Data shows %1 and %2 for %3 and %4")
                 .arg(show(input("vol_ein")), show(input("druck_ein")), show(s.app_vol.text(m_locale)),
                      show(s.app_druck.text(m_locale))));
    if (catalogue::typeCode(main->search().type) != s.app_typ.text(m_locale))
        fail(QStringLiteral("Get Data leaves the machine type %1 for %2")
                 .arg(catalogue::typeCode(main->search().type), s.app_typ.text(m_locale)));
}

// New Search brings a fresh main window with the start values, in English, in the units chosen.
void Monkey::checkNewSearch() {
    // Looked up anew, since the search is checked in whatever main window is shown after the
    // command.
    MainWindow* main = mainWindow();
    if (!main) {
        fail(QStringLiteral("New Search left no main window"));
        return;
    }
    QStringList inputs;
    for (const char* field : {"vol_ein", "druck_ein", "volzus_ein", "vol_undim"})
        inputs << main->findChild<QLineEdit*>(QLatin1String(field))->text();
    const selection::SearchState& s = main->search();
    // The value 1000 converted into the unit chosen for the vacuum quantity, in this run's locale,
    // as the expected pressure input.
    const QString atmosphere =
        units::convertValue(1000, m_app->calculators().units().choice()[units::Quantity::Vacuum], m_locale);
    // Four inputs in a fixed order, plus the language, the frequency and the machine type, must
    // all be the start values.
    if (inputs != QStringList{"0", atmosphere, "50", "5"} || s.language != Language::English ||
        s.frequency != 50 || s.type != catalogue::MachineType::VacuumPump)
        fail(QStringLiteral("New Search starts with %1").arg(inputs.join(" | ")));
}

void Monkey::calculatorMenu(QWidget* window) {
    QList<QAction*> items;
    // The window is a calculator with a menu bar, which event() has checked.
    for (QAction* action : window->findChild<QMenuBar*>()->findChildren<QAction*>())
        if (!action->isSeparator() && action->isEnabled() && !action->objectName().isEmpty()) items << action;
    std::sort(items.begin(), items.end(), [](QAction* a, QAction* b) { return name(a) < name(b); });
    // A menu bar without usable named actions leaves the event doing nothing.
    if (items.isEmpty()) return;
    QAction* item = m_random.pick(items);
    note(QStringLiteral("menu %1/%2 \"%3\"").arg(windowName(window), name(item), item->text()));
    item->trigger();
}

void Monkey::closeWindow() {
    const Windows shown = windows();
    QWidget* window = shown[m_random.below(int(shown.size()))];
    // The main window goes less often: without it no calculator opens until the next start.
    if (window == mainWindow() && !m_random.chance(25)) window = shown[m_random.below(int(shown.size()))];
    note(QStringLiteral("close %1").arg(windowName(window)));
    // Closing the last window makes the run loop end and restart the program before the next
    // event.
    window->close();
}

void Monkey::switchLanguage() {
    // Option5 and Option6 are the two language buttons; checkMainWindow expects Option5 checked
    // exactly when the language is not German.
    const char* option = m_random.chance(50) ? "Option5" : "Option6";
    note(QStringLiteral("language %1").arg(QLatin1String(option)));
    // Only run while the main window is shown, which event() has checked.
    auto* button = mainWindow()->findChild<QRadioButton*>(QLatin1String(option));
    QStyleOptionButton style;
    style.initFrom(button);
    QTest::mouseClick(
        button, Qt::LeftButton, Qt::NoModifier,
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, button).center());
}

void Monkey::copyText(QWidget* window) {
    // Calculators and the main window name their copy action differently; a window with no such
    // action leaves the event without effect, though it is still logged.
    auto* action = window->findChild<QAction*>(
        qobject_cast<CalcWindow*>(window) ? QStringLiteral("copyText") : QStringLiteral("Kopieren"));
    note(QStringLiteral("copy %1 as text").arg(windowName(window)));
    if (action) action->trigger();
}

void Monkey::resize(QWidget* window) {
    // Widths from 100 to 1599 and heights from 100 to 1199 pixels.
    const QSize size(100 + m_random.below(1500), 100 + m_random.below(1100));
    note(QStringLiteral("resize %1 to %2x%3").arg(windowName(window)).arg(size.width()).arg(size.height()));
    window->resize(size);
}

void Monkey::doubleClickLabel(QWidget* window) {
    const QList<QLabel*> labels = usable<QLabel>(window);
    // A window whose labels are all hidden or disabled gets no click.
    if (labels.isEmpty()) return;
    QLabel* label = m_random.pick(labels);
    note(QStringLiteral("double click %1/%2").arg(windowName(window), name(label)));
    QTest::mouseDClick(label, Qt::LeftButton);
}

// The checks after every event.
void Monkey::check() {
    // After the first failure nothing more is checked, so one fault is not reported again in later
    // lines.
    if (!m_failure.isEmpty()) return;
    QSet<QString> names;
    int mains = 0;
    for (QWidget* w : windows()) {
        // Window names must be unique among the shown windows.
        if (names.contains(windowName(w)))
            fail(QStringLiteral("two windows %1 are shown").arg(windowName(w)));
        names.insert(windowName(w));
        if (showsNonNumber(w->windowTitle()))
            fail(QStringLiteral("%1 has the title %2").arg(windowName(w), w->windowTitle()));
        for (QLabel* label : w->findChildren<QLabel*>())
            if (showsNonNumber(label->text()))
                fail(QStringLiteral("%1/%2 shows %3").arg(windowName(w), name(label), show(label->text())));
        // Only read-only fields are checked, since a typed input may hold any text, including
        // "nan".
        for (QLineEdit* result : w->findChildren<QLineEdit*>())
            if (result->isReadOnly() && showsNonNumber(result->text()))
                fail(QStringLiteral("%1/%2 shows %3").arg(windowName(w), name(result), show(result->text())));
        if (auto* main = qobject_cast<MainWindow*>(w)) {
            ++mains;
            // The one main window shown must be the one the program holds now, not one it has
            // replaced.
            if (main != mainWindow())
                fail(QStringLiteral("a main window shown that the program has replaced"));
            checkMainWindow(main);
        } else if (auto* calculator = qobject_cast<CalcWindow*>(w)) {
            checkCalculator(calculator);
        } else {
            // Any shown window that is neither the main window nor a calculator fails.
            fail(QStringLiteral("a window %1 \"%2\" is left open").arg(windowName(w), w->windowTitle()));
        }
    }
    if (mains > 1) fail(QStringLiteral("%1 main windows are shown").arg(mains));

    // The main window's frequency and the hand-over record's codes stay the ones the program knows.
    if (m_app && mainWindow()) {
        const HandOver& s = m_app->handOver();
        // The frequency must be either 50 or 60.
        if (mainWindow()->search().frequency != 50 && mainWindow()->search().frequency != 60)
            fail(QStringLiteral("frequency %1").arg(mainWindow()->search().frequency));
        // The volume flow and pressure may hold a field's text as the user typed it; the
        // machine type is always a code.
        if (!s.app_typ.isAbsent() && s.app_typ.text(m_locale) != kVacuumPump &&
            s.app_typ.text(m_locale) != kCompressor)
            fail(QStringLiteral("hand-over machine type %1").arg(s.app_typ.text(m_locale)));
    }
}

// Each option pair must have exactly one button checked, and that button must match the search
// state.
void Monkey::checkMainWindow(MainWindow* main) {
    const selection::SearchState& s = main->search();
    const auto text = [main](const char* control) {
        // A control is looked up as a field first and as a label when no field carries that name.
        if (auto* edit = main->findChild<QLineEdit*>(QLatin1String(control))) return edit->text();
        return shownText(main->findChild<QLabel*>(QLatin1String(control)));
    };
    const auto checked = [main](const char* option) {
        return main->findChild<QRadioButton*>(QLatin1String(option))->isChecked();
    };
    // The options show the state.
    const bool de = s.language == Language::German;
    const bool vacuum = s.type == catalogue::MachineType::VacuumPump;
    // checked("Option2") == checked("Option1") fails both when both are checked and when neither
    // is.
    if (checked("Option1") != vacuum || checked("Option2") == checked("Option1"))
        fail(QStringLiteral("the machine type options do not show %1").arg(catalogue::typeCode(s.type)));
    if (checked("Option3") != (s.frequency == 50) || checked("Option4") == checked("Option3"))
        fail(QStringLiteral("the frequency options do not show %1").arg(s.frequency));
    if (checked("Option5") != !de || checked("Option6") == checked("Option5"))
        fail(QStringLiteral("the language options do not show %1")
                 .arg(de ? QStringLiteral("German") : QStringLiteral("English")));

    // Captions follow the language and the machine type.
    const QString start = shownText(main->findChild<QPushButton*>(QStringLiteral("Command1")));
    // The start button's caption depends on the language alone.
    if (start != (de ? "Suche starten" : "Start Search"))
        fail(QStringLiteral("Start Search reads \"%1\"").arg(start));
    // The pressure caption depends on both the language and the machine type.
    const QString pressureCaption = de ? (vacuum ? "1.2  Ansaugdruck" : "1.2 Gegendruck")
                                       : (vacuum ? "1.2  Suction Pressure" : "1.2  Backpressure");
    if (text("druckname") != pressureCaption)
        fail(QStringLiteral("the pressure caption reads \"%1\"").arg(text("druckname")));

    // The information area: cleared without a list, the selected machine's evaluation with one.
    auto* list = main->findChild<QListWidget*>(QStringLiteral("List1"));
    const QStringList shown{text("bezeichnung"), text("bauart"), text("v"),
                            text("sicherheit"),  text("pmax"),   text("Label3")};
    // A real change typed into the main window must leave the selection table empty.
    if (m_typedWindow == main && m_typedChanged && list->count() > 0)
        fail(QStringLiteral("typing left the selection table filled"));
    // With an empty table the information area must show the blank texts and zeros, and no machine
    // may be chosen.
    if (list->count() == 0) {
        if (shown != QStringList{"", "", "0", "0", "0", "0"})
            fail(QStringLiteral("an empty selection table with the information %1").arg(shown.join(" | ")));
        if (s.machine != QString())
            fail(QStringLiteral("no machine listed, yet %1 is chosen").arg(s.machine));
        return;
    }
    // Counted for the summary, to show how often the deeper checks below ran.
    ++m_listed;
    // A filled table must have an entry chosen; without one the rest cannot be checked.
    const int row = list->currentRow();
    if (row < 0) {
        fail(QStringLiteral("a filled selection table without a chosen entry"));
        return;
    }
    const QString machine = list->item(row)->text();
    if (s.machine != machine || text("bezeichnung") != machine)
        fail(QStringLiteral("entry %1 is chosen, %2 is shown").arg(machine, text("bezeichnung")));
    if (text("bauart") != catalogue::workingPrinciple(machine, s.language))
        fail(QStringLiteral("%1 shows the working principle \"%2\"").arg(machine, text("bauart")));

    // The list is the search's result for the inputs shown, and the information is the chosen
    // machine's evaluation at them; both are worked out here again.
    // In the units chosen, converted into m³/h and mbar as they are read.
    const QLocale locale;
    const units::Choice& chosen = m_app->calculators().units().choice();
    const units::Unit flowUnit = chosen[units::Quantity::Flow];
    const units::Unit pressureUnit = chosen[catalogue::pressureQuantity(s.type)];
    const selection::SearchInputs inputs{text("vol_ein"), text("druck_ein"), text("volzus_ein"),
                                         text("vol_undim")};
    // Running the search again on the texts shown must give back the same texts, so the window
    // shows its inputs in normalised form.
    selection::SearchResult again = selection::search(s.type, s.frequency, inputs, locale, chosen);
    if (again.inputs != inputs) fail(QStringLiteral("the inputs shown are not the normalised ones"));
    // The operating point searched at: what the texts shown say, to their last digit (a value the
    // window converted itself it holds exactly).
    const selection::SearchModel& model = main->model();
    selection::Operands operands = selection::operands(inputs, s.type, locale, chosen);
    // Equal to within a relative 1e-13: a held value of 1000 may differ by 1e-10; a held 0 must
    // match exactly; a missing value on either side never counts as equal.
    const auto close = [](std::optional<double> held, std::optional<double> read) {
        return held && read && std::fabs(*held - *read) <= 1e-13 * std::fabs(*held);
    };
    if (!close(model.flowValue(locale), operands.V) || !close(model.pressureValue(locale), operands.p))
        fail(QStringLiteral("the operating point searched at is not the one shown"));
    // The held values replace the ones just read, so the list is searched again at exactly the
    // point the window used.
    operands.V = model.flowValue(locale);
    operands.p = model.pressureValue(locale);
    // The machines that fit, in order, must be the table's entries in order.
    again.machines = selection::fitting(s.type, s.frequency, operands, locale);
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed << list->item(i)->text();
    if (listed != again.machines)
        fail(QStringLiteral("the selection table holds %1 machines, the search gives %2")
                 .arg(listed.size())
                 .arg(again.machines.size()));
    const std::optional<double> p = operands.p;
    const std::optional<double> V = operands.V;
    // A filled table means both values were readable; a missing one stops the check here.
    if (!p || !V) {
        fail(QStringLiteral("a filled selection table with unreadable inputs"));
        return;
    }
    try {
        // Evaluates the chosen machine again; the four shown figures must be its flow and limit in
        // the chosen units, its reserve, and its pressure reserve or "0" when it has none.
        const selection::Evaluation e = selection::evaluate(s.type, s.frequency, machine, *p, *V, locale);
        const QStringList expected{units::convertFigure(e.flow, flowUnit, locale), e.reserve,
                                   units::convertFigure(e.limit, pressureUnit, locale),
                                   e.pressureReserve.value_or(QStringLiteral("0"))};
        const QStringList numbers{text("v"), text("sicherheit"), text("pmax"), text("Label3")};
        if (numbers != expected)
            fail(QStringLiteral("%1 shows %2, its evaluation gives %3")
                     .arg(machine, numbers.join(" | "), expected.join(" | ")));
    } catch (const StepFailure&) {
        // When the evaluation cannot be done, the flow figure must read "0".
        if (text("v") != "0")
            fail(QStringLiteral("%1 cannot be evaluated, yet shows %2").arg(machine, text("v")));
    }
}

void Monkey::checkCalculator(CalcWindow* w) {
    // Compares the calculator's name, title and registry entry with what its description gives for
    // its current language.
    const CalculatorDescription& calculator = w->calculator();
    const QString window = calculator.windowName(w->language());
    if (windowName(w) != window) fail(QStringLiteral("window %1 is named %2").arg(window, windowName(w)));
    if (w->windowTitle() != calculator.title.in(w->language()))
        fail(QStringLiteral("%1 has the title \"%2\"").arg(window, w->windowTitle()));
    // The program's register of open calculators must return this very window under its name.
    if (m_app->calculators().window(window) != w)
        fail(QStringLiteral("%1 is shown but not open").arg(window));

    Form& form = w->form();
    // The widgets show the form's state.
    for (const QString& field : calculator.inputFields()) {
        // Input fields the window lacks are skipped; those it has must show the form's text.
        auto* edit = w->findChild<QLineEdit*>(field);
        if (edit && edit->text() != form.text(field))
            fail(QStringLiteral("%1/%2 shows %3, holds %4")
                     .arg(window, field, show(edit->text()), show(form.text(field))));
    }
    // Results must be cleared only when the calculator clears results on change and the last event
    // was a real change typed into this window.
    const bool cleared = calculator.changeClearsResults && m_typedWindow == w && m_typedChanged;
    for (const QString& result : calculator.resultLabels()) {
        const QString text = shownIn(w, result);
        if (text != form.text(result))
            fail(QStringLiteral("%1/%2 shows %3, holds %4")
                     .arg(window, result, show(text), show(form.text(result))));
        if (cleared && text != "0")
            fail(QStringLiteral("typing in %1 left %2 at %3").arg(window, result, show(text)));
        // A result is empty, a number in the locale or one of the texts the label is made for.
        if (!text.isEmpty() && !num::read(text, form.locale()) && !w->possibleTexts(result).contains(text))
            fail(QStringLiteral("%1/%2 shows %3").arg(window, result, show(text)));
    }
}

#if defined(__SANITIZE_ADDRESS__)
// Installed as the sanitizer death callback, so a sanitizer report ends with the recent events.
void sanitizerDeath() {
    if (running) running->printLast(stderr);
}
#endif

// The handler replaced by qtMessages; every message it does not drop is passed on to it.
QtMessageHandler previousQtHandler = nullptr;
void qtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The offscreen platform cannot raise windows or pass size hints on; that is no fault.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
    // The log is printed before the message is passed on, since the previous handler may end the
    // process on a fatal message.
    if (type == QtFatalMsg && running) running->printLast(stderr);
    previousQtHandler(type, context, message);
}

// A variable that is unset or does not read as an unsigned number gives the fallback: "abc" gives
// the fallback, "7" gives 7.
quint64 environmentNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

} // namespace

class tst_Monkey : public QObject {
    Q_OBJECT
private slots:
    void randomUse();
};

// Defaults of 3000 events and a 30-second stall apply when the variables are missing; the seed is
// printed first so even a crashed run can be repeated.
void tst_Monkey::randomUse() {
    const quint64 seed = environmentNumber("QUARVIK_MONKEY_SEED", 20240613);
    const int events = int(environmentNumber("QUARVIK_MONKEY_EVENTS", 3000));
    const int stall = int(environmentNumber("QUARVIK_MONKEY_STALL", 30));
    qInfo("monkey: seed %llu, %d events", static_cast<unsigned long long>(seed), events);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(sanitizerDeath);
#endif
    // Installed before the Monkey exists and removed after its run, so Qt messages during the
    // whole run pass through qtMessages.
    previousQtHandler = qInstallMessageHandler(qtMessages);
    Monkey monkey(seed, events, stall);
    const QString failure = monkey.run();
    qInstallMessageHandler(previousQtHandler);
    // The summary is printed whether the run passed or failed.
    qInfo("monkey: %s", qPrintable(monkey.summary()));
    if (!failure.isEmpty()) {
        // The last events go to stdout next to the failure before the test is failed.
        monkey.printLast(stdout);
        QFAIL(qPrintable(failure));
    }
}

QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
