#include "catalogue/catalogue.h"
#include "core/handover.h"
#include "core/language.h"
#include "selection/evaluation.h"
#include "selection/search.h"

#include <QTest>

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
};

static const QLocale english(QLocale::English, QLocale::UnitedStates);
static const QLocale german(QLocale::German, QLocale::Germany);

// The machine type (of its code) and frequency a search runs at.
struct Start {
    catalogue::MachineType type;
    int frequency;
};
static Start startState(const QString& type, int frequency = 50) {
    return {*catalogue::machineType(type), frequency};
}

void tst_Search::normalise_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("typed"); // vol, druck, volzus, undim
    QTest::addColumn<QStringList>("normalised");

    const QString VP = kVacuumPump;
    const QString CO = kCompressor;
    QTest::newRow("readable inputs stay")
        << VP << QStringList{"100", "500", "50", "5"} << QStringList{"100", "500", "50", "5"};
    for (const char* bad : {"", " ", "0", "-5", "abc"}) {
        QTest::addRow("volume flow \"%s\"", bad)
            << VP << QStringList{bad, "500", "50", "5"} << QStringList{"0", "500", "50", "5"};
        QTest::addRow("reserve \"%s\"", bad)
            << VP << QStringList{"100", "500", bad, "5"} << QStringList{"100", "500", "0", "5"};
    }
    for (const char* bad : {"1200", "0", "-5", "", " ", "abc", "1e400"})
        QTest::addRow("vacuum pressure \"%s\"", bad)
            << VP << QStringList{"100", bad, "50", "5"} << QStringList{"100", "1000", "50", "5"};
    QTest::newRow("vacuum pressure 1000 stays")
        << VP << QStringList{"100", "1000", "50", "5"} << QStringList{"100", "1000", "50", "5"};
    for (const char* bad : {"-5", "", " ", "abc"})
        QTest::addRow("compressor pressure \"%s\"", bad)
            << CO << QStringList{"100", bad, "50", "5"} << QStringList{"100", "0", "50", "5"};
    QTest::newRow("compressor pressure 1200 stays")
        << CO << QStringList{"100", "1200", "50", "5"} << QStringList{"100", "1200", "50", "5"};
    QTest::newRow("undersize left as typed")
        << VP << QStringList{"100", "500", "50", "abc"} << QStringList{"100", "500", "50", "abc"};
    QTest::newRow("two blanks are not a blank")
        << VP << QStringList{"  ", "500", "50", "5"} << QStringList{"0", "500", "50", "5"};
}

void tst_Search::normalise() {
    QFETCH(QString, type);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, normalised);
    const selection::SearchInputs in{typed[0], typed[1], typed[2], typed[3]};
    const selection::SearchInputs out = selection::normalise(in, *catalogue::machineType(type), english);
    QCOMPARE((QStringList{out.flow, out.pressure, out.reserve, out.undersize}), normalised);
}

void tst_Search::wholeCatalogue_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<int>("count");
    QTest::newRow("all vacuum pumps at 1000 mbar") << kVacuumPump << "1000" << 129;
    QTest::newRow("all compressors at 0 mbar") << kCompressor << "0" << 91;
}

void tst_Search::wholeCatalogue() {
    QFETCH(QString, type);
    QFETCH(QString, pressure);
    QFETCH(int, count);
    for (const QLocale& locale : {english, german}) {
        const Start state = startState(type);
        const selection::SearchResult r =
            selection::search(state.type, state.frequency, {"0", pressure, "50", "5"}, locale);
        QCOMPARE(r.machines.size(), count);
        QCOMPARE(r.machines, catalogue::designations(type));
    }
}

// G 01 delivers 50 m3/h at 1000 mbar as a vacuum pump at 50 Hz.
void tst_Search::toleranceBand_data() {
    QTest::addColumn<QStringList>("typed"); // vol, druck, volzus, undim
    QTest::addColumn<bool>("listed");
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
    QCOMPARE(selection::fits(state.type, state.frequency, u"G 01", in, english), listed);
    QCOMPARE(
        selection::search(state.type, state.frequency, in, english).machines.contains(QStringLiteral("G 01")),
        listed);

    const Start germanState = startState(kVacuumPump);
    selection::SearchInputs de = in;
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
    QVERIFY(selection::search(state.type, state.frequency, {"100", "5000", "50", "5"}, english)
                .machines.isEmpty());
    QCOMPARE(
        selection::search(state.type, state.frequency, {"0", "5000", "50", "5"}, english).machines.size(),
        91);
}

void tst_Search::notFoundMessages() {
    const QString en = selection::notFoundMessage(Language::English);
    QCOMPARE(en.count(QLatin1Char('\n')), 12);
    QVERIFY(en.startsWith(
        QStringLiteral("The Quarvik did not find a suitable machine. The\nreason might be:\n\n")));
    QVERIFY(en.endsWith(QStringLiteral("using the reduced volume flow.\n")));

    const QString de = selection::notFoundMessage(Language::German);
    const QStringList lines = de.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 15);
    QCOMPARE(lines[1], QStringLiteral("keine passende Maschine gefunden. Mögliche Ursachen:"));
    QCOMPARE(lines[13], QStringLiteral("entsprechend verringerten Wert für das Saugvermögen eine "));
    QCOMPARE(lines[14], QStringLiteral("neue Suche starten.    "));
}

QTEST_APPLESS_MAIN(tst_Search)
#include "tst_search.moc"
