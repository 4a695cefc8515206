#include "apptest.h"
#include "calc/efficiency/economic.h"
#include "calc/material/airdensity.h"
#include "pdftext.h"
#include "shown.h"
#include "ui/filechooser.h"
#include "ui/keyboard.h"
#include "ui/printing.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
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
    void saveAsPdf_data();
    void saveAsPdf();
    void unwritableFileFails();
    void opaqueOnPaper_data();
    void opaqueOnPaper();
    void noAccessKeysOnPaper();
    void chosenEntryOfAList();
    void lastColumnWholeOnTheFirstPage();
    void mainWindowTextNotBelow8Points_data();
    void mainWindowTextNotBelow8Points();

private:
    QTemporaryDir m_dir;
};

namespace {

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

// The words of a PDF's first page with their heights in points, as poppler boxes them.
QList<QPair<QString, double>> wordHeights(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    const QString boxes = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QList<QPair<QString, double>> words;
    const QRegularExpression word(
        R"re(<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">([^<]*)</word>)re");
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes))
        words.append({m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble()});
    return words;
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
    // The heads in the window's table, and above each part continued under the table's caption.
    const qsizetype continued =
        lines.filter(QRegularExpression("^Gefundene Maschinen \\(Fortsetzung\\)")).size();
    QVERIFY(continued > 0);
    QCOMPARE(lines.filter(QRegularExpression("^Bezeichnung Funktionsprinzip Zeit s Endvakuum")).size(),
             continued + 1);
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

// The same print through the real print system, which passes the pages through PostScript: the
// window's page arrives as text, not as a picture of it, as do the pages after it.
void tst_Printing::onTheDefaultPrinter() {
    if (QPrinterInfo::defaultPrinter().isNull())
        QFAIL("no default printer: run the tests through the project's test command, which sets one up");
    const QDir out(QDir::home().filePath("PDF"));
    const auto files = [&] { return out.entryList({"*.pdf"}, QDir::Files, QDir::Time); };
    const QStringList before = files();
    Program program(settings[0]);
    CalcWindow* w = program.open("invest");
    type(w->findChild<QLineEdit*>("yearsbox"), "2");
    QTest::mouseClick(w->findChild<QPushButton*>("Rechnen"), Qt::LeftButton);
    ui::printWindow(w, Language::English);
    QTRY_VERIFY_WITH_TIMEOUT(files().size() > before.size(), 30000);
    QStringList added = files();
    for (const QString& name : before)
        added.removeAll(name);
    QCOMPARE(added.size(), 1);
    QFile file(out.filePath(added.first()));
    QTRY_VERIFY_WITH_TIMEOUT(file.size() > 1000, 10000); // the PDF writer may still be writing
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(4), QByteArray("%PDF"));
    QString text;
    QTRY_VERIFY_WITH_TIMEOUT(!(text = pdfText(file.fileName())).isEmpty(), 10000);
    const QString first = text.split(QLatin1Char('\f')).first();
    for (const char* shown : {"KAMBRIO 1.02", "month 1:", "month 2:"})
        QVERIFY2(first.contains(shown), qPrintable(first));
    QVERIFY(text.contains("month 24:"));
}

// Save as PDF… in the main window's File menu, a calculator's menu beside Print and every
// calculator's context menu: the print in the file chosen, offered under the window's title.
void tst_Printing::saveAsPdf_data() {
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("window"); // a calculator, or "" for the main window
    QTest::addColumn<QString>("shown");
    QTest::newRow("main window") << 0 << ""
                                 << "Selection Table";
    QTest::newRow("Hauptfenster") << 1 << ""
                                  << "Auswahltabelle";
    QTest::newRow("air density") << 0 << "calc01"
                                 << "Air Density";
    QTest::newRow("investment appraisal, beside Print in its menu") << 1 << "invest"
                                                                    << "KAMBRIO 1.02";
}

void tst_Printing::saveAsPdf() {
    QFETCH(int, setting);
    QFETCH(QString, window);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.pdf"));
    QString offered;
    const ui::FileChooser previous = ui::setFileChooser(
        [&](QWidget*, ui::FileChoice choice, const QString&, const QString& start, const QString&) {
            offered = QFileInfo(start).fileName();
            return choice == ui::FileChoice::Save ? path : QString();
        });
    Program program(settings[setting]);
    QWidget* shownWindow = nullptr;
    QAction* save = nullptr;
    if (window.isEmpty()) {
        shownWindow = program.mainWindow();
        save = shownWindow->findChild<QAction*>(QStringLiteral("savePdf"));
    } else {
        CalcWindow* w = program.open(window);
        shownWindow = w;
        save = w->findChild<QAction*>(QStringLiteral("savePdf"));
        QVERIFY(w->actions().contains(save)); // in the context menu
    }
    QVERIFY(save);
    save->trigger();
    ui::setFileChooser(previous);
    QCOMPARE(offered, ui::pdfFileName(shownWindow->windowTitle(), QDate::currentDate()));
    const QString text = pdfText(path);
    QVERIFY2(text.contains(shown), qPrintable(text));
}

void tst_Printing::opaqueOnPaper_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window with a curve") << "main";
    QTest::newRow("air density") << "calc01";
    QTest::newRow("evacuation time with its plot") << "calc22";
    QTest::newRow("economic efficiency") << "invest";
    QTest::newRow("pump-down by machine") << "calc29";
}

// Nothing on paper is translucent: the PDF sets no alpha below 1 and has no soft masks, which a
// print system passing it through PostScript would turn into a picture of the page.
void tst_Printing::opaqueOnPaper() {
    QFETCH(QString, window);
    Program program(settings[0]);
    QWidget* w = nullptr;
    if (window == "main") {
        program.trigger("AlleVakuumpumpen");
        w = program.mainWindow();
    } else {
        CalcWindow* calculator = program.open(window);
        auto* calculate = calculator->findChild<QPushButton*>(window == "invest" ? "Rechnen" : "Command1");
        QTest::mouseClick(calculate, Qt::LeftButton);
        w = calculator;
    }
    const QString path = m_dir.filePath(window + "-opaque.pdf");
    QVERIFY(ui::saveAsPdf(w, Language::English, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(file.readAll());
    QVERIFY(pdf.contains("/Font"));
    const QRegularExpressionMatch alpha = QRegularExpression(R"(/(ca|CA) (0(\.\d*)?|\.\d+)\b)").match(pdf);
    QVERIFY2(!alpha.hasMatch(), qPrintable(alpha.captured()));
    QVERIFY(!QRegularExpression(R"(/SMask \d+ 0 R)").match(pdf).hasMatch());
}

// Access keys are for the keyboard: a window prints as the same window without them.
void tst_Printing::noAccessKeysOnPaper() {
    Program program(settings[0]);
    CalcWindow* w = program.open("calc22");
    QVERIFY(!ui::accessKey(w->findChild<QLabel*>("Label2")->text()).isNull());
    // The page below the header, as an image.
    const auto page = [&](const QString& name) {
        const QString path = m_dir.filePath(name + ".pdf");
        if (!ui::saveAsPdf(w, Language::English, path)) return QImage();
        QProcess raster;
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), path, m_dir.filePath(name)});
        if (!raster.waitForFinished(30000) || raster.exitCode() != 0) return QImage();
        const QImage image(m_dir.filePath(name + ".png"));
        return image.copy(0, 100, image.width(), image.height() - 100);
    };
    const QImage withKeys = page("keys");
    QVERIFY(!withKeys.isNull());
    for (QLabel* label : w->findChildren<QLabel*>())
        label->setText(ui::withoutAccessKey(label->text()));
    QApplication::processEvents();
    QCOMPARE(page("without"), withKeys);
}

// A list the user chooses from prints the entry chosen, marked, not every entry.
void tst_Printing::chosenEntryOfAList() {
    Program program(settings[0]);
    CalcWindow* w = program.open("calc28");
    auto* list = w->findChild<QListWidget*>("List1");
    QVERIFY(list->count() > 40);
    list->setCurrentRow(30);
    const QString chosen = list->item(30)->text();
    const QString text = print(w, Language::English, m_dir.filePath("conveying.pdf"));
    QVERIFY2(QRegularExpression(QRegularExpression::escape(chosen) + " +\\(chosen\\)").match(text).hasMatch(),
             qPrintable(text));
    QCOMPARE(text.count("(chosen)"), 1);
    QVERIFY(!text.contains("(continued)"));
    QVERIFY(!text.contains(list->item(list->count() - 1)->text()));
}

// A reason in the duty table's last column prints whole on the window's page too.
void tst_Printing::lastColumnWholeOnTheFirstPage() {
    Program program(settings[0]);
    CalcWindow* w = program.open("calc29");
    QTest::mouseClick(w->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
    type(w->findChild<QLineEdit*>("vol"), "500");
    type(w->findChild<QLineEdit*>("p2"), "200"); // above G 01's 100 mbar (g)
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    const QString text = print(w, Language::English, m_dir.filePath("duty-reasons.pdf"));
    const QString first = text.split('\f').first();
    QVERIFY2(first.contains("above the maximum overpressure of 100 mbar"), qPrintable(first));
}

void tst_Printing::mainWindowTextNotBelow8Points_data() {
    addSettingRows();
}

// The main window, too wide for the page with its curve beside its data, prints the curve below
// them: no text on paper smaller than 8 pt, measured against the header's 9 pt.
void tst_Printing::mainWindowTextNotBelow8Points() {
    QFETCH(Setting, setting);
    Program program(setting);
    program.trigger("AlleVakuumpumpen");
    QVERIFY(QTest::qWaitForWindowExposed(program.mainWindow()));
    QApplication::processEvents(); // laid out as the user sees it
    const QString path = m_dir.filePath(QStringLiteral("main-%1.pdf").arg(int(setting.language)));
    QVERIFY(ui::saveAsPdf(program.mainWindow(), setting.language, path));
    const QList<QPair<QString, double>> words = wordHeights(path);
    QVERIFY(words.size() > 50);
    QCOMPARE(words.first().first, QStringLiteral("Kestrava")); // the header's first word, 9 pt
    const double header = words.first().second;
    for (const auto& [word, height] : words)
        QVERIFY2(height >= header * 8 / 9 * 0.98,
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(word).arg(height).arg(header)));
    QVERIFY(
        pdfText(path).contains(setting.language == Language::German ? "Kennlinie" : "Characteristic Curve"));
}

void tst_Printing::unwritableFileFails() {
    Program program(settings[0]);
    QVERIFY(
        !ui::saveAsPdf(program.mainWindow(), Language::English, m_dir.filePath("missing/folder/Form1.pdf")));
}

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
