/*
 * Checks, for each flow calculator, that its menu action in the main window opens a visible window
 * in the current language. The window is stored under the action id plus "_e" or "_d". Switching
 * the main window to German and triggering the same action opens a second, German window, while
 * the English one stays as it was.
 */
#include "app/application.h"
#include "calctest.h"

#include <QAction>
#include <QRadioButton>
#include <QTest>

// The flow calculators open from the main window's menu in the language chosen there; a window
// already open stays in its language.
class tst_FlowMenu : public QObject {
    Q_OBJECT
private slots:
    void opensInTheCurrentLanguage_data();
    void opensInTheCurrentLanguage();
};

void tst_FlowMenu::opensInTheCurrentLanguage_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("englishTitle");
    QTest::addColumn<QString>("germanTitle");
    QTest::newRow("mass flow") << "calc10"
                               << "Mass Flow Conversion"
                               << "Massenstrom umrechnen";
    QTest::newRow("volume flow") << "calc11"
                                 << "Volume Flow Conversion"
                                 << "Volumenstrom umrechnen";
    QTest::newRow("flow velocity") << "calc12"
                                   << "Flow Velocity"
                                   << "Strömungsgeschwindigkeit";
    QTest::newRow("jet flow") << "calc14"
                              << "Jet Flow / Leakage Flow"
                              << "Düsenströmung / Leckage";
    QTest::newRow("pipe pressure loss") << "calc15"
                                        << "Pressure Loss for turbulent Pipe Flow"
                                        << "Druckverlust bei turbulenter Rohrströmung";
}

void tst_FlowMenu::opensInTheCurrentLanguage() {
    QFETCH(QString, id);
    QFETCH(QString, englishTitle);
    QFETCH(QString, germanTitle);
    // The default locale is English before the Application is built, and the first trigger must
    // open the _e window only.
    QLocale::setDefault(english);
    Application app;
    auto* item = app.mainWindow()->findChild<QAction*>(id);
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    item->trigger();
    CalcWindow* englishWindow = app.calculators().window(id + "_e");
    QVERIFY(englishWindow);
    QVERIFY(englishWindow->isVisible());
    QCOMPARE(englishWindow->windowTitle(), englishTitle);
    // No German window exists before the language is switched.
    QVERIFY(!app.calculators().window(id + "_d"));

    QTest::mouseClick(app.mainWindow()->findChild<QRadioButton*>("Option6"), Qt::LeftButton); // Deutsch
    // The same action, triggered after the switch, must open a separate _d window rather than
    // reuse the English one.
    item->trigger();
    CalcWindow* germanWindow = app.calculators().window(id + "_d");
    QVERIFY(germanWindow);
    QVERIFY(germanWindow->isVisible());
    QCOMPARE(germanWindow->windowTitle(), germanTitle);
    QCOMPARE(germanWindow->language(), Language::German);
    // The English window is still the same object and keeps its English title.
    QCOMPARE(app.calculators().window(id + "_e"), englishWindow);
    QCOMPARE(englishWindow->windowTitle(), englishTitle);
}

QTEST_MAIN(tst_FlowMenu)
#include "tst_flowmenu.moc"
