#pragma once

#include "core/handover.h"
#include "selection/searchmodel.h"
#include "ui/printing.h"

#include <QMainWindow>

#include <functional>
#include <optional>

class CalculatorWindows;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QGroupBox;
class QGridLayout;
class QPushButton;
class QMenu;
class QAction;
class PlotWidget;
namespace calc {
struct Case;
}

// What the File menu does with sizing cases; the program answers for all its windows.
class CaseCommands {
public:
    virtual ~CaseCommands() = default;
    // New Case: the windows as the program starts them; the units stay.
    virtual void newCase() = 0;
    // False, after a message, where the file cannot be opened; then nothing has changed.
    virtual bool openCase(const QString& path) = 0;
    // False, after a message, where the case cannot be written; the file stays as it was.
    virtual bool saveCase(const QString& path) = 0;
    // The file the case was last opened from or saved to; empty for a new case.
    virtual QString casePath() const = 0;
    // Asks before unsaved changes of a case file would be lost; false: the user cancelled.
    virtual bool mayDiscard() = 0;
    virtual QStringList recentCases() const = 0;
};
namespace ui {
class ResultField;
class UnitsMenu;
} // namespace ui

// Form1: the search inputs, the selection table, the information about the selected machine and
// the menus that lead to every other function; a view over the search model, which holds what it
// shows and does the search. Its controls carry their program names as object
// names; its texts follow the language option in place, and so do the names, units and access keys
// that screen readers and keyboard users meet. The machine data are read-only fields, the list's
// entries are spoken as whole rows, and on a screen too small for it the window scrolls.
class MainWindow : public QMainWindow, public ui::LaysOutForPaper {
    Q_OBJECT
public:
    // newSearch replaces this window by a fresh one; the caller owns that decision.
    MainWindow(HandOver& handOver, CalculatorWindows& calculators, CaseCommands& cases,
               std::function<void()> newSearch);

    // What the window has chosen: machine type, frequency, language and the machine shown.
    const selection::SearchState& search() const { return m_model.state(); }
    const selection::SearchModel& model() const { return m_model; }

    // The machine search (Start Search) and the two catalogue listings of the View menu.
    void startSearch();
    void allVacuumPumps();
    void allCompressors();
    // Get Data from Application and Program Information.
    void getappdata();
    void programInformation();
    // Opens the calculator of a menu item ("calc01", ...) in the current language.
    void openCalculator(const QString& id);
    void print();
    // The inputs and the selection table with each machine's evaluation as tab-separated lines,
    // and that text put on the clipboard (File > Copy as Text, Ctrl+C).
    QString copyText() const;
    void copyAsText();
    // On paper the characteristic curve stands below the machine's data, not beside them.
    void layOutForPaper(bool paper) override;

    // The main window's part of a sizing case, and the window set to one: its options and
    // inputs, the search started and the machine chosen where it is found.
    void putInCase(calc::Case& c) const;
    void showCase(const calc::Case& c);
    // File > Open Case…, Save Case and Save Case As…, with the file dialogs; false where the case
    // was not saved.
    void exportDatasheet();
    void openCaseFile();
    bool saveCaseFile();
    bool saveCaseFileAs();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void startUp();

    // Runs an option's Click handling; selecting from the program runs it also when the option
    // was selected already.
    void select(QRadioButton* option);
    void optionClicked(QRadioButton* option);

    // A typed text told to the model.
    void inputsEdited();
    void listClicked(int row);

    // The captions of the language and machine type, the names and access keys that go with
    // them, and then the model shown.
    void relabel();
    void describeControls();
    void describeRows();
    void fitToContents();
    // What the model holds, in the inputs, options, selection table, information and plot.
    void showModel();

    HandOver& m_handOver;
    selection::SearchModel m_model;
    CalculatorWindows& m_calculators;
    CaseCommands& m_cases;
    QMenu* m_recent = nullptr; // the recent cases, filled as it opens
    std::function<void()> m_newSearch;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    QLabel *Label17, *volumenname, *Label15, *druckname, *druckeinheit;
    QLabel *Label18, *Label1, *Label2, *Label7, *Label6;
    QLineEdit *vol_ein, *druck_ein, *volzus_ein, *vol_undim;
    QPushButton* Command1;
    QLabel *Label14, *Label16;
    QListWidget* List1;
    QLabel *Label4, *Label12, *volumenname2, *Label9, *Label8, *Label10;
    QLabel *druckname2, *druckeinheit2, *p_safety, *Label5;
    ui::ResultField *bezeichnung, *bauart, *v, *sicherheit, *pmax, *Label3;
    PlotWidget* m_plot;
    ui::UnitsMenu* m_unitsMenu;
    QGridLayout* m_grid; // Frame3's: inputs, selection table, machine data and the curve
    QSize m_onScreen;    // the contents' size on screen, while laid out for paper

    struct MenuText {
        QObject* item; // a QMenu or a QAction
        QString en;
        QString de;
    };
    QList<MenuText> m_menuTexts;
    std::optional<QSize> m_fitted; // the size the window last took from its contents
    bool m_building = false;       // starting up: labelled and fitted once, at the end
};
