#include "ui/entrytable.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// A column of choices: a drop-down of its captions while a cell is edited; the cell holds the
// choice's number beside its caption.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    ChoiceDelegate(QStringList choices, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_choices(std::move(choices)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->addItems(m_choices);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QComboBox*>(editor)->setCurrentIndex(index.data(Qt::UserRole).toInt());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const auto* box = static_cast<QComboBox*>(editor);
        model->setData(index, box->currentIndex(), Qt::UserRole);
        model->setData(index, box->currentText(), Qt::DisplayRole);
    }

private:
    QStringList m_choices;
};

} // namespace

EntryTableView::EntryTableView(const calc::EntryTable& table, Language language, QWidget* parent)
    : QWidget(parent)
    , m_description(table)
    , m_language(language)
    , m_table(new QTableWidget(0, int(table.columns.size()), this))
    , m_add(new QPushButton(language == Language::German ? QStringLiteral("Zeile hinzufügen")
                                                         : QStringLiteral("Add Row"),
                            this))
    , m_remove(new QAction(language == Language::German ? QStringLiteral("Zeile entfernen")
                                                        : QStringLiteral("Remove Row"),
                           this))
    , m_title(new QLabel(table.caption.in(language), this)) {
    setObjectName(table.name);
    m_table->setObjectName(table.name + QStringLiteral("_rows"));
    m_add->setObjectName(table.name + QStringLiteral("_add"));
    m_remove->setObjectName(table.name + QStringLiteral("_remove"));
    const QString caption = table.caption.in(language);
    m_table->setAccessibleName(caption);
    m_add->setAccessibleDescription(caption);
    m_title->setBuddy(m_table);
    m_table->setTabKeyNavigation(false); // Tab leaves the table; the arrow keys move in it
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const calc::EntryColumn& column = table.columns[c];
        m_table->setHorizontalHeaderItem(int(c), new QTableWidgetItem(column.head.in(language)));
        if (column.choices.empty()) continue;
        QStringList choices;
        for (const Bilingual& choice : column.choices)
            choices.append(choice.in(language));
        m_table->setItemDelegateForColumn(int(c), new ChoiceDelegate(choices, m_table));
    }
    // As high as its heads and `lines` rows; more rows scroll.
    m_table->setFixedHeight(m_table->horizontalHeader()->sizeHint().height() +
                            m_table->verticalHeader()->defaultSectionSize() * table.lines +
                            2 * m_table->frameWidth());
    // Insert and Delete, while no cell is edited; the table's context menu (a right click, the
    // menu key, Shift+F10) does the same.
    m_table->installEventFilter(this);
    auto* insert = new QAction(m_add->text(), this);
    insert->setObjectName(table.name + QStringLiteral("_insert"));
    connect(insert, &QAction::triggered, this, &EntryTableView::addRow);
    connect(m_remove, &QAction::triggered, this, &EntryTableView::removeRow);
    m_table->addAction(insert);
    m_table->addAction(m_remove);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_title);
    layout->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &EntryTableView::addRow);
    connect(m_table, &QTableWidget::itemChanged, this, [this] {
        if (!m_showing) emit edited(rows());
    });
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] { showButtons(); });
    showButtons();
}

QList<QWidget*> EntryTableView::tabbed() const {
    return {m_table, m_add};
}

QPushButton* EntryTableView::addButton() const {
    return m_add;
}

EntryTableView::~EntryTableView() {
    m_table->disconnect(this);
    m_table->removeEventFilter(this);
}

void EntryTableView::showRows(const std::vector<QStringList>& shown) {
    if (shown == rows()) return;
    m_showing = true;
    const int current = m_table->currentRow();
    m_table->setRowCount(int(shown.size()));
    for (std::size_t r = 0; r < shown.size(); ++r)
        for (std::size_t c = 0; c < m_description.columns.size(); ++c) {
            const QString cell = c < std::size_t(shown[r].size()) ? shown[r][qsizetype(c)] : QString();
            auto* item = new QTableWidgetItem(m_description.shown(c, cell, m_language));
            if (!m_description.columns[c].choices.empty()) item->setData(Qt::UserRole, cell.toInt());
            m_table->setItem(int(r), int(c), item);
        }
    if (current >= 0 && current < m_table->rowCount())
        m_table->setCurrentCell(current, std::max(0, m_table->currentColumn()));
    m_showing = false;
    showButtons();
}

void EntryTableView::setHead(int column, const QString& text) {
    if (QTableWidgetItem* head = m_table->horizontalHeaderItem(column)) head->setText(text);
}

std::vector<QStringList> EntryTableView::rows() const {
    std::vector<QStringList> read;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m_table->columnCount(); ++c) {
            const QTableWidgetItem* item = m_table->item(r, c);
            if (!item)
                cells.append(QString());
            else if (m_description.columns[std::size_t(c)].choices.empty())
                cells.append(item->text().trimmed());
            else
                cells.append(QString::number(item->data(Qt::UserRole).toInt()));
        }
        read.push_back(cells);
    }
    return read;
}

void EntryTableView::addRow() {
    std::vector<QStringList> now = rows();
    if (int(now.size()) >= m_description.most) return;
    const int at = m_table->currentRow() < 0 ? int(now.size()) : m_table->currentRow() + 1;
    now.insert(now.begin() + at, m_description.newRow);
    emit edited(now);
    m_table->setCurrentCell(at, 0);
    m_table->setFocus(Qt::OtherFocusReason);
}

void EntryTableView::removeRow() {
    std::vector<QStringList> now = rows();
    const int at = m_table->currentRow();
    if (at < 0 || at >= int(now.size())) return;
    now.erase(now.begin() + at);
    emit edited(now);
    if (!now.empty()) m_table->setCurrentCell(std::min(at, int(now.size()) - 1), 0);
}

void EntryTableView::showButtons() {
    m_add->setEnabled(m_table->rowCount() < m_description.most);
    m_remove->setEnabled(m_table->currentRow() >= 0 && m_table->rowCount() > 0);
}

bool EntryTableView::eventFilter(QObject* watched, QEvent* event) {
    // While a cell is edited its editor has the keys.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            addRow();
            return true;
        }
        if (key == Qt::Key_Delete) {
            removeRow();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
