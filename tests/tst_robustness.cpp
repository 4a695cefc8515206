#include "calc/calculators.h"
#include "calctest.h"
#include "ui/calculatorwindows.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QLabel>
#include <QPushButton>

using calc::Button;
using calc::CalculatorDescription;

// No input may end the program: every input field of every calculator window, in both languages
// and locales, gets texts that no computation can use, and every button but Close is pressed.
// The sanitizers of the test build turn any undefined arithmetic into a failure.
class tst_Robustness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void badInputsInEveryField_data();
    void badInputsInEveryField();
};

void tst_Robustness::initTestCase() {
    ui::setMessageHandler([](QWidget*, const Message&) {});
    ui::setPrintHandler([](QWidget*) {});
}

void tst_Robustness::cleanupTestCase() {
    ui::setMessageHandler({});
    ui::setPrintHandler({});
}

void tst_Robustness::badInputsInEveryField_data() {
    QTest::addColumn<const CalculatorDescription*>("calculator");
    QTest::addColumn<Setting>("setting");
    for (const CalculatorDescription* calculator : calc::all())
        for (const Setting& setting : settings)
            QTest::addRow("%s, %s", qPrintable(calculator->id),
                          setting.language == Language::German ? "German" : "English")
                << calculator << setting;
}

void tst_Robustness::badInputsInEveryField() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    QLocale::setDefault(setting.locale);
    HandOver state;
    CalculatorWindows windows(state);
    const QStringList bad{"",       " ",      "abc", "-5",  "1e400", "-1e400", "1e39", "1e308",
                          "-1e308", "1e-320", "nan", "inf", "1,5",   "1.5",    "0",    "-0"};
    for (const QString& field : calculator->inputFields()) {
        // Each field's turn starts from the load defaults: the window is closed and opened anew.
        CalcWindow* w = windows.open(*calculator, setting.language);
        auto* edit = w->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        for (const QString& text : bad) {
            type(edit, text);
            for (const Button& button : calculator->buttons)
                if (button.role != Button::Role::Close && button.role != Button::Role::Reopen)
                    QTest::mouseClick(w->findChild<QPushButton*>(button.name), Qt::LeftButton);
            for (const QString& result : calculator->resultLabels())
                QVERIFY(!shownIn(w, result).contains(QLatin1String("nan"), Qt::CaseInsensitive));
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QLocale::setDefault(english);
}

QTEST_MAIN(tst_Robustness)
#include "tst_robustness.moc"
