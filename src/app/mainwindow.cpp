#include "app/mainwindow.h"

#include "calc/calculators.h"
#include "catalogue/catalogue.h"
#include "core/numbers.h"
#include "core/steps.h"
#include "selection/curveplot.h"
#include "selection/evaluation.h"
#include "selection/search.h"
#include "ui/calculatorwindows.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/plotwidget.h"
#include "ui/printing.h"
#include "ui/screenfit.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QClipboard>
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

MainWindow::MainWindow(HandOver& handOver, CalculatorWindows& calculators, std::function<void()> newSearch)
    : m_handOver(handOver)
    , m_calculators(calculators)
    , m_newSearch(std::move(newSearch)) {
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
        for (QRadioButton* option : {first, second})
            connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
                if (on) optionClicked(option);
            });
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
        connect(edit, &QLineEdit::textChanged, this, [this] { cleanoutput(); });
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
    inputRow(1, 0, volumenname, "volumenname", vol_ein, "vol_ein", Label15, "Label15",
             QStringLiteral("m³/h"));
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
    infoRow(7, volumenname2, "volumenname2", v, "v", &Label9, "Label9", QStringLiteral("m³/h"));
    infoRow(8, Label8, "Label8", sicherheit, "sicherheit", &Label10, "Label10", QStringLiteral("%"));
    infoRow(9, druckname2, "druckname2", pmax, "pmax", &druckeinheit2, "druckeinheit2", QString());
    infoRow(10, p_safety, "p_safety", Label3, "Label3", &Label5, "Label5", QStringLiteral("%"));
    grid->setRowStretch(11, 1);

    // Beside the information area, the selected machine's characteristic curve.
    m_plot = named(new PlotWidget(Frame3), "plot");
    grid->setColumnMinimumWidth(7, 12);
    layOutForPaper(false);

    // Tab goes through the options, the inputs, Start Search, the selection table and the machine
    // data; the window opens with the focus in field 1.1.
    const QList<QWidget*> order{Option1,     Option2,   Option3,    Option4,    Option5,  Option6,
                                vol_ein,     druck_ein, volzus_ein, vol_undim,  Command1, List1,
                                bezeichnung, bauart,    v,          sicherheit, pmax,     Label3};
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
    const auto calculator = [&](QMenu* parent, const char* name, const QString& en, const QString& de) {
        const QString id = QLatin1String(name);
        QAction* a = item(parent, name, en, de, [this, id] { openCalculator(id); });
        a->setEnabled(calc::find(id) != nullptr);
    };

    QMenu* file = menu(nullptr, "Datei", "&File", "&Datei");
    item(file, "Neu", "&New Search", "&Neu", [this] { m_newSearch(); });
    file->addSeparator();
    item(file, "Drucken", "&Print", "&Drucken", [this] { print(); });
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

    QMenu* material = menu(nullptr, "calcmenu1", "&Material Data", "&Stoffdaten");
    calculator(material, "calc01", "&Air Density", "&Dichte von Luft");
    calculator(material, "calc02", "&Water / Water Vapour", "&Wasser / Wasserdampf");
    calculator(material, "calc03", "&Humid Air", "&Feuchte Luft");
    material->addSeparator();
    calculator(material, "calc04", "&Pressure and Density at higher Altitudes",
               "D&ruck und Dichte in größeren Höhen");

    QMenu* flow = menu(nullptr, "calcmenu2", "F&low Calculations", "S&trömungsberechnungen");
    calculator(flow, "calc10", "&Mass Flow Conversion", "&Massenstrom umrechnen");
    calculator(flow, "calc11", "&Volume Flow Conversion", "&Volumenstrom umrechnen");
    calculator(flow, "calc12", "&Flow Velocity", "&Strömungsgeschwindigkeit");
    flow->addSeparator();
    calculator(flow, "calc14", "&Jet Flow / Leakage Flow", "&Düsenströmung / Leckage");
    calculator(flow, "calc15", "&Pressure Loss for turbulent Pipe Flow",
               "D&ruckverlust bei turbulenter Rohrströmung");

    QMenu* acoustics = menu(nullptr, "calcmenu22", "A&coustics", "A&kustik");
    calculator(acoustics, "calc30", "Noise Level &Addition", "Schallpegel &Addition");
    calculator(acoustics, "calc32", "Noise Level &Multiplication", "Schallpegel &Multiplikation");
    acoustics->addSeparator();
    calculator(acoustics, "calc31", "&Environmental Correction", "&Umgebungskorrektur");

    QMenu* applications = menu(nullptr, "calcmenu3", "A&pplications", "A&pplikationen");
    QMenu* evacuation = menu(applications, "calcmenu4", "&Evacuation", "&Behälter evakuieren");
    calculator(evacuation, "calc21", "&Required Suction Capacity", "&Erforderliches Saugvermögen");
    evacuation->addSeparator();
    calculator(evacuation, "calc22", "Evacuation &Time", "Evakuierungs&zeit");
    calculator(evacuation, "calc23", "End &Pressure", "End&druck");
    QMenu* vessel = menu(applications, "calcmenu5", "&Pressure Vessel Loading", "&Druckspeicher aufladen");
    calculator(vessel, "calc24", "&Required Volume Flow", "&Erforderlicher Volumenstrom");
    vessel->addSeparator();
    calculator(vessel, "calc25", "&Loading Time", "&Aufladezeit");
    calculator(vessel, "calc26", "End &Pressure", "End&druck");
    calculator(applications, "calc27", "&Vacuum Clamping / Pick and Place",
               "&Vakuumspannen / Pick and Place");
    calculator(applications, "calc28", "Pneumatic &Conveying", "Pneumatische &Förderung");
    calculator(applications, "calc29", "Pump-Down and Loading by &Machine",
               "&Auspumpen und Aufladen nach Maschine");
    applications->addSeparator();
    item(applications, "getdata", "&Get Data from Application", "Daten aus Applikationsberechnung &holen",
         [this] { getappdata(); });

    QMenu* efficiency = menu(nullptr, "calcmenu6", "&Efficiency", "&Wirtschaftlichkeit");
    calculator(efficiency, "calc13", "&Isentropic Efficiency", "&Isentroper Wirkungsgrad");
    efficiency->addSeparator();
    calculator(efficiency, "invest", "&Economic Efficiency", "Wirtschaftlichkeits&rechnung");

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
    // Vacuum pump, 50 Hz and English are selected in the window's design; their handling runs
    // in this order, the language's twice.
    for (QRadioButton* option : {Option1, Option3, Option5}) {
        const QSignalBlocker blocker(option);
        option->setChecked(true);
    }
    // Each of them relabels the window; it is labelled, and takes its size, once at the end.
    m_building = true;
    optionClicked(Option1);
    optionClicked(Option3);
    optionClicked(Option5);
    select(Option5);
    vol_ein->setText(QStringLiteral("0"));
    volzus_ein->setText(QStringLiteral("50"));
    vol_undim->setText(QStringLiteral("5"));
    m_building = false;
    settexts();
}

void MainWindow::select(QRadioButton* option) {
    if (option->isChecked())
        optionClicked(option);
    else
        option->setChecked(true); // runs the handling through toggled
}

void MainWindow::optionClicked(QRadioButton* option) {
    if (option == Option1 || option == Option2) {
        const bool vacuum = option == Option1;
        m_search.type = vacuum ? catalogue::MachineType::VacuumPump : catalogue::MachineType::Compressor;
        // The pressure restarts at the type's neutral value: atmospheric suction or free discharge.
        druck_ein->setText(vacuum ? QStringLiteral("1000") : QStringLiteral("0"));
        settexts();
        cleanoutput();
    } else if (option == Option3 || option == Option4) {
        m_search.frequency = option == Option3 ? 50 : 60;
        cleanoutput();
    } else {
        m_search.language = option == Option5 ? Language::English : Language::German;
        settexts();
        showprinciple();
    }
}

void MainWindow::settexts() {
    if (m_building) return;
    const bool de = m_search.language == Language::German;
    const bool vacuum = m_search.type == catalogue::MachineType::VacuumPump;
    const bool compressor = !vacuum;
    const auto set = [de](auto* widget, const char* en, const char* german) {
        widget->setText(QString::fromUtf8(de ? german : en));
    };
    // Captions that depend on the machine type as well. Each keeps the width of the longer of its
    // two texts, so that the columns stay where they are when the machine type changes.
    const auto typed = [&](QLabel* label, const char* enVp, const char* enC, const char* deVp,
                           const char* deC) {
        if (vacuum)
            set(label, enVp, deVp);
        else if (compressor)
            set(label, enC, deC);
        const QFontMetrics metrics = label->fontMetrics();
        label->setMinimumWidth(std::max(metrics.horizontalAdvance(QString::fromUtf8(de ? deVp : enVp)),
                                        metrics.horizontalAdvance(QString::fromUtf8(de ? deC : enC))));
    };

    Frame1->setTitle(de ? QStringLiteral("Auswahl Maschinentyp") : QStringLiteral("Machine Type"));
    set(Option1, "Vacuum Pump", "Vakuumpumpe");
    set(Option2, "Compressor", "Verdichter");
    Frame2->setTitle(de ? QStringLiteral("Frequenz") : QStringLiteral("Frequency"));
    Frame3->setTitle(de ? QStringLiteral("Maschine suchen") : QStringLiteral("Machine Search"));
    set(Label17, "1  Required Performance Data (Operating Point)", "1  Eingabedaten (Betriebspunkt)");
    set(volumenname, "1.1  Suction Capacity", "1.1  Ansaugvolumenstrom");
    typed(druckname, "1.2  Suction Pressure", "1.2  Backpressure", "1.2  Ansaugdruck", "1.2 Gegendruck");
    typed(druckeinheit, "mbar (abs.)", "mbar (g)", "mbar (abs.)", "mbar");
    set(Label18, "2  Search Parameters", "2  Suchparameter (bezogen auf Volumenstrom)");
    set(Label1, "2.1  Max. Capacity Reserve", "2.1  Maximale Reserve/Sicherheit");
    set(Label7, "2.2  Max. Undersize of Capacity", "2.2  Max. Unterdimensionierung");
    set(Command1, "Start Search", "Suche starten");
    set(Label14, "Selection Table", "Auswahltabelle");
    set(Label16, "Information about selected Machine", "Informationen zur ausgewählten Maschine");
    set(Label4, "Name", "Bezeichnung");
    set(Label12, "Working Principle", "Funktionsprinzip");
    typed(volumenname2, "Suction Capacity at specified Pressure",
          "Suction Capacity at specified Backpressure", "Volumenstrom bei gewähltem Ansaugdruck",
          "Ansaugvolumenstrom bei gewähltem Gegendruck");
    set(Label8, "Capacity Reserve", "Reserve/Sicherheit Volumenstrom");
    typed(druckname2, "Ultimate Vacuum", "Max. Backpressure", "Endvakuum", "Max. Gegendruck");
    typed(druckeinheit2, "mbar (abs.)", "mbar (g)", "mbar (abs.)", "mbar");
    set(p_safety, "Pressure Difference Reserve", "Reserve/Sicherheit Differenzdruck");

    for (const MenuText& m : std::as_const(m_menuTexts)) {
        const QString& text = de ? m.de : m.en;
        if (auto* menu = qobject_cast<QMenu*>(m.item))
            menu->setTitle(text);
        else if (auto* action = qobject_cast<QAction*>(m.item))
            action->setText(text);
    }

    describeControls();
    describeRows();
    showCurve();
    fitToContents();
    showprinciple();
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
    const QList<QStringList> rows = machineRows();
    for (int row = 0; row < List1->count(); ++row) {
        const QStringList& cells = rows.at(row);
        List1->item(row)->setData(Qt::AccessibleTextRole,
                                  QStringLiteral("%1, %2, %3 %4, %5 %6 %7")
                                      .arg(cells[0], cells[1], cells[2], Label9->text(), Label8->text(),
                                           cells[3], Label10->text()));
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

void MainWindow::cleanoutput() {
    List1->clear();
    m_search.machine = QString();
    v->setText(QStringLiteral("0"));
    sicherheit->setText(QStringLiteral("0"));
    bauart->setText(QString());
    bezeichnung->setText(QString());
    pmax->setText(QStringLiteral("0"));
    Label3->setText(QStringLiteral("0"));
    showCurve();
}

void MainWindow::showCurve() {
    const QLocale locale;
    m_plot->setData(
        selection::curvePlot({m_search.type, m_search.frequency, m_search.machine,
                              num::read(druck_ein->text(), locale), num::read(vol_ein->text(), locale),
                              num::read(volzus_ein->text(), locale), num::read(vol_undim->text(), locale)},
                             m_search.language, locale));
}

void MainWindow::showprinciple() {
    const QString principle = catalogue::workingPrinciple(m_search.machine, language());
    if (!principle.isEmpty()) bauart->setText(principle);
}

void MainWindow::rechnen() {
    const QLocale locale;
    v->setText(QStringLiteral("0"));
    try {
        const double p = checked::num(druck_ein->text(), locale);
        const double V = checked::num(vol_ein->text(), locale);
        const selection::Evaluation e =
            selection::evaluate(m_search.type, m_search.frequency, m_search.machine, p, V, locale);
        v->setText(e.flow);
        sicherheit->setText(e.reserve);
        bezeichnung->setText(m_search.machine);
        bauart->setText(QString());
        showprinciple();
        pmax->setText(e.limit);
        if (e.pressureReserve) Label3->setText(*e.pressureReserve);
    } catch (const StepFailure&) {
        // Only a machine without a curve fails; it shows no volume flow.
    }
    showCurve();
}

void MainWindow::listClicked(int row) {
    if (row < 0) return;
    m_search.machine = List1->item(row)->text();
    rechnen();
}

void MainWindow::startSearch() {
    const QLocale locale;
    const selection::SearchInputs typed{vol_ein->text(), druck_ein->text(), volzus_ein->text(),
                                        vol_undim->text()};
    const selection::SearchResult result =
        selection::search(m_search.type, m_search.frequency, typed, locale);
    // The replacements show in the boxes; each change clears the results.
    vol_ein->setText(result.inputs.flow);
    druck_ein->setText(result.inputs.pressure);
    volzus_ein->setText(result.inputs.reserve);
    vol_undim->setText(result.inputs.undersize);

    // An empty list and the information about the selected machine reset.
    cleanoutput();
    List1->setFocus();

    if (!result.machines.isEmpty()) {
        List1->addItems(result.machines);
        describeRows();
        List1->setCurrentRow(0);
        return;
    }
    ui::showMessage(
        this, {Message::Icon::Information, QStringLiteral("Info"), selection::notFoundMessage(language())});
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
    const QLocale locale;
    const std::optional<double> volume = m_handOver.app_vol.number(locale);
    if (volume && *volume > 0) {
        const QString type = m_handOver.app_typ.text(locale);
        if (type == kVacuumPump) select(Option1);
        if (type == kCompressor) select(Option2);
        vol_ein->setText(m_handOver.app_vol.text(locale));
        druck_ein->setText(m_handOver.app_druck.text(locale));
        return;
    }
    const bool de = language() == Language::German;
    const QString text =
        de ? QStringLiteral("Es liegen keine Daten aus den  \nApplikationsberechnungen vor!  ")
           : QStringLiteral("No application data available\nat the moment!  ");
    ui::showMessage(this, {Message::Icon::Exclamation, QStringLiteral("Info"), text});
}

void MainWindow::programInformation() {
    const bool de = language() == Language::German;
    const QStringList lines =
        de ? QStringList{QStringLiteral("Maschinen-Auswahlprogramm Version ") + QString::fromLatin1(kVersion),
                         QStringLiteral("    "),
                         QStringLiteral("Technische Daten gemäß Gesamtkatalog, Stand 05/2006,"),
                         QStringLiteral("aktualisiert 12/2008,"),
                         QStringLiteral("Änderungen vorbehalten."),
                         QString(),
                         QStringLiteral("Ohne Radialgebläse, Chemiepumpen und Druck-Vakuum-Pumpen."),
                         QStringLiteral("Um alle im Programm enthaltenen Maschinen zu sehen, wählen"),
                         QStringLiteral("Sie im Menü 'Ansicht' den Befehl 'Alle Vakuumpumpen' oder"),
                         QStringLiteral("'Alle Verdichter'."),
                         QString(),
                         QStringLiteral("Die Ausgabe der Berechnungsergebnisse erfolgt unverbindlich"),
                         QStringLiteral("und unter Ausschluss jeglicher Gewährleistung."),
                         QStringLiteral("    "),
                         QStringLiteral("            © 2006–2008 Kestrava. Alle Rechte vorbehalten.")}
           : QStringList{
                 QStringLiteral("Machine Selection Program Version ") + QString::fromLatin1(kVersion),
                 QStringLiteral("    "),
                 QStringLiteral("Technical data according to General Catalogue 05/2006,"),
                 QStringLiteral("updated 12/2008,"),
                 QStringLiteral("subject to alteration."),
                 QString(),
                 QStringLiteral("Radial blowers, chemical pumps and combined vacuum-pressure-machines are"),
                 QStringLiteral("not included. To see a complete list of the machines contained in the "
                                "program, "),
                 QStringLiteral("choose 'View' and 'All vacuum pumps' or 'View' and 'All compressors'."),
                 QString(),
                 QStringLiteral(
                     "Calculation results are provided without any obligation and may not be used"),
                 QStringLiteral("for any contractual purpose."),
                 QStringLiteral("    "),
                 QStringLiteral("            © 2006–2008 Kestrava. All rights reserved.")};
    ui::showMessage(this, {Message::Icon::Information,
                           de ? QStringLiteral("Programminformation") : QStringLiteral("Program Information"),
                           lines.join(QLatin1Char('\n'))});
}

void MainWindow::openCalculator(const QString& id) {
    const CalculatorDescription* calculator = calc::find(id);
    if (!calculator) return;
    // Two separate tests, as each language has its own window; any other code opens nothing.
    m_calculators.open(*calculator, m_search.language);
}

QString MainWindow::copyText() const {
    // Inputs as caption, value and unit; then the selection table with each machine's evaluation,
    // one machine per line: tab-separated, so a spreadsheet puts them into columns.
    QStringList lines{windowTitle()};
    const auto line = [&](const QStringList& cells) { lines << cells.join(QLatin1Char('\t')); };
    // Captions as they show, without their access keys.
    const auto shown = [](const auto* widget) { return ui::withoutAccessKey(widget->text()); };
    const auto chosen = [&](QRadioButton* a, QRadioButton* b) { return shown(a->isChecked() ? a : b); };
    line({Frame1->title(), chosen(Option1, Option2)});
    line({Frame2->title(), chosen(Option3, Option4)});
    line({shown(volumenname), vol_ein->text(), Label15->text()});
    line({shown(druckname), druck_ein->text(), druckeinheit->text()});
    line({shown(Label1), volzus_ein->text(), Label2->text()});
    line({shown(Label7), vol_undim->text(), Label6->text()});
    if (List1->count() == 0) return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');

    lines << QString() << shown(Label14);
    const auto withUnit = [](QLabel* caption, QLabel* unit) {
        return caption->text() + " (" + unit->text() + ")";
    };
    line({Label4->text(), Label12->text(), withUnit(volumenname2, Label9), withUnit(Label8, Label10),
          withUnit(druckname2, druckeinheit2), withUnit(p_safety, Label5)});
    for (const QStringList& cells : machineRows())
        line(cells);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QList<QStringList> MainWindow::machineRows() const {
    const QLocale locale;
    const std::optional<double> p = num::read(druck_ein->text(), locale);
    const std::optional<double> V = num::read(vol_ein->text(), locale);
    QList<QStringList> rows;
    for (int row = 0; row < List1->count(); ++row) {
        const QString name = List1->item(row)->text();
        QStringList cells{name, catalogue::workingPrinciple(name, language())};
        try {
            const selection::Evaluation e = selection::evaluate(m_search.type, m_search.frequency, name,
                                                                p.value_or(0), V.value_or(0), locale);
            cells << e.flow << e.reserve << e.limit << e.pressureReserve.value_or(QStringLiteral("0"));
        } catch (const StepFailure&) {
            cells << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
        }
        rows << cells;
    }
    return rows;
}

void MainWindow::copyAsText() {
    QGuiApplication::clipboard()->setText(copyText());
}

void MainWindow::print() {
    ui::printWindow(this, m_search.language);
}
