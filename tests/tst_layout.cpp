#include "app/application.h"
#include "calc/calculators.h"
#include "calctest.h"
#include "catalogue/catalogue.h"
#include "ui/calculatorwindows.h"
#include "ui/messages.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>

// Every window of the program in both languages, as a reader and a keyboard user meet it: no
// text is cut off (run at scale 1 and 1.5), every list, result label and scroll bar has a name
// for screen readers, and every menu bar's access keys are distinct. Windows added to the
// program are covered without further work.
class tst_Layout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void calculatorTextsFit_data();
    void calculatorTextsFit();
    void mainWindowTextsFit_data();
    void mainWindowTextsFit();
    void calculatorControlsHaveNames_data();
    void calculatorControlsHaveNames();
    void accessKeysAreDistinct_data();
    void accessKeysAreDistinct();
};

namespace {

// Where a label shows `text` cut off, what is missing; empty where it fits. The window is shrunk
// to the smallest size it allows, as a user or the window system may make it.
QString clipped(QLabel* label, const QString& text) {
    label->setText(text);
    QWidget* window = label->window();
    const auto settle = [&] {
        // The window takes the new text's size into account as it would before it is drawn again.
        for (QWidget* w = label; w; w = w->parentWidget())
            if (w->layout()) w->layout()->activate();
    };
    settle();
    window->resize(1, 1);
    settle();
    const QSize need =
        label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    if (need.width() <= label->width() && need.height() <= label->height()) return {};
    return QStringLiteral("%1 shows \"%2\" in %3x%4, needs %5x%6")
        .arg(label->objectName(), text)
        .arg(label->width())
        .arg(label->height())
        .arg(need.width())
        .arg(need.height());
}

// The longest number text a result label shows: seven digits with sign and exponent.
QString longestNumber(const QLocale& locale) {
    return local(QStringLiteral("-1.234567E-38"), locale);
}

QStringList allClipped(QWidget* window, const std::function<QStringList(QLabel*)>& texts) {
    QStringList faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window)) continue;
        const QString shown = label->text();
        for (const QString& text : texts(label))
            if (const QString fault = clipped(label, text); !fault.isEmpty()) faults << fault;
        label->setText(shown);
    }
    return faults;
}

} // namespace

void tst_Layout::initTestCase() {
    ui::setMessageHandler([](QWidget*, const Message&) {});
    qInfo("scale factor %s",
          qgetenv("QT_SCALE_FACTOR").isEmpty() ? "1" : qgetenv("QT_SCALE_FACTOR").constData());
}

void tst_Layout::calculatorTextsFit_data() {
    QTest::addColumn<const CalculatorDescription*>("calculator");
    QTest::addColumn<Setting>("setting");
    for (const CalculatorDescription* calculator : calc::all())
        for (const Setting& setting : settings)
            QTest::addRow("%s", qPrintable(calculator->windowName(setting.language)))
                << calculator << setting;
}

void tst_Layout::calculatorTextsFit() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    QLocale::setDefault(setting.locale);
    GlobalState state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(*calculator, setting.language);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QStringList faults = allClipped(w, [&](QLabel* label) {
        QStringList texts{label->text()};
        texts << w->possibleTexts(label->objectName());
        if (label->frameShape() == QFrame::Box) texts << longestNumber(setting.locale);
        return texts;
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QLocale::setDefault(english);
}

void tst_Layout::mainWindowTextsFit_data() {
    QTest::addColumn<bool>("inGerman");
    QTest::addColumn<bool>("compressor");
    QTest::newRow("English, vacuum pump") << false << false;
    QTest::newRow("English, compressor") << false << true;
    QTest::newRow("German, vacuum pump") << true << false;
    QTest::newRow("German, compressor") << true << true;
}

void tst_Layout::mainWindowTextsFit() {
    QFETCH(bool, inGerman);
    QFETCH(bool, compressor);
    Application app;
    QWidget* main = app.mainWindow();
    if (inGerman) main->findChild<QRadioButton*>("Option6")->click();
    if (compressor) main->findChild<QRadioButton*>("Option2")->click();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    const QString language = inGerman ? kGerman : kEnglish;
    // The information area shows every working principle and the longest designation.
    QStringList principles;
    QString longest;
    for (const QString& type : {kVacuumPump, kCompressor})
        for (const QString& designation : catalogue::designations(type)) {
            const QString principle = catalogue::workingPrinciple(designation, language);
            if (!principles.contains(principle)) principles << principle;
            if (designation.size() > longest.size()) longest = designation;
        }
    const QLocale locale = inGerman ? german : english;
    const QStringList faults = allClipped(main, [&](QLabel* label) {
        if (label->objectName() == QLatin1String("bauart")) return principles;
        if (label->objectName() == QLatin1String("bezeichnung")) return QStringList{longest};
        QStringList texts{label->text()};
        if (label->frameShape() == QFrame::Box) texts << longestNumber(locale);
        return texts;
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void tst_Layout::calculatorControlsHaveNames_data() {
    calculatorTextsFit_data();
}

void tst_Layout::calculatorControlsHaveNames() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    GlobalState state;
    CalculatorWindows windows(state);
    CalcWindow* w = windows.open(*calculator, setting.language);
    const std::vector<QString> results = calculator->resultLabels();
    QStringList unnamed;
    for (QWidget* control : w->findChildren<QWidget*>()) {
        const bool result = qobject_cast<QLabel*>(control) &&
                            std::find(results.begin(), results.end(), control->objectName()) != results.end();
        // Fields, result labels, lists and the window's own scroll bars (not those inside a list).
        const auto* edit = qobject_cast<QLineEdit*>(control);
        const bool named = qobject_cast<QListWidget*>(control) ||
                           (qobject_cast<QScrollBar*>(control) && !control->objectName().isEmpty()) ||
                           (edit && !edit->isReadOnly()) || result;
        if (named && control->accessibleName().isEmpty()) unnamed << control->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    // Scroll bars are reached by Tab and moved by the arrow keys.
    for (QScrollBar* bar : w->findChildren<QScrollBar*>(QString(), Qt::FindChildrenRecursively))
        if (!bar->objectName().isEmpty()) QCOMPARE(bar->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

void tst_Layout::accessKeysAreDistinct_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("inGerman");
    QTest::newRow("Form1, English") << QString() << false;
    QTest::newRow("Form1, German") << QString() << true;
    for (const CalculatorDescription* calculator : calc::all())
        if (!calculator->menus.empty())
            for (const Setting& setting : settings)
                QTest::addRow("%s", qPrintable(calculator->windowName(setting.language)))
                    << calculator->id << (setting.language == Language::German);
}

void tst_Layout::accessKeysAreDistinct() {
    QFETCH(QString, window);
    QFETCH(bool, inGerman);
    Application app;
    QWidget* shown = app.mainWindow();
    if (inGerman) shown->findChild<QRadioButton*>("Option6")->click();
    if (!window.isEmpty())
        shown = app.calculators().open(*calc::find(window), inGerman ? Language::German : Language::English);
    auto* bar = shown->findChild<QMenuBar*>();
    QVERIFY(bar);
    // Within the bar and within each menu, no two entries share an access key.
    const auto check = [](const QList<QAction*>& actions, const QString& where) {
        QHash<QChar, QString> keys;
        for (QAction* action : actions) {
            const QString text = action->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            if (action->isSeparator() || amp < 0 || amp + 1 >= text.size()) continue;
            const QChar key = text.at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share Alt+%4")
                                                         .arg(where, keys.value(key), text, QString(key))));
            keys.insert(key, text);
        }
    };
    check(bar->actions(), QStringLiteral("menu bar"));
    for (QMenu* menu : bar->findChildren<QMenu*>())
        check(menu->actions(), menu->title());
}

QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
