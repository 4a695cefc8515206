#pragma once

#include "calc/framework/description.h"
#include "calc/framework/refusal.h"

#include <QHash>
#include <QSet>
#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
namespace ui {
class EntryTableView;
class UnitChoice;
} // namespace ui

// A calculator window built from its description in one language. Its widgets carry the
// controls' names as object names and are bound to the window's Form: what the user types,
// clicks or moves goes into the form and runs its handlers; what the program writes shows in the
// widgets. While the window handles an event, the widgets follow the form once the handling has
// ended (or before a message box or a print), so a computation that writes a label a thousand
// times draws it once.
//
// It behaves as a dialog: it opens with the focus in its first input; Tab goes through the inputs,
// Calculate, the results (read-only fields) and the other buttons; Enter presses a focused button
// and Calculate anywhere else; Escape closes it; buttons and input captions have access keys and
// F10 opens its menu bar. On a screen too small for it, its contents scroll.
class CalcWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its load step. The window deletes itself when it is closed;
    // `reopen` opens it anew (New Calculation) once it has closed.
    // A window whose description offers units follows the units chosen.
    CalcWindow(const calc::CalculatorDescription& calculator, Language language, HandOver& global,
               calc::KeptValues& kept, ui::UnitChoice& units, std::function<CalcWindow*()> reopen);
    ~CalcWindow() override;

    const calc::CalculatorDescription& calculator() const { return m_calculator; }
    Language language() const { return m_language; }
    calc::Form& form() { return m_form; }

    // A button or menu entry, as its click runs it.
    void press(const QString& name);

    // The name of the case the window belongs to, for the header of its datasheets; empty: none.
    void setCaseName(const QString& name) { m_caseName = name; }

    // The information texts a result field can show besides numbers.
    QStringList possibleTexts(const QString& field) const;

signals:
    void closed();

protected:
    void showEvent(class QShowEvent* event) override;
    void closeEvent(class QCloseEvent* event) override;
    void keyPressEvent(class QKeyEvent* event) override;

private:
    void build();
    void fitScreen();
    void setUpKeyboard();
    void setAccessKeys();
    void buildMenus(QVBoxLayout* outer);
    void buildButtons();
    void buildElements(const std::vector<calc::Element>& elements, QWidget* parent, QGridLayout* grid);
    void buildElement(const calc::Element& element, QWidget* parent, QGridLayout* grid, int& row);
    void buildRow(const calc::Row& row, QWidget* parent, QGridLayout* grid, int& at);
    QWidget* buildTable(const calc::Table& table, QWidget* parent);
    QWidget* buildColumns(const calc::Columns& columns, QWidget* parent);
    QWidget* buildFrame(const calc::Frame& frame, QWidget* parent);
    QWidget* buildOptions(const calc::Options& options, QWidget* parent);
    QWidget* buildList(const calc::ListBox& list, QWidget* parent);
    QWidget* buildCombo(const calc::ComboRow& combo, QWidget* parent);
    QWidget* buildSketch(const calc::Sketch& sketch, QWidget* parent);
    QWidget* buildGraph(const calc::Graph& graph, QWidget* parent);
    QWidget* buildResultTable(const calc::ResultTable& table, QWidget* parent);
    QWidget* buildEntryTable(const calc::EntryTable& table, QWidget* parent);
    QWidget* buildScrollBars();
    // An input field, a locked box or a result (of `lines` lines), with room for `texts`.
    QWidget* buildField(calc::Row::Kind kind, const QString& name, int width, QWidget* parent,
                        const QStringList& texts = {}, int lines = 1);
    // A field's name and description for screen readers: its caption (with the heading of its
    // group where another field shares the caption) and its unit.
    void describe(QWidget* field, const QString& caption, const QString& unit);
    QString spokenName(const QWidget* field, const QString& caption) const;
    void nameCaptions();
    void placeButtonBar(class QHBoxLayout* body, QVBoxLayout* outer);

    // Runs an event's handling: a fault that a computation lets through does not end the
    // program, and the widgets show the form's state afterwards.
    template <typename F> void act(F&& handling);
    void showControl(const QString& name);
    void showList(const QString& name, QListWidget* list);
    void showTable(const QString& name, QTableWidget* table);
    // A caption, unit or column head as the computation relabelled it.
    void showLabel(const QString& name);
    void showHead(const QString& name);
    void flush();
    void drawGraphs();
    void print();
    const calc::Button* described(const QString& name) const;

    const calc::CalculatorDescription& m_calculator;
    Language m_language;
    calc::Form m_form;
    ui::UnitChoice& m_units;
    QString m_caseName;
    std::function<CalcWindow*()> m_reopen;
    QVBoxLayout* m_outer = nullptr;
    QWidget* m_contents = nullptr; // below the menu bar
    QMenuBar* m_menuBar = nullptr;
    class QAction* m_savePdf = nullptr;
    QHash<QString, QWidget*> m_controls;
    QHash<QString, QPushButton*> m_buttons;
    QString m_calculate; // the Calculate button's name; empty where the window has none
    // In the order Tab takes: inputs (fields, options, lists, scroll bars) and results (result
    // fields, locked boxes); the captions that get access keys.
    QList<QWidget*> m_inputs;
    QList<QWidget*> m_results;
    QList<QWidget*> m_captions;
    QList<QWidget*> m_tableKeyed; // the captions and buttons of the tables the user fills in
    struct ListHeads {
        QLabel* label = nullptr; // above the list
        int lines = 0;
    };
    QHash<QString, ListHeads> m_listHeads;
    // The captions and units of fields, and the column heads of result tables, by name.
    struct Relabelled {
        QLabel* label;
        const Bilingual* described;
        QWidget* field; // the field it names
        bool unit;      // its unit, not its caption
    };
    QHash<QString, Relabelled> m_labels;
    QHash<QString, QString> m_qualifiers; // of fields that share a caption: their group's heading
    QHash<QString, QString> m_unitOf;     // a field whose text is a unit -> the field it is the unit of
    struct Head {
        QTableWidget* table;
        int column;
        const Bilingual* described;
    };
    QHash<QString, Head> m_heads;
    struct EntryHead {
        ui::EntryTableView* table;
        int column;
        const Bilingual* described;
    };
    QHash<QString, EntryHead> m_entryHeads;     // the heads of tables the user fills in
    const QWidget* m_pressedSelected = nullptr; // an option pressed while it was selected
    QSet<QString> m_inlineButtons;
    class QHBoxLayout* m_buttonBarPlace = nullptr; // the bar's place among the elements, if it has one
    QHash<QString, QStringList> m_possibleTexts;
    std::vector<std::pair<const calc::Graph*, class PlotWidget*>> m_graphs;
    int m_acting = 0;
    bool m_sized = false; // once shown
    QSet<QString> m_dirty;
};

template <typename F> void CalcWindow::act(F&& handling) {
    ++m_acting;
    // Computations in skip-on-error mode deal with their faults step by step; a fault that a
    // computation without that mode lets through ends this handling only, not the program.
    runHandling(m_form, std::forward<F>(handling));
    if (--m_acting == 0) flush();
}
