#include "ui/calcwindow.h"

#include "calc/framework/copytext.h"
#include "core/steps.h"
#include "ui/messages.h"
#include "ui/plotwidget.h"
#include "ui/printing.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QLabel* label(const QString& name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QLabel* heading(const QString& name, const QString& text, QWidget* parent) {
    QLabel* l = label(name, text, parent);
    QFont font = l->font();
    font.setUnderline(true);
    l->setFont(font);
    return l;
}

// A width in characters of the label's font.
int characters(const QWidget* widget, int count) {
    return widget->fontMetrics().averageCharWidth() * count;
}

// A wrapped text keeps the height it needs at its narrowest: a window's minimum height does not
// follow the height a wrapped text needs at the window's width.
void wrapped(QLabel* l, int minimumWidth) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop); // any room to spare stays below the text
    l->setMinimumWidth(minimumWidth);
    l->setMinimumHeight(l->heightForWidth(minimumWidth));
}

// A result label that shows information texts: wide enough that each fits its lines, measured
// by the label itself.
void fitTexts(QLabel* l, const QStringList& texts, int lines) {
    l->setWordWrap(lines > 1);
    QStringList filled;
    for (int i = 0; i < lines; ++i)
        filled << QStringLiteral("X");
    l->setText(filled.join(QLatin1Char('\n')));
    const int height = l->sizeHint().height();
    int width = l->minimumWidth();
    const auto fits = [&](int w) {
        for (const QString& text : texts) {
            l->setText(text);
            if ((lines > 1 ? l->heightForWidth(w) : l->sizeHint().height()) > height ||
                (lines == 1 && l->sizeHint().width() > w))
                return false;
        }
        return true;
    };
    while (!fits(width))
        width += l->fontMetrics().averageCharWidth();
    l->clear();
    l->setMinimumWidth(width);
    l->setMinimumHeight(height);
}

// Straight lines drawn behind the widget's children, between points on named children.
class SketchArea : public QWidget {
public:
    SketchArea(std::vector<Line> lines, QWidget* parent)
        : QWidget(parent)
        , m_lines(std::move(lines)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        for (const Line& line : m_lines) {
            const auto from = point(line.from);
            const auto to = point(line.to);
            if (from && to) painter.drawLine(*from, *to);
        }
    }

private:
    std::optional<QPointF> point(const Anchor& anchor) const {
        const QWidget* target = anchor.control.isEmpty() ? this : findChild<QWidget*>(anchor.control);
        if (!target) return std::nullopt;
        const QPointF origin = target == this ? QPointF() : QPointF(target->mapTo(this, QPoint(0, 0)));
        const double unit = fontMetrics().height();
        return origin + QPointF(anchor.x * target->width() + anchor.dx * unit,
                                anchor.y * target->height() + anchor.dy * unit);
    }

    std::vector<Line> m_lines;
};

// A grid whose cells are lined: a line between neighbouring rows and columns and around all.
class LinedGrid : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        auto* grid = static_cast<QGridLayout*>(layout());
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        const QRect all = rect().adjusted(0, 0, -1, -1);
        painter.drawRect(all);
        for (int r = 1; r < grid->rowCount(); ++r) {
            const int y = (grid->cellRect(r - 1, 0).bottom() + grid->cellRect(r, 0).top()) / 2;
            painter.drawLine(all.left(), y, all.right(), y);
        }
        for (int c = 1; c < grid->columnCount(); ++c) {
            const int x = (grid->cellRect(0, c - 1).right() + grid->cellRect(0, c).left()) / 2;
            painter.drawLine(x, all.top(), x, all.bottom());
        }
    }
};

// A scroll bar's widget position for a program value: Qt's vertical bars grow downwards, so a
// bar whose top value exceeds its bottom value runs negated.
int toWidget(const ScrollColumn& bar, int value) {
    return bar.top > bar.bottom ? -value : value;
}

QFont fixedPitchFont() {
    QFont font = QFontDatabase::families().contains(QStringLiteral("Courier New"))
                     ? QFont(QStringLiteral("Courier New"))
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

CalcWindow::CalcWindow(const CalculatorDescription& calculator, Language language, GlobalState& global,
                       KeptValues& kept, std::function<CalcWindow*()> reopen)
    : m_calculator(calculator)
    , m_language(language)
    , m_form(QLocale(), language, &global, &kept)
    , m_reopen(std::move(reopen)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(calculator.windowName(language));
    setWindowTitle(calculator.title.in(language));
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
    act([&] { openForm(m_calculator, m_form); });
}

template <typename F> void CalcWindow::act(F&& handling) {
    ++m_acting;
    // Computations in skip-on-error mode deal with their faults step by step; a fault that a
    // computation without that mode lets through ends this handling only, not the program.
    Steps().run(std::forward<F>(handling));
    if (--m_acting == 0) flush();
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

void CalcWindow::build() {
    auto* outer = new QVBoxLayout(this);
    buildMenus(outer);
    buildButtons();
    auto* body = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    buildElements(m_calculator.elements, this, grid);
    body->addLayout(grid, 1);
    if (!m_calculator.scrollBars.empty()) body->addWidget(buildScrollBars());
    outer->addLayout(body);
    placeButtonBar(body, outer);
}

void CalcWindow::buildMenus(QVBoxLayout* outer) {
    if (m_calculator.menus.empty()) return;
    auto* bar = new QMenuBar(this);
    for (const Menu& described : m_calculator.menus) {
        QMenu* menu = bar->addMenu(described.caption.in(m_language));
        menu->setObjectName(described.name);
        for (const Button& entry : described.entries) {
            if (entry.name.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(entry.caption.in(m_language));
            action->setObjectName(entry.name);
            const QString name = entry.name;
            connect(action, &QAction::triggered, this, [this, name] { press(name); });
        }
    }
    outer->setMenuBar(bar);
}

void CalcWindow::buildButtons() {
    forEachElement(m_calculator.elements, [&](const Element& element) {
        if (const auto* placed = std::get_if<InlineButton>(&element)) m_inlineButtons.insert(placed->name);
        if (const auto* row = std::get_if<Row>(&element); row && !row->button.isEmpty())
            m_inlineButtons.insert(row->button);
    });
    for (const Button& b : m_calculator.buttons) {
        auto* button = new QPushButton(b.caption.in(m_language), this);
        button->setObjectName(b.name);
        button->setAutoDefault(false);
        const QString name = b.name;
        connect(button, &QPushButton::clicked, this, [this, name] { press(name); });
        m_buttons.insert(name, button);
    }
}

void CalcWindow::placeButtonBar(QHBoxLayout* body, QVBoxLayout* outer) {
    QBoxLayout* bar = nullptr;
    switch (m_calculator.buttonBar) {
    case CalculatorDescription::ButtonBar::Row:
    case CalculatorDescription::ButtonBar::RowRight:
        bar = m_buttonBarPlace;
        if (!bar) {
            bar = new QHBoxLayout;
            outer->addLayout(bar);
        }
        if (m_calculator.buttonBar == CalculatorDescription::ButtonBar::RowRight) bar->addStretch();
        break;
    case CalculatorDescription::ButtonBar::StackedRight:
        bar = new QVBoxLayout;
        bar->addStretch();
        body->addLayout(bar);
        break;
    }
    for (const Button& b : m_calculator.buttons)
        if (!m_inlineButtons.contains(b.name)) bar->addWidget(m_buttons.value(b.name));
}

void CalcWindow::buildElements(const std::vector<Element>& elements, QWidget* parent, QGridLayout* grid) {
    int row = 0;
    for (const Element& element : elements)
        buildElement(element, parent, grid, row);
}

void CalcWindow::buildElement(const Element& element, QWidget* parent, QGridLayout* grid, int& row) {
    const auto spanning = [&](QWidget* widget) {
        grid->addWidget(widget, row, 0, 1, 4);
        ++row;
    };
    if (const auto* paragraph = std::get_if<Paragraph>(&element)) {
        QLabel* l = label(paragraph->name, paragraph->text.in(m_language), parent);
        wrapped(l, characters(l, 60));
        spanning(l);
    } else if (const auto* head = std::get_if<Heading>(&element)) {
        spanning(heading(head->name, head->text.in(m_language), parent));
    } else if (const auto* r = std::get_if<Row>(&element)) {
        buildRow(*r, parent, grid, row);
    } else if (const auto* table = std::get_if<Table>(&element)) {
        spanning(buildTable(*table, parent));
    } else if (const auto* columns = std::get_if<Columns>(&element)) {
        spanning(buildColumns(*columns, parent));
    } else if (const auto* frame = std::get_if<Frame>(&element)) {
        spanning(buildFrame(*frame, parent));
    } else if (const auto* options = std::get_if<Options>(&element)) {
        spanning(buildOptions(*options, parent));
    } else if (const auto* list = std::get_if<ListBox>(&element)) {
        spanning(buildList(*list, parent));
    } else if (const auto* combo = std::get_if<ComboRow>(&element)) {
        spanning(buildCombo(*combo, parent));
    } else if (const auto* placed = std::get_if<InlineButton>(&element)) {
        QPushButton* button = m_buttons.value(placed->name);
        button->setParent(parent);
        grid->addWidget(button, row++, 0, 1, 4, Qt::AlignLeft | Qt::AlignTop);
    } else if (const auto* sketch = std::get_if<Sketch>(&element)) {
        spanning(buildSketch(*sketch, parent));
    } else if (const auto* graph = std::get_if<Graph>(&element)) {
        spanning(buildGraph(*graph, parent));
    } else if (std::holds_alternative<ButtonBarPlace>(element)) {
        m_buttonBarPlace = new QHBoxLayout;
        grid->addLayout(m_buttonBarPlace, row++, 0, 1, 4);
    }
    // Hidden values have no widget.
}

QWidget* CalcWindow::buildField(Row::Kind kind, const QString& name, QWidget* parent) {
    QWidget* widget = nullptr;
    if (kind == Row::Kind::Input || kind == Row::Kind::Locked) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(name);
        // A box beside a long caption keeps room for a number.
        edit->setMinimumWidth(characters(edit, 10));
        if (kind == Row::Kind::Locked) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            QPalette colours = edit->palette();
            colours.setColor(QPalette::Base, colours.color(QPalette::Button));
            colours.setColor(QPalette::Text, colours.color(QPalette::ButtonText));
            edit->setPalette(colours);
        } else {
            // Texts the form wrote are equal to its own; every other change, typed or set, goes into it.
            connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
                if (m_form.text(name) != text) act([&] { m_form.setText(name, text); });
            });
            connect(edit, &QLineEdit::returnPressed, this, [this] {
                for (const Button& b : m_calculator.buttons)
                    if (b.role == Button::Role::Calculate) return press(b.name);
            });
        }
        widget = edit;
    } else {
        QLabel* result = label(name, QString(), parent);
        if (kind == Row::Kind::Result) result->setFrameStyle(QFrame::Box | QFrame::Plain);
        result->setMinimumWidth(characters(result, 17));
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        widget = result;
    }
    m_controls.insert(name, widget);
    return widget;
}

void CalcWindow::buildRow(const Row& r, QWidget* parent, QGridLayout* grid, int& row) {
    QLabel* caption = label(r.captionName, r.caption.in(m_language), parent);
    if (r.captionAbove) {
        wrapped(caption, characters(caption, 40));
        grid->addWidget(caption, row++, 0, 1, 4);
    } else {
        grid->addWidget(caption, row, 0);
    }
    const int at = row++;
    QWidget* field = buildField(r.kind, r.field, parent);
    field->setAccessibleName(caption->text());
    if (r.kind == Row::Kind::Input) caption->setBuddy(field);
    if (auto* result = qobject_cast<QLabel*>(field); result && (r.lines > 1 || !r.texts.empty())) {
        QStringList texts;
        for (const Bilingual& text : r.texts)
            texts.append(text.in(m_language));
        fitTexts(result, texts, r.lines);
        m_possibleTexts.insert(r.field, texts);
    }
    if (r.prefixName.isEmpty()) {
        grid->addWidget(field, at, 1);
    } else {
        auto* cell = new QHBoxLayout;
        cell->addWidget(label(r.prefixName, r.prefix.in(m_language), parent));
        cell->addWidget(field, 1);
        grid->addLayout(cell, at, 1);
    }
    const QString unitName =
        m_language == Language::English && !r.unitNameEnglish.isEmpty() ? r.unitNameEnglish : r.unitName;
    if (!unitName.isEmpty()) grid->addWidget(label(unitName, r.unit.in(m_language), parent), at, 2);
    if (!r.button.isEmpty()) {
        QPushButton* button = m_buttons.value(r.button);
        button->setParent(parent);
        grid->addWidget(button, at, 3);
    }
}

QWidget* CalcWindow::buildTable(const Table& table, QWidget* parent) {
    QWidget* area = table.lined ? new LinedGrid(parent) : new QWidget(parent);
    if (!table.name.isEmpty()) area->setObjectName(table.name);
    auto* grid = new QGridLayout(area);
    if (table.lined) grid->setSpacing(characters(area, 2));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const Cell& cell = table.rows[r][c];
            QWidget* widget = nullptr;
            if (const std::optional<Row::Kind> field = cell.field()) {
                widget = buildField(*field, cell.name, area);
                widget->setAccessibleName(table.fieldCaption(r, c, m_language));
            } else if (cell.kind == Cell::Kind::Label) {
                widget = label(cell.name, cell.text.in(m_language), area);
            } else {
                continue;
            }
            grid->addWidget(widget, static_cast<int>(r), static_cast<int>(c));
        }
    }
    return area;
}

QWidget* CalcWindow::buildColumns(const Columns& columns, QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* line = new QHBoxLayout(area);
    line->setContentsMargins(0, 0, 0, 0);
    for (const Section& section : columns.sections) {
        auto* column = new QWidget(area);
        if (!section.name.isEmpty()) column->setObjectName(section.name);
        auto* grid = new QGridLayout(column);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setColumnStretch(1, 1);
        buildElements(section.elements, column, grid);
        grid->setRowStretch(grid->rowCount(), 1);
        line->addWidget(column, 1);
    }
    return area;
}

QWidget* CalcWindow::buildFrame(const Frame& frame, QWidget* parent) {
    auto* box = new QGroupBox(frame.caption.in(m_language), parent);
    box->setObjectName(frame.name);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    buildElements(frame.elements, box, grid);
    return box;
}

QWidget* CalcWindow::buildOptions(const Options& options, QWidget* parent) {
    QWidget* area = options.frameName.isEmpty() ? new QWidget(parent)
                                                : new QGroupBox(options.caption.in(m_language), parent);
    if (!options.frameName.isEmpty()) area->setObjectName(options.frameName);
    auto* grid = new QGridLayout(area);
    if (options.frameName.isEmpty()) grid->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(area);
    int at = 0;
    for (const OptionButton& option : options.options) {
        const QString text = option.caption.in(m_language);
        auto* button = new QRadioButton(option.labelName.isEmpty() ? text : QString(), area);
        button->setObjectName(option.name);
        if (!option.labelName.isEmpty()) button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setAccessibleName(text);
        group->addButton(button);
        const int row = options.sideBySide ? 0 : at;
        const int column = options.sideBySide ? 2 * at : 0;
        grid->addWidget(button, row, column);
        if (!option.labelName.isEmpty()) {
            QLabel* beside = label(option.labelName, text, area);
            beside->setBuddy(button);
            grid->addWidget(beside, row, column + 1);
        }
        const QString name = option.name;
        connect(button, &QRadioButton::clicked, this, [this, name] { act([&] { m_form.select(name); }); });
        m_controls.insert(name, button);
        ++at;
    }
    grid->setColumnStretch(grid->columnCount(), 1);
    return area;
}

QWidget* CalcWindow::buildList(const ListBox& list, QWidget* parent) {
    auto* box = new QListWidget(parent);
    box->setObjectName(list.name);
    box->setAccessibleName(list.caption.in(m_language));
    if (list.fixedPitch) box->setFont(fixedPitchFont());
    ui::setHeadLines(box, list.headLines);
    if (list.characters > 0)
        box->setMinimumWidth(
            box->fontMetrics().horizontalAdvance(QString(list.characters, QLatin1Char('0'))) +
            box->verticalScrollBar()->sizeHint().width() + 2 * box->frameWidth() + 8);
    box->setMinimumHeight(box->fontMetrics().lineSpacing() * list.lines + 2 * box->frameWidth() + 4);
    const QString name = list.name;
    connect(box, &QListWidget::currentRowChanged, this, [this, name](int row) {
        if (row >= 0 && m_form.value(name) != row) act([&] { m_form.setValue(name, row); });
    });
    m_controls.insert(name, box);
    return box;
}

QWidget* CalcWindow::buildCombo(const ComboRow& combo, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(combo.name);
    for (const Bilingual& entry : combo.entries)
        box->addItem(entry.in(m_language));
    box->setCurrentIndex(-1);
    const QString name = combo.name;
    connect(box, &QComboBox::activated, this, [this, name](int index) {
        act([&] {
            if (m_form.value(name) == index)
                m_form.trigger(name);
            else
                m_form.setValue(name, index);
        });
    });
    m_controls.insert(name, box);
    return box;
}

QWidget* CalcWindow::buildSketch(const Sketch& sketch, QWidget* parent) {
    auto* area = new SketchArea(sketch.lines, parent);
    if (!sketch.name.isEmpty()) area->setObjectName(sketch.name);
    auto* grid = new QGridLayout(area);
    grid->setColumnStretch(1, 1);
    buildElements(sketch.elements, area, grid);
    return area;
}

QWidget* CalcWindow::buildGraph(const Graph& graph, QWidget* parent) {
    auto* plot = new PlotWidget(parent);
    plot->setObjectName(graph.name);
    plot->setLanguage(m_language);
    m_graphs.emplace_back(&graph, plot);
    return plot;
}

QWidget* CalcWindow::buildScrollBars() {
    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* columns = new QHBoxLayout(box);
    for (const ScrollColumn& bar : m_calculator.scrollBars) {
        if (columns->count() > 0) {
            auto* divider = new QFrame(box);
            divider->setFrameStyle(QFrame::VLine | QFrame::Plain);
            columns->addWidget(divider);
        }
        auto* column = new QGridLayout;
        const QString headingText = bar.heading.in(m_language);
        column->addWidget(label(bar.headingName, headingText, box), 0, 0, 1, 2, Qt::AlignHCenter);
        column->addWidget(label(bar.topLabelName, QString::number(bar.top), box), 1, 0, Qt::AlignHCenter);
        auto* scroll = new QScrollBar(Qt::Vertical, box);
        scroll->setObjectName(bar.name);
        scroll->setAccessibleName(headingText);
        scroll->setFocusPolicy(Qt::StrongFocus); // reached by Tab, moved by the arrow keys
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
            act([&] { m_form.setValue(described.name, toWidget(described, position)); });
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
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        if (m_form.selected(name)) {
            option->setChecked(true);
        } else if (option->isChecked()) {
            QButtonGroup* group = option->group();
            group->setExclusive(false);
            option->setChecked(false);
            group->setExclusive(true);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QSignalBlocker blocker(list);
        const QStringList& items = m_form.items(name);
        bool same = list->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i)
            same = list->item(i)->text() == items[i];
        if (!same) {
            list->clear();
            list->addItems(items);
            // Wide enough for its widest entry.
            list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                                  2 * list->frameWidth());
        }
        list->setCurrentRow(m_form.value(name));
    }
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
        // The fresh window stands where this one stood, unless it has a place of its own.
        const QPoint at = pos();
        close();
        CalcWindow* fresh = m_reopen();
        if (!m_calculator.position) fresh->move(at);
        break;
    }
    case Button::Role::Custom:
        act([&] { b->action(m_form); });
        break;
    }
}

QStringList CalcWindow::possibleTexts(const QString& label) const {
    return m_possibleTexts.value(label);
}

void CalcWindow::print() {
    flush();
    ui::printWindow(this, m_language);
}

void CalcWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit closed();
}
