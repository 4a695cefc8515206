#pragma once

#include "calc/framework/form.h"
#include "core/plot.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace calc {

// A calculator window is described as a tree of elements, from top to bottom; containers
// (side-by-side sections, captioned frames, drawings) hold elements of their own. Every control
// carries the name the program knows it by. One generic window builds any such tree.
struct Element;

struct Paragraph { // a wrapped text: the introduction at the top, or a note
    QString name;
    Bilingual text;
};

struct Heading { // underlined group heading
    QString name;
    Bilingual text;
};

struct Row { // caption, field, unit
    enum class Kind {
        Input,  // text box
        Result, // label with a single border, written by the program only
        Plain,  // result label without border
        Locked, // text box in button-face colours that cannot be typed into
    };
    QString captionName;
    Bilingual caption;
    QString field;
    Kind kind = Kind::Input;
    QString unitName = {}; // empty: no unit label
    Bilingual unit = {};
    int lines = 1; // height of a result label in lines of text
    // Texts a result label shows besides numbers (information texts): it is sized so that
    // each fits its lines.
    std::vector<Bilingual> texts = {};
    QString prefixName = {}; // a label in front of the field ("PV ="); empty: none
    Bilingual prefix = {};
    QString button = {}; // a button of the description placed right of the unit; empty: none
    // The unit label's name in the English window, where it differs from the German one.
    QString unitNameEnglish = {};
    // A long caption stands wrapped above the field instead of left of it.
    bool captionAbove = false;
    // The field's width in characters of its font, where its content needs more room than a
    // number (0: as wide as a number).
    int width = 0;

    // The unit label's name in a window of this language.
    const QString& unitLabel(Language language) const {
        return language == Language::English && !unitNameEnglish.isEmpty() ? unitNameEnglish : unitName;
    }
};

// One cell of a table.
struct Cell {
    enum class Kind { Empty, Label, Input, Result, Plain, Locked };
    Kind kind = Kind::Empty;
    QString name = {};
    // Label cells: their text. Field cells: what screen readers call the field, where no label of
    // its table names it.
    Bilingual text = {};
    int width = 0; // a field's width in characters, as for a row's field
    // A field of the window whose text (written by the computation) is this field's unit; screen
    // readers say it with the value. Empty: the row's unit label, if any.
    QString unitField = {};

    // The field an Input, Result, Plain or Locked cell holds, of the kind a row's field of that name
    // is; none for labels and empty cells.
    std::optional<Row::Kind> field() const;
};

// A grid of cells; lined tables draw a line around every cell. The first label of a row and the
// label heading a column name the row's and the column's fields for screen readers; a further
// label of the row is the unit of its fields.
struct Table {
    QString name;
    std::vector<std::vector<Cell>> rows;
    bool lined = false;

    // What the field in a cell is called: its row's first label, and below the first row the label
    // heading its column after a comma.
    QString fieldCaption(std::size_t row, std::size_t column, Language language) const;
    // The unit of the fields of a row: its last label after the first; empty where it has none.
    QString fieldUnit(std::size_t row, Language language) const;
};

// Sections side by side, each a column of elements with its own grid.
struct Section {
    QString name;
    std::vector<Element> elements;
};
struct Columns {
    std::vector<Section> sections;
};

// A frame with a caption around elements.
struct Frame {
    QString name;
    Bilingual caption;
    std::vector<Element> elements;
};

// A group of option buttons, one of which is selected. Selecting one, by the user or the
// program, runs its click handling (Form::select), also when it was selected already.
struct OptionButton {
    QString name;
    Bilingual caption;
    // Non-empty: the option button has no caption of its own; a label of this name beside it
    // carries the text.
    QString labelName = {};
};
struct Options {
    QString frameName; // empty: the options stand in the surrounding element, without a frame
    Bilingual caption;
    std::vector<OptionButton> options;
    bool sideBySide = false; // in one row instead of one above the other
};

// An unsorted list box whose entries the program adds, clears and reads (Form::items); its value
// is the selected entry's index. Selecting an entry runs its click handling.
struct ListBox {
    QString name;
    Bilingual caption; // what screen readers call it
    int lines = 6;     // visible entries
    bool fixedPitch = false;
    int characters = 0; // width in characters of its font (0: as wide as its entries)
    int headLines = 0;  // leading entries that are column heads: they stay above the scrolling entries
    // The user chooses an entry (an input), rather than reading every entry (a result): a print
    // shows the entries around the one chosen, marked, instead of every entry.
    bool choice = false;
};

// A drop-down list without free text; its value is the chosen index.
struct ComboRow {
    QString name;
    std::vector<Bilingual> entries;
    Bilingual caption = {}; // what screen readers call it
};

// A value of the window that no control shows: a text the computation reads and writes.
struct Hidden {
    QString name;
};

// A button of the description placed at this point instead of in the button bar.
struct InlineButton {
    QString name;
};

// Straight lines drawn behind elements. A point sits on a named control (or section, frame,
// table): at the given fraction of its width and height, moved by a distance in units of the
// font's height, so the drawing follows the layout at any font size.
struct Anchor {
    QString control;
    double x = 0; // 0 = left edge, 1 = right edge
    double y = 0; // 0 = top edge, 1 = bottom edge
    double dx = 0;
    double dy = 0;
};
struct Line {
    Anchor from;
    Anchor to;
};
struct Sketch {
    QString name;
    std::vector<Element> elements;
    std::vector<Line> lines;
};

// A table of results under column heads, whose rows the computation sets (Form::setRows). The user
// sorts it by any column and chooses up to `maxChosen` rows, by mouse and keyboard; a choice runs
// its click handling. Screen readers read a row whole, each cell after its column's head.
struct TableColumn {
    QString name; // the head's name, for Form::relabel
    Bilingual head;
};
struct ResultTable {
    QString name;
    Bilingual caption; // what screen readers call it; it heads the rows a print continues
    std::vector<TableColumn> columns;
    int lines = 8; // visible rows
    int maxChosen = 1;
};

// A table the user fills in row by row, each cell a number typed or one of its column's choices:
// a line of elements, surfaces that give off gas. The user adds a row (its Add button, or Insert in
// the table), removes the row at the cursor (its Remove button, or Delete) and edits a cell in place
// (typing, F2 or a double click; a choice from a drop-down). The form holds the rows as texts, a
// choice as its number from 0 (Form::entries); every change runs the table's change handlers.
struct EntryColumn {
    QString name; // the head's name, for Form::relabel
    Bilingual head;
    std::vector<Bilingual> choices = {}; // none: a number typed
};
struct EntryTable {
    QString name;
    Bilingual caption; // what screen readers call it; it heads the rows in a print and Copy as Text
    std::vector<EntryColumn> columns;
    QStringList newRow; // the cells of a row the user adds
    int lines = 4;      // visible rows
    int most = 12;      // rows at most

    // The rows as one text, rows parted by "|" and cells by ";" ("1;5;25|2;;25"), as cases and the
    // command line give them; and back, nullopt (with the reason) where the text does not fit the
    // table: too many rows or cells, a choice that is none of the column's.
    static QString text(const std::vector<QStringList>& rows);
    std::optional<std::vector<QStringList>> rows(const QString& text, QString* error = nullptr) const;
    // A cell as the window shows it: a choice by its caption.
    QString shown(std::size_t column, const QString& cell, Language language) const;
};

// A plot of what the form shows, drawn anew whenever the window's controls change.
struct Graph {
    QString name;
    std::function<PlotData(const Form&)> data;
};

// An empty line between elements, one line of text high.
struct Gap {};

// Where the button bar stands when a window has elements below its buttons (a frame or a note at the
// very bottom); without it the bar stands below all elements. For bars side by side only.
struct ButtonBarPlace {};

// Visits an element's alternatives with one lambda each:
// std::visit(Overloaded{...}, static_cast<const Element::variant&>(element)).
template <typename... F> struct Overloaded : F... { using F::operator()...; };
// clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

struct Element
    : std::variant<Paragraph, Heading, Row, Table, Columns, Frame, Options, ListBox, ComboRow, Hidden,
                   InlineButton, Sketch, Graph, Gap, ResultTable, EntryTable, ButtonBarPlace> {
    using variant::variant;
};

// A field of the description, wherever it stands: a row's field, or a cell of a table.
struct FieldOfDescription {
    QString name;
    Row::Kind kind;
    const Row* row = nullptr;     // its row, or
    const Table* table = nullptr; // its table, with the cell's row and column
    std::size_t tableRow = 0;
    std::size_t tableColumn = 0;
    const Heading* heading = nullptr; // the group heading above it; none before the first

    // What the window calls it: its row's caption, or in a table its row's label and its column's
    // heading.
    QString caption(Language language) const;
    // Its unit: its row's, or in a table its row's last label.
    QString unit(Language language) const;
};
// Calls `visit` for every field of the tree, in the order of the tree.
void forEachField(const std::vector<Element>& elements,
                  const std::function<void(const FieldOfDescription&)>& visit);

// Calls `visit` for every element of the tree, containers before their contents.
void forEachElement(const std::vector<Element>& elements, const std::function<void(const Element&)>& visit);
// The same for one element and what it holds.
void forEachElement(const Element& element, const std::function<void(const Element&)>& visit);

} // namespace calc
