#include "app/application.h"
#include "calc/material/airdensity.h"
#include "ui/printing.h"

#include <QAction>
#include <QDir>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// Printing against the real print system: the test command makes a PDF-writing queue the
// default printer, whose files arrive in $HOME/PDF.
class tst_Printing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowOnDefaultPrinter();
    void calculatorWindowOnDefaultPrinter();
    void savesAsPdfWithoutPrinter();

private:
    QStringList printedFiles() const { return m_out.entryList({"*.pdf"}, QDir::Files, QDir::Time); }
    void expectNewFile(const QStringList& before) const;

    QDir m_out{QDir::home().filePath("PDF")};
};

void tst_Printing::initTestCase() {
    if (QPrinterInfo::defaultPrinter().isNull())
        QFAIL("no default printer: run the tests through the project's test command, which sets one up");
}

void tst_Printing::expectNewFile(const QStringList& before) const {
    QTRY_VERIFY_WITH_TIMEOUT(printedFiles().size() > before.size(), 30000);
    QStringList added = printedFiles();
    for (const QString& name : before)
        added.removeAll(name);
    QCOMPARE(added.size(), 1);
    QFile file(m_out.filePath(added.first()));
    QTRY_VERIFY_WITH_TIMEOUT(file.size() > 1000, 10000); // the PDF writer may still be writing
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(4), QByteArray("%PDF"));
}

void tst_Printing::mainWindowOnDefaultPrinter() {
    Application app;
    const QStringList before = printedFiles();
    app.mainWindow()->findChild<QAction*>("Drucken")->trigger();
    expectNewFile(before);
}

void tst_Printing::calculatorWindowOnDefaultPrinter() {
    GlobalState state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(calc::airDensity(), Language::German);
    const QStringList before = printedFiles();
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    expectNewFile(before);
}

void tst_Printing::savesAsPdfWithoutPrinter() {
    Application app;
    QTemporaryDir dir;
    const QString path = dir.filePath("Form1.pdf");
    QVERIFY(ui::saveAsPdf(app.mainWindow(), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(4), QByteArray("%PDF"));
    QVERIFY(!ui::saveAsPdf(app.mainWindow(), dir.filePath("missing/folder/Form1.pdf")));
}

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
