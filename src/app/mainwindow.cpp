#include "app/mainwindow.h"

#include "calc/calculators.h"
#include "calc/case.h"
#include "catalogue/catalogue.h"
#include "selection/curveplot.h"
#include "selection/search.h"
#include "selection/searchtexts.h"
#include "ui/accessibletext.h"
#include "ui/calculatorwindows.h"
#include "ui/exportdatasheet.h"
#include "ui/filechooser.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/plotwidget.h"
#include "ui/printing.h"
#include "ui/screenfit.h"
#include "ui/unitsmenu.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

using calc::CalculatorDescription;

namespace {

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* underlined(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

} // namespace

MainWindow::MainWindow(HandOver& handOver, CalculatorWindows& calculators, CaseCommands& cases,
                       std::function<void()> newSearch)
    : m_handOver(handOver)
    , m_calculators(calculators)
    , m_cases(cases)
    , m_newSearch(std::move(newSearch)) {
    ui::installAccessibleTextFields();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kProgramName);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildMenus();
    startUp();
    // On a screen too small for it, the window scrolls below its menu bar.
    ensurePolished();
    if (!ui::fitsScreen(this, minimumSizeHint())) {
        const QSize wanted = sizeHint();
        QScrollArea* area = ui::scrolling(takeCentralWidget(), this);
        setCentralWidget(area);
        ui::resizeOnScreen(this, wanted);
        m_fitted = size();
    }
}

void MainWindow::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);

    // Top row: machine type, frequency, language.
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    const auto optionFrame = [&](const char* frame, QGroupBox*& box, const char* a, QRadioButton*& first,
                                 const char* b, QRadioButton*& second) {
        box = named(new QGroupBox(central), frame);
        auto* row = new QHBoxLayout(box);
        first = named(new QRadioButton(box), a);
        second = named(new QRadioButton(box), b);
        row->addWidget(first);
        row->addWidget(second);
        row->addStretch(); // the options keep their size, so a click on the blank beside them is no click
        top->addWidget(box);
        for (QRadioButton* option : {first, second}) {
            connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
                if (on) optionClicked(option);
            });
            ui::chooseBeforeFocus(option);
        }
    };
    optionFrame("Frame1", Frame1, "Option1", Option1, "Option2", Option2);
    optionFrame("Frame2", Frame2, "Option3", Option3, "Option4", Option4);
    optionFrame("Frame4", Frame4, "Option5", Option5, "Option6", Option6);
    Frame4->setTitle(QStringLiteral("Set Language / Spracheinstellung"));
    Option3->setText(QStringLiteral("50 Hz"));
    Option4->setText(QStringLiteral("60 Hz"));
    Option5->setText(QStringLiteral("English"));
    Option6->setText(QStringLiteral("Deutsch"));

    Frame3 = named(new QGroupBox(central), "Frame3");
    outer->addWidget(Frame3, 1);
    auto* grid = m_grid = new QGridLayout(Frame3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    grid->setColumnMinimumWidth(3, 24);

    const auto input = [&](const char* name) {
        auto* edit = named(new QLineEdit(Frame3), name);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
        connect(edit, &QLineEdit::textChanged, this, &MainWindow::inputsEdited);
        // A QMainWindow has no default button: Enter in an input starts the search as Start Search does.
        connect(edit, &QLineEdit::returnPressed, this, &MainWindow::startSearch);
        return edit;
    };
    const auto plain = [&](const char* name, const QString& text = QString()) {
        return named(new QLabel(text, Frame3), name);
    };

    // Caption, field and unit; the caption announces its field.
    const auto inputRow = [&](int row, int column, QLabel*& caption, const char* captionName,
                              QLineEdit*& field, const char* fieldName, QLabel*& unit, const char* unitName,
                              const QString& unitText) {
        caption = plain(captionName);
        field = input(fieldName);
        unit = plain(unitName, unitText);
        caption->setBuddy(field);
        grid->addWidget(caption, row, column);
        grid->addWidget(field, row, column + 1);
        grid->addWidget(unit, row, column + 2);
    };

    // Section 1 on the left, section 2 on the right.
    Label17 = underlined(plain("Label17"));
    grid->addWidget(Label17, 0, 0, 1, 3);
    inputRow(1, 0, volumenname, "volumenname", vol_ein, "vol_ein", Label15, "Label15", QString());
    inputRow(2, 0, druckname, "druckname", druck_ein, "druck_ein", druckeinheit, "druckeinheit", QString());
    Command1 = named(new QPushButton(Frame3), "Command1");
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &MainWindow::startSearch);
    grid->addWidget(Command1, 3, 0, 1, 3, Qt::AlignLeft);

    Label18 = underlined(plain("Label18"));
    grid->addWidget(Label18, 0, 4, 1, 3);
    inputRow(1, 4, Label1, "Label1", volzus_ein, "volzus_ein", Label2, "Label2", QStringLiteral("%"));
    inputRow(2, 4, Label7, "Label7", vol_undim, "vol_undim", Label6, "Label6", QStringLiteral("%"));

    // Selection table on the left, information about the selected machine on the right.
    Label14 = underlined(plain("Label14"));
    grid->addWidget(Label14, 4, 0, 1, 3);
    List1 = named(new QListWidget(Frame3), "List1");
    List1->setMinimumHeight(160);
    connect(List1, &QListWidget::currentRowChanged, this, &MainWindow::listClicked);
    Label14->setBuddy(List1);
    grid->addWidget(List1, 5, 0, 7, 3);

    Label16 = underlined(plain("Label16"));
    grid->addWidget(Label16, 4, 4, 1, 3);
    const auto infoRow = [&](int row, QLabel*& caption, const char* captionName, ui::ResultField*& value,
                             const char* valueName, QLabel** unit, const char* unitName,
                             const QString& unitText) {
        caption = plain(captionName);
        value = named(new ui::ResultField(true, Frame3), valueName);
        value->setMinimumWidth(value->fontMetrics().averageCharWidth() * 17);
        caption->setBuddy(value);
        grid->addWidget(caption, row, 4);
        grid->addWidget(value, row, 5);
        if (unit) {
            *unit = plain(unitName, unitText);
            grid->addWidget(*unit, row, 6);
        }
    };
    infoRow(5, Label4, "Label4", bezeichnung, "bezeichnung", nullptr, "", {});
    infoRow(6, Label12, "Label12", bauart, "bauart", nullptr, "", {});
    infoRow(7, volumenname2, "volumenname2", v, "v", &Label9, "Label9", QString());
    infoRow(8, Label8, "Label8", sicherheit, "sicherheit", &Label10, "Label10", QStringLiteral("%"));
    infoRow(9, druckname2, "druckname2", pmax, "pmax", &druckeinheit2, "druckeinheit2", QString());
    infoRow(10, p_safety, "p_safety", Label3, "Label3", &Label5, "Label5", QStringLiteral("%"));
    grid->setRowStretch(11, 1);

    // Beside the information area, the selected machine's characteristic curve.
    m_plot = named(new PlotWidget(Frame3), "plot");
    grid->setColumnMinimumWidth(7, 12);
    layOutForPaper(false);

    // Tab goes through the options, the inputs, Start Search, the selection table, the machine
    // data and the curve; the window opens with the focus in field 1.1.
    const QList<QWidget*> order{Option1,   Option2,    Option3,   Option4,  Option5, Option6,     vol_ein,
                                druck_ein, volzus_ein, vol_undim, Command1, List1,   bezeichnung, bauart,
                                v,         sicherheit, pmax,      Label3,   m_plot};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    vol_ein->setFocus();
}

void MainWindow::buildMenus() {
    const auto menu = [&](QMenu* parent, const char* name, const QString& en, const QString& de) {
        QMenu* m = parent ? parent->addMenu(en) : menuBar()->addMenu(en);
        m->setObjectName(QLatin1String(name));
        m_menuTexts.append({m, en, de});
        return m;
    };
    const auto item = [&](QMenu* parent, const char* name, const QString& en, const QString& de,
                          std::function<void()> action) {
        QAction* a = parent->addAction(en);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, std::move(action));
        m_menuTexts.append({a, en, de});
        return a;
    };
    const auto calculator = [&](QMenu* parent, const calc::MenuItem& entry) {
        if (entry.separatorAbove) parent->addSeparator();
        const QString id = entry.calculator->id;
        QAction* a = parent->addAction(entry.caption.en);
        a->setObjectName(id);
        connect(a, &QAction::triggered, this, [this, id] { openCalculator(id); });
        m_menuTexts.append({a, entry.caption.en, entry.caption.de});
    };

    QMenu* file = menu(nullptr, "Datei", "&File", "&Datei");
    item(file, "Neu", "&New Search", "&Neu", [this] { m_newSearch(); });
    file->addSeparator();
    item(file, "neuerFall", "Ne&w Case", "Neuer &Fall", [this] {
        if (m_cases.mayDiscard()) m_cases.newCase();
    })->setShortcut(QKeySequence::New);
    item(file, "fallOeffnen", "&Open Case…", "Fall &öffnen…", [this] {
        openCaseFile();
    })->setShortcut(QKeySequence::Open);
    m_recent = menu(file, "zuletzt", "&Recent Cases", "&Zuletzt geöffnete Fälle");
    connect(m_recent, &QMenu::aboutToShow, this, [this] {
        m_recent->clear();
        for (const QString& path : m_cases.recentCases())
            connect(m_recent->addAction(QDir::toNativeSeparators(path)), &QAction::triggered, this,
                    [this, path] {
                        if (m_cases.mayDiscard()) m_cases.openCase(path);
                    });
    });
    item(file, "fallSpeichern", "&Save Case", "Fall &speichern", [this] {
        saveCaseFile();
    })->setShortcut(QKeySequence::Save);
    item(file, "fallSpeichernUnter", "Save Case &As…", "Fall speichern &unter…", [this] {
        saveCaseFileAs();
    })->setShortcut(QKeySequence::SaveAs);
    file->addSeparator();
    item(file, "Drucken", "&Print", "&Drucken", [this] { print(); });
    item(file, "savePdf", ui::savePdfCaption(Language::English), ui::savePdfCaption(Language::German),
         [this] { ui::savePdfAs(this, m_model.state().language); });
    item(file, "datenblatt", ui::exportDatasheetCaption(Language::English),
         ui::exportDatasheetCaption(Language::German), [this] { exportDatasheet(); });
    QAction* copy = item(file, "Kopieren", "&Copy as Text", "Als Text &kopieren", [this] { copyAsText(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    // The curve plot's own copy command, from its context menu.
    file->addAction(m_plot->copyAction());
    m_menuTexts.append({m_plot->copyAction(), PlotWidget::copyCaption(Language::English),
                        PlotWidget::copyCaption(Language::German)});
    file->addSeparator();
    item(file, "Ende", "&End", "&Ende", [] { QApplication::quit(); });

    QMenu* view = menu(nullptr, "Ansicht", "&View", "&Ansicht");
    item(view, "AlleVakuumpumpen", "All &Vacuum Pumps", "Alle &Vakuumpumpen", [this] { allVacuumPumps(); });
    view->addSeparator();
    item(view, "AlleVerdichter", "All &Compressors", "Alle V&erdichter", [this] { allCompressors(); });

    ui::UnitChoice& units = m_calculators.units();
    m_unitsMenu = new ui::UnitsMenu(
        units, {units::Quantity::Flow, units::Quantity::Vacuum, units::Quantity::Overpressure},
        m_model.state().language, menuBar());
    menuBar()->addMenu(m_unitsMenu);
    connect(&units, &ui::UnitChoice::changed, this, [this] {
        m_model.setUnits(m_calculators.units().choice(), QLocale());
        relabel();
    });

    // The calculators' menus, from the menu bar down, each made where its first calculator stands.
    QHash<QString, QMenu*> made;
    for (const calc::MenuItem& entry : calc::menu()) {
        QMenu* parent = nullptr;
        for (const calc::MenuTitle& level : entry.path) {
            QMenu*& m = made[level.objectName];
            if (!m) {
                m = parent ? parent->addMenu(level.title.en) : menuBar()->addMenu(level.title.en);
                m->setObjectName(level.objectName);
                m_menuTexts.append({m, level.title.en, level.title.de});
            }
            parent = m;
        }
        calculator(parent, entry);
    }
    QMenu* applications = made.value(QStringLiteral("calcmenu3"));
    applications->addSeparator();
    item(applications, "getdata", "&Get Data from Application", "Daten aus Applikationsberechnung &holen",
         [this] { getappdata(); });

    // "?" in both languages: never relabelled.
    QMenu* info = menuBar()->addMenu(QStringLiteral("&?"));
    info->setObjectName(QStringLiteral("info"));
    QAction* information = info->addAction(QStringLiteral("&Program Information"));
    information->setObjectName(QStringLiteral("information"));
    connect(information, &QAction::triggered, this, &MainWindow::programInformation);
    m_menuTexts.append(
        {information, QStringLiteral("&Program Information"), QStringLiteral("&Programminformation")});
    ui::openMenuBarOnF10(this, menuBar());
}

void MainWindow::startUp() {
    // Vacuum pump, 50 Hz and English are chosen when the window opens; it is labelled, and takes
    // its size, once at the end.
    m_building = true;
    m_model.setUnits(m_calculators.units().choice(), QLocale());
    showModel();
    m_building = false;
    relabel();
}

void MainWindow::select(QRadioButton* option) {
    if (option->isChecked())
        optionClicked(option);
    else
        option->setChecked(true); // runs the handling through toggled
}

void MainWindow::optionClicked(QRadioButton* option) {
    if (option == Option1 || option == Option2) {
        m_model.setType(option == Option1 ? catalogue::MachineType::VacuumPump
                                          : catalogue::MachineType::Compressor);
        relabel();
    } else if (option == Option3 || option == Option4) {
        m_model.setFrequency(option == Option3 ? 50 : 60);
        showModel();
    } else {
        m_model.setLanguage(option == Option5 ? Language::English : Language::German);
        relabel();
    }
}

void MainWindow::inputsEdited() {
    if (m_model.setInputs({vol_ein->text(), druck_ein->text(), volzus_ein->text(), vol_undim->text()}))
        showModel();
}

void MainWindow::relabel() {
    if (m_building) return;
    const Language language = m_model.state().language;
    const bool de = language == Language::German;
    const selection::SearchTexts t = selection::searchTexts(language, m_model.state().type, m_model.units());
    // The other machine type's texts: a caption that depends on the machine type keeps the width
    // of the longer of its two texts, so that the columns stay where they are when the type changes.
    const selection::SearchTexts other = selection::searchTexts(
        language,
        m_model.state().type == catalogue::MachineType::VacuumPump ? catalogue::MachineType::Compressor
                                                                   : catalogue::MachineType::VacuumPump,
        m_model.units());
    const auto typed = [](QLabel* label, const QString& text, const QString& otherText) {
        label->setText(text);
        const QFontMetrics metrics = label->fontMetrics();
        label->setMinimumWidth(
            std::max(metrics.horizontalAdvance(text), metrics.horizontalAdvance(otherText)));
    };

    Frame1->setTitle(t.machineType);
    Option1->setText(t.vacuumPump);
    Option2->setText(t.compressor);
    Frame2->setTitle(t.frequency);
    Frame3->setTitle(t.search);
    Label17->setText(t.operatingPoint);
    volumenname->setText(t.flow);
    Label15->setText(t.flowUnit);
    Label9->setText(t.flowUnit);
    typed(druckname, t.pressure, other.pressure);
    typed(druckeinheit, t.pressureUnit, other.pressureUnit);
    Label18->setText(t.parameters);
    Label1->setText(t.reserve);
    Label7->setText(t.undersize);
    Command1->setText(t.startSearch);
    Label14->setText(t.selectionTable);
    Label16->setText(t.information);
    Label4->setText(t.name);
    Label12->setText(t.principle);
    typed(volumenname2, t.flowAtPressure, other.flowAtPressure);
    Label8->setText(t.capacityReserve);
    typed(druckname2, t.limit, other.limit);
    typed(druckeinheit2, t.limitUnit, other.limitUnit);
    p_safety->setText(t.pressureReserve);

    m_unitsMenu->setLanguage(language);
    for (const MenuText& m : std::as_const(m_menuTexts)) {
        const QString& text = de ? m.de : m.en;
        if (auto* menu = qobject_cast<QMenu*>(m.item))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(m.item))
            action->setText(text);
    }

    describeControls();
    showModel();
    describeRows();
    fitToContents();
}

void MainWindow::describeControls() {
    // Access keys: Start Search, the options, the input captions and the selection table, apart
    // from the menu bar's.
    ui::setAccessKeys({Command1, Option1, Option2, Option3, Option4, Option5, Option6, volumenname, druckname,
                       Label1, Label7, Label14},
                      menuBar());
    // Screen readers call the fields, the list and the machine data by their captions and say
    // their units.
    struct Described {
        QWidget* widget;
        QLabel* caption;
        QLabel* unit;
    };
    const Described described[] = {{vol_ein, volumenname, Label15}, {druck_ein, druckname, druckeinheit},
                                   {volzus_ein, Label1, Label2},    {vol_undim, Label7, Label6},
                                   {List1, Label14, nullptr},       {bezeichnung, Label4, nullptr},
                                   {bauart, Label12, nullptr},      {v, volumenname2, Label9},
                                   {sicherheit, Label8, Label10},   {pmax, druckname2, druckeinheit2},
                                   {Label3, p_safety, Label5}};
    for (const Described& d : described) {
        d.widget->setAccessibleName(ui::withoutAccessKey(d.caption->text()));
        d.widget->setAccessibleDescription(d.unit ? d.unit->text() : QString());
    }
}

void MainWindow::describeRows() {
    // Screen readers say a machine of the selection table as its whole row: designation, working
    // principle, volume flow and capacity reserve.
    const QList<selection::MachineRow> rows = m_model.rows(QLocale());
    for (int row = 0; row < List1->count(); ++row) {
        const selection::MachineRow& r = rows.at(row);
        List1->item(row)->setData(Qt::AccessibleTextRole,
                                  QStringLiteral("%1, %2, %3 %4, %5 %6 %7")
                                      .arg(r.name, r.principle, r.flow, Label9->text(), Label8->text(),
                                           r.reserve, Label10->text()));
    }
}

void MainWindow::layOutForPaper(bool paper) {
    QWidget* contents = centralWidget();
    if (auto* area = qobject_cast<QScrollArea*>(contents)) contents = area->widget();
    m_grid->removeWidget(m_plot);
    if (paper) {
        m_onScreen = contents->size();
        m_grid->addWidget(m_plot, 12, 0, 1, 9);
        m_grid->setColumnStretch(8, 0);
    } else {
        m_grid->addWidget(m_plot, 4, 8, 8, 1);
        m_grid->setColumnStretch(8, 2);
    }
    if (m_onScreen.isEmpty()) return; // being built: the window's layout places it
    // The contents take the size they need laid out so, or their size on screen again.
    Frame3->updateGeometry();
    contents->layout()->invalidate();
    contents->resize(paper ? contents->layout()->sizeHint() : m_onScreen);
    contents->layout()->activate();
    m_grid->activate();
}

void MainWindow::fitToContents() {
    // A window the user has not resized follows its captions both ways; one the user has sized
    // keeps that size (it still grows where a caption needs it).
    if (m_fitted && size() != *m_fitted) return;
    if (qobject_cast<QScrollArea*>(centralWidget())) return; // scrolling, it keeps the screen's room
    ui::resizeOnScreen(this, sizeHint());
    m_fitted = size();
}

void MainWindow::showModel() {
    // The model's texts in the inputs, its options checked, its selection table and chosen
    // machine: set without running the handlers that report a change to the model.
    const selection::SearchInputs& in = m_model.inputs();
    for (const auto& [edit, text] : {std::pair{vol_ein, in.flow}, std::pair{druck_ein, in.pressure},
                                     std::pair{volzus_ein, in.reserve}, std::pair{vol_undim, in.undersize}})
        if (edit->text() != text) {
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
    const selection::SearchState& s = m_model.state();
    for (QRadioButton* option :
         {s.type == catalogue::MachineType::VacuumPump ? Option1 : Option2,
          s.frequency == 50 ? Option3 : Option4, s.language == Language::English ? Option5 : Option6})
        if (!option->isChecked()) {
            const QSignalBlocker blocker(option);
            option->setChecked(true);
        }

    const QSignalBlocker blocker(List1);
    QStringList listed;
    for (int row = 0; row < List1->count(); ++row)
        listed << List1->item(row)->text();
    if (listed != m_model.machines()) {
        List1->clear();
        List1->addItems(m_model.machines());
        describeRows();
    }
    List1->setCurrentRow(m_model.chosenRow());

    const selection::MachineRow& info = m_model.information();
    bezeichnung->setText(info.name);
    bauart->setText(info.principle);
    v->setText(info.flow);
    sicherheit->setText(info.reserve);
    pmax->setText(info.limit);
    Label3->setText(info.pressureReserve);
    m_plot->setData(selection::curvePlot(m_model.curveInputs(QLocale()), s.language, QLocale()));
}

void MainWindow::listClicked(int row) {
    if (row < 0) return;
    m_model.choose(row, QLocale());
    showModel();
}

void MainWindow::startSearch() {
    inputsEdited();
    const bool found = m_model.startSearch(QLocale());
    showModel();
    List1->setFocus();
    if (found) return;
    ui::showMessage(this, {Message::Icon::Information, QStringLiteral("Info"),
                           selection::notFoundMessage(m_model.state().language)});
    vol_ein->setFocus(); // back to the operating point, not to the empty list
}

void MainWindow::allVacuumPumps() {
    vol_ein->setText(QStringLiteral("0"));
    select(Option1);
    startSearch();
}

void MainWindow::allCompressors() {
    vol_ein->setText(QStringLiteral("0"));
    select(Option2);
    startSearch();
}

void MainWindow::getappdata() {
    if (!m_model.takeHandOver(m_handOver, QLocale())) {
        ui::showMessage(this, selection::noApplicationDataMessage(m_model.state().language));
        return;
    }
    relabel(); // the machine type may have changed
}

void MainWindow::programInformation() {
    ui::showMessage(this, selection::programInformation(m_model.state().language));
}

void MainWindow::openCalculator(const QString& id) {
    if (const CalculatorDescription* calculator = calc::find(id))
        m_calculators.open(*calculator, m_model.state().language);
}

QString MainWindow::copyText() const {
    return m_model.copyText(QLocale());
}

void MainWindow::copyAsText() {
    QGuiApplication::clipboard()->setText(copyText());
}

void MainWindow::putInCase(calc::Case& c) const {
    const selection::SearchState& s = m_model.state();
    c.type = s.type;
    c.frequency = s.frequency;
    c.language = s.language;
    c.inputs = m_model.inputs();
    c.machine = s.machine;
}

void MainWindow::showCase(const calc::Case& c) {
    const QLocale locale;
    m_model.setType(c.type);
    m_model.setFrequency(c.frequency);
    m_model.setLanguage(c.language);
    m_model.setUnits(m_calculators.units().choice(), locale);
    m_model.setInputs(c.inputs);
    if (m_model.startSearch(locale) && !c.machine.isEmpty())
        m_model.choose(int(m_model.machines().indexOf(c.machine)), locale);
    relabel();
}

namespace {

QString caseFilter(Language language) {
    return language == Language::German ? QStringLiteral("Quarvik-Fälle (*.quarvik)")
                                        : QStringLiteral("Quarvik cases (*.quarvik)");
}

} // namespace

void MainWindow::exportDatasheet() {
    std::vector<calc::Datasheet> sheets;
    const QString& machine = m_model.state().machine;
    if (!machine.isEmpty() && !m_model.machines().isEmpty())
        sheets.push_back(calc::searchDatasheet(
            m_model, machine, {calc::caseName(m_cases.casePath()), QDate::currentDate()}, QLocale()));
    ui::exportDatasheets(this, m_model.state().language, sheets);
}

void MainWindow::openCaseFile() {
    if (!m_cases.mayDiscard()) return;
    const Language language = m_model.state().language;
    const QString path = ui::chooseFile(this, ui::FileChoice::Open,
                                        language == Language::German ? QStringLiteral("Fall öffnen")
                                                                     : QStringLiteral("Open Case"),
                                        QFileInfo(m_cases.casePath()).path(), caseFilter(language));
    if (!path.isEmpty()) m_cases.openCase(path);
}

bool MainWindow::saveCaseFile() {
    if (m_cases.casePath().isEmpty()) return saveCaseFileAs();
    return m_cases.saveCase(m_cases.casePath());
}

bool MainWindow::saveCaseFileAs() {
    const Language language = m_model.state().language;
    QString path = ui::chooseFile(this, ui::FileChoice::Save,
                                  language == Language::German ? QStringLiteral("Fall speichern unter")
                                                               : QStringLiteral("Save Case As"),
                                  m_cases.casePath(), caseFilter(language));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".quarvik");
    return m_cases.saveCase(path);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_cases.mayDiscard()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::print() {
    ui::printWindow(this, m_model.state().language);
}
