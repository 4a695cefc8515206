#include "ui/calcwindow.h"
#include "ui/plotwidget.h"
#include "ui/unitsmenu.h"

#include "calc/framework/copytext.h"
#include "calc/framework/openform.h"
#include "ui/accessibletext.h"
#include "ui/entrytable.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/printing.h"
#include "ui/screenfit.h"
#include "ui/widgets.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using calc::Button;
using calc::CalculatorDescription;
using calc::copyText;
using calc::KeptValues;
using calc::Menu;
using calc::openForm;

namespace {

// Assistive technology meets a calculator window as a dialog named by its title, as it meets the
// program's other windows; a plain top-level widget would be a nameless filler.
QAccessibleInterface* accessibleCalcWindow(const QString&, QObject* object) {
    auto* window = qobject_cast<CalcWindow*>(object);
    return window && window->isWindow() ? new QAccessibleWidget(window, QAccessible::Dialog) : nullptr;
}

} // namespace

CalcWindow::CalcWindow(const CalculatorDescription& calculator, Language language, HandOver& global,
                       KeptValues& kept, ui::UnitChoice& units, std::function<CalcWindow*()> reopen)
    : m_calculator(calculator)
    , m_language(language)
    , m_form(QLocale(), language, &global, &kept)
    , m_units(units)
    , m_reopen(std::move(reopen)) {
    static const bool announced = (QAccessible::installFactory(accessibleCalcWindow), true);
    Q_UNUSED(announced);
    ui::installAccessibleTextFields();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(calculator.windowName(language));
    setWindowTitle(calculator.title.in(language));
    // Save as PDF…: the print into a file, whether or not there is a printer; in the window's
    // context menu, and beside Print where a menu has it.
    m_savePdf = new QAction(ui::savePdfCaption(language), this);
    m_savePdf->setObjectName(QStringLiteral("savePdf"));
    connect(m_savePdf, &QAction::triggered, this, [this] {
        if (m_calculator.printComputesFirst) act([&] { m_calculator.calculate(m_form); });
        flush();
        ui::savePdfAs(this, m_language);
    });
    addAction(m_savePdf);
    build();
    if (calculator.position) move(*calculator.position);

    // Ctrl+C, or the window's context menu, copies the window as tab-separated text; in a field,
    // Ctrl+C copies the field's selection as usual.
    auto* copy = new QAction(language == Language::German ? QStringLiteral("Als Text &kopieren")
                                                          : QStringLiteral("&Copy as Text"),
                             this);
    copy->setObjectName(QStringLiteral("copyText"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, [this] {
        flush();
        QGuiApplication::clipboard()->setText(copyText(m_calculator, m_form));
    });
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_form.setViewHook([this](const QString& name) {
        if (m_acting > 0) {
            m_dirty.insert(name);
        } else {
            showControl(name);
            drawGraphs();
        }
    });
    m_form.setMessageSink([this](const Message& message) {
        flush();
        ui::showMessage(this, message);
    });
    // A field the computation points the user to takes the focus with its text selected, to be
    // typed over.
    m_form.setFocusHook([this](const QString& name) {
        QWidget* control = m_controls.value(name);
        if (auto* entries = qobject_cast<ui::EntryTableView*>(control)) control = entries->table();
        if (!control) return;
        control->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
    });
    act([&] {
        openForm(m_calculator, m_form);
        // Loaded in the default units, then shown in those chosen.
        if (!m_calculator.units.empty()) m_form.setUnits(m_units.choice());
    });
    if (!m_calculator.units.empty())
        connect(&m_units, &ui::UnitChoice::changed, this,
                [this] { act([&] { m_form.setUnits(m_units.choice()); }); });
    fitScreen();
    setUpKeyboard();
}

// A table's cell editor may still hand its text over while the window's children go: the tables
// tell the window nothing more.
CalcWindow::~CalcWindow() {
    for (QWidget* control : std::as_const(m_controls))
        if (auto* entries = qobject_cast<ui::EntryTableView*>(control)) entries->disconnect(this);
}

void CalcWindow::flush() {
    const QSet<QString> dirty = std::exchange(m_dirty, {});
    for (const QString& name : dirty)
        showControl(name);
    if (!dirty.isEmpty()) drawGraphs();
}

void CalcWindow::drawGraphs() {
    for (const auto& [graph, widget] : m_graphs)
        widget->setData(graph->data(m_form));
}

void CalcWindow::setAccessKeys() {
    // The buttons' first, then the tables' the user fills in, then the captions of the inputs,
    // apart from the menu bar's.
    QList<QWidget*> keyed;
    for (const Button& b : m_calculator.buttons)
        keyed.append(m_buttons.value(b.name));
    keyed.append(m_tableKeyed);
    keyed.append(m_captions);
    ui::setAccessKeys(keyed, m_menuBar);
}

void CalcWindow::setUpKeyboard() {
    setAccessKeys();

    // Tab goes through the inputs, Calculate, the results, the plots and the other buttons.
    QList<QWidget*> order = m_inputs;
    QPushButton* calculate = m_buttons.value(m_calculate);
    if (calculate) order.append(calculate);
    order.append(m_results);
    for (const auto& [graph, plot] : m_graphs)
        order.append(plot);
    for (const Button& b : m_calculator.buttons)
        if (m_buttons.value(b.name) != calculate) order.append(m_buttons.value(b.name));
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The window opens with the focus in its first input.
    if (!order.isEmpty()) order.first()->setFocus();

    // Escape closes the window, as it closes a dialog; F10 opens the menu bar.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    if (m_menuBar) ui::openMenuBarOnF10(this, m_menuBar);
}

void CalcWindow::keyPressEvent(QKeyEvent* event) {
    // Enter that no control has taken, in a field or on an option, presses Calculate.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !m_calculate.isEmpty())
        return press(m_calculate);
    QWidget::keyPressEvent(event);
}

const Button* CalcWindow::described(const QString& name) const {
    for (const Button& b : m_calculator.buttons)
        if (b.name == name) return &b;
    for (const Menu& menu : m_calculator.menus)
        for (const Button& entry : menu.entries)
            if (entry.name == name) return &entry;
    return nullptr;
}

void CalcWindow::press(const QString& name) {
    const Button* b = described(name);
    if (!b) return;
    switch (b->role) {
    case Button::Role::Calculate:
        act([&] { m_calculator.calculate(m_form); });
        break;
    case Button::Role::Print:
        if (m_calculator.printComputesFirst) act([&] { m_calculator.calculate(m_form); });
        print();
        break;
    case Button::Role::Close:
        close();
        break;
    case Button::Role::Reopen: {
        // The fresh window stands where this one stood, unless it has a place of its own: its
        // client area where this one's was, whatever frame the window system adds.
        const QPoint at = geometry().topLeft();
        close();
        CalcWindow* fresh = m_reopen();
        if (!m_calculator.position) fresh->setGeometry(QRect(at, fresh->size()));
        break;
    }
    case Button::Role::Custom:
        act([&] { b->action(m_form); });
        break;
    }
}

QStringList CalcWindow::possibleTexts(const QString& field) const {
    return m_possibleTexts.value(field);
}

void CalcWindow::print() {
    flush();
    ui::printWindow(this, m_language);
}

void CalcWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Wrapped texts know their height once they have their width: the window takes the height its
    // texts need, with no room to spare below a text that is wider than at its narrowest.
    if (std::exchange(m_sized, true) || qobject_cast<QScrollArea*>(m_outer->itemAt(0)->widget())) return;
    m_outer->activate();
    for (ui::WrappedLabel* text : findChildren<ui::WrappedLabel*>())
        text->fitHeight();
    // The layouts take the heights, from the innermost outwards.
    const QList<QWidget*> inner = findChildren<QWidget*>();
    for (auto widget = inner.rbegin(); widget != inner.rend(); ++widget)
        if ((*widget)->layout()) (*widget)->layout()->activate();
    m_outer->activate();
    ui::resizeOnScreen(this, sizeHint());
}

void CalcWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit closed();
}
