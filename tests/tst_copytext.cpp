/*
 * Tests the Copy as Text action and Ctrl+C on calculator windows and the main window. Each test
 * sets the default locale, then builds a fresh Application, so everything it creates sees that
 * locale. It opens a window or fills in fields, triggers the copy, splits the clipboard text at
 * '\n' and checks that each expected line appears as a whole line. Expected lines are written with
 * '.' and converted to the locale's decimal point by localNumbers. cleanup destroys the
 * Application and restores the message handler and the English default, so no test inherits
 * another's state.
 */
#include "app/application.h"
#include "calc/calculators.h"
#include "calctest.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRegularExpression>

// Copy as Text: a calculator window or the main window as tab-separated lines, so a spreadsheet
// puts captions, values and units into columns, with the locale's decimal separator.
class tst_CopyText : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void calculatorWindow_data();
    void calculatorWindow();
    void cashFlowTableInColumns_data();
    void cashFlowTableInColumns();
    void ctrlCOutsideAndInsideAField();
    void mainWindowWithSelectionTable_data();
    void mainWindowWithSelectionTable();

private:
    // Owned per test and created inside each test after QLocale::setDefault, so every Application
    // is built under that test's locale.
    std::unique_ptr<Application> m_app;
};

namespace {

// A line of the table with its numbers' decimal points as the locale writes them.
QString localNumbers(QString line, const QLocale& locale) {
    // Only a '.' with a digit on both sides is replaced, so "mbar (abs.)" stays as it is. With a
    // comma locale, "1.188316" becomes "1,188316", while "1000" is unchanged.
    return line.replace(QRegularExpression(QStringLiteral("(\\d)\\.(\\d)")),
                        QStringLiteral("\\1") + locale.decimalPoint() + QStringLiteral("\\2"));
}

} // namespace

void tst_CopyText::init() {
    // Every message is dropped, so no message box can stop a test waiting for input.
    ui::setMessageHandler([](QWidget*, const Message&) {});
}

void tst_CopyText::cleanup() {
    // The Application is destroyed while the test's locale and handler are still in place; the
    // restores follow.
    m_app.reset();
    ui::setMessageHandler({});
    // Without this reset, a German row's locale would still be the default when the next test
    // builds its Application.
    QLocale::setDefault(english);
}

void tst_CopyText::calculatorWindow_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("lines"); // each must be one line of the text ('.' as decimal point)
    // Each setting adds one row per window, and the row name carries the language.
    for (const Setting& setting : settings) {
        const bool de = setting.language == Language::German;
        const char* suffix = de ? "German" : "English";
        // A plain calculator copies its title as a line of its own, then one line per field in the
        // order caption, value, unit.
        QTest::addRow("air density, %s", suffix)
            << "calc01" << setting
            << QStringList{de ? "Dichte von Luft" : "Air Density",
                           de ? "Druck\t1000\tmbar (abs.)" : "pressure\t1000\tmbar (abs.)",
                           de ? "Temperatur\t20\t°C" : "temperature\t20\t°C",
                           de ? "Dichte\t1.188316\tkg/m³" : "density\t1.188316\tkg/m³"};
        // A table copies as a grid: caption, unit, then one column per state. The head line
        // therefore starts with two tabs for the empty caption and unit cells.
        QTest::addRow("volume flow table, %s", suffix)
            << "calc11" << setting
            << QStringList{de ? "\t\tZustand 1\tZustand 2" : "\t\tstate 1\tstate 2",
                           de ? "Druck\tmbar (abs.)\t1000\t1000" : "pressure\tmbar (abs.)\t1000\t1000",
                           de ? "Volumenstrom\tm³/h\t0\t0" : "volume flow\tm³/h\t0\t0"};
        // This overview puts both values before the unit, unlike the caption, value, unit order of
        // calc01.
        QTest::addRow("pipe flow overview, %s", suffix)
            << "calc15" << setting
            << QStringList{de ? "Druck\t1000\t989.68\tmbar (abs.)" : "pressure\t1000\t989.68\tmbar (abs.)",
                           de ? "Dichte\t1.188\t1.176\tkg/m³" : "density\t1.188\t1.176\tkg/m³"};
        // A choice field copies its selected text as the value, and it has no unit cell.
        QTest::addRow("clamping options, %s", suffix)
            << "calc27" << setting
            << QStringList{de ? "Lastfall\tSaugerausrichtung horizontal, Beschleunigung vertikal"
                              : "Loading Case\thorizontal alignment of the sucker, vertical acceleration",
                           de ? "Sicherheitsfaktor\t1.5" : "safety factor\t1.5"};
        QTest::addRow("scroll bars, %s", suffix)
            << "calc03" << setting << QStringList{de ? "Temperatur\t20\t°C" : "temperature\t20\t°C"};
    }
}

void tst_CopyText::calculatorWindow() {
    QFETCH(QString, id);
    QFETCH(Setting, setting);
    QFETCH(QStringList, lines);
    // Set before the Application is made, so its windows format numbers with this locale.
    QLocale::setDefault(setting.locale);
    m_app = std::make_unique<Application>();
    // calc::find is dereferenced directly, so each id in the data must exist.
    CalcWindow* w = m_app->calculators().open(*calc::find(id), setting.language);
    w->findChild<QAction*>("copyText")->trigger();
    // contains on the split list needs an exact whole-line match, not a substring.
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        QVERIFY2(copied.contains(localNumbers(line, setting.locale)),
                 qPrintable(localNumbers(line, setting.locale)));
    // The copied text starts with the window title, e.g. "Air Density" for calc01 in English.
    QCOMPARE(copied.first(), w->windowTitle());
    // The copy is offered in the window's context menu.
    QVERIFY(w->contextMenuPolicy() == Qt::ActionsContextMenu &&
            w->actions().contains(w->findChild<QAction*>("copyText")));
}

void tst_CopyText::cashFlowTableInColumns_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("lines");
    // settings[0] is the English setting and settings[1] the German one. The rulers are lines of
    // exactly 65 '=' or '-' characters.
    QTest::newRow("English") << settings[0]
                             << QStringList{"period\tenergy(1)\tservice(1)\tenergy(2)\tservice(2)\tsaving(2)",
                                            QString(65, QLatin1Char('=')),
                                            "month 6:\t166.66\t300\t133.33\t0\t333.33",
                                            "month 12:\t166.66\t300\t133.33\t300\t33.33",
                                            QString(65, QLatin1Char('-'))};
    QTest::newRow("German") << settings[1]
                            << QStringList{
                                   "Periode\tEnergie(1)\tService(1)\tEnergie(2)\tService(2)\tProfit(2)",
                                   "Monat 6:\t166.66\t300\t133.33\t0\t333.33"};
}

// The economic efficiency's cash-flow table, a list in a fixed-pitch font, is copied as a table: a
// cell per column under its heads.
void tst_CopyText::cashFlowTableInColumns() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, lines);
    QLocale::setDefault(setting.locale);
    m_app = std::make_unique<Application>();
    CalcWindow* w = m_app->calculators().open(*calc::find(u"invest"), setting.language);
    // Two investments, 1 and 2, side by side. Their values fill the five columns checked in the
    // rows above.
    const std::pair<const char*, const char*> inputs[] = {
        {"invest1box", "10000"}, {"consumption1box", "10"}, {"sinterval1box", "1000"}, {"sprice1box", "300"},
        {"invest2box", "12000"}, {"consumption2box", "8"},  {"sinterval2box", "2000"}, {"sprice2box", "300"}};
    for (const auto& [field, text] : inputs)
        w->findChild<QLineEdit*>(field)->setText(text);
    // The copy comes after this press, so the copied table holds the computed month lines checked
    // below.
    w->press("Rechnen");
    w->findChild<QAction*>("copyText")->trigger();
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        QVERIFY2(copied.contains(localNumbers(line, setting.locale)),
                 qPrintable(localNumbers(line, setting.locale)));
}

// Ctrl+C with the focus outside a field copies the whole window as text; inside a field it copies
// the field's own selection.
void tst_CopyText::ctrlCOutsideAndInsideAField() {
    m_app = std::make_unique<Application>();
    CalcWindow* w = m_app->calculators().open(*calc::find(u"calc01"), Language::English);
    w->activateWindow();
    // Key clicks are sent only once the window is active, so the shortcut reaches it.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Clearing first means text left by an earlier copy cannot satisfy the check below.
    QGuiApplication::clipboard()->clear();
    auto* button = w->findChild<QPushButton*>("Command1");
    button->setFocus();
    QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier);
    // Here a substring is enough, because the rest of the copied text is checked elsewhere.
    QVERIFY(QGuiApplication::clipboard()->text().contains("density\t1.188316\tkg/m³"));
    // In a field, Ctrl+C copies the field's selection, as everywhere.
    auto* p = w->findChild<QLineEdit*>("p");
    p->setFocus();
    p->selectAll();
    QTest::keyClick(p, Qt::Key_C, Qt::ControlModifier);
    // "1000" is the pressure field's value, the same value shown in the air density row.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1000"));
}

void tst_CopyText::mainWindowWithSelectionTable_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QStringList>("lines");
    // The numbered caption has two blanks after "1.1". Only the English row checks the header line
    // of the selection table.
    QTest::newRow("English") << settings[0]
                             << QStringList{
                                    "Machine Type\tVacuum Pump", "1.1  Suction Capacity\t250\tm³/h",
                                    "Name\tWorking Principle\tSuction Capacity at specified Pressure (m³/h)\t"
                                    "Capacity Reserve (%)\tUltimate Vacuum (mbar (abs.))\t"
                                    "Pressure Difference Reserve (%)",
                                    "L 11\tLiquid Ring\t318\t27\t33\t7"};
    QTest::newRow("German") << settings[1]
                            << QStringList{"Auswahl Maschinentyp\tVakuumpumpe",
                                           "1.1  Ansaugvolumenstrom\t250\tm³/h",
                                           "L 11\tFlüssigkeitsring\t318\t27\t33\t7"};
}

void tst_CopyText::mainWindowWithSelectionTable() {
    QFETCH(Setting, setting);
    QFETCH(QStringList, lines);
    QLocale::setDefault(setting.locale);
    m_app = std::make_unique<Application>();
    MainWindow* main = m_app->mainWindow();
    // The German expected lines only appear after this click; the English row leaves the window as
    // it starts.
    if (setting.language == Language::German) main->findChild<QAbstractButton*>("Option6")->click();
    main->findChild<QLineEdit*>("vol_ein")->setText("250");
    main->findChild<QLineEdit*>("druck_ein")->setText("100");
    // This click fills the selection table that the copy below must contain.
    main->findChild<QPushButton*>("Command1")->click();
    main->findChild<QAction*>("Kopieren")->trigger();
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // No localNumbers here: none of these lines holds a decimal point.
    for (const QString& line : lines)
        QVERIFY2(copied.contains(line), qPrintable(line));
    // Every listed machine has its line; the machine shown keeps its curve.
    QCOMPARE(copied.filter(QRegularExpression("^[A-Z] \\d\\d\\t")).size(), 5);
    // Copying must leave the selected machine as it was.
    QCOMPARE(m_app->mainWindow()->search().machine, QStringLiteral("L 11"));
}

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(tst_CopyText)
#include "tst_copytext.moc"
