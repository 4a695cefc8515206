#include "ui/calcwindow.h"
#include "ui/entrytable.h"
#include "ui/exportdatasheet.h"
#include "ui/unitsmenu.h"

#include "ui/keyboard.h"
#include "ui/plotwidget.h"
#include "ui/printing.h"
#include "ui/screenfit.h"
#include "ui/widgets.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using calc::Button;
using calc::ButtonBarPlace;
using calc::CalculatorDescription;
using calc::Cell;
using calc::Columns;
using calc::ComboRow;
using calc::Element;
using calc::EntryTable;
using calc::forEachElement;
using calc::Frame;
using calc::Gap;
using calc::Graph;
using calc::Heading;
using calc::Hidden;
using calc::InlineButton;
using calc::ListBox;
using calc::Menu;
using calc::OptionButton;
using calc::Options;
using calc::Overloaded;
using calc::Paragraph;
using calc::ResultRows;
using calc::ResultTable;
using calc::Row;
using calc::ScrollColumn;
using calc::Section;
using calc::Sketch;
using calc::Table;
using calc::TableColumn;

// Building a window from its description: one small function per element kind.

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

// A number stays on one line with the word after it ("50 mm") and with an abbreviation before it
// ("ca. 50"): the blanks between them do not break.
QString keptTogether(QString text) {
    static const QRegularExpression afterNumber(QStringLiteral("(?<=\\d) (?=\\S)"));
    static const QRegularExpression beforeNumber(QStringLiteral("(\\b\\w{1,4}\\.) (?=\\d)"));
    text.replace(afterNumber, QStringLiteral("\u00a0"));
    text.replace(beforeNumber, QStringLiteral("\\1\u00a0"));
    return text;
}

// A wrapped text, at least `minimumWidth` wide.
QLabel* wrapped(const QString& name, const QString& text, int characterCount, QWidget* parent) {
    auto* l = new ui::WrappedLabel(keptTogether(text), parent);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setNarrowestWidth(characters(l, characterCount));
    return l;
}

// The columns of every grid of elements: caption, field, unit, a button beside the unit, and a
// last column that takes the room to spare, so that fields keep the width of their content.
// Elements that span a row span all of them.
constexpr int kFiller = 4;
constexpr int kColumns = kFiller + 1;

QGridLayout* elementGrid(QWidget* parent = nullptr) {
    auto* grid = parent ? new QGridLayout(parent) : new QGridLayout;
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, kFiller);
    grid->setColumnStretch(kFiller, 1);
    return grid;
}

// Whether an element holds a list box or a result table, which grow with the window.
bool growing(const Element& element) {
    bool grows = false;
    forEachElement(element, [&](const Element& inner) {
        grows = grows || std::holds_alternative<ListBox>(inner) || std::holds_alternative<ResultTable>(inner);
    });
    return grows;
}

bool growing(const std::vector<Element>& elements) {
    return std::any_of(elements.begin(), elements.end(), [](const Element& e) { return growing(e); });
}

// A font whose characters all advance alike, so that a list's columns line up on any machine:
// Courier New where it is installed, else the system's fixed font where the font database calls
// it fixed pitch (fontconfig does not call every "monospace" font so), else the first fixed-pitch
// family present of some common ones.
QFont fixedPitchFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const bool systemFixed = QFontInfo(font).fixedPitch();
    for (const char* family : {"Courier New", "DejaVu Sans Mono", "Liberation Mono", "Noto Mono",
                               "Nimbus Mono PS", "FreeMono", "Courier 10 Pitch"}) {
        const QString name = QString::fromLatin1(family);
        if (systemFixed && name != QLatin1String("Courier New")) break;
        if (QFontDatabase::isFixedPitch(name)) {
            font = QFont(name);
            break;
        }
    }
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

void CalcWindow::build() {
    m_qualifiers = m_calculator.qualifiers(m_language);
    m_outer = new QVBoxLayout(this);
    buildMenus(m_outer);
    buildButtons();
    // Everything below the menu bar, which scrolls on a screen too small for it.
    m_contents = new QWidget(this);
    auto* column = new QVBoxLayout(m_contents);
    column->setContentsMargins(0, 0, 0, 0);
    auto* body = new QHBoxLayout;
    QGridLayout* grid = elementGrid();
    buildElements(m_calculator.elements, m_contents, grid);
    body->addLayout(grid, 1);
    if (!m_calculator.scrollBars.empty()) body->addWidget(buildScrollBars());
    column->addLayout(body, 1);
    placeButtonBar(body, column);
    m_outer->addWidget(m_contents);
    nameCaptions();
}

void CalcWindow::nameCaptions() {
    // A screen reader calls a field by the caption that labels it (its buddy) rather than by the
    // field's own name; the caption carries the field's whole name (with the column or group that
    // tells it apart), though it shows less.
    for (QLabel* caption : m_contents->findChildren<QLabel*>()) {
        const QWidget* field = caption->buddy();
        if (!field || field->accessibleName().isEmpty()) continue;
        caption->setAccessibleName(field->accessibleName() == ui::withoutAccessKey(caption->text())
                                       ? QString()
                                       : field->accessibleName());
    }
}

void CalcWindow::fitScreen() {
    // On a screen smaller than the window needs (a small screen, a large scale), the contents
    // scroll below the menu bar and the window takes the room the screen has.
    ensurePolished(); // the style's sizes, as the window will be shown
    m_outer->activate();
    const QSize wanted = m_outer->totalSizeHint();
    if (ui::fitsScreen(this, m_outer->totalMinimumSize())) {
        ui::resizeOnScreen(this, wanted);
        return;
    }
    m_outer->removeWidget(m_contents);
    QScrollArea* area = ui::scrolling(m_contents, this);
    m_outer->addWidget(area);
    m_outer->activate(); // the window's minimum size now the scroll area's
    ui::resizeOnScreen(this, wanted + QSize(area->verticalScrollBar()->sizeHint().width(), 0));
}

void CalcWindow::buildMenus(QVBoxLayout* outer) {
    if (m_calculator.menus.empty() && m_calculator.units.empty() && !m_calculator.datasheets) return;
    m_menuBar = new QMenuBar(this);
    // A window that offers datasheets has a File menu for them and for its PDF.
    if (m_calculator.datasheets) {
        QMenu* file = m_menuBar->addMenu(m_language == Language::German ? QStringLiteral("&Datei")
                                                                        : QStringLiteral("&File"));
        file->setObjectName(QStringLiteral("Datei"));
        QAction* exported = file->addAction(ui::exportDatasheetCaption(m_language));
        exported->setObjectName(QStringLiteral("datenblatt"));
        connect(exported, &QAction::triggered, this, [this] {
            std::vector<calc::Datasheet> sheets;
            act([&] { sheets = m_calculator.datasheets(m_form, {m_caseName, QDate::currentDate()}); });
            ui::exportDatasheets(this, m_language, sheets);
        });
        file->addAction(m_savePdf);
    }
    for (const Menu& described : m_calculator.menus) {
        QMenu* menu = m_menuBar->addMenu(described.caption.in(m_language));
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
            if (entry.role == Button::Role::Print) menu->addAction(m_savePdf);
        }
        ui::setAccessKeys(menu->actions()); // entries without an access key of their own get one
    }
    if (!m_calculator.units.empty())
        m_menuBar->addMenu(new ui::UnitsMenu(m_units, m_calculator.units, m_language, m_menuBar));
    outer->setMenuBar(m_menuBar);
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
        // Enter on a focused button presses it; Calculate is the window's default button, which
        // Enter presses anywhere else.
        button->setAutoDefault(true);
        button->setDefault(b.role == Button::Role::Calculate);
        if (b.role == Button::Role::Calculate && m_calculate.isEmpty()) m_calculate = b.name;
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
    const auto spanning = [&](QWidget* widget, Qt::Alignment alignment = {}) {
        grid->addWidget(widget, row, 0, 1, kColumns, alignment);
        if (growing(element)) grid->setRowStretch(row, 1);
        ++row;
    };
    // Every kind of element is handled here: a new kind does not compile until it is.
    std::visit(Overloaded{
                   [&](const Paragraph& e) { spanning(wrapped(e.name, e.text.in(m_language), 60, parent)); },
                   [&](const Heading& e) { spanning(heading(e.name, e.text.in(m_language), parent)); },
                   [&](const Row& e) { buildRow(e, parent, grid, row); },
                   // A table's columns as wide as their content.
                   [&](const Table& e) { spanning(buildTable(e, parent), Qt::AlignLeft); },
                   [&](const Columns& e) { spanning(buildColumns(e, parent)); },
                   [&](const Frame& e) { spanning(buildFrame(e, parent)); },
                   [&](const Options& e) { spanning(buildOptions(e, parent)); },
                   [&](const ListBox& e) { spanning(buildList(e, parent)); },
                   [&](const ComboRow& e) { spanning(buildCombo(e, parent)); },
                   [&](const Hidden&) {}, // a value without a widget
                   [&](const InlineButton& e) {
                       QPushButton* button = m_buttons.value(e.name);
                       button->setParent(parent);
                       grid->addWidget(button, row++, 0, 1, kColumns, Qt::AlignLeft | Qt::AlignTop);
                   },
                   [&](const Sketch& e) { spanning(buildSketch(e, parent)); },
                   [&](const Graph& e) { spanning(buildGraph(e, parent)); },
                   [&](const Gap&) { grid->setRowMinimumHeight(row++, parent->fontMetrics().height()); },
                   [&](const ResultTable& e) { spanning(buildResultTable(e, parent)); },
                   [&](const EntryTable& e) { spanning(buildEntryTable(e, parent)); },
                   [&](const ButtonBarPlace&) {
                       m_buttonBarPlace = new QHBoxLayout;
                       grid->addLayout(m_buttonBarPlace, row++, 0, 1, kColumns);
                   },
               },
               static_cast<const Element::variant&>(element));
}

QWidget* CalcWindow::buildField(Row::Kind kind, const QString& name, int width, QWidget* parent,
                                const QStringList& texts, int lines) {
    QWidget* widget = nullptr;
    if (kind == Row::Kind::Input || kind == Row::Kind::Locked) {
        auto* edit = new QLineEdit(parent);
        // A box beside a long caption keeps room for a number.
        edit->setMinimumWidth(characters(edit, width > 0 ? width : 10));
        if (kind == Row::Kind::Locked) {
            // Read like a result: reached by Tab, never typed into.
            edit->setReadOnly(true);
            QPalette colours = edit->palette();
            colours.setColor(QPalette::Base, colours.color(QPalette::Button));
            colours.setColor(QPalette::Text, colours.color(QPalette::ButtonText));
            edit->setPalette(colours);
            m_results.append(edit);
        } else {
            // Texts the form wrote are equal to its own; every other change, typed or set, goes into it.
            connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
                if (m_form.text(name) != text) act([&] { m_form.setText(name, text); });
            });
            m_inputs.append(edit);
        }
        widget = edit;
    } else {
        // A result of one line, or an information text of several; wide enough for each text it
        // can show besides numbers.
        const int least = width > 0 ? width : 17;
        if (lines > 1) {
            auto* result = new ui::ResultText(lines, parent);
            result->setMinimumWidth(result->widthFor(texts, characters(result, least)));
            widget = result;
        } else {
            auto* result = new ui::ResultField(kind == Row::Kind::Result, parent);
            int minimum = characters(result, least);
            for (const QString& text : texts)
                minimum = std::max(minimum, result->widthFor(text));
            result->setMinimumWidth(minimum);
            widget = result;
        }
        m_results.append(widget);
    }
    widget->setObjectName(name);
    m_controls.insert(name, widget);
    return widget;
}

void CalcWindow::buildRow(const Row& r, QWidget* parent, QGridLayout* grid, int& row) {
    const QString captionText = r.caption.in(m_language);
    QLabel* caption = r.captionAbove ? wrapped(r.captionName, captionText, 40, parent)
                                     : label(r.captionName, captionText, parent);
    if (r.captionAbove) {
        grid->addWidget(caption, row++, 0, 1, kColumns);
    } else {
        grid->addWidget(caption, row, 0);
    }
    const int at = row++;
    QStringList texts;
    for (const Bilingual& text : r.texts)
        texts.append(text.in(m_language));
    QWidget* field = buildField(r.kind, r.field, r.width, parent, texts, r.lines);
    if (!texts.isEmpty()) m_possibleTexts.insert(r.field, texts);
    caption->setBuddy(field);
    if (r.kind == Row::Kind::Input) m_captions.append(caption);
    const QString unit = r.unit.in(m_language);
    describe(field, captionText, unit);
    if (!r.captionName.isEmpty()) m_labels.insert(r.captionName, {caption, &r.caption, field, false});
    if (r.prefixName.isEmpty()) {
        grid->addWidget(field, at, 1);
    } else if (r.captionAbove) {
        // The prefix stands where the caption would, so fields with and without one align.
        grid->addWidget(label(r.prefixName, r.prefix.in(m_language), parent), at, 0, Qt::AlignRight);
        grid->addWidget(field, at, 1);
    } else {
        auto* cell = new QHBoxLayout;
        cell->addWidget(label(r.prefixName, r.prefix.in(m_language), parent));
        cell->addWidget(field, 1);
        grid->addLayout(cell, at, 1);
    }
    const QString& unitName = r.unitLabel(m_language);
    if (!unitName.isEmpty()) {
        QLabel* unitLabel = label(unitName, unit, parent);
        grid->addWidget(unitLabel, at, 2);
        m_labels.insert(unitName, {unitLabel, &r.unit, field, true});
    }
    if (!r.button.isEmpty()) {
        QPushButton* button = m_buttons.value(r.button);
        button->setParent(parent);
        grid->addWidget(button, at, 3);
    }
}

void CalcWindow::describe(QWidget* field, const QString& caption, const QString& unit) {
    // Screen readers say a field's caption, then its text, then its unit.
    field->setAccessibleName(spokenName(field, caption));
    field->setAccessibleDescription(unit);
}

QString CalcWindow::spokenName(const QWidget* field, const QString& caption) const {
    const QString qualifier = m_qualifiers.value(field->objectName());
    return qualifier.isEmpty() ? caption.trimmed() : caption.trimmed() + QStringLiteral(", ") + qualifier;
}

QWidget* CalcWindow::buildTable(const Table& table, QWidget* parent) {
    QWidget* area = table.lined ? new ui::LinedGrid(parent) : new QWidget(parent);
    if (!table.name.isEmpty()) area->setObjectName(table.name);
    auto* grid = new QGridLayout(area);
    if (table.lined) grid->setSpacing(characters(area, 2));
    QSet<int> fieldColumns;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        QLabel* caption = nullptr; // the row's first label
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const Cell& cell = table.rows[r][c];
            QWidget* widget = nullptr;
            if (const std::optional<Row::Kind> field = cell.field()) {
                widget = buildField(*field, cell.name, cell.width, area);
                describe(widget, table.fieldCaption(r, c, m_language), table.fieldUnit(r, m_language));
                if (!cell.unitField.isEmpty()) m_unitOf.insert(cell.unitField, cell.name);
                if (caption && !caption->buddy()) {
                    caption->setBuddy(widget);
                    if (field == Row::Kind::Input) m_captions.append(caption);
                }
                fieldColumns.insert(static_cast<int>(c));
            } else if (cell.kind == Cell::Kind::Label) {
                auto* l = label(cell.name, cell.text.in(m_language), area);
                if (!caption) caption = l;
                widget = l;
            } else {
                continue;
            }
            grid->addWidget(widget, static_cast<int>(r), static_cast<int>(c));
        }
    }
    // Columns of fields share one width, so that a table's states or solutions stand aligned.
    int widest = 0;
    for (int c : std::as_const(fieldColumns))
        for (int r = 0; r < grid->rowCount(); ++r)
            if (QLayoutItem* item = grid->itemAtPosition(r, c))
                widest = std::max(widest, item->sizeHint().width());
    for (int c : std::as_const(fieldColumns))
        grid->setColumnMinimumWidth(c, widest);
    return area;
}

QWidget* CalcWindow::buildColumns(const Columns& columns, QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* line = new QHBoxLayout(area);
    line->setContentsMargins(0, 0, 0, 0);
    for (const Section& section : columns.sections) {
        auto* column = new QWidget(area);
        if (!section.name.isEmpty()) column->setObjectName(section.name);
        QGridLayout* grid = elementGrid(column);
        grid->setContentsMargins(0, 0, 0, 0);
        buildElements(section.elements, column, grid);
        // Any room to spare stays below the elements; a frame alone in its section takes it, so
        // that frames side by side stand equally high.
        const bool frameAlone =
            section.elements.size() == 1 && (std::holds_alternative<Frame>(section.elements.front()) ||
                                             std::holds_alternative<Options>(section.elements.front()));
        if (!frameAlone && !growing(section.elements)) grid->setRowStretch(grid->rowCount(), 1);
        line->addWidget(column, 1);
    }
    return area;
}

QWidget* CalcWindow::buildFrame(const Frame& frame, QWidget* parent) {
    auto* box = new QGroupBox(frame.caption.in(m_language), parent);
    box->setObjectName(frame.name);
    buildElements(frame.elements, box, elementGrid(box));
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
        button->setAccessibleName(text.trimmed());
        ui::chooseBeforeFocus(button);
        group->addButton(button);
        const int row = options.sideBySide ? 0 : at;
        const int column = options.sideBySide ? 2 * at : 0;
        grid->addWidget(button, row, column);
        if (option.labelName.isEmpty()) {
            m_captions.append(button);
        } else {
            QLabel* beside = label(option.labelName, text, area);
            beside->setBuddy(button);
            ui::chooseBeforeFocus(beside);
            grid->addWidget(beside, row, column + 1);
            m_captions.append(beside);
        }
        const QString name = option.name;
        // The option reacts to its state, whoever changes it: a click, the keyboard, a screen
        // reader's toggle. A click on the option already selected runs its handling again.
        connect(button, &QRadioButton::pressed, this,
                [this, button] { m_pressedSelected = button->isChecked() ? button : nullptr; });
        connect(button, &QRadioButton::toggled, this, [this, name](bool on) {
            if (on && !m_form.selected(name)) act([&] { m_form.select(name); });
        });
        connect(button, &QRadioButton::clicked, this, [this, name, button] {
            if (std::exchange(m_pressedSelected, nullptr) == button) act([&] { m_form.select(name); });
        });
        m_controls.insert(name, button);
        m_inputs.append(button);
        ++at;
    }
    grid->setColumnStretch(grid->columnCount(), 1);
    grid->setRowStretch(grid->rowCount(), 1); // the options stay at the top of a frame taller than they
    return area;
}

QWidget* CalcWindow::buildList(const ListBox& list, QWidget* parent) {
    auto* area = new QWidget(parent);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* box = new QListWidget(area);
    box->setObjectName(list.name);
    box->setAccessibleName(list.caption.in(m_language));
    if (list.fixedPitch) box->setFont(fixedPitchFont());
    if (list.choice) ui::setChoice(box);
    if (list.headLines > 0) {
        // The column heads stand above the entries, in line with their text, and stay while the
        // entries scroll.
        QLabel* heads = label(list.name + QStringLiteral("Heads"), QString(), area);
        heads->setTextFormat(Qt::PlainText); // its blanks stand as they are
        heads->setFont(box->font());
        const int indent =
            box->frameWidth() + box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, box) + 1;
        heads->setContentsMargins(indent, 0, 0, 0);
        column->addWidget(heads);
        m_listHeads.insert(list.name, {heads, list.headLines});
    }
    column->addWidget(box, 1);
    if (list.characters > 0)
        box->setMinimumWidth(
            box->fontMetrics().horizontalAdvance(QString(list.characters, QLatin1Char('0'))) +
            box->verticalScrollBar()->sizeHint().width() + 2 * box->frameWidth() + 8);
    box->setMinimumHeight(box->fontMetrics().lineSpacing() * list.lines + 2 * box->frameWidth() + 4);
    const QString name = list.name;
    const int heads = list.headLines;
    connect(box, &QListWidget::currentRowChanged, this, [this, name, heads](int row) {
        if (row >= 0 && m_form.value(name) != row + heads) act([&] { m_form.setValue(name, row + heads); });
    });
    m_controls.insert(name, box);
    // A list to choose from is an input; a list of results comes after Calculate.
    (list.choice ? m_inputs : m_results).append(box);
    return area;
}

QWidget* CalcWindow::buildResultTable(const ResultTable& table, QWidget* parent) {
    auto* view = new QTableWidget(0, static_cast<int>(table.columns.size()), parent);
    view->setObjectName(table.name);
    view->setAccessibleName(table.caption.in(m_language));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ctrl+click and Ctrl+Space add a row to the choice, Shift a run of rows.
    view->setSelectionMode(table.maxChosen > 1 ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
    view->setTabKeyNavigation(false); // Tab leaves the table; the arrow keys move in it
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    QHeaderView* heads = view->horizontalHeader();
    // Columns as wide as their contents, the last taking the room left: a long reason there ends
    // in an ellipsis, shown whole as the cell's tool tip.
    heads->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (!table.columns.empty())
        heads->setSectionResizeMode(static_cast<int>(table.columns.size()) - 1, QHeaderView::Stretch);
    view->setTextElideMode(Qt::ElideRight);
    heads->setSectionsClickable(true);
    // Room for the sort indicator in every head from the start, so that sorting moves no column;
    // no column shows it until the user sorts.
    heads->setSortIndicatorShown(true);
    heads->setSortIndicator(-1, Qt::AscendingOrder);
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const TableColumn& column = table.columns[c];
        view->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(column.head.in(m_language)));
        m_heads.insert(column.name, {view, static_cast<int>(c), &column.head});
    }
    // Room for every head, and for a reason of some sixteen characters in the last column.
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width() + characters(view, 16);
    for (int c = 0; c + 1 < heads->count(); ++c)
        width += heads->sectionSizeHint(c);
    view->setMinimumWidth(width);
    view->setMinimumHeight(heads->sizeHint().height() +
                           view->verticalHeader()->defaultSectionSize() * table.lines +
                           2 * view->frameWidth());
    const QString name = table.name;
    // A click on a column's head sorts by it, a second click the other way round.
    const auto sortByColumn = [this, name](int column) {
        const ResultRows& rows = m_form.table(name);
        const bool descending = rows.sortColumn() == column && !rows.descending();
        act([&] { m_form.sortRows(name, column, descending); });
    };
    connect(heads, &QHeaderView::sectionClicked, this, sortByColumn);
    // From the keyboard, the table's context menu (the menu key, Shift+F10) sorts by any column
    // shown, named by its head.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view, sortByColumn](const QPoint& at) {
        QMenu menu(view);
        menu.setObjectName(QStringLiteral("sortMenu"));
        for (int c = 0; c < view->columnCount(); ++c) {
            if (view->isColumnHidden(c)) continue;
            const QString head = view->horizontalHeaderItem(c)->text();
            const Bilingual sortBy{QStringLiteral("Sortieren nach %1"), QStringLiteral("Sort by %1")};
            QAction* entry =
                menu.addAction(sortBy.in(m_language).arg(head), this, [sortByColumn, c] { sortByColumn(c); });
            entry->setObjectName(QStringLiteral("sortBy%1").arg(c));
        }
        menu.exec(view->viewport()->mapToGlobal(at));
    });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, name, view] {
        QList<int> places;
        for (const QModelIndex& index : view->selectionModel()->selectedRows())
            places.append(index.row());
        std::sort(places.begin(), places.end());
        const ResultRows& rows = m_form.table(name);
        std::vector<int> chosen;
        for (const int place : places)
            if (place >= 0 && place < static_cast<int>(rows.order().size()))
                chosen.push_back(rows.order()[static_cast<std::size_t>(place)]);
        act([&] { m_form.choose(name, chosen); });
    });
    m_controls.insert(name, view);
    m_results.append(view);
    return view;
}

QWidget* CalcWindow::buildEntryTable(const EntryTable& table, QWidget* parent) {
    auto* view = new ui::EntryTableView(table, m_language, parent);
    const QString name = table.name;
    connect(view, &ui::EntryTableView::edited, this, [this, name](const std::vector<QStringList>& rows) {
        act([&] { m_form.setEntries(name, rows); });
    });
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        m_entryHeads.insert(table.columns[c].name, {view, int(c), &table.columns[c].head});
    m_controls.insert(name, view);
    m_inputs.append(view->tabbed());
    m_tableKeyed.append(view->addButton());
    return view;
}

QWidget* CalcWindow::buildCombo(const ComboRow& combo, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(combo.name);
    box->setAccessibleName(combo.caption.in(m_language));
    box->view()->setAccessibleName(combo.caption.in(m_language)); // its drop-down list, as it opens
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
    m_inputs.append(box);
    return box;
}

QWidget* CalcWindow::buildSketch(const Sketch& sketch, QWidget* parent) {
    auto* area = new ui::SketchArea(sketch.lines, parent);
    if (!sketch.name.isEmpty()) area->setObjectName(sketch.name);
    buildElements(sketch.elements, area, elementGrid(area));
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
    auto* box = new ui::LinedColumns(m_contents);
    auto* columns = new QHBoxLayout(box);
    columns->setSpacing(characters(box, 2)); // room for the line between columns
    for (const ScrollColumn& bar : m_calculator.scrollBars) {
        auto* column = new QGridLayout;
        const QString headingText = bar.heading.in(m_language);
        QLabel* heading = label(bar.headingName, headingText, box);
        column->addWidget(heading, 0, 0, 1, 2, Qt::AlignHCenter);
        column->addWidget(label(bar.topLabelName, QString::number(bar.top), box), 1, 0, Qt::AlignHCenter);
        auto* scroll = new QScrollBar(Qt::Vertical, box);
        scroll->setObjectName(bar.name);
        describe(scroll, headingText, bar.unit.in(m_language));
        scroll->setFocusPolicy(Qt::StrongFocus); // reached by Tab, moved by the arrow keys
        // The bar holds the program's value, so screen readers say it: a bar whose top value
        // exceeds its bottom value has its minimum at the bottom, and Up raises its value.
        scroll->setRange(std::min(bar.top, bar.bottom), std::max(bar.top, bar.bottom));
        if (bar.top > bar.bottom) {
            scroll->setInvertedAppearance(true);
            scroll->setInvertedControls(false);
        }
        scroll->setSingleStep(bar.smallStep);
        scroll->setPageStep(bar.largeStep);
        scroll->setMinimumHeight(200);
        column->addWidget(scroll, 2, 0, Qt::AlignHCenter);
        column->addWidget(label(bar.unitName, bar.unit.in(m_language), box), 2, 1);
        column->addWidget(label(bar.bottomLabelName, QString::number(bar.bottom), box), 3, 0,
                          Qt::AlignHCenter);
        heading->setBuddy(scroll);
        m_captions.append(heading);
        const QString name = bar.name;
        connect(scroll, &QScrollBar::valueChanged, this,
                [this, name](int position) { act([&] { m_form.setValue(name, position); }); });
        m_controls.insert(bar.name, scroll);
        m_inputs.append(scroll);
        columns->addLayout(column);
    }
    return box;
}
