#include "apptest.h"
#include "calc/efficiency/economic.h"
#include "calc/material/airdensity.h"
#include "shown.h"
#include "ui/printing.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

// Printing through the real painting code, read back from the PDF it writes with poppler's
// pdftotext: once through Qt's PDF output, as the program saves a print without a printer, and
// once through the real print system: the test command makes a PDF-writing queue the default
// printer, whose files arrive in $HOME/PDF.
class tst_Printing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void calculatorWindowAsText_data();
    void calculatorWindowAsText();
    void everyMonthOfTenYears_data();
    void everyMonthOfTenYears();
    void wholeSelectionTable();
    void everyMachineOfADutyTable();
    void windowStaysAsItWas();
    void informationTextWithoutSelection();
    void headerAndFileName_data();
    void headerAndFileName();
    void onTheDefaultPrinter();
    void unwritableFileFails();

private:
    QTemporaryDir m_dir;
};

namespace {

// The text of a PDF file, pages separated by form feeds, each line as pdftotext lays it out.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The lines of a text with their blanks simplified, as words on a line compare.
QStringList simplifiedLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.simplified();
    return lines;
}

QString print(QWidget* window, Language language, const QString& path) {
    if (!ui::saveAsPdf(window, language, path)) return {};
    return pdfText(path);
}

} // namespace

void tst_Printing::initTestCase() {
    QVERIFY(m_dir.isValid());
    // QUARVIK_KEEP_PRINTS=1 keeps the PDF files to look at.
    if (qEnvironmentVariableIsSet("QUARVIK_KEEP_PRINTS")) {
        m_dir.setAutoRemove(false);
        qInfo().noquote() << "prints kept in" << m_dir.path();
    }
    QProcess probe;
    probe.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    QVERIFY2(probe.waitForFinished(10000),
             "pdftotext is missing: run the tests through the project's test command, which installs it");
}

void tst_Printing::calculatorWindowAsText_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("English") << settings[0] << "Air Density"
                             << QStringList{"pressure", "temperature", "density"}
                             << QStringList{"Calculate", "Print", "Quit"};
    QTest::newRow("German") << settings[1] << "Dichte von Luft"
                            << QStringList{"Druck", "Temperatur", "Dichte"}
                            << QStringList{"Rechnen", "Drucken", "Schließen"};
}

// The window's texts and figures come out as text, under the header, without the buttons.
void tst_Printing::calculatorWindowAsText() {
    QFETCH(Setting, setting);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, buttons);
    Program program(setting);
    CalcWindow* w = program.open("calc01");
    type(w->findChild<QLineEdit*>("p"), local("1013.25", setting.locale));
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    const QString text = print(w, setting.language, m_dir.filePath(title + ".pdf"));
    qInfo().noquote() << "printed:\n" << text;
    const QStringList lines = simplifiedLines(text);
    const auto [left, when] = ui::printHeader(w, setting.language, QDateTime::currentDateTime());
    QCOMPARE(left, "Kestrava Quarvik 3.2  –  " + title);
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.first().startsWith(left.simplified()), qPrintable(lines.first()));
    QVERIFY(lines.first().contains(when.left(when.indexOf(QLatin1Char(' ')))));       // the date
    QVERIFY(!text.contains(setting.language == Language::German ? "Seite" : "Page")); // one page only
    for (const QString& caption : captions)
        QVERIFY2(text.contains(caption), qPrintable(caption));
    // The figures are text: the typed pressure and the computed density.
    QVERIFY(text.contains(local("1013.25", setting.locale)));
    QVERIFY(text.contains(shownIn(w, "rho")));
    for (const QString& button : buttons)
        QVERIFY2(!text.contains(button), qPrintable(button));
}

void tst_Printing::everyMonthOfTenYears_data() {
    addSettingRows();
}

// The cash-flow table of ten years prints every month, in order, continued on further pages with
// its column heads above each part; no menu, no Calculate button.
void tst_Printing::everyMonthOfTenYears() {
    QFETCH(Setting, setting);
    Program program(setting);
    CalcWindow* w = program.open("invest");
    const auto edit = [&](const char* name) { return w->findChild<QLineEdit*>(name); };
    type(edit("yearsbox"), "10");
    type(edit("invest1box"), "10000");
    type(edit("consumption1box"), "10");
    type(edit("invest2box"), "12000");
    type(edit("consumption2box"), "8");
    QTest::mouseClick(w->findChild<QPushButton*>("Rechnen"), Qt::LeftButton);
    const auto* list = w->findChild<QListWidget*>("List1");
    QCOMPARE(list->count(), 120 + 10);
    const QString heads = w->form().items("List1").first().simplified(); // above the entries

    const QString text = print(w, setting.language, m_dir.filePath("economic.pdf"));
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    qInfo().noquote() << "last page:\n" << pages.last();
    QVERIFY(pages.size() > 1);
    const QString pageWord = setting.language == Language::German ? "Seite" : "Page";
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const QStringList lines = simplifiedLines(pages[n]);
        QVERIFY2(lines.first().startsWith("Kestrava Quarvik 3.2 – KAMBRIO 1.02"), qPrintable(lines.first()));
        QVERIFY(
            lines.first().endsWith(QStringLiteral("%1 %2 / %3").arg(pageWord).arg(n + 1).arg(pages.size())));
        // The heads stand above every part of the table: in the window's box, and on each page.
        QVERIFY2(lines.contains(heads), qPrintable(pages[n]));
    }
    // Every line of the table, in order.
    const QStringList lines = simplifiedLines(text);
    qsizetype at = 0;
    for (int i = 0; i < list->count(); ++i) {
        const qsizetype found = lines.indexOf(list->item(i)->text().simplified(), at);
        QVERIFY2(found >= 0, qPrintable(list->item(i)->text()));
        at = found + 1;
    }
    const QString month = setting.language == Language::German ? "Monat " : "month ";
    QCOMPARE(text.count(QRegularExpression(month + "\\d+:")), 120);
    for (const QString& acted :
         {QStringLiteral("Calculate"), QStringLiteral("Berechnen"), QStringLiteral("File"),
          QStringLiteral("Datei"), QStringLiteral("Interner Zinssatz"), QStringLiteral("IRR")})
        QVERIFY2(!text.contains(acted), qPrintable(acted));
}

// The main window prints every machine of its selection table, not the few its box shows.
void tst_Printing::wholeSelectionTable() {
    Program program(settings[0]);
    program.trigger("AlleVakuumpumpen");
    const auto* list = program.mainWindow()->findChild<QListWidget*>("List1");
    QVERIFY(list->count() > 30);
    const QString text = print(program.mainWindow(), Language::English, m_dir.filePath("main.pdf"));
    const QStringList lines = simplifiedLines(text);
    QVERIFY2(lines.first().startsWith("Kestrava Quarvik 3.2 "), qPrintable(lines.first()));
    QVERIFY(
        !lines.first().contains(QStringLiteral("–"))); // the program's name once: it is the window's title
    const QString all = lines.join(QLatin1Char('\n'));
    for (int i = 0; i < list->count(); ++i)
        QVERIFY2(QRegularExpression("(^|\\s)" + QRegularExpression::escape(list->item(i)->text()) + "(\\s|$)",
                                    QRegularExpression::MultilineOption)
                     .match(all)
                     .hasMatch(),
                 qPrintable(list->item(i)->text()));
    QVERIFY(text.contains("Selection Table (continued)"));
    QVERIFY(text.contains("Information about selected Machine"));
    for (const QString& acted :
         {QStringLiteral("Start Search"), QStringLiteral("File"), QStringLiteral("Applications")})
        QVERIFY2(!text.contains(acted), qPrintable(acted));
}

// A result table prints every row, each cell under its column's head, continued below the window
// with the heads repeated.
void tst_Printing::everyMachineOfADutyTable() {
    Program program(settings[1]);
    CalcWindow* w = program.open("calc29");
    type(w->findChild<QLineEdit*>("vol"), "500"); // no required time: every vacuum pump
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    const auto* table = w->findChild<QTableWidget*>("maschinen");
    QVERIFY(table->rowCount() > 20);
    const QString text = print(w, Language::German, m_dir.filePath("duty.pdf"));
    const QStringList lines = simplifiedLines(text);
    // Each row once, its cells in order on one line.
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << table->item(r, c)->text();
        QCOMPARE(lines
                     .filter(QRegularExpression(
                         "^" + QRegularExpression::escape(cells.join(' ').simplified()) + "( |$)"))
                     .size(),
                 1);
    }
    QVERIFY(text.contains("Gefundene Maschinen (Fortsetzung)"));
    // The heads on every page: in the window's table, and above each part continued.
    QCOMPARE(lines.filter(QRegularExpression("^Bezeichnung Funktionsprinzip Zeit s Endvakuum")).size(),
             text.split('\f', Qt::SkipEmptyParts).size());
}

// Printing hides the cursor, focus and selection only while it draws: the field keeps its focus,
// text, cursor and selection, and no change handler runs (this window clears its result on every
// change of an input).
void tst_Printing::windowStaysAsItWas() {
    Program program(settings[0]);
    CalcWindow* w = program.open("calc01");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* field = w->findChild<QLineEdit*>("t");
    field->setFocus(Qt::TabFocusReason);
    field->setSelection(2, -2); // "20" selected backwards: the cursor at its start
    const QString result = shownIn(w, "rho");
    QVERIFY(result != "0");
    const QString text = print(w, Language::English, m_dir.filePath("focus.pdf"));
    QVERIFY(text.contains(result));
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), QStringLiteral("20"));
    QCOMPARE(field->cursorPosition(), 0);
    QCOMPARE(shownIn(w, "rho"), result);
}

// A selection in an information text of several lines is left out of the print, and stands again
// afterwards.
void tst_Printing::informationTextWithoutSelection() {
    Program program(settings[0]);
    CalcWindow* w = program.open("calc03");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    auto* info = w->findChild<QPlainTextEdit*>("infotext");
    QVERIFY(!info->toPlainText().isEmpty());
    info->selectAll();
    const QString path = m_dir.filePath("selection.pdf");
    QVERIFY(ui::saveAsPdf(w, Language::English, path));
    QVERIFY(info->textCursor().hasSelection());

    // The page as an image: not one pixel in the colour of a selection.
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), path, m_dir.filePath("selection")});
    QVERIFY(raster.waitForFinished(30000) && raster.exitCode() == 0);
    const QImage page(m_dir.filePath("selection.png"));
    QVERIFY(!page.isNull());
    const QColor selected = info->palette().color(QPalette::Inactive, QPalette::Highlight);
    int marked = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - selected.red()) + std::abs(c.green() - selected.green()) +
                    std::abs(c.blue() - selected.blue()) <
                12)
                ++marked;
        }
    QCOMPARE(marked, 0);
}

void tst_Printing::headerAndFileName_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("when");
    QTest::newRow("English in the US") << english << Language::English << "3/7/2026  2:05 PM";
    QTest::newRow("German in Germany") << german << Language::German << "07.03.2026  14:05";
    QTest::newRow("German window, English locale") << english << Language::German << "07.03.2026  14:05";
    QTest::newRow("English window, German locale") << german << Language::English << "07/03/2026  14:05";
}

// The date and time in the window's language and the locale's country, the year in full; the
// file offered is named after the window and the date, without characters a file name must not hold.
void tst_Printing::headerAndFileName() {
    QFETCH(QLocale, locale);
    QFETCH(Language, language);
    QFETCH(QString, when);
    QLocale::setDefault(locale);
    QWidget window;
    window.setWindowTitle("Water / Water Vapour");
    const auto [left, right] = ui::printHeader(&window, language, QDateTime(QDate(2026, 3, 7), QTime(14, 5)));
    QLocale::setDefault(english);
    QCOMPARE(left, QStringLiteral("Kestrava Quarvik 3.2  –  Water / Water Vapour"));
    QCOMPARE(right, when);
    QCOMPARE(ui::pdfFileName(window.windowTitle(), QDate(2026, 3, 7)),
             QStringLiteral("Water - Water Vapour 2026-03-07.pdf"));
}

// The same print through the real print system. The PDF-writing queue turns every page into an
// image, so its text cannot be read back: the page arrives.
void tst_Printing::onTheDefaultPrinter() {
    if (QPrinterInfo::defaultPrinter().isNull())
        QFAIL("no default printer: run the tests through the project's test command, which sets one up");
    const QDir out(QDir::home().filePath("PDF"));
    const auto files = [&] { return out.entryList({"*.pdf"}, QDir::Files, QDir::Time); };
    const QStringList before = files();
    Program program(settings[0]);
    CalcWindow* w = program.open("calc01");
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(files().size() > before.size(), 30000);
    QStringList added = files();
    for (const QString& name : before)
        added.removeAll(name);
    QCOMPARE(added.size(), 1);
    QFile file(out.filePath(added.first()));
    QTRY_VERIFY_WITH_TIMEOUT(file.size() > 1000, 10000); // the PDF writer may still be writing
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(4), QByteArray("%PDF"));
}

void tst_Printing::unwritableFileFails() {
    Program program(settings[0]);
    QVERIFY(
        !ui::saveAsPdf(program.mainWindow(), Language::English, m_dir.filePath("missing/folder/Form1.pdf")));
}

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
