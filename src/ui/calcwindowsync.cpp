#include "ui/calcwindow.h"
#include "ui/entrytable.h"

#include "calc/framework/copytext.h"
#include "ui/keyboard.h"
#include "ui/printing.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

using calc::ResultRows;
using calc::shownLabel;
using calc::TableRow;

// Showing the form in the widgets: after the program or the user changed a control's text,
// position, entries, selection, rows, caption or state.

void CalcWindow::showControl(const QString& name) {
    if (m_labels.contains(name)) return showLabel(name);
    if (m_heads.contains(name)) return showHead(name);
    if (const auto head = m_entryHeads.constFind(name); head != m_entryHeads.cend())
        return head->table->setHead(head->column, shownLabel(m_form, name, *head->described));
    QWidget* widget = m_controls.value(name);
    if (!widget) widget = m_contents->findChild<QWidget*>(name); // a frame, say
    // A control the computation disabled, or enabled again.
    if (widget && m_form.enabled(name) == widget->testAttribute(Qt::WA_ForceDisabled))
        widget->setEnabled(m_form.enabled(name));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != m_form.text(name)) {
            edit->setText(m_form.text(name));
            if (edit->isReadOnly()) edit->setCursorPosition(0); // a long result shows its beginning
        }
        // A unit written by the computation is said with the value it belongs to.
        if (m_unitOf.contains(name))
            m_controls.value(m_unitOf.value(name))->setAccessibleDescription(edit->text());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        if (text->toPlainText() != m_form.text(name)) text->setPlainText(m_form.text(name));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(m_form.value(name));
    } else if (auto* scroll = qobject_cast<QScrollBar*>(widget)) {
        const QSignalBlocker blocker(scroll);
        scroll->setValue(m_form.value(name));
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        if (m_form.selected(name)) {
            option->setChecked(true);
        } else if (option->isChecked()) {
            QButtonGroup* group = option->group();
            group->setExclusive(false);
            option->setChecked(false);
            group->setExclusive(true);
        }
    } else if (auto* entries = qobject_cast<ui::EntryTableView*>(widget)) {
        entries->showRows(m_form.entries(name));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        showList(name, list);
    } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        showTable(name, table);
    }
}

void CalcWindow::showTable(const QString& name, QTableWidget* view) {
    const ResultRows& rows = m_form.table(name);
    const QSignalBlocker blocker(view->selectionModel());
    QHeaderView* heads = view->horizontalHeader();
    {
        const QSignalBlocker headsBlocker(heads);
        heads->setSortIndicator(rows.sortColumn(),
                                rows.descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    // Screen readers hear the order the rows stand in and the rows chosen (by their first cells,
    // the last chosen named again) when they change.
    static const Bilingual sorted{QStringLiteral("Sortiert nach %1, %2"), QStringLiteral("Sorted by %1, %2")};
    static const Bilingual descending{QStringLiteral("absteigend"), QStringLiteral("descending")};
    static const Bilingual ascending{QStringLiteral("aufsteigend"), QStringLiteral("ascending")};
    static const Bilingual chosenAre{QStringLiteral("Gewählt: %1"), QStringLiteral("Chosen: %1")};
    static const Bilingual last{QStringLiteral(" (zuletzt %1)"), QStringLiteral(" (last %1)")};
    QStringList said;
    if (rows.sortColumn() >= 0 && rows.sortColumn() < view->columnCount()) {
        const QString head = view->horizontalHeaderItem(rows.sortColumn())->text();
        said << sorted.in(m_language).arg(head, (rows.descending() ? descending : ascending).in(m_language));
    }
    QStringList chosenNames;
    for (const int row : rows.chosen()) {
        const TableRow& cells = rows.rows()[static_cast<std::size_t>(row)];
        chosenNames << (cells.empty() ? QString() : cells.front().text);
    }
    if (!chosenNames.isEmpty()) {
        QString chosen = chosenAre.in(m_language).arg(chosenNames.join(QStringLiteral(", ")));
        if (chosenNames.size() > 1) chosen += last.in(m_language).arg(chosenNames.back());
        said << chosen;
    }
    const QString description = said.join(QStringLiteral(". "));
    if (view->accessibleDescription() != description) {
        view->setAccessibleDescription(description);
        QAccessibleEvent changed(view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    const int columns = view->columnCount();
    view->setRowCount(static_cast<int>(rows.order().size()));
    for (int place = 0; place < view->rowCount(); ++place) {
        const TableRow& cells =
            rows.rows()[static_cast<std::size_t>(rows.order()[static_cast<std::size_t>(place)])];
        // Each cell speaks its own text; screen readers say its column's head from the table.
        for (int c = 0; c < columns; ++c) {
            const bool number =
                c < static_cast<int>(cells.size()) && cells[static_cast<std::size_t>(c)].number;
            auto* item = new QTableWidgetItem(
                c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)].text : QString());
            item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (c == columns - 1) item->setToolTip(item->text());
            view->setItem(place, c, item);
        }
    }
    // The rows chosen, as the form holds them; the current row the one chosen last.
    QItemSelection chosen;
    for (const int row : rows.chosen()) {
        const int place = rows.place(row);
        if (place >= 0)
            chosen.select(view->model()->index(place, 0), view->model()->index(place, columns - 1));
    }
    view->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    if (!rows.chosen().empty())
        view->selectionModel()->setCurrentIndex(view->model()->index(rows.place(rows.chosen().back()), 0),
                                                QItemSelectionModel::NoUpdate);
    view->viewport()->update();
}

void CalcWindow::showHead(const QString& name) {
    const Head& head = m_heads[name];
    head.table->horizontalHeaderItem(head.column)->setText(shownLabel(m_form, name, *head.described));
    head.table->setColumnHidden(head.column, !m_form.shown(name));
    showTable(head.table->objectName(), head.table); // its rows are spoken with the heads
}

void CalcWindow::showLabel(const QString& name) {
    const Relabelled& shown = m_labels[name];
    const QString text = shownLabel(m_form, name, *shown.described);
    if (ui::withoutAccessKey(shown.label->text()) == text) return;
    shown.label->setText(text);
    // Screen readers say the field with its caption and unit as they show.
    if (shown.unit)
        shown.field->setAccessibleDescription(text);
    else
        shown.field->setAccessibleName(spokenName(shown.field, text));
    nameCaptions();
    if (m_captions.contains(shown.label)) setAccessKeys();
}

void CalcWindow::showList(const QString& name, QListWidget* list) {
    const QSignalBlocker blocker(list);
    const QStringList& items = m_form.items(name);
    const ListHeads head = m_listHeads.value(name);
    const qsizetype heads = std::min<qsizetype>(head.lines, items.size());
    const QStringList entries = items.mid(heads);
    bool same = list->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = list->item(i)->text() == entries[i];
    if (!same) {
        list->clear();
        list->addItems(entries);
        // Wide enough for its widest entry.
        list->setMinimumWidth(std::max(
            list->minimumWidth(), list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                                      2 * list->frameWidth()));
    }
    if (head.label) {
        // Screen readers say the heads with the list, and an entry as its cells, each after its
        // column's head (the first cell, which names the entry, on its own).
        const QString shown = items.mid(0, heads).join(QLatin1Char('\n'));
        head.label->setText(shown);
        list->setAccessibleDescription(shown.simplified());
        ui::setHeads(list, items.mid(0, heads));
        const QStringList headCells = calc::cellsUnderHeads(items.value(0), items.value(0));
        for (int i = 0; i < list->count(); ++i) {
            const QStringList cells = calc::cellsUnderHeads(entries[i], items.value(0));
            QStringList spoken{cells.first()};
            for (qsizetype c = 1; c < cells.size() && c < headCells.size(); ++c)
                spoken << headCells[c] + QLatin1Char(' ') + cells[c];
            list->item(i)->setData(Qt::AccessibleTextRole, spoken.join(QStringLiteral(", ")));
        }
    }
    list->setCurrentRow(m_form.value(name) - static_cast<int>(heads));
}
