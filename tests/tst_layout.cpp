#include "app/application.h"
#include "calc/calculators.h"
#include "calctest.h"
#include "catalogue/catalogue.h"
#include "ui/calculatorwindows.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>

#include <map>

using calc::Button;
using calc::CalculatorDescription;
using calc::Cell;
using calc::ComboRow;
using calc::Element;
using calc::EntryTable;
using calc::FieldOfDescription;
using calc::forEachElement;
using calc::forEachField;
using calc::Graph;
using calc::ListBox;
using calc::OptionButton;
using calc::Options;
using calc::ResultTable;
using calc::Row;
using calc::ScrollColumn;
using calc::Table;

// Every window of the program in both languages, as a reader, a screen reader and a keyboard user
// meet it, at the scale factor and font resolution the test runs with (CTest runs it at 100 %,
// 125 %, 150 %, 200 % on a full-HD screen and with a 144 dpi font): no text is cut off, every line
// shows once, every window fits its screen or scrolls, every input and result has a name and its
// unit for screen readers and every result its value as text, Tab reaches every control in order,
// and access keys are distinct. Windows added to the program are covered without further work.
class tst_Layout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void calculatorTextsFit_data();
    void calculatorTextsFit();
    void mainWindowTextsFit_data();
    void mainWindowTextsFit();
    void calculatorsSpeak_data();
    void calculatorsSpeak();
    void mainWindowSpeaks_data();
    void mainWindowSpeaks();
    void tabFollowsTheWindow_data();
    void tabFollowsTheWindow();
    void accessKeysAreDistinct_data();
    void accessKeysAreDistinct();
    void windowsFitTheScreen_data();
    void windowsFitTheScreen();
    void linesShowWhole_data();
    void linesShowWhole();
    void sketchesKeepClearOfControls_data();
    void sketchesKeepClearOfControls();
    void wrappedTextsAsTheyRead_data();
    void wrappedTextsAsTheyRead();
    void messageBoxesShowTheirLines_data();
    void messageBoxesShowTheirLines();
};

namespace {

// The window a test row looks at: a calculator's, or the main window (no calculator).
// A window on show, fresh for each test row: the main window of a new program, or a calculator's
// window of its own (without a main window, which it does not need).
struct Shown {
    std::unique_ptr<Application> app;
    std::unique_ptr<HandOver> state;
    std::unique_ptr<CalculatorWindows> windows;
    QWidget* window = nullptr;
};

Shown show(const CalculatorDescription* calculator, const Setting& setting) {
    QLocale::setDefault(setting.locale);
    Shown shown;
    if (calculator) {
        shown.state = std::make_unique<HandOver>();
        shown.windows = std::make_unique<CalculatorWindows>(*shown.state);
        shown.window = shown.windows->open(*calculator, setting.language);
    } else {
        shown.app = std::make_unique<Application>();
        shown.window = shown.app->mainWindow();
        if (setting.language == Language::German) shown.window->findChild<QRadioButton*>("Option6")->click();
    }
    shown.window->activateWindow();
    if (!QTest::qWaitForWindowActive(shown.window)) qWarning("window not active");
    return shown;
}

// Every window: the main window and each calculator's, in both languages.
void addEveryWindow() {
    QTest::addColumn<const CalculatorDescription*>("calculator");
    QTest::addColumn<Setting>("setting");
    for (const Setting& setting : settings)
        QTest::addRow("Form1, %s", setting.language == Language::German ? "German" : "English")
            << static_cast<const CalculatorDescription*>(nullptr) << setting;
    for (const CalculatorDescription* calculator : calc::all())
        for (const Setting& setting : settings)
            QTest::addRow("%s", qPrintable(calculator->windowName(setting.language)))
                << calculator << setting;
}

void addEveryCalculatorWindow() {
    QTest::addColumn<const CalculatorDescription*>("calculator");
    QTest::addColumn<Setting>("setting");
    for (const CalculatorDescription* calculator : calc::all())
        for (const Setting& setting : settings)
            QTest::addRow("%s", qPrintable(calculator->windowName(setting.language)))
                << calculator << setting;
}

// The window shrunk to the smallest size it allows, as a user or the window system may make it,
// with its layout as it is drawn.
void shrink(QWidget* window) {
    window->resize(1, 1);
    for (QLayout* layout : window->findChildren<QLayout*>())
        layout->activate();
}

// The longest number text a result shows: seven digits with sign and exponent.
QString longestNumber(const QLocale& locale) {
    return local(QStringLiteral("-1.234567E-38"), locale);
}

// What is missing where a label or a result field shows `text` cut off; empty where it fits.
QString clipped(QWidget* shown, const QString& text) {
    auto* label = qobject_cast<QLabel*>(shown);
    if (label) label->setText(text);
    shrink(shown->window());
    const QSize has = shown->size();
    QSize need;
    if (label) {
        need = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
    } else if (auto* field = qobject_cast<ui::ResultField*>(shown)) {
        need = QSize(field->widthFor(text), field->height());
    } else if (auto* area = qobject_cast<ui::ResultText*>(shown)) {
        if (!area->fits(text)) need = has + QSize(0, 1);
    }
    if (need.width() <= has.width() && need.height() <= has.height()) return {};
    return QStringLiteral("%1 shows \"%2\" in %3x%4, needs %5x%6")
        .arg(shown->objectName(), text)
        .arg(has.width())
        .arg(has.height())
        .arg(need.width())
        .arg(need.height());
}

QStringList allClipped(QWidget* window, const std::function<QStringList(QWidget*)>& texts) {
    QStringList faults;
    QList<QWidget*> shown;
    for (QLabel* label : window->findChildren<QLabel*>())
        shown << label;
    for (ui::ResultField* field : window->findChildren<ui::ResultField*>())
        shown << field;
    for (ui::ResultText* area : window->findChildren<ui::ResultText*>())
        shown << area;
    for (QWidget* widget : std::as_const(shown)) {
        if (!widget->isVisibleTo(window)) continue;
        auto* label = qobject_cast<QLabel*>(widget);
        const QString before = label ? label->text() : QString();
        for (const QString& text : texts(widget))
            if (const QString fault = clipped(widget, text); !fault.isEmpty()) faults << fault;
        if (label) label->setText(before);
    }
    return faults;
}

QString currentText(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text();
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) return area->toPlainText();
    return {};
}

// A field of a calculator as its description gives it: its caption and its unit, or the field
// whose text is its unit.
struct Described {
    QString caption;
    QString unit;
    bool input = false;
    QString unitField;
};

std::map<QString, Described> describedFields(const CalculatorDescription& calculator, Language language) {
    std::map<QString, Described> fields;
    forEachField(calculator.elements, [&](const FieldOfDescription& field) {
        fields[field.name] = {
            field.caption(language).trimmed(), field.unit(language), field.kind == Row::Kind::Input,
            field.table ? field.table->rows[field.tableRow][field.tableColumn].unitField : QString()};
    });
    return fields;
}

// What a screen reader reads of a widget.
struct Spoken {
    QString name;
    QString description;
    QString text; // a text field's whole text
    QAccessible::State state;
};

Spoken spoken(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    if (!a) return {};
    Spoken s{a->text(QAccessible::Name), a->text(QAccessible::Description), {}, a->state()};
    if (QAccessibleTextInterface* text = a->textInterface()) s.text = text->text(0, text->characterCount());
    return s;
}

// The names of a calculator window's controls in the order Tab takes them: inputs (fields, options,
// lists, drop-downs, scroll bars), Calculate, results (result fields and locked boxes), the other
// buttons.
QStringList tabOrder(const CalculatorDescription& calculator) {
    QStringList inputs;
    QStringList results;
    QStringList plots;
    const auto field = [&](const QString& name, Row::Kind kind) {
        (kind == Row::Kind::Input ? inputs : results) << name;
    };
    forEachElement(calculator.elements, [&](const Element& element) {
        if (const auto* row = std::get_if<Row>(&element)) {
            field(row->field, row->kind);
        } else if (const auto* table = std::get_if<Table>(&element)) {
            for (const auto& cells : table->rows)
                for (const Cell& cell : cells)
                    if (const auto kind = cell.field()) field(cell.name, *kind);
        } else if (const auto* options = std::get_if<Options>(&element)) {
            for (const OptionButton& option : options->options)
                inputs << option.name;
        } else if (const auto* list = std::get_if<ListBox>(&element)) {
            (list->choice ? inputs : results) << list->name;
        } else if (const auto* combo = std::get_if<ComboRow>(&element)) {
            inputs << combo->name;
        } else if (const auto* rows = std::get_if<ResultTable>(&element)) {
            results << rows->name;
        } else if (const auto* entries = std::get_if<EntryTable>(&element)) {
            // Its rows and Add; Remove is off while it is empty, as it opens.
            inputs << entries->name + "_rows" << entries->name + "_add";
        } else if (const auto* graph = std::get_if<Graph>(&element)) {
            plots << graph->name;
        }
    });
    for (const ScrollColumn& bar : calculator.scrollBars)
        inputs << bar.name;
    QStringList calculate;
    QStringList others;
    for (const Button& button : calculator.buttons)
        (button.role == Button::Role::Calculate && calculate.isEmpty() ? calculate : others) << button.name;
    return inputs + calculate + results + plots + others;
}

// Where two texts share an access key; empty where all are distinct.
QStringList sharedKeys(const QStringList& texts, const QString& where) {
    QHash<QChar, QString> keys;
    QStringList faults;
    for (const QString& text : texts) {
        const QChar key = ui::accessKey(text);
        if (key.isNull()) continue;
        if (keys.contains(key))
            faults << QStringLiteral("%1: \"%2\" and \"%3\" share Alt+%4")
                          .arg(where, keys.value(key), text, QString(key));
        keys.insert(key, text);
    }
    return faults;
}

// The rectangle of whole device pixels a widget covers in an image of its window.
QRect devicePixels(const QWidget* widget, const QWidget* window) {
    const double ratio = window->devicePixelRatioF();
    const QRectF rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return QRect(
        QPoint(int(std::ceil(rect.left() * ratio - 1e-6)), int(std::ceil(rect.top() * ratio - 1e-6))),
        QPoint(int(std::floor(rect.right() * ratio + 1e-6)) - 1,
               int(std::floor(rect.bottom() * ratio + 1e-6)) - 1));
}

// Whether the line of pixels from `a` to `b` (a row or a column) is drawn in `colour` all along, and
// the line beside it, towards `inside`, is not: a line shows whole and once.
QString lineFault(const QImage& image, QPoint a, QPoint b, QPoint inside, const QColor& colour) {
    const QPoint step = a.x() == b.x() ? QPoint(0, 1) : QPoint(1, 0);
    int missing = 0;
    int doubled = 0;
    const int length = step.x() ? b.x() - a.x() : b.y() - a.y();
    // The corners may be covered by a neighbouring line; the middle of each side must not.
    for (int i = 2; i <= length - 2; ++i) {
        const QPoint p = a + step * i;
        if (image.pixelColor(p) != colour) ++missing;
        if (image.pixelColor(p + inside) == colour) ++doubled;
    }
    if (missing > 0) return QStringLiteral("%1 pixels missing").arg(missing);
    if (doubled > length / 2) return QStringLiteral("doubled");
    return {};
}

QStringList boxFaults(const QImage& image, const QRect& box, const QColor& colour, const QString& name) {
    QStringList faults;
    const std::pair<const char*, QString> sides[] = {
        {"top", lineFault(image, box.topLeft(), box.topRight(), {0, 1}, colour)},
        {"bottom", lineFault(image, box.bottomLeft(), box.bottomRight(), {0, -1}, colour)},
        {"left", lineFault(image, box.topLeft(), box.bottomLeft(), {1, 0}, colour)},
        {"right", lineFault(image, box.topRight(), box.bottomRight(), {-1, 0}, colour)},
    };
    for (const auto& [side, fault] : sides)
        if (!fault.isEmpty()) faults << QStringLiteral("%1, %2 line: %3").arg(name, side, fault);
    return faults;
}

} // namespace

void tst_Layout::initTestCase() {
    ui::setMessageHandler([](QWidget*, const Message&) {});
    qInfo("scale factor %s, font %s dpi, screen %dx%d",
          qEnvironmentVariable("QT_SCALE_FACTOR", "1").toUtf8().constData(),
          qEnvironmentVariable("QT_FONT_DPI", "96").toUtf8().constData(),
          QGuiApplication::primaryScreen()->geometry().width(),
          QGuiApplication::primaryScreen()->geometry().height());
}

void tst_Layout::calculatorTextsFit_data() {
    addEveryCalculatorWindow();
}

void tst_Layout::calculatorTextsFit() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    Shown shown = show(calculator, setting);
    auto* w = static_cast<CalcWindow*>(shown.window);
    const QStringList faults = allClipped(w, [&](QWidget* widget) {
        QStringList texts{currentText(widget)};
        texts << w->possibleTexts(widget->objectName());
        if (qobject_cast<ui::ResultField*>(widget)) texts << longestNumber(setting.locale);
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
    const Language language = inGerman ? Language::German : Language::English;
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
    const QStringList faults = allClipped(main, [&](QWidget* widget) {
        if (widget->objectName() == QLatin1String("bauart")) return principles;
        if (widget->objectName() == QLatin1String("bezeichnung")) return QStringList{longest};
        QStringList texts{currentText(widget)};
        if (qobject_cast<ui::ResultField*>(widget)) texts << longestNumber(locale);
        return texts;
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void tst_Layout::calculatorsSpeak_data() {
    addEveryCalculatorWindow();
}

// A screen reader announces the window as a dialog with its title. It calls every input and result
// by its caption, by a name of its own, and says its unit; it reads a result as read-only text, the value
// shown; Tab reaches every result. Options, lists, drop-downs and scroll bars are named, and a scroll bar
// says the value the window works with.
void tst_Layout::calculatorsSpeak() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    Shown shown = show(calculator, setting);
    auto* w = static_cast<CalcWindow*>(shown.window);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), calculator->title.in(setting.language));
    for (const Button& button : calculator->buttons)
        if (button.role == Button::Role::Calculate) w->press(button.name);
    QStringList faults;
    QHash<QString, QString> calledBy; // spoken name -> the field it names
    for (const auto& [name, described] : describedFields(*calculator, setting.language)) {
        QWidget* field = w->findChild<QWidget*>(name);
        const Spoken s = spoken(field);
        // Orca calls a field by the caption that labels it: that caption says the field's name.
        for (QLabel* caption : w->findChildren<QLabel*>())
            if (caption->buddy() == field && spoken(caption).name != s.name)
                faults << QStringLiteral("%1's caption says \"%2\", the field is \"%3\"")
                              .arg(name, spoken(caption).name, s.name);
        if (calledBy.contains(s.name))
            faults << QStringLiteral("%1 and %2 are both called \"%3\"")
                          .arg(calledBy.value(s.name), name, s.name);
        calledBy.insert(s.name, name);
        // Its caption, and where another field shares that caption, what tells them apart.
        if (s.name.isEmpty() || !(s.name == described.caption || s.name.startsWith(described.caption + ", ")))
            faults << QStringLiteral("%1 is called \"%2\", its caption is \"%3\"")
                          .arg(name, s.name, described.caption);
        const QString unit =
            described.unitField.isEmpty() ? described.unit : w->form().text(described.unitField);
        if (s.description != unit)
            faults << QStringLiteral("%1 says \"%2\" for its unit \"%3\"").arg(name, s.description, unit);
        if (s.text != w->form().text(name))
            faults << QStringLiteral("%1 reads \"%2\", shows \"%3\"").arg(name, s.text, w->form().text(name));
        // A screen reader that speaks a text run by run hears all of it: the last character's run
        // reaches the end.
        if (QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(field)->textInterface();
            text && text->characterCount() > 0) {
            int start = -1, end = -1;
            text->attributes(text->characterCount() - 1, &start, &end);
            if (start > text->characterCount() - 1 || end != text->characterCount())
                faults << QStringLiteral("%1's last character has the run %2-%3 of %4")
                              .arg(name)
                              .arg(start)
                              .arg(end)
                              .arg(text->characterCount());
        }
        if (!(field->focusPolicy() & Qt::TabFocus)) faults << name + " is not reached by Tab";
        if (!described.input && !s.state.readOnly) faults << name + " is not read-only";
    }
    // A plot is an image that Tab reaches, named by its title and described by its text alternative.
    forEachElement(calculator->elements, [&](const Element& element) {
        const auto* graph = std::get_if<Graph>(&element);
        if (!graph) return;
        QWidget* plot = w->findChild<QWidget*>(graph->name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(plot);
        if (a->role() != QAccessible::Graphic) faults << graph->name + " is not an image";
        if (a->text(QAccessible::Description).isEmpty()) faults << graph->name + " has no description";
        if (!(plot->focusPolicy() & Qt::TabFocus)) faults << graph->name + " is not reached by Tab";
    });
    for (const ScrollColumn& bar : calculator->scrollBars) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->findChild<QScrollBar*>(bar.name));
        QCOMPARE(a->text(QAccessible::Name), bar.heading.in(setting.language));
        QCOMPARE(a->text(QAccessible::Description), bar.unit.in(setting.language));
        QCOMPARE(a->valueInterface()->currentValue().toInt(), w->form().value(bar.name));
    }
    for (QWidget* control : w->findChildren<QWidget*>())
        if ((qobject_cast<QRadioButton*>(control) || qobject_cast<QListWidget*>(control) ||
             qobject_cast<QComboBox*>(control)) &&
            spoken(control).name.trimmed().isEmpty())
            faults << control->objectName() + " has no name";
    // A drop-down's list, as it opens, is called by the drop-down's caption.
    for (QComboBox* combo : w->findChildren<QComboBox*>())
        if (spoken(combo->view()).name.isEmpty() || spoken(combo->view()).name != combo->accessibleName())
            faults << combo->objectName() + "'s list is called \"" + spoken(combo->view()).name + '"';
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QLocale::setDefault(english);
}

void tst_Layout::mainWindowSpeaks_data() {
    QTest::addColumn<Setting>("setting");
    for (const Setting& setting : settings)
        QTest::addRow("%s", setting.language == Language::German ? "German" : "English") << setting;
}

// The main window's fields and machine data are named by their captions and say their units; the
// machine data read as read-only text; a machine of the selection table is spoken as its whole row.
void tst_Layout::mainWindowSpeaks() {
    QFETCH(Setting, setting);
    Shown shown = show(nullptr, setting);
    QWidget* main = shown.window;
    main->findChild<QLineEdit*>("vol_ein")->setText(local("250", setting.locale));
    main->findChild<QLineEdit*>("druck_ein")->setText(local("100", setting.locale));
    main->findChild<QPushButton*>("Command1")->click();
    const auto caption = [main](const char* name) { return shownText(main->findChild<QLabel*>(name)); };
    const struct {
        const char* field;
        const char* caption;
        const char* unit;
    } fields[] = {{"vol_ein", "volumenname", "Label15"},   {"druck_ein", "druckname", "druckeinheit"},
                  {"volzus_ein", "Label1", "Label2"},      {"vol_undim", "Label7", "Label6"},
                  {"bezeichnung", "Label4", nullptr},      {"bauart", "Label12", nullptr},
                  {"v", "volumenname2", "Label9"},         {"sicherheit", "Label8", "Label10"},
                  {"pmax", "druckname2", "druckeinheit2"}, {"Label3", "p_safety", "Label5"}};
    for (const auto& f : fields) {
        auto* field = main->findChild<QLineEdit*>(f.field);
        const Spoken s = spoken(field);
        QCOMPARE(s.name, caption(f.caption));
        QCOMPARE(s.description, f.unit ? caption(f.unit) : QString());
        QCOMPARE(s.text, field->text());
        QCOMPARE(s.state.readOnly, field->isReadOnly());
        QVERIFY(field->focusPolicy() & Qt::TabFocus);
    }
    QVERIFY(!main->findChild<QLineEdit*>("v")->text().isEmpty());
    auto* list = main->findChild<QListWidget*>("List1");
    QVERIFY(list->count() > 0);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(a->text(QAccessible::Name), caption("Label14"));
    // The first machine is the one shown: its row is its designation, working principle, volume
    // flow and capacity reserve as the information area shows them.
    const auto value = [main](const char* name) { return main->findChild<QLineEdit*>(name)->text(); };
    const QString row = QStringLiteral("%1, %2, %3 %4, %5 %6 %7")
                            .arg(value("bezeichnung"), value("bauart"), value("v"), caption("Label9"),
                                 caption("Label8"), value("sicherheit"), caption("Label10"));
    QStringList rows;
    for (int i = 0; i < a->childCount(); ++i)
        rows << a->child(i)->text(QAccessible::Name);
    QVERIFY2(rows.contains(row), qPrintable(row + " not among\n" + rows.join('\n')));
    QLocale::setDefault(english);
}

void tst_Layout::tabFollowsTheWindow_data() {
    addEveryCalculatorWindow();
}

// A calculator window opens with the focus in its first input, and Tab goes through the inputs,
// Calculate, the results, the plots and the other buttons and back to the first input.
void tst_Layout::tabFollowsTheWindow() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    Shown shown = show(calculator, setting);
    const QStringList expected = tabOrder(*calculator);
    QStringList visited;
    for (qsizetype i = 0; i <= expected.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Of an option group, Tab reaches the option that is chosen.
    QStringList reachable;
    for (const QString& name : expected) {
        auto* option = shown.window->findChild<QRadioButton*>(name);
        if (!option || option->isChecked()) reachable << name;
    }
    reachable << reachable.first();
    visited.resize(reachable.size());
    if (visited != reachable) qWarning() << visited << reachable;
    QCOMPARE(visited, reachable);
    QLocale::setDefault(english);
}

void tst_Layout::accessKeysAreDistinct_data() {
    addEveryWindow();
}

// Within a window the menu bar's titles, the buttons and the captions share no access key, nor do
// the entries of each menu; every button and every input's caption has one.
void tst_Layout::accessKeysAreDistinct() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    Shown shown = show(calculator, setting);
    QWidget* w = shown.window;
    QStringList texts;
    QStringList faults;
    auto* bar = w->findChild<QMenuBar*>();
    if (bar) {
        for (QAction* action : bar->actions())
            texts << action->text();
        for (const QAction* title : bar->actions()) {
            const QMenu* menu = title->menu();
            QStringList entries;
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) entries << action->text();
            faults << sharedKeys(entries, menu->title());
            for (const QString& entry : std::as_const(entries))
                if (ui::accessKey(entry).isNull())
                    faults << QStringLiteral("\"%1\" has no access key").arg(entry);
        }
    }
    for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QPushButton*>(button) && ui::accessKey(button->text()).isNull())
            faults << QStringLiteral("button \"%1\" has no access key").arg(button->text());
        texts << button->text();
    }
    for (QLabel* label : w->findChildren<QLabel*>()) {
        if (!label->buddy()) continue;
        const bool input = qobject_cast<QLineEdit*>(label->buddy()) &&
                           !static_cast<QLineEdit*>(label->buddy())->isReadOnly();
        if (input && ui::accessKey(label->text()).isNull())
            faults << QStringLiteral("caption \"%1\" has no access key").arg(label->text());
        texts << label->text();
    }
    faults << sharedKeys(texts, QStringLiteral("window"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QLocale::setDefault(english);
}

void tst_Layout::windowsFitTheScreen_data() {
    addEveryWindow();
}

// A window is never larger than the room its screen has; where its contents need more, they
// scroll, and every control can be scrolled to.
void tst_Layout::windowsFitTheScreen() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    Shown shown = show(calculator, setting);
    QWidget* w = shown.window;
    QApplication::processEvents(); // the window follows its texts' heights at their widths
    const QSize room = w->screen()->availableGeometry().size();
    QVERIFY2(w->frameGeometry().width() <= room.width() && w->frameGeometry().height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(w->frameGeometry().width())
                            .arg(w->frameGeometry().height())
                            .arg(room.width())
                            .arg(room.height())));
    QVERIFY(w->minimumSizeHint().width() <= room.width() && w->minimumSizeHint().height() <= room.height());
    const QSize need = w->layout()->totalMinimumSize();
    if (need.width() > w->width() || need.height() > w->height())
        QVERIFY2(w->findChild<QScrollArea*>(),
                 "the window is too small for its contents and does not scroll");
    QLocale::setDefault(english);
}

void tst_Layout::linesShowWhole_data() {
    addEveryWindow();
}

// Whatever the scale factor, a bordered result shows all four sides of its border, a lined table
// and a box of scroll bars their outer lines, each once.
void tst_Layout::linesShowWhole() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    Shown shown = show(calculator, setting);
    QWidget* w = shown.window;
    w->setFocus(); // no field shows the focus colour
    const QImage image = w->grab().toImage();
    QStringList faults;
    for (QWidget* widget : w->findChildren<QWidget*>()) {
        const auto* field = qobject_cast<ui::ResultField*>(widget);
        const bool box = (field && field->bordered()) || qobject_cast<ui::ResultText*>(widget) ||
                         qobject_cast<ui::LinedGrid*>(widget) || qobject_cast<ui::LinedColumns*>(widget);
        // Of a window that scrolls, what shows whole.
        if (!box || !widget->isVisibleTo(w) || widget->visibleRegion() != QRegion(widget->rect())) continue;
        faults << boxFaults(image, devicePixels(widget, w), widget->palette().color(QPalette::WindowText),
                            widget->objectName());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QLocale::setDefault(english);
}

void tst_Layout::sketchesKeepClearOfControls_data() {
    addEveryCalculatorWindow();
}

// The lines of a drawing stand beside the captions, fields and units drawn on it, never through
// them.
void tst_Layout::sketchesKeepClearOfControls() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    Shown shown = show(calculator, setting);
    QStringList faults;
    for (ui::SketchArea* sketch : shown.window->findChildren<ui::SketchArea*>()) {
        // The drawing alone, without the controls on it.
        QPixmap lines(sketch->size() * sketch->devicePixelRatioF());
        lines.setDevicePixelRatio(sketch->devicePixelRatioF());
        lines.fill(Qt::white);
        sketch->render(&lines, QPoint(), QRegion(), QWidget::RenderFlags());
        const QImage image = lines.toImage();
        const QColor ink = sketch->palette().color(QPalette::WindowText);
        for (QWidget* control : sketch->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QLineEdit*>(control)) continue;
            if (!control->isVisibleTo(sketch)) continue;
            const QRect area = devicePixels(control, sketch);
            int crossed = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixelColor(x, y) == ink) ++crossed;
            if (crossed > 0) faults << QStringLiteral("a line runs through %1").arg(control->objectName());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QLocale::setDefault(english);
}

void tst_Layout::wrappedTextsAsTheyRead_data() {
    addEveryCalculatorWindow();
}

// A wrapped text leaves no empty line below it, and never breaks between a number and its unit or
// between an abbreviation and its number ("ca. 50 mm"), at the window's size nor at its smallest.
void tst_Layout::wrappedTextsAsTheyRead() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    Shown shown = show(calculator, setting);
    QApplication::processEvents();
    QStringList faults;
    // The lines a label's text falls into at a width, and the height they take.
    const auto linesAt = [](const ui::WrappedLabel* label, int width, double* height) {
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        *height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
            *height += line.height();
        }
        layout.endLayout();
        return lines;
    };
    static const QRegularExpression abbreviationAtEnd(QStringLiteral("\\b\\w{1,4}\\.$"));
    for (ui::WrappedLabel* label : shown.window->findChildren<ui::WrappedLabel*>()) {
        double height = 0;
        linesAt(label, label->contentsRect().width(), &height);
        if (label->height() - height >= label->fontMetrics().lineSpacing())
            faults << QStringLiteral("%1 leaves %2 pixels below its text")
                          .arg(label->objectName())
                          .arg(label->height() - height);
        // At every width from its narrowest to the window's.
        for (int width = label->minimumWidth(); width <= label->contentsRect().width();
             width += label->fontMetrics().averageCharWidth()) {
            const QStringList lines = linesAt(label, width, &height);
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                const bool afterNumber = lines[i].back().isDigit() && !lines[i + 1].front().isDigit();
                const bool beforeNumber =
                    lines[i].contains(abbreviationAtEnd) && lines[i + 1].front().isDigit();
                if (afterNumber || beforeNumber)
                    faults << QStringLiteral("%1 at %2 pixels breaks between \"%3\" and \"%4\"")
                                  .arg(label->objectName())
                                  .arg(width)
                                  .arg(lines[i].right(12), lines[i + 1].left(12));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QLocale::setDefault(english);
}

void tst_Layout::messageBoxesShowTheirLines_data() {
    QTest::addColumn<const CalculatorDescription*>("calculator");
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<QString>("entry");
    for (const Setting& setting : settings) {
        const bool de = setting.language == Language::German;
        QTest::addRow("conveying, %s", de ? "German" : "English")
            << calc::find(u"calc28") << setting << "Programminformation";
        QTest::addRow("economic efficiency, %s", de ? "German" : "English")
            << calc::find(u"invest") << setting << "ProgramInformation";
    }
}

// A message box shows its lines as the message breaks them, none broken again.
void tst_Layout::messageBoxesShowTheirLines() {
    QFETCH(const CalculatorDescription*, calculator);
    QFETCH(Setting, setting);
    QFETCH(QString, entry);
    Shown shown = show(calculator, setting);
    QList<Message> messages;
    const auto previous = ui::setMessageHandler([&](QWidget*, const Message& m) { messages << m; });
    shown.window->findChild<QAction*>(entry)->trigger();
    ui::setMessageHandler(previous);
    QCOMPARE(messages.size(), 1);
    const std::unique_ptr<QMessageBox> box = ui::messageBox(shown.window, messages.first());
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    auto* text = box->findChild<QLabel*>("qt_msgbox_label");
    QCOMPARE(text->text(), messages.first().text);
    for (const QString& line : messages.first().text.split('\n'))
        QVERIFY2(text->fontMetrics().horizontalAdvance(line) <= text->contentsRect().width(),
                 qPrintable(line));
    box->close();
    QLocale::setDefault(english);
}

QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
