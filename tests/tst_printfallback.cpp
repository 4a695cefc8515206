/*
 * Tests the fallback when no printer exists: each test builds an Application, queues dialog
 * answers with answer, then triggers the "Drucken" action and checks what the dialogs showed and
 * what is left afterwards. answer must be called before the trigger, because the modal dialogs run
 * their own event loops and the polling timer only fires inside them. Steps run strictly in order.
 */
#include "app/application.h"
#include "ui/printing.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Printing without any printer: the test runs against a print server that does not exist. The
// program offers to save the window as a PDF file; the test answers the dialogs as a user would.
class tst_PrintFallback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void offersPdfFile();
    void declinedOfferKeepsTheWindow();
    void offerSpeaksTheWindowsLanguage();

private:
    // Answers the next modal dialogs in turn, once each appears.
    void answer(QList<std::function<bool(QWidget*)>> steps);
};

void tst_PrintFallback::initTestCase() {
    // Setup fails at once if a default printer exists, because the PDF offer would then not appear
    // and every test would hang or fail.
    QVERIFY2(QPrinterInfo::defaultPrinter().isNull(), "this test needs a machine without a printer");
}

void tst_PrintFallback::answer(QList<std::function<bool(QWidget*)>> steps) {
    // The timer is parented to the test object, so if some step never completes, the timer lives
    // on until that object is destroyed.
    auto* timer = new QTimer(this);
    // steps is captured by value and the lambda is mutable, so each call works through its own
    // copy of the queue.
    connect(timer, &QTimer::timeout, this, [timer, steps]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        // The timer polls every 20 ms and does nothing while no modal dialog is up.
        if (!modal || steps.isEmpty()) return;
        // A step that returns false stays first in the queue, so an unexpected dialog is skipped
        // instead of using up the step.
        if (steps.first()(modal)) steps.removeFirst();
        // deleteLater is needed because the timer is still inside its own timeout signal here.
        if (steps.isEmpty()) timer->deleteLater();
    });
    timer->start(20);
}

void tst_PrintFallback::offersPdfFile() {
    Application app;
    QTemporaryDir dir;
    const QString path = dir.filePath("search.pdf");
    QString question;
    QString offered;
    answer({[&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box) return false;
                question = box->text();
                box->button(QMessageBox::Yes)->click();
                return true;
            },
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (!dialog) return false;
                // The default file name is recorded before it is replaced by a path inside the
                // temporary directory.
                offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept(); // as the Save button does
                return true;
            }});
    app.mainWindow()->findChild<QAction*>("Drucken")->trigger();
    QCOMPARE(question, QStringLiteral("No printer is available.\nSave the window as a PDF file instead?"));
    // Named after the window and the day.
    QCOMPARE(offered, "Kestrava Quarvik 3.2 " + QDate::currentDate().toString(Qt::ISODate) + ".pdf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A written PDF starts with these four header bytes.
    QCOMPARE(file.read(4), QByteArray("%PDF"));
    QVERIFY(app.mainWindow()->isVisible());
}

void tst_PrintFallback::declinedOfferKeepsTheWindow() {
    Application app;
    app.mainWindow()->findChild<QAction*>("AlleVerdichter")->trigger();
    answer({[](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box) box->button(QMessageBox::No)->click();
        return box != nullptr;
    }});
    app.mainWindow()->findChild<QAction*>("Drucken")->trigger();
    QVERIFY(app.mainWindow()->isVisible());
    // After the offer is declined, the search state must be the same as before printing.
    QCOMPARE(app.mainWindow()->search().machine, QStringLiteral("G 01"));
}

void tst_PrintFallback::offerSpeaksTheWindowsLanguage() {
    Application app;
    app.mainWindow()->findChild<QAbstractButton*>("Option6")->click();
    QString title;
    QString question;
    answer({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        title = box->windowTitle();
        question = box->text();
        box->button(QMessageBox::No)->click();
        return true;
    }});
    app.mainWindow()->findChild<QAction*>("Drucken")->trigger();
    // After "Option6" is clicked, the test expects the dialog's title and text in German.
    QCOMPARE(title, QStringLiteral("Drucken"));
    QCOMPARE(
        question,
        QStringLiteral("Es ist kein Drucker verfügbar.\nSoll das Fenster als PDF-Datei gespeichert werden?"));
}

QTEST_MAIN(tst_PrintFallback)
#include "tst_printfallback.moc"
