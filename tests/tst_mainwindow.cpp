/*
 * Drives the application's main window through Qt Test as a user would: it clicks options, types
 * into fields, triggers menu actions, and reads back captions, list entries and result labels by
 * object name. Before each test, init builds a fresh Application and swaps in a message handler
 * that appends every message box to m_messages instead of showing it. cleanup then destroys the
 * application, restores the earlier handler and resets the English default locale. The lookup
 * helpers abort the run when a named control is missing, so a renamed control fails loudly.
 * caseShown snapshots the main window and every calculator window so saved and reopened cases can
 * be compared as a whole.
 */
#include "app/application.h"
#include "calc/applications/pumpdownbymachine.h"
#include "calc/calculators.h"
#include "shown.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/unitsmenu.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The main window as the user meets it, with every message box recorded instead of shown.
class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before and cleanup after every test function, once per data row for the
    // data-driven ones, so each row starts from a newly built application.
    void init();
    void cleanup();
    void startUp();
    void relabelling_data();
    void relabelling();
    void typingClearsResults_data();
    void typingClearsResults();
    void searchNormalisesInputs_data();
    void searchNormalisesInputs();
    void searchShowsFirstMachine_data();
    void searchShowsFirstMachine();
    void notFoundMessage_data();
    void notFoundMessage();
    void keyboard();
    void listByKeyboard();
    void optionByAccessKey();
    void languageSwitchKeepsResults();
    void unitsMenu();
    void unitsRemembered();
    void caseSavedAndOpened_data();
    void caseSavedAndOpened();
    void caseRefusedChangesNothing();
    void unsavedChangesAsked();
    void frequencyClears();
    void allCompressorsFromVacuumPump();
    void newSearchAfterGerman();
    void calculatorWindowPairs();
    void menusOfTheCalculators();
    void handOverEndToEnd_data();
    void handOverEndToEnd();
    void numbersHandedOverInTheLocale();
    void noApplicationData();
    void programInformation_data();
    void programInformation();
    void enterStartsSearch_data();
    void enterStartsSearch();
    void screenReaderNames_data();
    void screenReaderNames();
    void sizeFollowsLanguage();
    void columnsStayWithTheMachineType_data();
    void columnsStayWithTheMachineType();

private:
    // Looked up on each call rather than cached, because some tests replace the main window (New
    // Search deletes the old one), and a stored pointer would then dangle.
    MainWindow* main() const { return m_app->mainWindow(); }
    // Searches every descendant of the main window for an object of type W with that name. qFatal
    // ends the whole run, not just the current test, and a control of the wrong type counts as
    // missing. Calculator windows are not descendants, so tests reach their fields with findChild
    // on the calculator window itself.
    template <typename W> W* control(const char* name) const {
        W* w = main()->findChild<W*>(QLatin1String(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    // A line edit of that name wins; otherwise the name must be a label, read through shownText.
    // This lets results() read each result field by name alone, whichever of the two widget types
    // it is.
    QString text(const char* name) const {
        if (auto* edit = main()->findChild<QLineEdit*>(QLatin1String(name))) return edit->text();
        return shownText(control<QLabel>(name));
    }
    // Fires the action directly, as choosing it from its menu would, without opening the menu
    // first.
    void trigger(const char* item) const { control<QAction>(item)->trigger(); }
    // Any QAbstractButton goes through the same path, so radio buttons and push buttons both run
    // their click handling exactly as a mouse click would.
    void click(const char* name) const { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    // Empties the field with select-all and Delete, then sends one key event per character. Unlike
    // setText, this goes through the same path as the user's typing, which typingClearsResults
    // depends on. An empty text sends no keys and leaves the field empty.
    void type(const char* field, const QString& text) const {
        auto* edit = control<QLineEdit>(field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // The entries of List1 from top to bottom; empty whenever the search has been cleared.
    QStringList listed() const {
        QStringList names;
        auto* list = control<QListWidget>("List1");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
    // Always six entries in this order, so it can be compared with cleared or with a literal list
    // of expected figures.
    QStringList results() const {
        return {text("bezeichnung"), text("bauart"), text("v"),
                text("sicherheit"),  text("pmax"),   text("Label3")};
    }

    // Owned here so that cleanup's reset, or reassigning it in a test, destroys the old
    // application and its windows before anything else runs.
    std::unique_ptr<Application> m_app;
    // Filled only by the handler installed in init; tests count it and inspect each message's
    // icon, title and text.
    QList<Message> m_messages;
    // The handler that was active before init, put back in cleanup so the recording lambda, which
    // captures this, is not left installed.
    ui::MessageHandler m_previous;
};

// The default locale decides how typed numbers are read and shown; tests that switch to
// germanLocale rely on cleanup to switch back.
static const QLocale englishLocale(QLocale::English, QLocale::UnitedStates);
static const QLocale germanLocale(QLocale::German, QLocale::Germany);
// What results() gives after the window has been cleared: empty name and working principle, then
// zero in the four figures.
static const QStringList cleared{"", "", "0", "0", "0", "0"};

// The handler is installed and the locale set before the Application is built, so messages and
// number formatting during construction already follow them.
void tst_MainWindow::init() {
    QLocale::setDefault(englishLocale);
    m_messages.clear();
    m_previous = ui::setMessageHandler([this](QWidget*, const Message& m) { m_messages << m; });
    m_app = std::make_unique<Application>();
}

// The application goes first, while the recording handler still refers to this object's
// m_messages; only then is the previous handler restored.
void tst_MainWindow::cleanup() {
    m_app.reset();
    ui::setMessageHandler(m_previous);
    QLocale::setDefault(englishLocale);
}

void tst_MainWindow::startUp() {
    QCOMPARE(main()->objectName(), QStringLiteral("Form1"));
    QCOMPARE(main()->windowTitle(), QStringLiteral("Kestrava Quarvik 3.2"));
    // Desktops match the windows to their desktop entry and show the program's icon.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.kestrava.quarvik"));
    QVERIFY(!main()->windowIcon().pixmap(64).isNull());
    QVERIFY(control<QRadioButton>("Option1")->isChecked());
    QVERIFY(control<QRadioButton>("Option3")->isChecked());
    QVERIFY(control<QRadioButton>("Option5")->isChecked());
    // These start values are what later tests take for granted, for example 1000 in the pressure
    // field for a vacuum pump and 0 in the flow field, which lists the whole catalogue.
    QCOMPARE((QStringList{text("vol_ein"), text("druck_ein"), text("volzus_ein"), text("vol_undim")}),
             (QStringList{"0", "1000", "50", "5"}));
    QVERIFY(listed().isEmpty());
    QCOMPARE(results(), cleared);
    // The search state must agree with the options checked above: vacuum pump, 50, English, and no
    // machine chosen yet.
    const selection::SearchState& s = main()->search();
    QCOMPARE(s.type, catalogue::MachineType::VacuumPump);
    QCOMPARE(s.frequency, 50);
    QCOMPARE(s.language, Language::English);
    QCOMPARE(s.machine, QString());
    QCOMPARE(text("druckname"), QStringLiteral("1.2  Suction Pressure"));
    QCOMPARE(shownText(control<QPushButton>("Command1")), QStringLiteral("Start Search"));
    // Captions announce their fields.
    QCOMPARE(control<QLabel>("volumenname")->buddy(), control<QLineEdit>("vol_ein"));
    QCOMPARE(control<QLabel>("druckname")->buddy(), control<QLineEdit>("druck_ein"));
    // Menu items of calculators that are part of the program are enabled.
    QVERIFY(control<QAction>("calc01")->isEnabled());
    QVERIFY(control<QAction>("calc21")->isEnabled());
}

// Two languages times two machine types. Only the pressure captions depend on the type, while the
// fixed column holds captions that change only with the language.
void tst_MainWindow::relabelling_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("compressor");
    QTest::addColumn<QStringList>(
        "captions"); // druckname, druckeinheit, volumenname2, druckname2, druckeinheit2
    QTest::addColumn<QStringList>("fixed"); // Frame1, Label1, Label16, menu File, menu item New Search

    QTest::newRow("English, vacuum pump")
        << false << false
        << QStringList{"1.2  Suction Pressure", "mbar (abs.)", "Suction Capacity at specified Pressure",
                       "Ultimate Vacuum", "mbar (abs.)"}
        << QStringList{"Machine Type", "2.1  Max. Capacity Reserve", "Information about selected Machine",
                       "File", "New Search"};
    QTest::newRow("English, compressor")
        << false << true
        << QStringList{"1.2  Backpressure", "mbar (g)", "Suction Capacity at specified Backpressure",
                       "Max. Backpressure", "mbar (g)"}
        << QStringList{"Machine Type", "2.1  Max. Capacity Reserve", "Information about selected Machine",
                       "File", "New Search"};
    QTest::newRow("German, vacuum pump")
        << true << false
        << QStringList{"1.2  Ansaugdruck", "mbar (abs.)", "Volumenstrom bei gewähltem Ansaugdruck",
                       "Endvakuum", "mbar (abs.)"}
        << QStringList{"Auswahl Maschinentyp", "2.1  Maximale Reserve/Sicherheit",
                       "Informationen zur ausgewählten Maschine", "Datei", "Neu"};
    // In this one combination the caption has a single blank after "1.2" and the units lack the
    // gauge mark, unlike the other three rows.
    QTest::newRow("German, compressor: one blank, plain mbar")
        << true << true
        << QStringList{"1.2 Gegendruck", "mbar", "Ansaugvolumenstrom bei gewähltem Gegendruck",
                       "Max. Gegendruck", "mbar"}
        << QStringList{"Auswahl Maschinentyp", "2.1  Maximale Reserve/Sicherheit",
                       "Informationen zur ausgewählten Maschine", "Datei", "Neu"};
}

// German is clicked before the compressor so the type change happens in an already German window.
// Both orders must end with the same captions.
void tst_MainWindow::relabelling() {
    QFETCH(bool, german);
    QFETCH(bool, compressor);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, fixed);
    if (german) click("Option6");
    if (compressor) click("Option2");
    // Switching to compressor resets the pressure field to 0, while a vacuum pump keeps its start
    // value of 1000.
    QCOMPARE(text("druck_ein"), compressor ? QStringLiteral("0") : QStringLiteral("1000"));
    QCOMPARE((QStringList{text("druckname"), text("druckeinheit"), text("volumenname2"), text("druckname2"),
                          text("druckeinheit2")}),
             captions);
    // Drops the access-key markers from menu and action texts so they compare equal to the plain
    // captions.
    const auto plain = [](QString s) { return s.remove(QLatin1Char('&')); };
    QCOMPARE((QStringList{control<QGroupBox>("Frame1")->title(), text("Label1"), text("Label16"),
                          plain(control<QMenu>("Datei")->title()), plain(control<QAction>("Neu")->text())}),
             fixed);
    // Never relabelled.
    QCOMPARE(control<QGroupBox>("Frame4")->title(), QStringLiteral("Set Language / Spracheinstellung"));
    QCOMPARE(plain(control<QMenu>("info")->title()), QStringLiteral("?"));
    QCOMPARE(text("Label15"), QStringLiteral("m³/h"));
}

// One row per input field; enterStartsSearch_data reuses these rows.
void tst_MainWindow::typingClearsResults_data() {
    QTest::addColumn<QString>("field");
    for (const char* field : {"vol_ein", "druck_ein", "volzus_ein", "vol_undim"})
        QTest::newRow(field) << field;
}

void tst_MainWindow::typingClearsResults() {
    QFETCH(QString, field);
    // Listing every vacuum pump (129 rows) fills the results, so there is something for the
    // keystroke to clear.
    trigger("AlleVakuumpumpen");
    QCOMPARE(listed().size(), 129);
    QVERIFY(results() != cleared);
    // A single keystroke in any input must empty the list, reset all six results and forget the
    // chosen machine.
    QTest::keyClick(control<QLineEdit>(field.toLatin1().constData()), Qt::Key_1);
    QVERIFY(listed().isEmpty());
    QCOMPARE(results(), cleared);
    QCOMPARE(m_app->mainWindow()->search().machine, QString());
}

// Each row gives what is typed into the four inputs and what they must show after Start Search. A
// pressure of 1200 or non-numeric text comes back as 1000. Empty or negative flow and reserve
// become 0. The last field keeps whatever was typed, even "x". A compressor pressure of -5 becomes
// 0.
void tst_MainWindow::searchNormalisesInputs_data() {
    QTest::addColumn<bool>("compressor");
    QTest::addColumn<QStringList>("typed"); // vol_ein, druck_ein, volzus_ein, vol_undim
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("vacuum pressure 1200")
        << false << QStringList{"0", "1200", "50", "5"} << QStringList{"0", "1000", "50", "5"};
    QTest::newRow("vacuum pressure text")
        << false << QStringList{"0", "abc", "50", "5"} << QStringList{"0", "1000", "50", "5"};
    QTest::newRow("empty inputs") << false << QStringList{"", "", "", "5"}
                                  << QStringList{"0", "1000", "0", "5"};
    QTest::newRow("negative reserve and flow")
        << false << QStringList{"-5", "500", "-5", "x"} << QStringList{"0", "500", "0", "x"};
    QTest::newRow("compressor pressure -5")
        << true << QStringList{"0", "-5", "50", "5"} << QStringList{"0", "0", "50", "5"};
}

void tst_MainWindow::searchNormalisesInputs() {
    QFETCH(bool, compressor);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    if (compressor) click("Option2");
    const char* fields[] = {"vol_ein", "druck_ein", "volzus_ein", "vol_undim"};
    // The fields are listed in the same order as the typed and shown columns, so index i pairs
    // them up.
    for (int i = 0; i < 4; ++i)
        type(fields[i], typed[i]);
    click("Command1");
    QCOMPARE((QStringList{text("vol_ein"), text("druck_ein"), text("volzus_ein"), text("vol_undim")}), shown);
    // With the flow at 0, the compressor catalogue has 91 entries and the vacuum pump catalogue
    // 129.
    QCOMPARE(listed().size(), compressor ? 91 : 129); // V = 0 lists the whole catalogue
}

// The same number is written with each locale's decimal separator, so the typed text only parses
// if the window reads it in the default locale.
void tst_MainWindow::searchShowsFirstMachine_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flow");
    QTest::newRow("English locale") << englishLocale << "47.5";
    QTest::newRow("German locale") << germanLocale << "47,5";
}

void tst_MainWindow::searchShowsFirstMachine() {
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    // Set before typing so that both parsing the input and formatting the results follow this
    // locale.
    QLocale::setDefault(locale);
    type("vol_ein", flow);
    click("Command1");
    QVERIFY(!listed().isEmpty());
    QCOMPARE(listed().first(), QStringLiteral("G 01"));
    // After a search the first row is selected and the focus moves to the list, so the arrow keys
    // step through the machines at once.
    QCOMPARE(control<QListWidget>("List1")->currentRow(), 0);
    QCOMPARE(main()->focusWidget(), control<QListWidget>("List1"));
    // G 01 at 1000 mbar: 50 m3/h, 5 % above 47.5; no pressure reserve is computed at 1000 mbar.
    QCOMPARE(results(), (QStringList{"G 01", "Side Channel", "50", "5", "910", "0"}));
    QCOMPARE(m_app->mainWindow()->search().machine, QStringLiteral("G 01"));
}

void tst_MainWindow::notFoundMessage_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << false;
    QTest::newRow("German") << true;
}

void tst_MainWindow::notFoundMessage() {
    QFETCH(bool, german);
    if (german) click("Option6");
    // A flow of 100000 matches no machine, so the search clears everything and reports it.
    type("vol_ein", "100000");
    click("Command1");
    QVERIFY(listed().isEmpty());
    QCOMPARE(results(), cleared);
    // Exactly one box, the not-found notice, with the same icon and title in both languages; only
    // its text is translated.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, Message::Icon::Information);
    QCOMPARE(m_messages[0].title, QStringLiteral("Info"));
    QVERIFY(m_messages[0].text.startsWith(german ? QStringLiteral("Zu den eingegebenen Werten")
                                                 : QStringLiteral("The Quarvik did not find")));
    // The focus goes back to the operating point, not to the empty list.
    QCOMPARE(main()->focusWidget(), control<QLineEdit>("vol_ein"));
}

// The window opens with the focus in field 1.1; Enter on Start Search searches, Alt and a caption's
// key moves to its field, F10 opens the first menu.
void tst_MainWindow::keyboard() {
    // Focus checks need an active window, so the test activates it and waits until the window
    // system agrees.
    main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main()));
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("vol_ein"));
    auto* start = control<QPushButton>("Command1");
    start->setFocus();
    // Return on the focused push button must start a search without raising any message box.
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(m_messages.size(), 0);
    QVERIFY(!listed().isEmpty()); // all vacuum pumps: the volume flow is 0
    QTest::keyClick(start, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("volzus_ein")); // 2.1  Max. Capacity &Reserve
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    // The menu pops up asynchronously, so QTRY_VERIFY polls until it is visible or the timeout
    // expires.
    QTRY_VERIFY(control<QMenu>("Datei")->isVisible());
    // Closed here so the open popup does not stay up into the next test.
    control<QMenu>("Datei")->close();
}

// An option chosen by its access key is chosen when it takes the focus, so that a screen reader
// announces it chosen; its handling runs at once.
void tst_MainWindow::optionByAccessKey() {
    main()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main()));
    auto* compressor = control<QRadioButton>("Option2");
    // The key comes from the option's own caption, so the test follows the caption instead of
    // hard-coding a letter; a null key would make the key press meaningless.
    const QChar key = ui::accessKey(compressor->text());
    QVERIFY(!key.isNull());
    bool chosenOnFocus = false;
    // Records whether the compressor option is already checked at the moment it receives the
    // focus, which is what a screen reader would announce.
    const QMetaObject::Connection watching =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
            if (now == compressor) chosenOnFocus = compressor->isChecked();
        });
    // For letters, Qt's key code equals the upper-case character's code, so the caption's key is
    // turned into a key event this way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key.toUpper().unicode()), Qt::AltModifier);
    // Disconnected before the checks, because the lambda captures locals by reference and the
    // connection, tied to this, would otherwise outlive them.
    disconnect(watching);
    QCOMPARE(QApplication::focusWidget(), compressor);
    QVERIFY(chosenOnFocus);
    QCOMPARE(main()->search().type, catalogue::MachineType::Compressor);
    QCOMPARE(text("druck_ein"), QStringLiteral("0"));
}

void tst_MainWindow::listByKeyboard() {
    trigger("AlleVakuumpumpen");
    auto* list = control<QListWidget>("List1");
    // The first row is current after the listing, so Down selects the second machine, G 02, and
    // End the last, S 02.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(text("bezeichnung"), QStringLiteral("G 02"));
    QTest::keyClick(list, Qt::Key_End);
    // The flow and maximum-pressure figures of S 02 are read back from results() itself; only
    // their positions and a non-zero flow are checked.
    QCOMPARE(results(), (QStringList{"S 02", "Screw", results()[2], "0", results()[4], "0"}));
    QVERIFY(results()[2] != QStringLiteral("0"));
}

void tst_MainWindow::languageSwitchKeepsResults() {
    trigger("AlleVakuumpumpen");
    const QStringList before = results();
    click("Option6");
    QCOMPARE(listed().size(), 129);
    QCOMPARE(text("bauart"), QStringLiteral("Seitenkanal"));
    QStringList after = results();
    // Only the working principle is translated, so that entry is copied from before; every other
    // result must survive the switch unchanged.
    after[1] = before[1];
    QCOMPARE(after, before);
    click("Option5");
    QCOMPARE(text("bauart"), QStringLiteral("Side Channel"));
}

// The Units menu converts what is typed and shows the results, the captions and the plot in the
// units chosen; the results stay, and the default units give back what was typed.
void tst_MainWindow::unitsMenu() {
    type("vol_ein", "100");
    type("druck_ein", "200");
    click("Command1");
    const QStringList machines = listed();
    const QStringList before = results();
    QVERIFY(!machines.isEmpty());
    QVERIFY(control<QAction>("units_metric")->isChecked());

    trigger("units_us");
    QVERIFY(control<QAction>("units_us")->isChecked());
    QCOMPARE(text("Label15"), QStringLiteral("cfm"));
    QCOMPARE(text("druckeinheit"), QStringLiteral("Torr (abs.)"));
    // The typed 100 and 200 are converted into the US units and shown at full precision in the
    // fields.
    QCOMPARE(text("vol_ein"), QStringLiteral("58.8577778691476"));
    QCOMPARE(text("druck_ein"), QStringLiteral("150.012336540834"));
    QCOMPARE(listed(), machines);
    // The expected figures come from convertFigure applied to the metric results, so the test does
    // not hard-code converted values.
    QCOMPARE(text("v"), units::convertFigure(before[2], units::Unit::CubicFootPerMinute, englishLocale));
    QCOMPARE(text("pmax"), units::convertFigure(before[4], units::Unit::Torr, englishLocale));
    // The copied text carries the converted flow between tabs together with its unit.
    QVERIFY(main()->copyText().contains(QStringLiteral("\t58.8577778691476\tcfm\n")));
    // A search in these units finds what the same operating point finds in m³/h and mbar.
    click("Command1");
    QCOMPARE(listed(), machines);

    // One unit of its own: no system is checked; German names the gauge pressure as the window does.
    click("Option2");
    // Index 4 is the bar entry of this submenu, so the check depends on the submenu's order.
    control<QMenu>("units_overpressure")->actions().at(4)->trigger(); // bar
    // A single unit chosen on its own leaves a mix that matches neither system, so neither system
    // action stays checked.
    QVERIFY(!control<QAction>("units_us")->isChecked() && !control<QAction>("units_metric")->isChecked());
    QCOMPARE(text("druckeinheit"), QStringLiteral("bar (g)"));
    click("Option6");
    // In German the gauge pressure unit loses its "(g)", as the window's own German captions do.
    QCOMPARE(text("druckeinheit"), QStringLiteral("bar"));
    QCOMPARE(control<QMenu>("units")->title(), QStringLiteral("&Einheiten"));
    click("Option5");

    click("Option1");
    // The earlier converted figures are typed back in the units still chosen, then a search runs
    // before switching to metric.
    type("vol_ein", "58.8577778691476");
    type("druck_ein", "150.012336540834");
    click("Command1");
    trigger("units_metric");
    // Switching to metric converts the fields back to exactly what was typed at the start, and the
    // list and results match the first search.
    QCOMPARE(text("vol_ein"), QStringLiteral("100"));
    QCOMPARE(text("druck_ein"), QStringLiteral("200"));
    QCOMPARE(text("Label15"), QStringLiteral("m³/h"));
    QCOMPARE(listed(), machines);
    QCOMPARE(results(), before);
}

// The units chosen are what the next run starts with; a setting that names no unit of its
// quantity leaves the default.
void tst_MainWindow::unitsRemembered() {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("quarvik.ini")), QSettings::IniFormat);
    // An empty settings file gives a default-constructed Choice.
    QCOMPARE(ui::UnitChoice::load(settings), units::Choice());
    units::Choice chosen = units::Choice::of(units::System::US);
    chosen.set(units::Quantity::Time, units::Unit::Minute);
    ui::UnitChoice::save(chosen, settings);
    QCOMPARE(ui::UnitChoice::load(settings), chosen);
    // The flow entry names no unit at all and the time entry names a pressure unit. Each of these
    // two quantities falls back to its default (cubic metres per hour, seconds), and the other
    // quantities keep what was saved.
    settings.setValue(QStringLiteral("units/flow"), QStringLiteral("furlongs"));
    settings.setValue(QStringLiteral("units/time"), QStringLiteral("mbar"));
    units::Choice expected = chosen;
    expected.set(units::Quantity::Flow, units::Unit::CubicMetrePerHour);
    expected.set(units::Quantity::Time, units::Unit::Second);
    QCOMPARE(ui::UnitChoice::load(settings), expected);

    // Assigning destroys the running application and builds one that starts with the chosen units.
    m_app = std::make_unique<Application>(chosen);
    QCOMPARE(text("Label15"), QStringLiteral("cfm"));
    // The US system with time changed to minutes no longer equals the US system, so its menu
    // action is not checked.
    QVERIFY(control<QAction>("units_us")->isChecked() == false);
    // The vacuum pump's start pressure of 1000 mbar, shown in Torr.
    QCOMPARE(text("druck_ein"), QStringLiteral("750.06168270417"));
}

// What a case brings back: the main window's options, inputs, units, table and machine, and
// every calculator window with its fields, options and machines chosen, computed again.
struct CaseShown {
    QString title;
    QStringList inputs, listed, results;
    units::Choice units;
    // Per calculator window: its object name, then the rows of each result table followed by the
    // chosen machines, and finally one row with the texts of its result labels.
    QList<QPair<QString, QList<QStringList>>> windows; // each window's name and table or results
    // The defaulted comparison checks every member, so any difference in fields, list, units or
    // windows fails the comparison.
    bool operator==(const CaseShown&) const = default;
};

// Reads only what is visible: the four inputs, the list, the six results, the calculators' unit
// choice and each open calculator window, in the order the application returns them.
static CaseShown caseShown(Application& app) {
    CaseShown s;
    MainWindow* main = app.mainWindow();
    for (const char* name : {"vol_ein", "druck_ein", "volzus_ein", "vol_undim"})
        s.inputs << main->findChild<QLineEdit*>(name)->text();
    auto* list = main->findChild<QListWidget*>("List1");
    for (int i = 0; i < list->count(); ++i)
        s.listed << list->item(i)->text();
    for (const char* name : {"bezeichnung", "bauart", "v", "sicherheit", "pmax", "Label3"})
        s.results << shownText(main->findChild<QWidget*>(name));
    s.units = app.calculators().units().choice();
    for (CalcWindow* w : app.calculators().windows()) {
        QList<QStringList> shown;
        calc::forEachElement(w->calculator().elements, [&](const calc::Element& element) {
            if (const auto* table = std::get_if<calc::ResultTable>(&element)) {
                // The table is captured as shownTable renders it for this window's form, which is
                // what the user sees rather than the underlying figures.
                shown = calc::shownTable(*table, w->form());
                QStringList chosen;
                // The first cell of each chosen row, in the order the rows were chosen, so a case
                // must restore both which machines were chosen and their order.
                for (const int row : w->form().table(table->name).chosen())
                    chosen << w->form().table(table->name).rows()[std::size_t(row)].front().text;
                shown << chosen;
            }
        });
        QStringList results;
        for (const QString& name : w->calculator().resultLabels())
            results << w->form().text(name);
        shown << results;
        s.windows.append({w->objectName(), shown});
    }
    return s;
}

void tst_MainWindow::caseSavedAndOpened_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << englishLocale << false;
    QTest::newRow("German") << germanLocale << true;
}

void tst_MainWindow::caseSavedAndOpened() {
    QFETCH(QLocale, locale);
    QFETCH(bool, german);
    // The application is rebuilt after the locale is set, so it is constructed under the locale
    // this row tests.
    QLocale::setDefault(locale);
    m_app = std::make_unique<Application>();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Plant 7.quarvik"));
    if (german) click("Option6");
    // The flow is formatted in the current locale so the typed text parses in either row.
    type("vol_ein", QLocale().toString(120.5));
    type("druck_ein", "200");
    click("Command1");
    // The second machine is made current, so the case must restore a selection other than the
    // default first row.
    control<QListWidget>("List1")->setCurrentRow(1);
    trigger("units_us");
    CalcWindow* duty = m_app->calculators().open(calc::pumpDownByMachine(), Language::English);
    duty->form().setText("vol", "20");
    duty->form().setText("zeit", "60");
    duty->press("Command1");
    // Two machines are chosen in the reverse of the table's order, so opening the case must keep
    // that order.
    duty->form().choose("maschinen", {duty->form().table("maschinen").order()[1],
                                      duty->form().table("maschinen").order()[0]});
    CalcWindow* air = m_app->calculators().open(*calc::find(QStringLiteral("calc01")), Language::German);
    air->form().setText("t", "35");
    air->press("Command1");
    QVERIFY(m_app->saveCase(path));
    // After saving, the title carries the file's base name.
    QCOMPARE(main()->windowTitle(), QStringLiteral("Plant 7 – Kestrava Quarvik 3.2"));
    const CaseShown saved = caseShown(*m_app);
    QCOMPARE(saved.windows.size(), 2);
    QVERIFY(!saved.listed.isEmpty());

    m_app->newCase();
    // Closed windows are deleted later, so deferred deletes are flushed before checking that no
    // calculator window remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_app->calculators().windows().isEmpty());
    QVERIFY(listed().isEmpty());
    QVERIFY(m_app->openCase(path));
    QVERIFY(m_messages.isEmpty());
    CaseShown opened = caseShown(*m_app);
    opened.title = saved.title;
    QCOMPARE(opened, saved);
    // A case that has just been opened counts as unchanged and heads the list of recent cases by
    // its absolute path.
    QVERIFY(!m_app->caseModified());
    QCOMPARE(m_app->recentCases().value(0), QFileInfo(path).absoluteFilePath());

    // A change marks the title.
    type("volzus_ein", "40");
    // The title is refreshed explicitly here; the asterisk marks the unsaved change.
    m_app->showCaseState();
    QCOMPARE(main()->windowTitle(), QStringLiteral("Plant 7* – Kestrava Quarvik 3.2"));
    m_app->calculators().units().set({});
}

// A file that is no case, or names what does not exist, is refused with why; nothing open changes.
void tst_MainWindow::caseRefusedChangesNothing() {
    QTemporaryDir dir;
    type("vol_ein", "100");
    click("Command1");
    m_app->calculators().open(*calc::find(QStringLiteral("calc01")), Language::English);
    const CaseShown before = caseShown(*m_app);
    const QString path = dir.filePath(QStringLiteral("broken.quarvik"));
    QVERIFY(m_app->saveCase(path));
    QByteArray bytes;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    // Each content is paired with the words its refusal must contain: a truncated file, bytes that
    // are no case at all, a case naming a control "tt" that does not exist, and a case claiming
    // version 9.
    const QList<QPair<QByteArray, QString>> hostile{
        {bytes.left(40), "damaged"},
        {"PK\x03\x04 not a case", "not a Kestrava Quarvik case"},
        {QByteArray(bytes).replace("\"t\":", "\"tt\":"), "control \"tt\""},
        {QByteArray(bytes).replace("\"version\": 1", "\"version\": 9"), "newer version"},
    };
    // Every variant is written over the same file, truncating what the previous one left.
    for (const auto& [content, why] : hostile) {
        QFile file(dir.filePath(QStringLiteral("hostile.quarvik")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        m_messages.clear();
        QVERIFY(!m_app->openCase(file.fileName()));
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages.front().text.contains(why), qPrintable(m_messages.front().text));
        // After each refusal the snapshot taken before must still match, so a refused file changes
        // nothing that was open.
        QCOMPARE(caseShown(*m_app), before);
    }
    m_messages.clear();
    // A path that does not exist is refused with a read error and also changes nothing.
    QVERIFY(!m_app->openCase(dir.filePath(QStringLiteral("missing.quarvik"))));
    QVERIFY(m_messages.front().text.contains(QStringLiteral("cannot be read")));
    QCOMPARE(caseShown(*m_app), before);
}

// Leaving a case file with unsaved changes asks first: Cancel keeps everything, Save writes it.
void tst_MainWindow::unsavedChangesAsked() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.quarvik"));
    // Before any case file has been saved, leaving is allowed without asking.
    QVERIFY(m_app->mayDiscard()); // a session that is no case file is closed as it always was
    QVERIFY(m_app->saveCase(path));
    type("vol_ein", "75");
    QList<Message> asked;
    ui::Answer answer = ui::Answer::Cancel;
    // The reply is the variable answer, captured by reference, so the test changes the user's
    // choice simply by assigning to it.
    const ui::QuestionHandler previous = ui::setQuestionHandler([&](QWidget*, const Message& question) {
        asked << question;
        return answer;
    });
    // With Cancel, the close is refused and the window stays visible; the question names the case
    // file.
    QVERIFY(!main()->close());
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.front().text.contains(QStringLiteral("\"job.quarvik\" has unsaved changes")));
    QVERIFY(main()->isVisible());
    answer = ui::Answer::Save;
    // Answering Save writes the case, so leaving is allowed and nothing is modified any longer.
    QVERIFY(m_app->mayDiscard());
    QVERIFY(!m_app->caseModified());
    type("vol_ein", "80");
    answer = ui::Answer::Discard;
    // Discard also allows leaving, but nothing is written, so the case stays marked as modified.
    QVERIFY(m_app->mayDiscard());
    QVERIFY(m_app->caseModified());
    ui::setQuestionHandler(previous);
}

void tst_MainWindow::frequencyClears() {
    type("vol_ein", "60");
    // Reserve and the last input are set to 0 so that only the plain flow of 60 decides whether G
    // 01 qualifies.
    type("vol_undim", "0");
    type("volzus_ein", "0");
    click("Command1");
    QVERIFY(!listed().contains(QStringLiteral("G 01"))); // 50 m3/h at 50 Hz
    // Changing the frequency clears the list and the results even though the inputs stay.
    click("Option4");
    QVERIFY(listed().isEmpty());
    QCOMPARE(results(), cleared);
    click("Command1");
    QCOMPARE(listed().first(), QStringLiteral("G 01")); // 60 m3/h at 60 Hz
    QCOMPARE(text("v"), QStringLiteral("60"));
}

void tst_MainWindow::allCompressorsFromVacuumPump() {
    // The reserve is typed before the type changes and must survive the switch to compressor.
    type("volzus_ein", "20");
    // Listing all compressors from the vacuum pump view switches the type, resets the pressure to
    // 0 and lists 91 machines, with the first one shown.
    trigger("AlleVerdichter");
    QVERIFY(control<QRadioButton>("Option2")->isChecked());
    QCOMPARE(text("druck_ein"), QStringLiteral("0"));
    QCOMPARE(text("druckname"), QStringLiteral("1.2  Backpressure"));
    QCOMPARE(listed().size(), 91);
    QCOMPARE(listed().last(), QStringLiteral("C 16"));
    QCOMPARE(text("volzus_ein"), QStringLiteral("20"));
    QCOMPARE(text("bezeichnung"), QStringLiteral("G 01"));
    QCOMPARE(text("v"), QStringLiteral("50")); // G 01 as a compressor at free discharge
}

void tst_MainWindow::newSearchAfterGerman() {
    click("Option6");
    click("Option4");
    type("vol_ein", "12");
    trigger("calc01"); // German Air Density window
    // The hand-over record is filled before New Search to show that it outlives the main window.
    m_app->handOver().write(kCompressor, QStringLiteral("7"), QStringLiteral("300"));
    // The QPointer turns null once the old window is deleted, and flushing deferred deletes makes
    // that happen at once.
    QPointer<MainWindow> old = main();
    trigger("Neu");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
    QVERIFY(main());
    // The new window starts from the same defaults as at start-up, whatever language and frequency
    // the old one had.
    QCOMPARE(main()->search().language, Language::English);
    QCOMPARE(main()->search().frequency, 50);
    QVERIFY(control<QRadioButton>("Option5")->isChecked());
    QCOMPARE(shownText(control<QPushButton>("Command1")), QStringLiteral("Start Search"));
    QCOMPARE(text("vol_ein"), QStringLiteral("0"));
    QVERIFY(m_app->calculators().window("calc01_d")); // calculator windows stay open
    trigger("getdata");                               // and the hand-over record keeps its content
    // Get Data fills the new window from the record written earlier and selects the compressor
    // type.
    QCOMPARE(text("vol_ein"), QStringLiteral("7"));
    QCOMPARE(text("druck_ein"), QStringLiteral("300"));
    QVERIFY(control<QRadioButton>("Option2")->isChecked());
}

void tst_MainWindow::calculatorWindowPairs() {
    trigger("calc01");
    // Each calculator has one window per language; the English one carries the suffix _e and the
    // German one _d.
    CalcWindow* english = m_app->calculators().window("calc01_e");
    QVERIFY(english);
    QCOMPARE(english->windowTitle(), QStringLiteral("Air Density"));
    // Triggering the menu again must bring back the same window with this text, not build a new
    // one.
    english->findChild<QLineEdit*>("p")->setText("5"); // kept when the window is opened again
    trigger("calc01");
    QCOMPARE(m_app->calculators().window("calc01_e"), english);
    QCOMPARE(english->findChild<QLineEdit*>("p")->text(), QStringLiteral("5"));
    QVERIFY(!m_app->calculators().window("calc01_d"));

    click("Option6");
    trigger("calc01");
    CalcWindow* german = m_app->calculators().window("calc01_d");
    QVERIFY(german);
    QVERIFY(german != english);
    QCOMPARE(german->windowTitle(), QStringLiteral("Dichte von Luft"));
    QCOMPARE(english->windowTitle(), QStringLiteral("Air Density"));

    // Closing unloads; the next opening runs the load step again.
    QPointer<CalcWindow> closing = english;
    QTest::mouseClick(english->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closing);
    click("Option5");
    trigger("calc01");
    QCOMPARE(m_app->calculators().window("calc01_e")->findChild<QLineEdit*>("p")->text(),
             QStringLiteral("1000"));
}

// Each calculator stands in the menus where the table of calculators puts it, captioned in the
// window's language, and opens its window.
void tst_MainWindow::menusOfTheCalculators() {
    QSet<QString> ids;
    for (const Language language : {Language::English, Language::German}) {
        // The window's language is switched first, so every caption and menu title is checked in
        // that language.
        click(language == Language::English ? "Option5" : "Option6");
        for (const calc::MenuItem& item : calc::menu()) {
            const QString id = item.calculator->id;
            // Duplicates are checked only in the English pass, because the German pass inserts the
            // same ids again.
            if (language == Language::English) QVERIFY2(!ids.contains(id), qPrintable(id));
            ids.insert(id);
            QAction* action = control<QAction>(id.toLatin1().constData());
            QCOMPARE(action->text(), item.caption.in(language));
            // The menus above it, from the menu bar down.
            QStringList path;
            for (const calc::MenuTitle& menu : item.path)
                path << menu.objectName + ": " + menu.title.in(language);
            QStringList shown;
            // Walks up through the parent menus, prepending each, so the list reads from the menu
            // bar down like the table's path.
            QMenu* menu = qobject_cast<QMenu*>(action->parent());
            for (; menu; menu = qobject_cast<QMenu*>(menu->parent()))
                shown.prepend(menu->objectName() + ": " + menu->title());
            QCOMPARE(shown, path);
            // A separator above it where the table says so.
            const QList<QAction*> siblings = qobject_cast<QMenu*>(action->parent())->actions();
            const qsizetype at = siblings.indexOf(action);
            // A separator must stand directly above the item exactly when the table asks for one,
            // never otherwise.
            QCOMPARE(at > 0 && siblings.at(at - 1)->isSeparator(), item.separatorAbove);
        }
    }
    // Together with the duplicate check, every calculator appears in the menus exactly once.
    QCOMPARE(ids.size(), qsizetype(calc::all().size()));
    trigger("calc25");
    // The German pass ran last, so the window opened is the German one.
    QVERIFY(m_app->calculators().window("calc25_d"));
}

void tst_MainWindow::handOverEndToEnd_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English locale") << englishLocale << "4.159";
    QTest::newRow("German locale") << germanLocale << "4,159";
}

void tst_MainWindow::handOverEndToEnd() {
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    // The compressor is chosen first, so Get Data's switch back to vacuum pump shows up in the
    // options and captions.
    click("Option2"); // a vacuum pump result switches the window back
    trigger("calc21");
    CalcWindow* w = m_app->calculators().window("calc21_e");
    QVERIFY(w);
    const auto field = [&](const char* name) { return w->findChild<QLineEdit*>(name); };
    QCOMPARE(shownIn(w, "s"), QStringLiteral("0"));
    field("v")->selectAll();
    QTest::keyClicks(field("v"), "100");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // The calculator shows its result in the default locale, and Get Data must hand over that same
    // text into the flow field.
    QCOMPARE(shownIn(w, "s"), shown);

    trigger("getdata");
    QVERIFY(m_messages.isEmpty());
    QVERIFY(control<QRadioButton>("Option1")->isChecked());
    QCOMPARE(text("druckname"), QStringLiteral("1.2  Suction Pressure"));
    QCOMPARE(text("vol_ein"), shown);
    // Along with the figures, Get Data sets the pressure and clears any previous list and results.
    QCOMPARE(text("druck_ein"), QStringLiteral("500"));
    QVERIFY(listed().isEmpty());
    QCOMPARE(results(), cleared);
}

void tst_MainWindow::numbersHandedOverInTheLocale() {
    QLocale::setDefault(germanLocale);
    // A double and a float are handed over; each is shown in the German locale with as many digits
    // as its own precision holds.
    m_app->handOver().write(kCompressor, HandOverValue(12.5), HandOverValue(2.0f / 3.0f));
    trigger("getdata");
    QVERIFY(m_messages.isEmpty());
    QVERIFY(control<QRadioButton>("Option2")->isChecked());
    QCOMPARE(text("vol_ein"), QStringLiteral("12,5"));
    QCOMPARE(text("druck_ein"), QStringLiteral("0,6666667")); // a single-precision value, 7 digits
}

void tst_MainWindow::noApplicationData() {
    trigger("getdata");
    QCOMPARE(m_messages.size(), 1);
    // With nothing handed over yet, Get Data shows this exclamation in English.
    QCOMPARE(m_messages[0], (Message{Message::Icon::Exclamation, "Info",
                                     "No application data available\nat the moment!  "}));

    // Opening Required Suction Capacity hands over its zero result, which counts as no data.
    m_app->handOver().write(kCompressor, QStringLiteral("7"), QStringLiteral("300"));
    click("Option6");
    trigger("calc21");
    QCOMPARE(m_app->handOver().app_vol.text(QLocale()), QStringLiteral("0"));
    trigger("getdata");
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages[1].text,
             QStringLiteral("Es liegen keine Daten aus den  \nApplikationsberechnungen vor!  "));
    QCOMPARE(text("vol_ein"), QStringLiteral("0"));

    // A handed-over text that is not a number is treated like no data.
    m_app->handOver().write(kVacuumPump, QStringLiteral("abc"), QStringLiteral("300"));
    trigger("getdata");
    QCOMPARE(m_messages.size(), 3);
}

void tst_MainWindow::programInformation_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("lines");
    QTest::newRow("English") << false << "Program Information" << 14;
    QTest::newRow("German") << true << "Programminformation" << 15;
}

void tst_MainWindow::programInformation() {
    QFETCH(bool, german);
    QFETCH(QString, title);
    QFETCH(int, lines);
    if (german) click("Option6");
    trigger("information");
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].icon, Message::Icon::Information);
    QCOMPARE(m_messages[0].title, title);
    // Split on newlines; the checks fix the line count, a second line of four blanks and a
    // non-empty last line.
    const QStringList text = m_messages[0].text.split(QLatin1Char('\n'));
    QCOMPARE(text.size(), lines);
    QCOMPARE(text[1], QStringLiteral("    "));
    QVERIFY(!text.last().isEmpty());
    if (!german)
        QCOMPARE(text[7],
                 QStringLiteral("not included. To see a complete list of the machines contained in the "
                                "program, "));
}

void tst_MainWindow::enterStartsSearch_data() {
    // The same four input fields as typingClearsResults.
    typingClearsResults_data();
}

void tst_MainWindow::enterStartsSearch() {
    QFETCH(QString, field);
    type("vol_ein", "100");
    type("druck_ein", "500");
    // Return in any of the four inputs starts a search, and the first machine listed is shown.
    QTest::keyClick(control<QLineEdit>(field.toLatin1().constData()), Qt::Key_Return);
    QVERIFY(!listed().isEmpty());
    QCOMPARE(text("bezeichnung"), listed().first());
}

void tst_MainWindow::screenReaderNames_data() {
    QTest::addColumn<bool>("german");
    // The expected names are in the same order as the controls read in screenReaderNames.
    QTest::addColumn<QStringList>("names"); // List1, bezeichnung, bauart, v, Label3, vol_ein
    QTest::newRow("English") << false
                             << QStringList{"Selection Table",
                                            "Name",
                                            "Working Principle",
                                            "Suction Capacity at specified Pressure",
                                            "Pressure Difference Reserve",
                                            "1.1  Suction Capacity"};
    QTest::newRow("German") << true
                            << QStringList{"Auswahltabelle",
                                           "Bezeichnung",
                                           "Funktionsprinzip",
                                           "Volumenstrom bei gewähltem Ansaugdruck",
                                           "Reserve/Sicherheit Differenzdruck",
                                           "1.1  Ansaugvolumenstrom"};
}

void tst_MainWindow::screenReaderNames() {
    QFETCH(bool, german);
    QFETCH(QStringList, names);
    if (german) click("Option6");
    QStringList shown;
    for (const char* name : {"List1", "bezeichnung", "bauart", "v", "Label3", "vol_ein"})
        shown << control<QWidget>(name)->accessibleName();
    QCOMPARE(shown, names);
}

void tst_MainWindow::sizeFollowsLanguage() {
    // The size is only meaningful once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(main()));
    const QSize english = main()->size();
    click("Option6");
    // Going back to English must restore the exact earlier size.
    QVERIFY(main()->width() > english.width()); // the German captions are longer
    click("Option5");
    QCOMPARE(main()->size(), english);
    // A size the user chose stays.
    main()->resize(english + QSize(200, 100));
    click("Option6");
    click("Option5");
    QCOMPARE(main()->size(), english + QSize(200, 100));
}

void tst_MainWindow::columnsStayWithTheMachineType_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << false;
    QTest::newRow("German") << true;
}

// Changing the machine type, as Get Data does, changes captions but moves no column.
void tst_MainWindow::columnsStayWithTheMachineType() {
    QFETCH(bool, german);
    if (german) click("Option6");
    QVERIFY(QTest::qWaitForWindowExposed(main()));
    // The left edge of each control in main-window coordinates; these edges define the columns.
    const auto columns = [this] {
        QList<int> lefts;
        for (const char* name : {"druck_ein", "druckeinheit", "Label1", "v", "druckeinheit2", "plot"})
            lefts << control<QWidget>(name)->mapTo(main(), QPoint()).x();
        return lefts;
    };
    const QList<int> vacuum = columns();
    const QSize size = main()->size();
    // Switching to compressor changes the captions, but every column and the window size must stay
    // where they were.
    click("Option2");
    QCOMPARE(columns(), vacuum);
    QCOMPARE(main()->size(), size);
}

// QTEST_MAIN supplies main with a QApplication and runs every private slot. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
