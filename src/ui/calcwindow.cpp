#include "ui/calcwindow.h"

#include "core/steps.h"
#include "ui/messages.h"
#include "ui/printing.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Computations in skip-on-error mode deal with their faults step by step; this keeps a fault
// that a computation without that mode lets through from ending the program.
template <typename F> void guarded(F&& f) {
    try {
        f();
    } catch (const StepFailure&) {
    }
}

QLabel* label(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLabel* heading(const QString& name, const QString& text, QWidget* parent) {
    QLabel* l = label(name, text, parent);
    QFont font = l->font();
    font.setUnderline(true);
    l->setFont(font);
    return l;
}

// A scroll bar's widget position for a program value: Qt's vertical bars grow downwards, so a
// bar whose top value exceeds its bottom value runs negated.
int toWidget(const ScrollColumn& bar, int value) {
    return bar.top > bar.bottom ? -value : value;
}

} // namespace

CalcWindow::CalcWindow(const CalculatorDescription& calculator, Language language, GlobalState& global,
                       KeptValues& kept)
    : m_calculator(calculator)
    , m_language(language)
    , m_form(QLocale(), language, &global, &kept) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(calculator.windowName(language));
    setWindowTitle(calculator.title.in(language));
    setProperty("german", language == Language::German);
    build();
    m_form.setViewHook([this](const QString& name) { showControl(name); });
    m_form.setMessageSink([this](const Message& message) { ui::showMessage(this, message); });
    guarded([&] { openForm(m_calculator, m_form); });
}

void CalcWindow::build() {
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const Element& element : m_calculator.elements) {
        if (const auto* intro = std::get_if<Intro>(&element)) {
            QLabel* l = label(intro->name, intro->text.in(m_language), this);
            l->setWordWrap(true);
            l->setMinimumWidth(360);
            grid->addWidget(l, row, 0, 1, 3);
        } else if (const auto* head = std::get_if<Heading>(&element)) {
            grid->addWidget(heading(head->name, head->text.in(m_language), this), row, 0, 1, 3);
        } else if (const auto* r = std::get_if<Row>(&element)) {
            buildRow(grid, row, *r);
        } else if (const auto* combo = std::get_if<ComboRow>(&element)) {
            auto* box = new QComboBox(this);
            box->setObjectName(combo->name);
            for (const Bilingual& entry : combo->entries)
                box->addItem(entry.in(m_language));
            box->setCurrentIndex(-1);
            const QString name = combo->name;
            connect(box, &QComboBox::activated, this, [this, name](int index) {
                guarded([&] {
                    if (m_form.value(name) == index)
                        m_form.trigger(name);
                    else
                        m_form.setValue(name, index);
                });
            });
            m_controls.insert(name, box);
            grid->addWidget(box, row, 0, 1, 3);
        }
        ++row;
    }
    body->addLayout(grid, 1);
    if (!m_calculator.scrollBars.empty()) body->addWidget(buildScrollBars());
    outer->addLayout(body);

    QBoxLayout* buttons = nullptr;
    if (m_calculator.buttonsStacked) {
        auto* column = new QVBoxLayout;
        body->addLayout(column);
        column->addStretch();
        buttons = column;
    } else {
        auto* line = new QHBoxLayout;
        outer->addLayout(line);
        buttons = line;
    }
    for (const Button& b : m_calculator.buttons) {
        auto* button = new QPushButton(b.caption.in(m_language), this);
        button->setObjectName(b.name);
        button->setAutoDefault(false);
        const QString name = b.name;
        connect(button, &QPushButton::clicked, this, [this, name] { press(name); });
        buttons->addWidget(button);
    }
}

void CalcWindow::buildRow(QGridLayout* grid, int row, const Row& r) {
    QLabel* caption = label(r.captionName, r.caption.in(m_language), this);
    grid->addWidget(caption, row, 0);
    if (r.kind == Row::Kind::Input) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(r.field);
        caption->setBuddy(edit);
        const QString name = r.field;
        // Texts the form wrote are equal to its own; every other change, typed or set, goes into it.
        connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
            if (m_form.text(name) != text) guarded([&] { m_form.setText(name, text); });
        });
        m_controls.insert(name, edit);
        grid->addWidget(edit, row, 1);
    } else {
        QLabel* result = label(r.field, QString(), this);
        result->setFrameStyle(QFrame::Box | QFrame::Plain);
        result->setMinimumWidth(120);
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (r.lines > 1) {
            result->setWordWrap(true);
            result->setMinimumHeight(result->fontMetrics().lineSpacing() * r.lines + 4);
        }
        m_controls.insert(r.field, result);
        grid->addWidget(result, row, 1);
    }
    if (!r.unitName.isEmpty()) grid->addWidget(label(r.unitName, r.unit.in(m_language), this), row, 2);
}

QWidget* CalcWindow::buildScrollBars() {
    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* columns = new QHBoxLayout(box);
    for (const ScrollColumn& bar : m_calculator.scrollBars) {
        auto* column = new QGridLayout;
        column->addWidget(label(bar.headingName, bar.heading.in(m_language), box), 0, 0, 1, 2,
                          Qt::AlignHCenter);
        column->addWidget(label(bar.topLabelName, QString::number(bar.top), box), 1, 0, Qt::AlignHCenter);
        auto* scroll = new QScrollBar(Qt::Vertical, box);
        scroll->setObjectName(bar.name);
        scroll->setRange(std::min(toWidget(bar, bar.top), toWidget(bar, bar.bottom)),
                         std::max(toWidget(bar, bar.top), toWidget(bar, bar.bottom)));
        scroll->setSingleStep(bar.smallStep);
        scroll->setPageStep(bar.largeStep);
        scroll->setMinimumHeight(200);
        column->addWidget(scroll, 2, 0, Qt::AlignHCenter);
        column->addWidget(label(bar.unitName, bar.unit.in(m_language), box), 2, 1);
        column->addWidget(label(bar.bottomLabelName, QString::number(bar.bottom), box), 3, 0,
                          Qt::AlignHCenter);
        const ScrollColumn described = bar;
        connect(scroll, &QScrollBar::valueChanged, this, [this, described](int position) {
            guarded([&] { m_form.setValue(described.name, toWidget(described, position)); });
        });
        m_controls.insert(bar.name, scroll);
        columns->addLayout(column);
    }
    return box;
}

void CalcWindow::showControl(const QString& name) {
    QWidget* widget = m_controls.value(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != m_form.text(name)) edit->setText(m_form.text(name));
    } else if (auto* result = qobject_cast<QLabel*>(widget)) {
        result->setText(m_form.text(name));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(m_form.value(name));
    } else if (auto* scroll = qobject_cast<QScrollBar*>(widget)) {
        for (const ScrollColumn& bar : m_calculator.scrollBars)
            if (bar.name == name) {
                const QSignalBlocker blocker(scroll);
                scroll->setValue(toWidget(bar, m_form.value(name)));
            }
    }
}

void CalcWindow::press(const QString& name) {
    for (const Button& b : m_calculator.buttons) {
        if (b.name != name) continue;
        switch (b.role) {
        case Button::Role::Calculate:
            guarded([&] { m_calculator.calculate(m_form); });
            break;
        case Button::Role::Print:
            if (m_calculator.printComputesFirst) guarded([&] { m_calculator.calculate(m_form); });
            ui::printWindow(this);
            break;
        case Button::Role::Close:
            close();
            break;
        case Button::Role::Custom:
            guarded([&] { b.action(m_form); });
            break;
        }
        return;
    }
}
