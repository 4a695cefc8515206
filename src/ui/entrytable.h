#pragma once

#include "calc/framework/elements.h"

#include <QWidget>

#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ui {

// A table the user fills in (calc::EntryTable): its caption, its rows under column heads, each cell
// edited in place (a choice from a drop-down), with an Add button below; Insert adds a row and
// Delete removes the row at the cursor while no cell is being edited, and the table's context menu
// does both. Tab leaves the table, the
// arrow keys move in it. Every change the user makes is told as the rows it leaves (`edited`);
// the window shows the form's rows with showRows.
class EntryTableView : public QWidget {
    Q_OBJECT
public:
    EntryTableView(const calc::EntryTable& table, Language language, QWidget* parent);
    // Tells nothing more: a cell editor closed as the window goes changes no rows.
    ~EntryTableView() override;

    QTableWidget* table() const { return m_table; }
    // What Tab reaches in turn: the table and Add; Add takes an access key.
    QList<QWidget*> tabbed() const;
    QPushButton* addButton() const;
    void showRows(const std::vector<QStringList>& rows);
    // A column's head as the computation relabelled it.
    void setHead(int column, const QString& text);

signals:
    void edited(const std::vector<QStringList>& rows);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QStringList> rows() const;
    void addRow();
    void removeRow();
    void showButtons();

    const calc::EntryTable& m_description;
    Language m_language;
    QTableWidget* m_table;
    QPushButton* m_add;
    QAction* m_remove; // in the table's context menu, and Delete
    QLabel* m_title;
    bool m_showing = false; // while the form's rows are put in, which no user edited
};

} // namespace ui
