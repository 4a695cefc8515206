#include "calc/applications/pumpdownbymachine.h"
#include "calc/batch.h"
#include "calc/case.h"
#include "calc/framework/copytext.h"
#include "calctest.h"
#include "catalogue/catalogue.h"
#include "core/numbers.h"
#include "duty/duty.h"
#include "duty/texts.h"
#include "selection/evaluation.h"
#include "ui/calculatorwindows.h"
#include "ui/calcwindow.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/plotwidget.h"
#include "ui/unitsmenu.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

using calc::CalculatorDescription;
using calc::copyText;
using calc::Form;
using calc::ResultRows;
using calc::shownLabel;
using calc::TableCell;

// Pump-down and loading by machine: the search by duty on the window's form, its table, its
// refusals, its plot of the machines chosen and its hand-over, in both languages and locales.
class tst_PumpDownByMachine : public QObject {
    Q_OBJECT
private slots:
    void tableOfTheMachinesFound_data();
    void tableOfTheMachinesFound();
    void everyMachineWithoutRequiredTime();
    void refusalsNameTheField_data();
    void refusalsNameTheField();
    void sortsByAnyColumn_data();
    void sortsByAnyColumn();
    void fourChosenMachinesAndTheirComparisons();
    void handsOverTheMachineChosenLast();
    void throughAPipeWithGasLoads_data();
    void throughAPipeWithGasLoads();
    void lineAndSurfacesTables();
    void lineTableByKeyboard();
    void machineTypeRelabelsTheWindow();
    void aChangedInputEmptiesTheTable();
    void copyAsText();
    void batchRun();
    void tableInTheWindow();
    void refusedFieldTakesTheFocus();
    void windowFollowsTheMachineType();
    void otherUnits();
    void unitsMenuInTheWindow();
};

using Texts = QList<QPair<QString, QString>>;

namespace {

const QString kTable = QStringLiteral("maschinen");

// The names of a table's rows in the order shown.
QStringList shownNames(const Form& f) {
    QStringList names;
    for (const int row : f.table(kTable).order())
        names << f.table(kTable).rows()[static_cast<std::size_t>(row)][0].text;
    return names;
}

// The cells of a row, in the order shown.
QStringList shownRow(const Form& f, int place) {
    const ResultRows& table = f.table(kTable);
    QStringList cells;
    for (const TableCell& cell :
         table.rows()[static_cast<std::size_t>(table.order()[static_cast<std::size_t>(place)])])
        cells << cell.text;
    return cells;
}

// A form after Calculate with these field texts (given with '.' as decimal separator), the
// compressor chosen where `compressor`, messages collected.
struct Calculated {
    HandOver state;
    std::unique_ptr<Form> form;
    std::vector<Message> messages;
};
std::unique_ptr<Calculated> calculated(const Setting& setting, const Texts& texts, bool compressor = false) {
    auto c = std::make_unique<Calculated>();
    c->form = loaded(calc::pumpDownByMachine(), setting.locale, setting.language, &c->state);
    c->form->setMessageSink([m = &c->messages](const Message& message) { m->push_back(message); });
    if (compressor) c->form->select("Option2");
    for (const auto& [field, text] : texts)
        c->form->setText(field, local(text, setting.locale));
    calc::computePumpDownByMachine(*c->form);
    return c;
}

// 500 l from 1000 to 50 mbar in 30 s, 50 Hz: the example the duty engine's notes work through.
const Texts kEvacuation{{"vol", "500"}, {"p2", "50"}, {"zeit", "30"}};
// 500 l loaded to 1000 mbar (g) in 20 s.
const Texts kLoading{{"vol", "500"}, {"p2", "1000"}, {"zeit", "20"}};

} // namespace

void tst_PumpDownByMachine::tableOfTheMachinesFound_data() {
    QTest::addColumn<Setting>("setting");
    QTest::addColumn<bool>("compressor");
    QTest::addColumn<QList<QStringList>>("rows"); // '.' as decimal separator
    for (const Setting& setting : settings) {
        const bool de = setting.language == Language::German;
        const QString ring = de ? "Flüssigkeitsring" : "Liquid Ring";
        const QString vane = de ? "Drehschieber" : "Rotary Vane";
        const char* name = de ? "German" : "English";
        QTest::addRow("evacuation, %s", name)
            << setting << false
            << QList<QStringList>{{"L 09", ring, "28.498", "33", "147", "", "147", "", "", "", ""},
                                  {"L 10", ring, "22.156", "33", "196", "", "196", "", "", "", ""},
                                  {"V 25", vane, "23.296", "0.1", "219", "", "219", "", "", "", ""},
                                  {"V 26", vane, "20.333", "0.1", "248", "", "248", "", "", "", ""}};
        // S at the end as the main window shows it: one decimal below 100 m3/h, whole above.
        QTest::addRow("loading, %s", name)
            << setting << true
            << QList<QStringList>{
                   {"L 07", ring, "18.503", "1500", "86.3", "", "", "", "", "", ""},
                   {"L 08", ring, "13.431", "1500", "120", "", "", "", "", "", ""},
                   {"V 36", vane, "19.882", "1000", "82", "", "", "", "", "", ""},
                   {"V 37", vane, "14.3", "1000", "113", "", "", "", "", "", ""},
                   {"V 42", vane, "19.792", "1500", "83.1", "", "", "", "", "", ""},
                   {"V 43", vane, "14.158", "1500", "117", "", "", "", "", "", ""},
                   {"C 11", de ? "Klaue" : "Multi Claw", "18.726", "2000", "91.8", "", "", "", "", "", ""}};
    }
}

void tst_PumpDownByMachine::tableOfTheMachinesFound() {
    QFETCH(Setting, setting);
    QFETCH(bool, compressor);
    QFETCH(QList<QStringList>, rows);
    const auto c = calculated(setting, compressor ? kLoading : kEvacuation, compressor);
    QVERIFY(c->messages.empty());
    const ResultRows& table = c->form->table(kTable);
    QCOMPARE(static_cast<qsizetype>(table.rows().size()), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(shownRow(*c->form, i), local(rows[i], setting.locale));
    // The first machine is chosen.
    QCOMPARE(table.chosen(), std::vector<int>{0});
}

void tst_PumpDownByMachine::everyMachineWithoutRequiredTime() {
    // From 1000 to 0.5 mbar every vacuum pump is listed: those that cannot get there say why and
    // hand nothing over.
    const auto c = calculated(settings[0], {{"vol", "500"}, {"p2", "0.5"}});
    QVERIFY(c->messages.empty());
    const ResultRows& table = c->form->table(kTable);
    QCOMPARE(static_cast<qsizetype>(table.rows().size()), catalogue::designations(kVacuumPump).size());
    QCOMPARE(shownRow(*c->form, 0), (QStringList{"G 01", "Side Channel", "", "910", "0", "", "", "", "", "",
                                                 "below the ultimate pressure of 910 mbar"}));
    QVERIFY(c->state.app_typ.isAbsent());
    // A rotary vane pump gets there.
    const int vane = static_cast<int>(shownNames(*c->form).indexOf("V 25"));
    c->form->choose(kTable, {table.order()[static_cast<std::size_t>(vane)]});
    QVERIFY(!shownRow(*c->form, vane)[2].isEmpty());
    QCOMPARE(c->state.app_vol, HandOverValue(shownRow(*c->form, vane)[4]));
}

void tst_PumpDownByMachine::refusalsNameTheField_data() {
    QTest::addColumn<bool>("compressor");
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("need");      // English, after "Calculation not possible!" and an empty line
    QTest::addColumn<QStringList>("named"); // the fields named below it

    const QString check = "\nPlease check:";
    QTest::newRow("unreadable volume")
        << false << Texts{{"vol", "abc"}} << "Please enter a number for:" << QStringList{"vol"};
    QTest::newRow("two fields empty") << false << Texts{{"vol", ""}, {"unterdim", " "}}
                                      << "Please enter a number for:" << QStringList{"vol", "unterdim"};
    QTest::newRow("volume 0") << false << Texts{{"vol", "0"}}
                              << "The vessel volume must be a number above 0 and at most 1000000000 l." +
                                     check
                              << QStringList{"vol"};
    QTest::newRow("start above the standard atmosphere")
        << false << Texts{{"p1", "1200"}}
        << "The start pressure must lie above 0 and not above 1013.25 mbar (abs.), the standard atmosphere." +
               check
        << QStringList{"p1"};
    QTest::newRow("end above start")
        << false << Texts{{"p1", "500"}, {"p2", "600"}}
        << "The end pressure must lie above 0 mbar (abs.) and not above the start pressure." + check
        << QStringList{"p2"};
    QTest::newRow("required time 0") << false << Texts{{"zeit", "0"}}
                                     << "The required time must be a number above 0 s." + check
                                     << QStringList{"zeit"};
    QTest::newRow("negative reserve")
        << false << Texts{{"reserve", "-1"}} << "The maximum reserve must be a number not below 0 %." + check
        << QStringList{"reserve"};
    QTest::newRow("pipe length without diameter")
        << false << Texts{{"rohrlaenge", "5"}}
        << "Please enter both values or neither for:" << QStringList{"rohrlaenge", "rohrdurchm"};
    QTest::newRow("pipe too narrow") << false << Texts{{"rohrlaenge", "5"}, {"rohrdurchm", "0.5"}}
                                     << "The pipe diameter must be a number from 1 to 10000 mm." + check
                                     << QStringList{"rohrdurchm"};
    QTest::newRow("negative leak") << false << Texts{{"leckrate", "-1"}}
                                   << "The leak rate must be a number not below 0 mbar·l/s." + check
                                   << QStringList{"leckrate"};
    QTest::newRow("negative process gas")
        << false << Texts{{"prozessgas", "-1"}}
        << "The process gas load must be a number not below 0 mbar·l/s." + check << QStringList{"prozessgas"};
    QTest::newRow("gas colder than the range")
        << false << Texts{{"temperatur", "-250"}}
        << "The gas temperature must be a number from -200 to 1000 °C." + check << QStringList{"temperatur"};
    QTest::newRow("unreadable temperature") << false << Texts{{"temperatur", "warm"}}
                                            << "Please enter a number for:" << QStringList{"temperatur"};
    QTest::newRow("base pressure at 0 s")
        << false << Texts{{"nach", "0"}}
        << "The time of the base pressure must be a number above 0 and at most 1000000000000 s." + check
        << QStringList{"nach"};
    QTest::newRow("compressor: negative start overpressure")
        << true << Texts{{"p1", "-5"}}
        << "The start overpressure must be a number not below 0 mbar (g), the first point of the machines' "
           "curves." +
               check
        << QStringList{"p1"};
    QTest::newRow("compressor: unreadable end overpressure")
        << true << Texts{{"p2", "x"}} << "Please enter a number for:" << QStringList{"p2"};
}

void tst_PumpDownByMachine::refusalsNameTheField() {
    QFETCH(bool, compressor);
    QFETCH(Texts, texts);
    QFETCH(QString, need);
    QFETCH(QStringList, named);
    for (const Setting& setting : settings) {
        const auto c = calculated(setting, compressor ? kLoading : kEvacuation, compressor);
        QVERIFY(!c->form->table(kTable).rows().empty());
        const HandOver before = c->state;
        QString focused;
        c->form->setFocusHook([&focused](const QString& name) { focused = name; });
        for (const auto& [field, text] : texts)
            c->form->setText(field, local(text, setting.locale));
        calc::computePumpDownByMachine(*c->form);
        // Nothing is computed from the inputs, nothing handed over, and the old table is gone.
        QVERIFY(c->form->table(kTable).rows().empty());
        QCOMPARE(c->state.app_vol, before.app_vol);
        QCOMPARE(c->messages.size(), std::size_t{1});
        const Message& m = c->messages.front();
        QCOMPARE(m.icon, Message::Icon::Exclamation);
        QCOMPARE(m.title, QStringLiteral("Info"));
        const QStringList lines = m.text.split('\n');
        const bool de = setting.language == Language::German;
        QCOMPARE(lines.mid(0, 2),
                 QStringList({de ? "Berechnung nicht möglich!" : "Calculation not possible!", ""}));
        if (!de) QCOMPARE(lines.mid(2, lines.size() - 2 - named.size()).join('\n'), need);
        // The fields named as the window captions them, in its language.
        QStringList captions;
        for (const QString& field : named)
            captions << calc::pumpDownByMachine().fieldCaption(field, *c->form);
        QCOMPARE(lines.mid(lines.size() - named.size()), captions);
        // The first of them takes the focus.
        QCOMPARE(focused, named.first());
    }
    // The captions as the compressor window has them.
    const auto c = calculated(settings[1], kLoading, true);
    QCOMPARE(calc::pumpDownByMachine().fieldCaption("p1", *c->form), QStringLiteral("Anfangsüberdruck"));
}

void tst_PumpDownByMachine::sortsByAnyColumn_data() {
    QTest::addColumn<bool>("compressor");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("time") << false << 2 << false << QStringList{"V 26", "L 10", "V 25", "L 09"};
    QTest::newRow("time, descending") << false << 2 << true << QStringList{"L 09", "V 25", "L 10", "V 26"};
    // Equal limits keep the catalogue's order, in both directions.
    QTest::newRow("ultimate vacuum") << false << 3 << false << QStringList{"V 25", "V 26", "L 09", "L 10"};
    QTest::newRow("ultimate vacuum, descending")
        << false << 3 << true << QStringList{"L 09", "L 10", "V 25", "V 26"};
    // As numbers, not as texts: 82 before 113.
    QTest::newRow("volume flow at the end")
        << true << 4 << false << QStringList{"V 36", "V 42", "L 07", "C 11", "V 37", "V 43", "L 08"};
    QTest::newRow("name, descending")
        << true << 0 << true << QStringList{"V 43", "V 42", "V 37", "V 36", "L 08", "L 07", "C 11"};
    QTest::newRow("working principle")
        << true << 1 << false << QStringList{"L 07", "L 08", "C 11", "V 36", "V 37", "V 42", "V 43"};
    QTest::newRow("an empty column keeps the catalogue's order")
        << true << 6 << true << QStringList{"L 07", "L 08", "V 36", "V 37", "V 42", "V 43", "C 11"};
}

void tst_PumpDownByMachine::sortsByAnyColumn() {
    QFETCH(bool, compressor);
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QStringList, names);
    for (const Setting& setting : settings) {
        auto c = calculated(setting, compressor ? kLoading : kEvacuation, compressor);
        if (setting.language == Language::German && column == 1)
            continue; // the German principles sort otherwise
        const std::vector<int> chosen = c->form->table(kTable).chosen();
        c->form->sortRows(kTable, column, descending);
        QCOMPARE(shownNames(*c->form), names);
        // The choice stays with its machine, and a new calculation keeps the order.
        QCOMPARE(c->form->table(kTable).chosen(), chosen);
        calc::computePumpDownByMachine(*c->form);
        QCOMPARE(shownNames(*c->form), names);
    }
}

void tst_PumpDownByMachine::fourChosenMachinesAndTheirComparisons() {
    for (const Setting& setting : settings) {
        const bool de = setting.language == Language::German;
        auto c = calculated(setting, kEvacuation);
        Form& f = *c->form;
        f.sortRows(kTable, 2, false); // by time: V 26, L 10, V 25, L 09
        const std::vector<int> order = f.table(kTable).order();
        f.choose(kTable, {order[3], order[0], order[1], order[2]});
        // L 09 was chosen first, by Calculate; the others follow in the order shown.
        const PlotData plot = calc::pumpDownByMachinePlot(f);
        QCOMPARE(plot.curves.size(), std::size_t{8});
        const QStringList machines{"L 09", "V 26", "L 10", "V 25"};
        const duty::Evacuation duty{500, 1000, 50, {}, {}, duty::Gas::Air, 20, std::nullopt};
        for (std::size_t i = 0; i < 4; ++i) {
            const PlotCurve& own = plot.curves[2 * i];
            const PlotCurve& constant = plot.curves[2 * i + 1];
            const QString name = machines[static_cast<qsizetype>(i)];
            const duty::Curve curve = *duty::Curve::load(kVacuumPump, 50, name);
            QCOMPARE(own.name, name);
            QCOMPARE(own.stroke, PlotCurve::Stroke::Solid);
            QCOMPARE(constant.stroke, PlotCurve::Stroke::Dashed);
            QCOMPARE(own.colour, static_cast<int>(i));
            QCOMPARE(constant.colour, static_cast<int>(i));
            QCOMPARE(constant.name, name + (de ? " bei konstantem Saugvermögen " : " at constant ") +
                                        num::text(curve.nameplate(), setting.locale) + " m³/h");
            // The engine's curves, time in s.
            const std::vector<duty::CurvePoint> points = duty::pumpDownCurve(curve, duty);
            QCOMPARE(own.points.size(), points.size());
            QCOMPARE(own.points.back(), QPointF(points.back().time, points.back().pressure));
            QCOMPARE(constant.points.back().x(), duty::constantSpeedPumpDownCurve(curve, duty).back().time);
        }
        QCOMPARE(plot.x.title, de ? QStringLiteral("Zeit  s") : QStringLiteral("time  s"));
        QVERIFY(plot.y.logarithmic);
        QCOMPARE(plot.marks.size(), std::size_t{1});
        QCOMPARE(plot.marks.front().at, QPointF(30, 50));
        QCOMPARE(plot.marks.front().symbol, PlotMark::Symbol::Cross);
        // A fifth choice: the one chosen earliest gives way.
        f.choose(kTable, {order[0], order[1], order[2], order[3]});
        QCOMPARE(f.table(kTable).chosen().size(), std::size_t{4});
        f.choose(kTable, {order[1], order[2], order[3], order[0]});
        QCOMPARE(static_cast<int>(f.table(kTable).chosen().size()), calc::kMostCompared);
        // Without a choice, the plot says how to get one.
        f.choose(kTable, {});
        const PlotData none = calc::pumpDownByMachinePlot(f);
        QVERIFY(!none.hasCurve());
        QVERIFY(none.empty.contains(de ? "Bis zu vier Maschinen" : "Choose up to four machines"));
    }
    // Loading: an overpressure axis from 0, linear; hours where a loading takes that long.
    auto c = calculated(settings[0], {{"vol", "1e6"}, {"p2", "1000"}}, true);
    const ResultRows& table = c->form->table(kTable);
    std::vector<int> reaching;
    for (std::size_t i = 0; i < table.rows().size() && reaching.size() < 4; ++i)
        if (table.rows()[i][2].number) reaching.push_back(static_cast<int>(i));
    c->form->choose(kTable, reaching);
    const PlotData loading = calc::pumpDownByMachinePlot(*c->form);
    QCOMPARE(loading.title, QStringLiteral("Loading curves"));
    QCOMPARE(loading.y.title, QStringLiteral("overpressure  mbar (g)"));
    QVERIFY(!loading.y.logarithmic);
    QCOMPARE(loading.x.title, QStringLiteral("time  h"));
    QCOMPARE(loading.curves.size(), std::size_t{8});
    QVERIFY(loading.marks.empty());
}

void tst_PumpDownByMachine::throughAPipeWithGasLoads_data() {
    QTest::addColumn<int>("gas"); // from the window's list, air first
    QTest::addColumn<QString>("after");
    QTest::newRow("air, base pressure after an hour") << 0 << "3600";
    QTest::newRow("helium") << 3 << "";
}

// 500 l to 1 mbar through 5 m of DN 25 against a process gas load, the base pressure after an hour:
// each machine's row gives the engine's time, speed at the vessel, mark, bore and base pressure for
// the gas chosen; the speed at the vessel is what the main window is handed; the comparison curve
// says that it runs through the same line against the same loads.
void tst_PumpDownByMachine::throughAPipeWithGasLoads() {
    QFETCH(int, gas);
    QFETCH(QString, after);
    const Setting& setting = settings[0];
    auto c = std::make_unique<Calculated>();
    c->form = loaded(calc::pumpDownByMachine(), setting.locale, setting.language, &c->state);
    c->form->setMessageSink([m = &c->messages](const Message& message) { m->push_back(message); });
    c->form->setValue("gas", gas);
    for (const auto& [field, text] : Texts{{"vol", "500"},
                                           {"p2", "1"},
                                           {"rohrlaenge", "5"},
                                           {"rohrdurchm", "25"},
                                           {"prozessgas", "0.01"},
                                           {"temperatur", "40"},
                                           {"nach", after}})
        c->form->setText(field, text);
    calc::computePumpDownByMachine(*c->form);
    QVERIFY(c->messages.empty());
    for (const char* head : {"Kopf8", "Kopf9", "Kopf10"})
        QVERIFY(c->form->shown(head));
    QCOMPARE(c->form->shown("Kopf11"), !after.isEmpty());

    duty::Evacuation e;
    e.volume = 500;
    e.end = 1;
    e.line = {duty::LineElement::pipe(5, 25)};
    e.loads.process = 0.01;
    e.gas = physics::kGases[std::size_t(gas)];
    e.temperature = 40;
    if (!after.isEmpty()) e.after = after.toDouble();
    const ResultRows& table = c->form->table(kTable);
    int limited = 0;
    int reaching = -1;
    for (std::size_t i = 0; i < table.rows().size(); ++i) {
        const calc::TableRow& row = table.rows()[i];
        const duty::Outcome o = duty::evacuate(*duty::Curve::load(kVacuumPump, 50, row[0].text), e);
        QCOMPARE(row[2].number, o.time);
        if (!o.time) continue;
        if (reaching < 0) reaching = int(i);
        QCOMPARE(*row[6].number, selection::shownFlow(o.effectiveSpeed));
        QVERIFY(*row[6].number < *row[4].number); // the pipe takes its share
        QCOMPARE(row[7].text, o.lineLimited ? QStringLiteral("line") : QString());
        limited += o.lineLimited ? 1 : 0;
        QCOMPARE(row[8].number, o.suggestedDiameter);
        QCOMPARE(row[9].number, o.basePressure);
    }
    QVERIFY(limited > 0);
    // A machine chosen is handed over with its speed at the vessel.
    c->form->choose(kTable, {reaching});
    QCOMPARE(c->state.app_vol.text(setting.locale),
             num::text(*table.rows()[std::size_t(reaching)][6].number, setting.locale));
    const PlotData plot = calc::pumpDownByMachinePlot(*c->form);
    QVERIFY(plot.curves.size() >= 2);
    QVERIFY2(plot.curves[1].name.endsWith(", same line and gas loads"), qPrintable(plot.curves[1].name));
    // With a time for it, the machine's base pressure is marked at that time.
    const auto base = std::find_if(plot.marks.begin(), plot.marks.end(),
                                   [](const PlotMark& m) { return m.name == "base pressure"; });
    QCOMPARE(base != plot.marks.end(), !after.isEmpty());
    if (!after.isEmpty())
        QCOMPARE(base->label,
                 duty::equilibriumText(*table.rows()[std::size_t(reaching)][9].number, setting.locale) +
                     " mbar");
}

// The line's further elements and the outgassing surfaces as the tables give them: the search
// takes the line of the pipe and the table's elements, and the surfaces' loads; an element the
// search refuses is named by the table, which takes the focus; other units convert the table's
// diameters and lengths.
void tst_PumpDownByMachine::lineAndSurfacesTables() {
    const Setting& setting = settings[1];
    auto c = calculated(setting, {{"vol", "500"}, {"p2", "1"}, {"rohrlaenge", "2"}, {"rohrdurchm", "40"}});
    // An elbow of 40 mm twice, an angle valve of 40 mm, 3 m of 25 mm; stainless steel of 2.5 m²
    // and a surface of given rate.
    c->form->setEntries("leitung",
                        {{"1", "40", "", "90", "2"}, {"2", "40", "", "", ""}, {"0", "25", "3", "", ""}});
    c->form->setEntries("flaechen", {{"0", "2,5", "", ""}, {"6", "0,1", "1e-7", "1"}});
    calc::computePumpDownByMachine(*c->form);
    QVERIFY(c->messages.empty());
    duty::Evacuation e;
    e.volume = 500;
    e.end = 1;
    e.line = {duty::LineElement::pipe(2, 40), duty::LineElement::elbow(40, 90, 2),
              duty::LineElement::valveOf(duty::ValveKind::Angle, 40), duty::LineElement::pipe(3, 25)};
    e.loads.surfaces = {duty::Surface::of(duty::Material::StainlessSteel, 2.5), {0.1, 1e-7, 1}};
    const calc::TableRow& row = c->form->table(kTable).rows().front();
    QCOMPARE(row[2].number, duty::evacuate(*duty::Curve::load(kVacuumPump, 50, row[0].text), e).time);
    // Copy as Text lists the rows with their choices named; a case keeps them and gives them back.
    const QString copied = calc::copyText(calc::pumpDownByMachine(), *c->form);
    QVERIFY(copied.contains("Weitere Leitungselemente nach dem Rohr\nElement\tInnendurchmesser mm\tLänge m\t"
                            "Winkel °\tAnzahl\nBogen\t40\t\t90\t2\nEckventil\t40\n"));
    const calc::CaseWindow saved = calc::caseWindow(calc::pumpDownByMachine(), *c->form);
    QString error;
    const std::optional<calc::BatchRun> reopened =
        calc::runCaseWindow(saved, c->form->units(), setting.locale, &error);
    QVERIFY2(reopened, qPrintable(error));
    QVERIFY(reopened->inputs.contains({"leitung", "1;40;;90;2|2;40;;;|0;25;3;;"}));
    QVERIFY(reopened->inputs.contains({"flaechen", "0;2,5;;|6;0,1;1e-7;1"}));
    // The datasheet names the line's elements and the surfaces.
    c->form->choose(kTable, {0});
    const std::vector<calc::Datasheet> sheets = calc::pumpDownByMachineDatasheets(*c->form, {});
    QCOMPARE(sheets.size(), std::size_t{1});
    const std::vector<calc::DatasheetLine>& duty = sheets.front().duty.lines;
    QVERIFY(std::find(duty.begin(), duty.end(),
                      calc::DatasheetLine{"Weitere Leitungselemente nach dem Rohr 1",
                                          "Bogen: Innendurchmesser mm = 40, Winkel ° = 90, Anzahl = 2",
                                          {}}) != duty.end());
    QVERIFY(
        std::find(duty.begin(), duty.end(),
                  calc::DatasheetLine{"Gasabgebende Oberflächen 2",
                                      "eigene Werte: Fläche m² = 0,1, Rate nach 1 h mbar·l/(s·cm²) = 1e-7, "
                                      "Exponent = 1",
                                      {}}) != duty.end());

    QString focused;
    c->form->setFocusHook([&focused](const QString& name) { focused = name; });
    c->form->setEntries("leitung", {{"1", "40", "", "200", "1"}});
    calc::computePumpDownByMachine(*c->form);
    QCOMPARE(c->messages.size(), std::size_t{1});
    QVERIFY(c->messages.back().text.contains("Der Winkel von Bogen 2"));
    QVERIFY(c->messages.back().text.endsWith("\nWeitere Leitungselemente nach dem Rohr"));
    QCOMPARE(focused, QStringLiteral("leitung"));
    c->form->setEntries("leitung", {{"0", "25", "3", "", ""}});
    c->form->setEntries("flaechen", {{"6", "1", "-1", "1"}});
    calc::computePumpDownByMachine(*c->form);
    QCOMPARE(focused, QStringLiteral("flaechen"));

    units::Choice us = c->form->units();
    us.set(units::Quantity::Diameter, units::Unit::Inch);
    us.set(units::Quantity::Length, units::Unit::Foot);
    c->form->setUnits(us);
    QCOMPARE(c->form->entries("leitung"),
             (std::vector<QStringList>{{"0", local("0.984251968503937", setting.locale),
                                        local("9.84251968503937", setting.locale), "", ""}}));
    QCOMPARE(c->form->label("Kopf13"), QStringLiteral("Innendurchmesser in"));
    // A line of the table's elements alone shows the columns of the line too.
    c->form->setText("rohrlaenge", "");
    c->form->setText("rohrdurchm", "");
    calc::computePumpDownByMachine(*c->form);
    QVERIFY(c->form->shown("Kopf8") && c->form->shown("Kopf10"));
}

// The keyboard fills the line's table: Insert adds a row after the current one, typing edits the
// cell at the cursor, Delete removes the row; the form follows each.
void tst_PumpDownByMachine::lineTableByKeyboard() {
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::pumpDownByMachine(), Language::English);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* table = w->findChild<QTableWidget*>("leitung_rows");
    QVERIFY(table);
    QCOMPARE(table->accessibleName(), QStringLiteral("further line elements after the pipe"));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Insert);
    QTest::keyClick(table, Qt::Key_Insert);
    QCOMPARE(w->form().entries("leitung").size(), std::size_t{2});
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("pipe"));
    table->setCurrentCell(0, 1);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, "50");
    QTest::keyClick(editor, Qt::Key_Return); // the editor hands its text over once the key is handled
    QTRY_COMPARE(w->form().entries("leitung").front().value(1), QStringLiteral("50"));
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(w->form().entries("leitung").size(), std::size_t{1});
    w->findChild<QAction*>("leitung_remove")->trigger(); // from the table's context menu
    QVERIFY(w->form().entries("leitung").empty());
    // A cell's text still on its way as the window goes changes nothing any more.
    QTest::keyClick(table, Qt::Key_Insert);
    table->setCurrentCell(0, 2);
    QTest::keyClick(table, Qt::Key_F2);
    auto* last = table->findChild<QLineEdit*>();
    QVERIFY(last);
    QTest::keyClicks(last, "7");
    QTest::keyClick(last, Qt::Key_Return);
}

void tst_PumpDownByMachine::handsOverTheMachineChosenLast() {
    for (const Setting& setting : settings) {
        auto c = calculated(setting, kEvacuation);
        // Calculate chose L 09.
        QCOMPARE(c->state.app_typ, HandOverValue(kVacuumPump));
        QCOMPARE(c->state.app_vol, HandOverValue(QStringLiteral("147")));
        QCOMPARE(c->state.app_druck, HandOverValue(QStringLiteral("50")));
        c->form->choose(kTable, {0, 2}); // V 25 added
        QCOMPARE(c->state.app_vol, HandOverValue(QStringLiteral("219")));
        c->form->choose(kTable, {2}); // L 09 dropped: V 25 stays the last chosen
        QCOMPARE(c->state.app_vol, HandOverValue(QStringLiteral("219")));

        auto loading = calculated(setting, kLoading, true);
        QCOMPARE(loading->state.app_typ, HandOverValue(kCompressor));
        QCOMPARE(loading->state.app_vol, HandOverValue(local("86.3", setting.locale)));
        QCOMPARE(loading->state.app_druck, HandOverValue(QStringLiteral("1000")));
    }
}

void tst_PumpDownByMachine::machineTypeRelabelsTheWindow() {
    const CalculatorDescription& d = calc::pumpDownByMachine();
    for (const Setting& setting : settings) {
        const bool de = setting.language == Language::German;
        auto c = calculated(setting, kEvacuation);
        Form& f = *c->form;
        QCOMPARE(shownLabel(f, "Label4", {"Anfangsdruck", "start pressure"}),
                 de ? "Anfangsdruck" : "start pressure");
        QVERIFY(f.enabled("Frame3"));
        f.select("Option2");
        // Captions, units and heads of the compressor; no table, no pipe or leak, no overpressure.
        QVERIFY(f.table(kTable).rows().empty());
        QCOMPARE(f.label("Label4"), de ? "Anfangsüberdruck" : "start overpressure");
        QCOMPARE(f.label("Label6"), de ? "Endüberdruck" : "end overpressure");
        QCOMPARE(f.label("Label5"), de ? "mbar (ü)" : "mbar (g)");
        QCOMPARE(f.label("Label7"), de ? "mbar (ü)" : "mbar (g)");
        QCOMPARE(f.label("Kopf4"), de ? "Max. Überdruck mbar (ü)" : "Max. Overpressure mbar (g)");
        QVERIFY(!f.shown("Kopf6")); // a compressor holds no equilibrium
        QCOMPARE(f.label("Kopf5"), de ? "Volumenstrom am Ende m³/h" : "Volume Flow at End m³/h");
        QCOMPARE(d.fieldCaption("p2", f), f.label("Label6"));
        QVERIFY(!f.enabled("Frame3"));
        QCOMPARE(f.text("p1"), "0");
        // The same type again keeps what was typed.
        f.setText("p1", "100");
        f.select("Option2");
        QCOMPARE(f.text("p1"), "100");
        f.select("Option1");
        QCOMPARE(f.label("Label4"), de ? "Anfangsdruck" : "start pressure");
        QCOMPARE(f.label("Label5"), "mbar (abs.)");
        QVERIFY(f.enabled("Frame3"));
        QVERIFY(f.shown("Kopf6"));
        QCOMPARE(f.text("p1"), "1000");
        // Pipe and leak count for vacuum pumps only: a compressor ignores what they hold.
        f.setText("leckrate", "abc");
        f.select("Option2");
        for (const auto& [field, text] : kLoading)
            f.setText(field, text);
        c->messages.clear();
        calc::computePumpDownByMachine(f);
        QVERIFY(c->messages.empty());
        QCOMPARE(f.table(kTable).rows().size(), std::size_t{7});
    }
}

void tst_PumpDownByMachine::aChangedInputEmptiesTheTable() {
    for (const char* change : {"vol", "p1", "p2", "zeit", "reserve", "unterdim", "rohrlaenge", "rohrdurchm",
                               "leckrate", "Option4"}) {
        auto c = calculated(settings[0], kEvacuation);
        QVERIFY(!c->form->table(kTable).rows().empty());
        if (QString(change).startsWith("Option"))
            c->form->select(change);
        else
            c->form->setText(change, "7");
        QVERIFY2(c->form->table(kTable).rows().empty(), change);
        QVERIFY(!calc::pumpDownByMachinePlot(*c->form).hasCurve());
    }
    // Choosing the frequency shown again keeps the table.
    auto c = calculated(settings[0], kEvacuation);
    c->form->select("Option3");
    QVERIFY(!c->form->table(kTable).rows().empty());
}

void tst_PumpDownByMachine::copyAsText() {
    auto c = calculated(settings[1], kLoading, true);
    c->form->sortRows(kTable, 2, false);
    const QStringList lines = copyText(calc::pumpDownByMachine(), *c->form).split('\n');
    // Captions and units as the compressor window shows them; the table under its heads, sorted.
    QVERIFY(lines.contains("Anfangsüberdruck\t0\tmbar (ü)"));
    QVERIFY(lines.contains("Endüberdruck\t1000\tmbar (ü)"));
    const qsizetype at = lines.indexOf("Gefundene Maschinen");
    QVERIFY(at > 0);
    QCOMPARE(lines[at + 1],
             "Bezeichnung\tFunktionsprinzip\tZeit s\tMax. Überdruck mbar (ü)\tVolumenstrom am Ende "
             "m³/h\tGrund"); // no equilibrium for a compressor
    QCOMPARE(lines[at + 2], "L 08\tFlüssigkeitsring\t13,431\t1500\t120");
    QCOMPARE(lines[at + 8], "V 36\tDrehschieber\t19,882\t1000\t82");
}

void tst_PumpDownByMachine::batchRun() {
    QString error;
    const std::optional<calc::BatchRun> run =
        calc::runBatch(calc::pumpDownByMachine(), {{"vol", "500"}, {"p2", "50"}, {"zeit", "30"}}, english,
                       Language::English, &error);
    QVERIFY2(run, qPrintable(error));
    QCOMPARE(run->tables.size(), 1);
    const calc::BatchRun::Table& table = run->tables.first();
    QCOMPARE(table.name, kTable);
    QCOMPARE(table.rows.size(), 5);
    QCOMPARE(table.rows[0][2], "Time s");
    QCOMPARE(table.rows[4], (QStringList{"V 26", "Rotary Vane", "20.333", "0.1", "248", "", ""}));
    QCOMPARE(table.chosen, QList<int>{0});
    QCOMPARE(run->state.app_vol, HandOverValue(QStringLiteral("147")));
    QVERIFY(run->messages.empty());
}

// The window's table: the machines found, the first chosen; a click on a column's head sorts by it
// and a second the other way, the choice staying; Ctrl+click adds machines to the plot, four at
// most; screen readers read a row whole.
void tst_PumpDownByMachine::tableInTheWindow() {
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::pumpDownByMachine(), Language::English);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (const auto& [field, text] : kEvacuation)
        type(w->findChild<QLineEdit*>(field), text);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    auto* view = w->findChild<QTableWidget*>(kTable);
    const auto column = [view](int c) {
        QStringList texts;
        for (int r = 0; r < view->rowCount(); ++r)
            texts << view->item(r, c)->text();
        return texts;
    };
    const auto chosen = [view, &column] {
        QStringList names;
        for (const QModelIndex& index : view->selectionModel()->selectedRows())
            names << column(0).at(index.row());
        names.sort();
        return names;
    };
    QCOMPARE(column(0), (QStringList{"L 09", "L 10", "V 25", "V 26"}));
    QCOMPARE(chosen(), QStringList{"L 09"});
    QCOMPARE(view->horizontalHeaderItem(2)->text(), "Time s");
    QCOMPARE(view->item(0, 2)->text(), "28.498");
    QVERIFY(view->item(0, 2)->textAlignment() & Qt::AlignRight);
    // A screen reader hears each cell's own value, with its column's head from the table.
    QAccessibleTableInterface* spoken = QAccessible::queryAccessibleInterface(view)->tableInterface();
    for (const auto& [at, head, text] : {std::tuple{0, "Name", "L 09"}, std::tuple{2, "Time s", "28.498"},
                                         std::tuple{3, "Ultimate Vacuum mbar (abs.)", "33"}}) {
        QAccessibleInterface* cell = spoken->cellAt(0, at);
        QCOMPARE(cell->text(QAccessible::Name), QString::fromUtf8(text));
        const QList<QAccessibleInterface*> cellHeads = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(cellHeads.size(), 1);
        const QString headText = cellHeads.first()->text(QAccessible::Name);
        // Qt makes a head cell anew for each asking and leaves it to the asker.
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cellHeads.first()));
        QCOMPARE(headText, QString::fromUtf8(head));
    }

    QHeaderView* heads = view->horizontalHeader();
    const auto clickHead = [heads](int c) {
        QTest::mouseClick(
            heads->viewport(), Qt::LeftButton, {},
            QPoint(heads->sectionViewportPosition(c) + heads->sectionSize(c) / 2, heads->height() / 2));
    };
    const auto times = [&column] {
        QList<double> values;
        for (const QString& text : column(2))
            values << text.toDouble();
        return values;
    };
    // Sorting moves no column: each keeps its width, the last ends inside the table.
    const auto widths = [heads] {
        QList<int> sizes;
        for (int c = 0; c < heads->count(); ++c)
            sizes << heads->sectionSize(c);
        return sizes;
    };
    const QList<int> unsorted = widths();
    clickHead(2);
    QCOMPARE(widths(), unsorted);
    const int last = heads->count() - 1;
    QVERIFY(heads->sectionViewportPosition(last) + heads->sectionSize(last) <= view->viewport()->width());
    QList<double> shown = times();
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QCOMPARE(heads->sortIndicatorSection(), 2);
    QCOMPARE(heads->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHead(2);
    shown = times();
    QVERIFY(std::is_sorted(shown.rbegin(), shown.rend()));
    QCOMPARE(heads->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(chosen(), QStringList{"L 09"});
    QCOMPARE(view->accessibleDescription(), QStringLiteral("Sorted by Time s, descending. Chosen: L 09"));

    // From the keyboard, the table's context menu sorts by a column named by its head; the table
    // says its new order.
    QTimer::singleShot(0, view, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* byName = menu->findChild<QAction*>(QStringLiteral("sortBy0"));
        QCOMPARE(byName->text(), QStringLiteral("Sort by Name"));
        menu->close();
        byName->trigger();
    });
    emit view->customContextMenuRequested(QPoint(4, 4));
    QCOMPARE(column(0), (QStringList{"L 09", "L 10", "V 25", "V 26"}));
    QCOMPARE(heads->sortIndicatorSection(), 0);
    QCOMPARE(view->accessibleDescription(), QStringLiteral("Sorted by Name, ascending. Chosen: L 09"));
    QCOMPARE(chosen(), QStringList{"L 09"});

    auto* plot = w->findChild<PlotWidget*>("verlauf");
    QCOMPARE(plot->data().curves.size(), std::size_t{2}); // along the curve and at constant speed
    for (int r = 0; r < view->rowCount(); ++r)
        if (column(0).at(r) != "L 09")
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              view->visualRect(view->model()->index(r, 0)).center());
    QCOMPARE(chosen(), (QStringList{"L 09", "L 10", "V 25", "V 26"}));
    QCOMPARE(view->accessibleDescription(),
             QStringLiteral("Sorted by Name, ascending. Chosen: L 09, L 10, V 25, V 26 (last V 26)"));
    QCOMPARE(plot->data().curves.size(), std::size_t{8});
    // The machine chosen last goes to the main window.
    QCOMPARE(global.app_typ, HandOverValue(kVacuumPump));
    QCOMPARE(global.app_vol, HandOverValue(view->item(view->currentRow(), 4)->text()));
}

// After a refused Calculate the refused field has the focus, its text selected to be typed over.
void tst_PumpDownByMachine::refusedFieldTakesTheFocus() {
    HandOver global;
    CalculatorWindows windows(global);
    QList<Message> shown;
    const ui::MessageHandler previous =
        ui::setMessageHandler([&shown](QWidget*, const Message& message) { shown << message; });
    CalcWindow* w = windows.open(calc::pumpDownByMachine(), Language::English);
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (const auto& [field, text] : kEvacuation)
        type(w->findChild<QLineEdit*>(field), text);
    auto* end = w->findChild<QLineEdit*>("p2");
    type(end, "2000");
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    ui::setMessageHandler(previous);
    QCOMPARE(shown.size(), qsizetype(1));
    QCOMPARE(QApplication::focusWidget(), end);
    QCOMPARE(end->selectedText(), QStringLiteral("2000"));
}

// A compressor relabels captions, units and heads, as screen readers say them too, with access
// keys still on the captions, and greys the pipe and leak.
void tst_PumpDownByMachine::windowFollowsTheMachineType() {
    for (const Setting& setting : settings) {
        QLocale::setDefault(setting.locale);
        HandOver global;
        CalculatorWindows windows(global);
        CalcWindow* w = windows.open(calc::pumpDownByMachine(), setting.language);
        const bool de = setting.language == Language::German;
        auto* frame = w->findChild<QGroupBox*>("Frame3");
        QVERIFY(frame->isEnabled());
        QTest::mouseClick(w->findChild<QRadioButton*>("Option2"), Qt::LeftButton);
        const QString start = de ? "Anfangsüberdruck" : "start overpressure";
        auto* caption = w->findChild<QLabel*>("Label4");
        QCOMPARE(ui::withoutAccessKey(caption->text()), start);
        QVERIFY(!ui::accessKey(caption->text()).isNull());
        QCOMPARE(w->findChild<QLineEdit*>("p1")->accessibleName(), start);
        QCOMPARE(w->findChild<QLineEdit*>("p1")->accessibleDescription(), de ? "mbar (ü)" : "mbar (g)");
        auto* table = w->findChild<QTableWidget*>(kTable);
        QCOMPARE(table->horizontalHeaderItem(3)->text(),
                 de ? "Max. Überdruck mbar (ü)" : "Max. Overpressure mbar (g)");
        QVERIFY(table->isColumnHidden(5)); // no equilibrium column for compressors
        QVERIFY(!frame->isEnabled());
        QVERIFY(!w->findChild<QLineEdit*>("leckrate")->isEnabled());
        QTest::mouseClick(w->findChild<QRadioButton*>("Option1"), Qt::LeftButton);
        QVERIFY(frame->isEnabled());
        QVERIFY(!table->isColumnHidden(5));
        QCOMPARE(w->findChild<QLineEdit*>("p1")->accessibleDescription(), "mbar (abs.)");
        // Assistive technology toggles the option without a click: the window follows its state.
        auto* compressor = w->findChild<QRadioButton*>("Option2");
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(compressor);
        QVERIFY(option && option->actionInterface());
        option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(compressor->isChecked());
        QCOMPARE(ui::withoutAccessKey(caption->text()), start);
        QVERIFY(!frame->isEnabled());
        w->close();
    }
    QLocale::setDefault(settings[0].locale);
}

// In other units every field is converted, the table found again and shown in them with the
// same machines chosen, and the plot drawn in them; the default units give back what was typed.
void tst_PumpDownByMachine::otherUnits() {
    for (const Setting& setting : settings) {
        const bool de = setting.language == Language::German;
        auto c = calculated(setting, {{"vol", "500"},
                                      {"p2", "0.5"},
                                      {"zeit", "300"},
                                      {"reserve", "1000"},
                                      {"unterdim", "1000"},
                                      {"rohrlaenge", "10"},
                                      {"rohrdurchm", "50"},
                                      {"leckrate", "0.01"}});
        Form& f = *c->form;
        QVERIFY(c->messages.empty());
        QVERIFY(f.table(kTable).rows().size() > 2);
        f.sortRows(kTable, 2, false);
        const std::vector<int> order = f.table(kTable).order();
        f.choose(kTable, {order[1], order[0]});
        const QStringList names = shownNames(f);
        const QStringList first = shownRow(f, 0);
        const QList<QPair<QString, QString>> fields{{"vol", f.text("vol")},
                                                    {"p2", f.text("p2")},
                                                    {"zeit", f.text("zeit")},
                                                    {"rohrdurchm", f.text("rohrdurchm")}};
        const HandOver handedOver = c->state;

        units::Choice us = units::Choice::of(units::System::US);
        us.set(units::Quantity::Time, units::Unit::Minute);
        f.setUnits(us);
        QCOMPARE(f.text("vol"), local("17.6573333607443", setting.locale));
        QCOMPARE(f.text("p2"), local("0.375030841352085", setting.locale));
        QCOMPARE(f.text("zeit"), QStringLiteral("5"));
        QCOMPARE(f.text("rohrlaenge"), local("32.8083989501312", setting.locale));
        QCOMPARE(f.text("rohrdurchm"), local("1.96850393700787", setting.locale));
        QCOMPARE(shownLabel(f, "Label3", {}), QStringLiteral("ft³"));
        QCOMPARE(shownLabel(f, "Label7", {}), QStringLiteral("Torr (abs.)"));
        QCOMPARE(shownLabel(f, "Label19", {}), QStringLiteral("Torr·l/s"));
        QVERIFY(shownLabel(f, "Kopf3", {}).endsWith(QStringLiteral(" min")));
        // The same machines in the same order, the same chosen; each figure converted.
        QCOMPARE(shownNames(f), names);
        const QStringList converted = shownRow(f, 0);
        QCOMPARE(converted[3], units::convertFigure(first[3], units::Unit::Torr, setting.locale));
        QCOMPARE(converted[4],
                 units::convertFigure(first[4], units::Unit::CubicFootPerMinute, setting.locale));
        QCOMPARE(f.table(kTable).chosen().size(), std::size_t{2});
        // The main window takes m³/h and mbar.
        QCOMPARE(c->state.app_vol, handedOver.app_vol);
        QCOMPARE(c->state.app_druck.number(setting.locale), handedOver.app_druck.number(setting.locale));
        const PlotData plot = calc::pumpDownByMachinePlot(f);
        QCOMPARE(plot.x.title, de ? QStringLiteral("Zeit  min") : QStringLiteral("time  min"));
        QVERIFY(plot.y.title.endsWith(QStringLiteral("Torr (abs.)")));
        QCOMPARE(plot.marks.front().at, QPointF(5, 0.5 * 76000 / 101325));

        f.setUnits({});
        for (const auto& [field, text] : fields)
            QCOMPARE(f.text(field), text);
        QCOMPARE(shownNames(f), names);
        QCOMPARE(shownRow(f, 0), first);
    }
}

// The window's Units menu shows the program's choice and changes it; every window follows.
void tst_PumpDownByMachine::unitsMenuInTheWindow() {
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = windows.open(calc::pumpDownByMachine(), Language::English);
    auto* menu = w->findChild<QMenu*>("units");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Units"));
    w->findChild<QAction*>("units_si")->trigger();
    QCOMPARE(windows.units().choice(), units::Choice::of(units::System::SI));
    QCOMPARE(w->findChild<QLineEdit*>("vol")->text(), QStringLiteral("0"));
    QCOMPARE(w->findChild<QLineEdit*>("p2")->text(), QStringLiteral("5000"));
    QCOMPARE(w->findChild<QLineEdit*>("p2")->accessibleDescription(), QStringLiteral("Pa (abs.)"));
    // A window opened later opens in the units chosen.
    CalcWindow* inGerman = windows.open(calc::pumpDownByMachine(), Language::German);
    QCOMPARE(inGerman->findChild<QLineEdit*>("p2")->text(), QStringLiteral("5000"));
    QCOMPARE(inGerman->findChild<QMenu*>("units")->title(), QStringLiteral("&Einheiten"));
    windows.units().set({});
    QCOMPARE(inGerman->findChild<QLineEdit*>("p2")->text(), QStringLiteral("50"));
    QCOMPARE(w->findChild<QLineEdit*>("p2")->accessibleDescription(), QStringLiteral("mbar (abs.)"));
}

QTEST_MAIN(tst_PumpDownByMachine)
#include "tst_pumpdownbymachine.moc"
