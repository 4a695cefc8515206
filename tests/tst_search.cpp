/*
 * Exercises the machine search at three levels: the free functions that normalise typed inputs,
 * test one machine against the tolerance band and list every fitting machine, then the SearchModel
 * that holds machine type, frequency, language, units, inputs and the last result. Expected
 * machine lists are mostly rebuilt from the catalogue and from selection::evaluate, not written
 * out, so the checks follow the catalogue data. The model tests each start from a fresh model
 * whose inputs default to 0 m³/h, 1000 mbar, 50 % reserve and 5 % undersize. They check when
 * results go stale, how a chosen row feeds the information, hand-over records, text copies and
 * unit changes.
 */
#include "catalogue/catalogue.h"
#include "core/handover.h"
#include "core/language.h"
#include "selection/curveplot.h"
#include "selection/evaluation.h"
#include "selection/search.h"
#include "selection/searchmodel.h"

#include <QTest>

#include <functional>

// Each private slot is a Qt Test function; a slot with a matching _data slot runs once for every
// row that slot adds.
class tst_Search : public QObject {
    Q_OBJECT
private slots:
    void normalise_data();
    void normalise();
    void wholeCatalogue_data();
    void wholeCatalogue();
    void toleranceBand_data();
    void toleranceBand();
    void listedExactlyWithinBand_data();
    void listedExactlyWithinBand();
    void frequencySelectsCurves();
    void compressorAboveEveryMaximum();
    void notFoundMessages();
    void modelClearsStaleResults_data();
    void modelClearsStaleResults();
    void modelChoosesAndFollowsLanguage();
    void modelTakesHandOver();
    void modelCopyText();
    void modelInOtherUnits_data();
    void modelInOtherUnits();
};

// The two locales cover both decimal separators: the English one reads "1.5", the German one reads
// "1,5".
static const QLocale english(QLocale::English, QLocale::UnitedStates);
static const QLocale german(QLocale::German, QLocale::Germany);

// The machine type (of its code) and frequency a search runs at.
struct Start {
    catalogue::MachineType type;
    int frequency;
};
// The looked-up type is dereferenced, so the code must be one catalogue::machineType knows; the
// frequency defaults to 50 Hz.
static Start startState(const QString& type, int frequency = 50) {
    return {*catalogue::machineType(type), frequency};
}

// The rows show the rules normalise keeps: unreadable, blank, zero or negative volume flow and
// reserve become "0", vacuum pressure must lie above 0 and at most 1000 mbar, and undersize is
// never touched.
void tst_Search::normalise_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("typed"); // vol, druck, volzus, undim
    QTest::addColumn<QStringList>("normalised");

    const QString VP = kVacuumPump;
    const QString CO = kCompressor;
    QTest::newRow("readable inputs stay")
        << VP << QStringList{"100", "500", "50", "5"} << QStringList{"100", "500", "50", "5"};
    // The bad text goes into the row tag so that every row of the loop gets its own name.
    for (const char* bad : {"", " ", "0", "-5", "abc"}) {
        QTest::addRow("volume flow \"%s\"", bad)
            << VP << QStringList{bad, "500", "50", "5"} << QStringList{"0", "500", "50", "5"};
        QTest::addRow("reserve \"%s\"", bad)
            << VP << QStringList{"100", "500", bad, "5"} << QStringList{"100", "500", "0", "5"};
    }
    // For a vacuum pump, pressures above 1000, zero, negative, unreadable or overflowing ("1e400")
    // all fall back to 1000 mbar, while exactly 1000 stays.
    for (const char* bad : {"1200", "0", "-5", "", " ", "abc", "1e400"})
        QTest::addRow("vacuum pressure \"%s\"", bad)
            << VP << QStringList{"100", bad, "50", "5"} << QStringList{"100", "1000", "50", "5"};
    QTest::newRow("vacuum pressure 1000 stays")
        << VP << QStringList{"100", "1000", "50", "5"} << QStringList{"100", "1000", "50", "5"};
    // Compressor pressure has no 1000 mbar ceiling: negative or unreadable text becomes 0, but
    // 1200 is kept.
    for (const char* bad : {"-5", "", " ", "abc"})
        QTest::addRow("compressor pressure \"%s\"", bad)
            << CO << QStringList{"100", bad, "50", "5"} << QStringList{"100", "0", "50", "5"};
    QTest::newRow("compressor pressure 1200 stays")
        << CO << QStringList{"100", "1200", "50", "5"} << QStringList{"100", "1200", "50", "5"};
    QTest::newRow("undersize left as typed")
        << VP << QStringList{"100", "500", "50", "abc"} << QStringList{"100", "500", "50", "abc"};
    // Whitespace only, however long, counts as unreadable and is replaced like an empty field.
    QTest::newRow("two blanks are not a blank")
        << VP << QStringList{"  ", "500", "50", "5"} << QStringList{"0", "500", "50", "5"};
}

void tst_Search::normalise() {
    QFETCH(QString, type);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, normalised);
    // SearchInputs is filled in the column order: flow, pressure, reserve, undersize.
    const selection::SearchInputs in{typed[0], typed[1], typed[2], typed[3]};
    const selection::SearchInputs out = selection::normalise(in, *catalogue::machineType(type), english);
    QCOMPARE((QStringList{out.flow, out.pressure, out.reserve, out.undersize}), normalised);
}

void tst_Search::wholeCatalogue_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<int>("count");
    // With a volume flow of 0 the band does not restrict anything, so the whole catalogue of the
    // type is expected: 129 vacuum pumps, 91 compressors.
    QTest::newRow("all vacuum pumps at 1000 mbar") << kVacuumPump << "1000" << 129;
    QTest::newRow("all compressors at 0 mbar") << kCompressor << "0" << 91;
}

void tst_Search::wholeCatalogue() {
    QFETCH(QString, type);
    QFETCH(QString, pressure);
    QFETCH(int, count);
    // None of the typed texts has a decimal separator, so both locales must read them alike and
    // give the same list.
    for (const QLocale& locale : {english, german}) {
        const Start state = startState(type);
        const selection::SearchResult r =
            selection::search(state.type, state.frequency, {"0", pressure, "50", "5"}, locale);
        QCOMPARE(r.machines.size(), count);
        // Besides the count, the order must be the catalogue order given by designations.
        QCOMPARE(r.machines, catalogue::designations(type));
    }
}

// G 01 delivers 50 m3/h at 1000 mbar as a vacuum pump at 50 Hz.
void tst_Search::toleranceBand_data() {
    QTest::addColumn<QStringList>("typed"); // vol, druck, volzus, undim
    QTest::addColumn<bool>("listed");
    // Band traced for G 01 at 50 m³/h: V 100 with undersize 50 % gives a lower bound of 50
    // (listed), 49.9 % gives 50.1 (not listed); V 40 with reserve 25 % gives an upper bound of 50,
    // 24.9 % gives 49.96; undersize -10 with V 50 puts the lower bound at 55, above the upper
    // bound of 50.
    QTest::newRow("lower bound included") << QStringList{"100", "1000", "0", "50"} << true;
    QTest::newRow("just above lower bound") << QStringList{"100", "1000", "0", "49.9"} << false;
    QTest::newRow("upper bound included") << QStringList{"40", "1000", "25", "0"} << true;
    QTest::newRow("just below upper bound") << QStringList{"40", "1000", "24.9", "0"} << false;
    QTest::newRow("undersize 0: lower bound is V") << QStringList{"50", "1000", "0", "0"} << true;
    QTest::newRow("undersize -10 with reserve 0") << QStringList{"50", "1000", "0", "-10"} << false;
    QTest::newRow("unreadable undersize fails every check") << QStringList{"50", "1000", "50", "x"} << false;
    QTest::newRow("V = 0 lists whatever the band") << QStringList{"0", "1000", "0", "x"} << true;
    QTest::newRow("V = 0 lists machines without flow") << QStringList{"0", "1", "0", "0"} << true;
}

void tst_Search::toleranceBand() {
    QFETCH(QStringList, typed);
    QFETCH(bool, listed);
    const Start state = startState(kVacuumPump);
    const selection::SearchInputs in{typed[0], typed[1], typed[2], typed[3]};
    // fits judges one machine and search the whole list; both must agree on G 01 for every row.
    QCOMPARE(selection::fits(state.type, state.frequency, u"G 01", in, english), listed);
    QCOMPARE(
        selection::search(state.type, state.frequency, in, english).machines.contains(QStringLiteral("G 01")),
        listed);

    const Start germanState = startState(kVacuumPump);
    selection::SearchInputs de = in;
    // Every '.' becomes ',' so that "49.9" turns into "49,9", which the German locale reads as the
    // same number.
    for (QString* text : {&de.flow, &de.pressure, &de.reserve, &de.undersize})
        text->replace(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(selection::search(germanState.type, germanState.frequency, de, german)
                 .machines.contains(QStringLiteral("G 01")),
             listed);
}

void tst_Search::listedExactlyWithinBand_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("pressure");
    // Seven vacuum pressures and four compressor pressures, each at 50 and 60 Hz, give 22 rows.
    for (const char* p : {"1000", "950", "800", "500", "100", "10", "0.5"})
        for (int frequency : {50, 60})
            QTest::addRow("vacuum pump, %s mbar, %d Hz", p, frequency) << kVacuumPump << frequency << p;
    for (const char* p : {"0", "50", "300", "1000"})
        for (int frequency : {50, 60})
            QTest::addRow("compressor, %s mbar, %d Hz", p, frequency) << kCompressor << frequency << p;
}

// V = 100 m3/h with a reserve of 50 % and an undersize of 5 %: exactly the machines whose shown
// volume flow lies between 95 and 150 m3/h, both included, in catalogue order.
void tst_Search::listedExactlyWithinBand() {
    QFETCH(QString, type);
    QFETCH(int, frequency);
    QFETCH(QString, pressure);
    const Start state = startState(type, frequency);
    QStringList expected;
    for (const QString& name : catalogue::designations(type)) {
        const double v =
            selection::evaluate(state.type, state.frequency, name, pressure.toDouble(), 100, english).value;
        // 95 is 100 less 5 % undersize and 150 is 100 plus 50 % reserve, the inputs the search
        // below receives.
        if (v >= 95 && v <= 150) expected << name;
    }
    QCOMPARE(selection::search(state.type, state.frequency, {"100", pressure, "50", "5"}, english).machines,
             expected);
}

void tst_Search::frequencySelectsCurves() {
    // G 01 gives 50 m3/h at 50 Hz and 60 m3/h at 60 Hz at atmospheric suction.
    const selection::SearchInputs exactly60{"60", "1000", "0", "0"};
    const Start at50 = startState(kVacuumPump, 50);
    const Start at60 = startState(kVacuumPump, 60);
    QVERIFY(!selection::search(at50.type, at50.frequency, exactly60, english)
                 .machines.contains(QStringLiteral("G 01")));
    QVERIFY(selection::search(at60.type, at60.frequency, exactly60, english)
                .machines.contains(QStringLiteral("G 01")));
}

void tst_Search::compressorAboveEveryMaximum() {
    const Start state = startState(kCompressor);
    // 5000 mbar is above every compressor's limit, so no machine is found for a volume flow of
    // 100.
    QVERIFY(selection::search(state.type, state.frequency, {"100", "5000", "50", "5"}, english)
                .machines.isEmpty());
    // With a volume flow of 0 even that pressure lists all 91 compressors, so V = 0 sets the
    // pressure limit aside too.
    QCOMPARE(
        selection::search(state.type, state.frequency, {"0", "5000", "50", "5"}, english).machines.size(),
        91);
}

void tst_Search::notFoundMessages() {
    const QString en = selection::notFoundMessage(Language::English);
    // The English message has 12 line breaks, so its layout lines must stay as they are.
    QCOMPARE(en.count(QLatin1Char('\n')), 12);
    QVERIFY(en.startsWith(
        QStringLiteral("The Quarvik did not find a suitable machine. The\nreason might be:\n\n")));
    QVERIFY(en.endsWith(QStringLiteral("using the reduced volume flow.\n")));

    const QString de = selection::notFoundMessage(Language::German);
    // The German text splits into 15 pieces, i.e. 14 line breaks; the last line keeps its trailing
    // spaces.
    const QStringList lines = de.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines[1], QStringLiteral("keine passende Maschine gefunden. Mögliche Ursachen:"));
    QCOMPARE(lines[13], QStringLiteral("entsprechend verringerten Wert für das Saugvermögen eine "));
    QCOMPARE(lines[14], QStringLiteral("neue Suche starten.    "));
}

// What clears the selection table and the information: every change that makes them stale, and
// nothing else.
void tst_Search::modelClearsStaleResults_data() {
    using Change = std::function<void(selection::SearchModel&)>;
    // Each row gives a change to the model, whether it must clear the results, and the pressure
    // text expected afterwards.
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("clears");
    QTest::addColumn<QString>("pressure");

    // Builds a change that copies the current inputs, overwrites one field through the member
    // pointer and sets them back, so only that field can differ.
    const auto inputs = [](QString selection::SearchInputs::*field, const char* text) {
        return Change([field, text](selection::SearchModel& m) {
            selection::SearchInputs in = m.inputs();
            in.*field = QString::fromUtf8(text);
            m.setInputs(in);
        });
    };
    // Setting the current type again still clears, and the pressure goes back to the type's
    // default: 1000 mbar for vacuum pumps, 0 for compressors.
    QTest::newRow("the same machine type again")
        << Change([](auto& m) { m.setType(catalogue::MachineType::VacuumPump); }) << true << "1000";
    QTest::newRow("compressor") << Change([](auto& m) { m.setType(catalogue::MachineType::Compressor); })
                                << true << "0";
    // Frequency and language leave the typed pressure of 500 as it is.
    QTest::newRow("frequency") << Change([](auto& m) { m.setFrequency(60); }) << true << "500";
    QTest::newRow("language") << Change([](auto& m) { m.setLanguage(Language::German); }) << false << "500";
    QTest::newRow("volume flow typed") << inputs(&selection::SearchInputs::flow, "100") << true << "500";
    QTest::newRow("pressure typed") << inputs(&selection::SearchInputs::pressure, "400") << true << "400";
    QTest::newRow("undersize typed") << inputs(&selection::SearchInputs::undersize, "6") << true << "500";
    // Reserve is already "50", so setInputs receives identical inputs and must keep the results.
    QTest::newRow("the same text again") << inputs(&selection::SearchInputs::reserve, "50") << false << "500";
}

void tst_Search::modelClearsStaleResults() {
    using Change = std::function<void(selection::SearchModel&)>;
    QFETCH(Change, change);
    QFETCH(bool, clears);
    QFETCH(QString, pressure);

    selection::SearchModel m;
    QCOMPARE(m.inputs(), (selection::SearchInputs{"0", "1000", "50", "5"}));
    // Volume flow 0 lists the whole catalogue, so the search succeeds and the model chooses row 0
    // by itself.
    m.setInputs({"0", "500", "50", "5"});
    QVERIFY(m.startSearch(english));
    QCOMPARE(m.chosenRow(), 0);
    const selection::MachineRow shown = m.information();
    QCOMPARE(shown.name, m.machines().first());

    change(m);
    QCOMPARE(m.inputs().pressure, pressure);
    QCOMPARE(m.machines().isEmpty(), clears);
    QCOMPARE(m.state().machine.isEmpty(), clears);
    // A cleared result also drops the choice, shown as row -1.
    QCOMPARE(m.chosenRow(), clears ? -1 : 0);
    if (clears) QCOMPARE(m.information(), selection::MachineRow{});
}

// A machine chosen shows its evaluation at the operating point; the working principle follows the
// language; the rows are each machine's evaluation, as the information shows the chosen one.
void tst_Search::modelChoosesAndFollowsLanguage() {
    selection::SearchModel m;
    // V 100 with 50 % reserve and 50 % undersize gives a band from 50 to 150 m³/h, wide enough for
    // more than one machine.
    m.setInputs({"100", "200", "50", "50"});
    QVERIFY(m.startSearch(german));
    const QList<selection::MachineRow> rows = m.rows(german);
    QCOMPARE(rows.size(), m.machines().size());
    QVERIFY(rows.size() > 1);
    m.choose(1, german);
    QCOMPARE(m.chosenRow(), 1);
    const selection::MachineRow& info = m.information();
    const selection::MachineRow& row = rows.at(1);
    QCOMPARE(
        (QStringList{info.name, info.principle, info.flow, info.reserve, info.limit, info.pressureReserve}),
        (QStringList{row.name, row.principle, row.flow, row.reserve, row.limit, row.pressureReserve}));
    // The locale passed to rows and choose formats numbers only; the working principle follows the
    // model's language, still English here.
    QCOMPARE(info.principle, catalogue::workingPrinciple(row.name, Language::English));
    m.setLanguage(Language::German);
    QCOMPARE(m.information().principle, catalogue::workingPrinciple(row.name, Language::German));
    QCOMPARE(m.rows(german).at(1).principle, m.information().principle);

    // Out of the table: nothing changes.
    m.choose(int(m.machines().size()), german);
    m.choose(-1, german);
    QCOMPARE(m.chosenRow(), 1);

    // The inputs normalised as the search read them; nothing found: an empty table, nothing chosen.
    m.setInputs({"abc", "2000", "-1", "0"});
    QVERIFY(m.startSearch(german));
    QCOMPARE(m.inputs(), (selection::SearchInputs{"0", "1000", "0", "0"}));
    QCOMPARE(m.machines(), catalogue::designations(kVacuumPump));
    // A volume flow of 100000 fits no machine: startSearch returns false and leaves an empty
    // table.
    m.setInputs({"100000", "500", "50", "5"});
    QVERIFY(!m.startSearch(german));
    QVERIFY(m.machines().isEmpty() && m.chosenRow() == -1);
    QCOMPARE(m.information(), selection::MachineRow{});
}

// Get Data from Application: the record's volume flow and pressure, and its machine type when it
// names one; nothing at all without a volume flow above 0.
void tst_Search::modelTakesHandOver() {
    selection::SearchModel m;
    m.setInputs({"5", "700", "50", "5"});
    QVERIFY(m.startSearch(english));
    HandOver record;
    // An empty record and then one with flow 0 are both refused; the earlier results and the
    // vacuum pump type stay.
    QVERIFY(!m.takeHandOver(record, english));
    record.write(kCompressor, 0.0, 300.0);
    QVERIFY(!m.takeHandOver(record, english));
    QVERIFY(!m.machines().isEmpty());
    QCOMPARE(m.state().type, catalogue::MachineType::VacuumPump);

    // The flow comes as a float and the pressure as text; read with the German locale they show as
    // "12,5" and "1,5", and the type switches to compressor.
    record.write(kCompressor, 12.5f, QStringLiteral("1,5"));
    QVERIFY(m.takeHandOver(record, german));
    QCOMPARE(m.state().type, catalogue::MachineType::Compressor);
    QCOMPARE(m.inputs(), (selection::SearchInputs{"12,5", "1,5", "50", "5"}));
    QVERIFY(m.machines().isEmpty());

    // "Pumpe" is not a machine type code, so the type stays compressor while flow and pressure are
    // taken; reserve and undersize keep 50 and 5.
    record.write(QStringLiteral("Pumpe"), 40.0, 80.0);
    QVERIFY(m.takeHandOver(record, english));
    QCOMPARE(m.state().type, catalogue::MachineType::Compressor);
    QCOMPARE(m.inputs(), (selection::SearchInputs{"40", "80", "50", "5"}));
}

// Copy as Text: the options and inputs with their captions and units, then the table, one machine
// per tab-separated line.
void tst_Search::modelCopyText() {
    selection::SearchModel m;
    m.setType(catalogue::MachineType::Compressor);
    m.setLanguage(Language::German);
    m.setInputs({"0", "0", "50", "5"});
    // Before any search the copy has 8 lines, the last one empty from the closing line break.
    QString text = m.copyText(german);
    QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 8);
    // Each option or input line is caption, tab, value, and for inputs tab and unit.
    QCOMPARE(lines.mid(1, 3), (QStringList{"Auswahl Maschinentyp\tVerdichter", "Frequenz\t50 Hz",
                                           "1.1  Ansaugvolumenstrom\t0\tm³/h"}));
    QCOMPARE(lines[4], QStringLiteral("1.2 Gegendruck\t0\tmbar"));
    QCOMPARE(lines.last(), QString());

    QVERIFY(m.startSearch(german));
    lines = m.copyText(german).split(QLatin1Char('\n'));
    // After the search the table adds three lines plus one per machine: a heading, a six-column
    // header, then the machine lines.
    QCOMPARE(lines.size(), 8 + 3 + m.machines().size());
    QCOMPARE(lines[8], QStringLiteral("Auswahltabelle"));
    QCOMPARE(lines[9].split(QLatin1Char('\t')).size(), 6);
    QVERIFY(
        lines[9].endsWith(QStringLiteral("Max. Gegendruck (mbar)\tReserve/Sicherheit Differenzdruck (%)")));
    const selection::MachineRow first = m.rows(german).first();
    // A machine line is the row's six fields in table order joined by tabs, so it matches rows()
    // for the same locale.
    QCOMPARE(lines[10], QStringList({first.name, first.principle, first.flow, first.reserve, first.limit,
                                     first.pressureReserve})
                            .join(QLatin1Char('\t')));
}

// Registers units::Unit with the meta-type system so it can be a QTest column and be read by
// QFETCH.
Q_DECLARE_METATYPE(units::Unit)

// In any unit the search finds the machines the same operating point finds in m³/h and mbar, and
// shows each figure converted with the digits the default shows; the plot's points move with it.
void tst_Search::modelInOtherUnits_data() {
    QTest::addColumn<catalogue::MachineType>("type");
    QTest::addColumn<units::Unit>("flowUnit");
    QTest::addColumn<units::Unit>("pressureUnit");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("flow");     // m³/h
    QTest::addColumn<QString>("pressure"); // mbar
    const auto vacuum = catalogue::MachineType::VacuumPump;
    const auto compressor = catalogue::MachineType::Compressor;
    const auto flows = units::ofKind(units::Kind::Flow);
    const auto pressures = units::ofKind(units::Kind::Pressure);
    // Runs as often as the longer unit list and wraps the shorter one by modulo, so each unit of
    // both kinds appears: with 3 flow and 5 pressure units, the flows used are 0, 1, 2, 0, 1.
    for (std::size_t i = 0; i < std::max(flows.size(), pressures.size()); ++i) {
        const units::Unit flow = flows[i % flows.size()].unit;
        const units::Unit pressure = pressures[i % pressures.size()].unit;
        const QByteArray tag = QByteArray(units::info(flow).id) + ", " + units::info(pressure).id;
        // Three operating points per unit pair: a vacuum pump in English, a compressor with
        // decimal commas, and a low vacuum of 0,5 mbar.
        QTest::newRow("vacuum pump, " + tag) << vacuum << flow << pressure << english << "100"
                                             << "200";
        QTest::newRow("compressor, " + tag) << compressor << flow << pressure << german << "12,5"
                                            << "700";
        QTest::newRow("vacuum pump, low, " + tag) << vacuum << flow << pressure << german << "250"
                                                  << "0,5";
    }
}

void tst_Search::modelInOtherUnits() {
    QFETCH(catalogue::MachineType, type);
    QFETCH(units::Unit, flowUnit);
    QFETCH(units::Unit, pressureUnit);
    QFETCH(QLocale, locale);
    QFETCH(QString, flow);
    QFETCH(QString, pressure);
    // The metric model searches in m³/h and mbar and is the reference every later check compares
    // with.
    selection::SearchModel metric;
    metric.setType(type);
    metric.setInputs({flow, pressure, "50", "10"});
    metric.startSearch(locale);
    QVERIFY(!metric.machines().isEmpty());

    units::Choice chosen;
    chosen.set(units::Quantity::Flow, flowUnit);
    // The pressure quantity depends on the machine type, so the pressure unit is set on the
    // quantity that type uses.
    chosen.set(catalogue::pressureQuantity(type), pressureUnit);
    // The units changed over the inputs typed: the same operating point, exactly.
    selection::SearchModel other;
    other.setType(type);
    other.setInputs({flow, pressure, "50", "10"});
    // Units changed after typing convert the texts already there; the check expects exactly
    // convertTyped's text for the flow.
    other.setUnits(chosen, locale);
    QCOMPARE(other.inputs().flow,
             units::convertTyped(flow, units::Unit::CubicMetrePerHour, flowUnit, locale));
    other.startSearch(locale);
    QCOMPARE(other.machines(), metric.machines());

    // A value typed in the unit: the machines its value in m³/h and mbar finds.
    const QString typedFlow = units::convertTyped(flow, units::Unit::CubicMetrePerHour, flowUnit, locale);
    const QString typedPressure = units::convertTyped(pressure, units::Unit::Millibar, pressureUnit, locale);
    const auto inDefault = [&](const QString& text, units::Unit unit) {
        const double x = units::readAsDefault(text, unit, locale).value();
        // QString::number always writes '.', so it is swapped for the locale's decimal point; 17
        // significant digits keep the double exact when read back.
        return QString::number(x, 'g', 17).replace(QLatin1Char('.'), locale.decimalPoint());
    };
    selection::SearchModel typed;
    typed.setType(type);
    typed.setUnits(chosen, locale);
    // Units are set before the inputs here, so the texts are taken as typed in the chosen units.
    typed.setInputs({typedFlow, typedPressure, "50", "10"});
    typed.startSearch(locale);
    selection::SearchModel converted;
    converted.setType(type);
    converted.setInputs({inDefault(typedFlow, flowUnit), inDefault(typedPressure, pressureUnit), "50", "10"});
    converted.startSearch(locale);
    QCOMPARE(typed.machines(), converted.machines());

    const QList<selection::MachineRow> rows = other.rows(locale);
    const QList<selection::MachineRow> defaults = metric.rows(locale);
    // The loop relies on both models listing the same machines in the same order, as checked
    // above.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].flow, units::convertFigure(defaults[i].flow, flowUnit, locale));
        QCOMPARE(rows[i].limit, units::convertFigure(defaults[i].limit, pressureUnit, locale));
        // Percentages are unit free and must be the same texts as in m³/h and mbar.
        QCOMPARE(rows[i].reserve, defaults[i].reserve);
        QCOMPARE(rows[i].pressureReserve, defaults[i].pressureReserve);
    }
    const PlotData plot = selection::curvePlot(other.curveInputs(locale), Language::English, locale);
    const PlotData metricPlot = selection::curvePlot(metric.curveInputs(locale), Language::English, locale);
    // The last point of the first curve is compared: x carries pressure, y carries volume flow.
    const QPointF at = plot.curves.front().points.back();
    const QPointF metricAt = metricPlot.curves.front().points.back();
    QCOMPARE(at.x(), units::fromDefault(metricAt.x(), pressureUnit));
    QCOMPARE(at.y(), units::fromDefault(metricAt.y(), flowUnit));
    QVERIFY(plot.y.title.endsWith(units::symbol(flowUnit, Language::English)));

    // Back to the default units: the texts typed come back, and so do the figures.
    other.setUnits({}, locale);
    QCOMPARE(other.inputs(), metric.inputs());
    QCOMPARE(other.rows(locale), defaults);
    QCOMPARE(other.information(), metric.information());
}

// Runs the tests without creating an application object; nothing here opens a window.
QTEST_APPLESS_MAIN(tst_Search)
#include "tst_search.moc"
