#include "apptest.h"
#include "calc/datasheet.h"
#include "cli/cli.h"
#include "core/numbers.h"
#include "duty/duty.h"
#include "duty/texts.h"
#include "pdftext.h"
#include "selection/evaluation.h"
#include "ui/filechooser.h"

#include <QTableWidget>
#include <QTemporaryDir>

// Datasheets as the engineer sends them: written by the command line, the main window and the
// pump-down and loading window, read back from the PDF with pdftotext.
class tst_Datasheet : public QObject {
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void commandLineInOtherUnits();
    void commandLineRefuses_data();
    void commandLineRefuses();
    void mainWindow_data();
    void mainWindow();
    void dutyWindowOnePagePerMachine_data();
    void dutyWindowOnePagePerMachine();

private:
    QTemporaryDir m_dir;
};

namespace {

// quarvik-cli with these arguments: its exit status and what it wrote on standard error.
std::pair<int, QString> runCommand(const QStringList& arguments, const QLocale& locale) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status =
        runCli(QStringList{QStringLiteral("quarvik-cli")} + arguments, outStream, errStream, locale);
    return {status, err};
}

// The text of a PDF with its blanks and line breaks simplified, so that a caption, its value and
// its unit read as one run of words; the pages counted by their form feeds.
struct Read {
    QString text;
    qsizetype pages = 0;
};
Read readPdf(const QString& path) {
    const QString text = pdfText(path);
    return {text.simplified(), text.count(QLatin1Char('\f'))};
}

// Answers every file dialog with `path`.
class ChooseFile {
public:
    explicit ChooseFile(const QString& path)
        : m_previous(ui::setFileChooser([path](QWidget*, ui::FileChoice, const QString&, const QString&,
                                               const QString&) { return path; })) {}
    ~ChooseFile() { ui::setFileChooser(m_previous); }
    ChooseFile(const ChooseFile&) = delete;
    ChooseFile& operator=(const ChooseFile&) = delete;

private:
    ui::FileChooser m_previous;
};

} // namespace

void tst_Datasheet::commandLine_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<bool>("point");
    QTest::addColumn<bool>("duty");
    for (const Setting& setting : settings) {
        const QByteArray language = setting.language == Language::German ? "German" : "English";
        QTest::newRow(language + ", operating point") << setting << true << false;
        QTest::newRow(language + ", duty") << setting << false << true;
        QTest::newRow(language + ", both") << setting << true << true;
    }
}

// One page: the machine's designation and working principle, the operating point as given with
// its units, the evaluation's figures there, the duty's time and the curve's points, in the
// language asked for and the locale's numbers.
void tst_Datasheet::commandLine() {
    QFETCH(Setting, setting);
    QFETCH(bool, point);
    QFETCH(bool, duty);
    const bool de = setting.language == Language::German;
    const QLocale& locale = setting.locale;
    const QString path = m_dir.filePath(QStringLiteral("V 25.pdf"));
    QFile::remove(path);
    QStringList arguments{"datasheet", "--type", "vacuum", "--name",        "V 25",
                          "--output",  path,     "--lang", de ? "de" : "en"};
    if (point)
        arguments << "--flow"
                  << "250"
                  << "--pressure" << locale.toString(100.5);
    if (duty)
        arguments << "--volume"
                  << "500"
                  << "--to"
                  << "50"
                  << "--leak" << locale.toString(0.5);
    const auto [status, err] = runCommand(arguments, locale);
    QCOMPARE(status, 0);
    QVERIFY2(err.isEmpty(), qPrintable(err));

    const Read read = readPdf(path);
    QCOMPARE(read.pages, 1);
    const QString& text = read.text;
    QVERIFY2(text.contains(de ? "Datenblatt V 25" : "Datasheet V 25"), qPrintable(text));
    QVERIFY(text.contains(catalogue::workingPrinciple(u"V 25", setting.language)));
    const std::optional<duty::Curve> curve = duty::Curve::load(kVacuumPump, 50, u"V 25");
    QVERIFY(text.contains(QString(de ? "Nennvolumenstrom %1 m³/h" : "Nameplate Capacity %1 m³/h")
                              .arg(num::text(curve->nameplate(), locale))));
    QVERIFY(text.contains(QString(de ? "Endvakuum %1 mbar (abs.)" : "Ultimate Vacuum %1 mbar (abs.)")
                              .arg(num::text(curve->limit(), locale))));
    QVERIFY(text.contains(de ? "Punkte der Kennlinie" : "Points of the Characteristic Curve"));
    // The heads' captions over their units, twice where the table stands in two halves.
    QVERIFY(
        text.contains(de ? "Ansaugdruck Ansaugvolumenstrom Ansaugdruck Ansaugvolumenstrom mbar (abs.) m³/h "
                           "mbar (abs.) m³/h 1000 250 "
                         : "Suction Pressure Suction Capacity Suction Pressure Suction Capacity mbar (abs.) "
                           "m³/h mbar (abs.) m³/h 1000 250 "));
    if (point) {
        const selection::Evaluation e =
            selection::evaluate(catalogue::MachineType::VacuumPump, 50, u"V 25", 100.5, 250, locale);
        QVERIFY2(text.contains(QString(de ? "Ansaugdruck %1 mbar (abs.)" : "Suction Pressure %1 mbar (abs.)")
                                   .arg(locale.toString(100.5))),
                 qPrintable(text));
        // The evaluation's figures beside their captions, which wrap.
        QVERIFY(text.contains(
            QString(de ? "Volumenstrom bei %1 m³/h" : "Suction Capacity at %1 m³/h").arg(e.flow)));
        QVERIFY(
            text.contains(QString(de ? "Reserve/Sicherheit %1 %" : "Capacity Reserve %1 %").arg(e.reserve)));
    }
    if (duty) {
        duty::Evacuation evacuation{500, 1000, 50, {}, {0.5, 0, {}}, duty::Gas::Air, 20, std::nullopt};
        const duty::Outcome o = duty::evacuate(*curve, evacuation);
        QVERIFY(o.time);
        QVERIFY2(text.contains(QString(de ? "Zeit %1 s" : "Time %1 s").arg(duty::timeText(*o.time, locale))),
                 qPrintable(text));
        QVERIFY(text.contains(
            QString(de ? "Leckrate %1 mbar·l/s" : "leak rate %1 mbar·l/s").arg(locale.toString(0.5))));
        QVERIFY(text.contains(de ? "Druckverläufe beim Evakuieren" : "Pump-down curves"));
    }
}

// US units: the operating point as typed in them, the figures and the curve's points converted.
void tst_Datasheet::commandLineInOtherUnits() {
    const QString path = m_dir.filePath(QStringLiteral("V 25 US.pdf"));
    const auto [status, err] = runCommand({"datasheet", "--type", "vacuum", "--name", "V 25", "--flow",
                                           "100 cfm", "--pressure", "75", "--units", "us", "--output", path},
                                          english);
    QCOMPARE(status, 0);
    const QString text = readPdf(path).text;
    QVERIFY2(text.contains("Suction Capacity 100 cfm") && text.contains("Suction Pressure 75 Torr (abs.)"),
             qPrintable(text));
    QVERIFY(text.contains("Torr (abs.) cfm"));
    QVERIFY(text.contains(
        units::convertFigure(QStringLiteral("1000"), units::Unit::Torr, english) + QLatin1Char(' ') +
        units::convertFigure(num::text(duty::Curve::load(kVacuumPump, 50, u"V 25")->nameplate(), english),
                             units::Unit::CubicFootPerMinute, english)));
}

void tst_Datasheet::commandLineRefuses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    const QString out = QStringLiteral("--output=") + QDir::tempPath() + "/quarvik-refused.pdf";
    QTest::newRow("unknown machine") << QStringList{"--name",     "V 99", "--flow", "100",
                                                    "--pressure", "100",  out}
                                     << "V 99";
    QTest::newRow("a vacuum pump as compressor")
        << QStringList{"--type", "compressor", "--name", "V 25", "--flow", "100", "--pressure", "100", out}
        << "no curve of \"V 25\" at 50 Hz";
    QTest::newRow("neither point nor duty") << QStringList{"--name", "V 25", out} << "--flow";
    QTest::newRow("no output") << QStringList{"--name", "V 25", "--flow", "100", "--pressure", "100"}
                               << "--output";
    QTest::newRow("unwritable output") << QStringList{"--name",
                                                      "V 25",
                                                      "--flow",
                                                      "100",
                                                      "--pressure",
                                                      "100",
                                                      "--output=/nonexistent/folder/sheet.pdf"}
                                       << "/nonexistent/folder/sheet.pdf";
    QTest::newRow("refused duty") << QStringList{"--name", "V 25", "--volume", "-5", "--to", "50", out}
                                  << "volume";
    QTest::newRow("outside the time band")
        << QStringList{"--name", "V 25", "--volume", "500", "--to", "50", "--time", "60", out}
        << "V 25 does not meet the required time";
    QTest::newRow("compressor option for a pump")
        << QStringList{"--type", "compressor", "--name", "G 01", "--volume", "500",
                       "--to",   "50",         "--leak", "1",    out}
        << "--leak";
}

// Every refusal: exit status 2, a message naming what is wrong, and no file.
void tst_Datasheet::commandLineRefuses() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QFile::remove(QDir::tempPath() + "/quarvik-refused.pdf");
    const QStringList type = arguments.contains("--type") ? QStringList{} : QStringList{"--type", "vacuum"};
    const auto [status, err] = runCommand(QStringList{"datasheet"} + type + arguments, english);
    QCOMPARE(status, 2);
    QVERIFY2(err.contains(says), qPrintable(err));
    QVERIFY(!QFile::exists(QDir::tempPath() + "/quarvik-refused.pdf"));
}

void tst_Datasheet::mainWindow_data() {
    addSettingRows();
}

// File > Export Datasheet… writes the machine chosen at the operating point, under the case's
// name; before a search there is no machine, and it says so.
void tst_Datasheet::mainWindow() {
    QFETCH(Setting, setting);
    const bool de = setting.language == Language::German;
    Program program(setting);
    const QString path = m_dir.filePath(de ? "Blatt.pdf" : "Sheet.pdf");
    QFile::remove(path);
    {
        ChooseFile chooser(path);
        program.trigger("datenblatt");
    }
    QCOMPARE(program.messages.size(), 1);
    QCOMPARE(program.messages.first().text, de ? QStringLiteral("Bitte zuerst eine Maschine wählen.")
                                               : QStringLiteral("Please choose a machine first."));
    QVERIFY(!QFile::exists(path));

    {
        ChooseFile chooser(m_dir.filePath("Plant 7.quarvik"));
        program.trigger("fallSpeichernUnter");
    }
    auto* flow = program.mainWindow()->findChild<QLineEdit*>("vol_ein");
    flow->setText("250");
    auto* pressure = program.mainWindow()->findChild<QLineEdit*>("druck_ein");
    pressure->setText("100");
    program.click("Command1");
    {
        ChooseFile chooser(path);
        program.trigger("datenblatt");
    }
    QCOMPARE(program.messages.size(), 1);
    const Read read = readPdf(path);
    QCOMPARE(read.pages, 1);
    QVERIFY2(read.text.contains(de ? "Fall: Plant 7" : "Case: Plant 7"), qPrintable(read.text));
    QVERIFY(read.text.contains(de ? "Datenblatt " : "Datasheet "));
    QVERIFY(read.text.contains(de ? "Ansaugvolumenstrom 250 m³/h" : "Suction Capacity 250 m³/h"));
    QVERIFY(read.text.contains(calc::dateText(QDate::currentDate(), setting.language)));
    QVERIFY(read.text.contains(de ? "Kennlinie" : "Characteristic Curve"));
}

void tst_Datasheet::dutyWindowOnePagePerMachine_data() {
    addSettingRows();
}

// The pump-down window's File > Export Datasheet…: a page for each machine chosen, with its time.
void tst_Datasheet::dutyWindowOnePagePerMachine() {
    QFETCH(Setting, setting);
    const bool de = setting.language == Language::German;
    Program program(setting);
    CalcWindow* window = program.open("calc29");
    QVERIFY(window);
    field(window, "vol")->setText("500");
    field(window, "p2")->setText("50");
    press(window, "Command1");
    calc::Form& form = window->form();
    // The first two machines that reach the end pressure.
    std::vector<int> reaching;
    const std::vector<calc::TableRow>& rows = form.table("maschinen").rows();
    for (std::size_t i = 0; i < rows.size() && reaching.size() < 2; ++i)
        if (rows[i][2].number) reaching.push_back(int(i));
    QCOMPARE(reaching.size(), std::size_t(2));
    form.choose("maschinen", reaching);
    const QString first = rows[std::size_t(reaching[0])][0].text;
    const QString second = rows[std::size_t(reaching[1])][0].text;
    const QString path = m_dir.filePath(de ? "Blaetter.pdf" : "Sheets.pdf");
    {
        ChooseFile chooser(path);
        window->findChild<QAction*>("datenblatt")->trigger();
    }
    const QString text = pdfText(path);
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    const QString title = de ? QStringLiteral("Datenblatt ") : QStringLiteral("Datasheet ");
    QVERIFY(pages[0].simplified().contains(title + first));
    QVERIFY(pages[1].simplified().contains(title + second));
    for (const QString& page : pages) {
        QVERIFY(page.simplified().contains(de ? "Behältervolumen 500 l" : "vessel volume 500 l"));
        QVERIFY(page.simplified().contains(de ? "Zeit " : "Time "));
        QVERIFY(page.simplified().contains(de ? "Druckverläufe beim Evakuieren" : "Pump-down curves"));
    }
}

QTEST_MAIN(tst_Datasheet)
#include "tst_datasheet.moc"
