#include "catalogue/catalogue.h"
#include "core/handover.h"
#include "core/language.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using catalogue::designations;
using catalogue::workingPrinciple;

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void listEnds_data();
    void listEnds();
    void seriesSizes_data();
    void seriesSizes();
    void successors_data();
    void successors();
    void serialsCountInCatalogueOrder();
    void distinctAndShared();
    void workingPrincipleText_data();
    void workingPrincipleText();
};

void TestCatalogue::listEnds_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<QStringList>("tail");

    QTest::newRow("vacuum pumps") << kVacuumPump << 129 << QStringList{"G 01", "G 02", "G 03"}
                                  << QStringList{"V 31", "V 32", "S 01", "S 02"};
    QTest::newRow("compressors") << kCompressor << 91 << QStringList{"G 01", "G 02", "G 03"}
                                 << QStringList{"C 14", "C 15", "C 16"};
    QTest::newRow("type code in English") << "Compressor" << 0 << QStringList() << QStringList();
    QTest::newRow("type code in lower case") << "vakuumpumpe" << 0 << QStringList() << QStringList();
    QTest::newRow("empty type code") << "" << 0 << QStringList() << QStringList();
}

void TestCatalogue::listEnds() {
    QFETCH(QString, type);
    QFETCH(int, size);
    QFETCH(QStringList, head);
    QFETCH(QStringList, tail);

    const QStringList& list = designations(type);
    QCOMPARE(list.size(), size);
    QCOMPARE(list.first(head.size()), head);
    QCOMPARE(list.last(tail.size()), tail);
}

void TestCatalogue::seriesSizes_data() {
    QTest::addColumn<QChar>("series");
    QTest::addColumn<int>("vacuumPumps");
    QTest::addColumn<int>("compressors");
    QTest::addColumn<int>("inBoth");

    QTest::newRow("G side channel") << QChar('G') << 57 << 57 << 55;
    QTest::newRow("L liquid ring") << QChar('L') << 29 << 13 << 12;
    QTest::newRow("V rotary vane") << QChar('V') << 32 << 14 << 0;
    QTest::newRow("C claw") << QChar('C') << 9 << 7 << 0;
    QTest::newRow("S screw") << QChar('S') << 2 << 0 << 0;
    QTest::newRow("F radial: none") << QChar('F') << 0 << 0 << 0;
    QTest::newRow("R roots: none") << QChar('R') << 0 << 0 << 0;
}

void TestCatalogue::seriesSizes() {
    QFETCH(QChar, series);
    QFETCH(int, vacuumPumps);
    QFETCH(int, compressors);
    QFETCH(int, inBoth);

    const auto ofSeries = [&](const QStringList& list) {
        QSet<QString> found;
        for (const QString& name : list) {
            if (name.front() == series) found.insert(name);
        }
        return found;
    };
    const QSet<QString> vp = ofSeries(designations(kVacuumPump));
    const QSet<QString> co = ofSeries(designations(kCompressor));
    QCOMPARE(vp.size(), vacuumPumps);
    QCOMPARE(co.size(), compressors);
    QCOMPARE(QSet<QString>(vp).intersect(co).size(), inBoth);
}

void TestCatalogue::successors_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("next");

    QTest::newRow("vacuum pumps: side channel to liquid ring") << kVacuumPump << "G 57"
                                                               << "L 01";
    QTest::newRow("vacuum pumps: liquid ring to rotary vane") << kVacuumPump << "L 29"
                                                              << "V 01";
    QTest::newRow("vacuum pumps: V 12 to claw") << kVacuumPump << "V 12"
                                                << "C 01";
    QTest::newRow("vacuum pumps: claw back to V 13") << kVacuumPump << "C 09"
                                                     << "V 13";
    QTest::newRow("vacuum pumps: rotary vane to screw") << kVacuumPump << "V 32"
                                                        << "S 01";
    QTest::newRow("compressors: G 55 to G 58") << kCompressor << "G 55"
                                               << "G 58";
    QTest::newRow("compressors: side channel to L 02") << kCompressor << "G 59"
                                                       << "L 02";
    QTest::newRow("compressors: L 05 to L 30") << kCompressor << "L 05"
                                               << "L 30";
    QTest::newRow("compressors: L 30 to L 06") << kCompressor << "L 30"
                                               << "L 06";
    QTest::newRow("compressors: liquid ring to V 33") << kCompressor << "L 13"
                                                      << "V 33";
    QTest::newRow("compressors: rotary vane to claw") << kCompressor << "V 46"
                                                      << "C 10";
}

void TestCatalogue::successors() {
    QFETCH(QString, type);
    QFETCH(QString, designation);
    QFETCH(QString, next);

    const QStringList& list = designations(type);
    const qsizetype at = list.indexOf(designation);
    QVERIFY(at >= 0);
    QVERIFY(at + 1 < list.size());
    QCOMPARE(list[at + 1], next);
}

// A designation is a series letter, a space and a two-digit serial; the serials of a letter count
// 01, 02, ... through the vacuum pump list and then through the designations that only the
// compressor list holds. Together with the successors above this pins the order of both lists.
void TestCatalogue::serialsCountInCatalogueOrder() {
    const QRegularExpression format(QStringLiteral("^[A-Z] [0-9]{2}$"));
    const QStringList& vp = designations(kVacuumPump);
    QStringList walk = vp;
    for (const QString& name : designations(kCompressor)) {
        if (!vp.contains(name)) walk.append(name);
    }

    QHash<QChar, int> count;
    for (const QString& name : walk) {
        QVERIFY2(format.match(name).hasMatch(), qPrintable(name));
        const int serial = ++count[name.front()];
        QCOMPARE(name.sliced(2).toInt(), serial);
    }
    QCOMPARE(count.value('G'), 59);
    QCOMPARE(count.value('L'), 30);
    QCOMPARE(count.value('V'), 46);
    QCOMPARE(count.value('C'), 16);
    QCOMPARE(count.value('S'), 2);

    // The designations in both lists stand in the same order in each.
    QStringList sharedInCompressorOrder;
    for (const QString& name : designations(kCompressor)) {
        if (vp.contains(name)) sharedInCompressorOrder.append(name);
    }
    QStringList sharedInVacuumPumpOrder;
    for (const QString& name : vp) {
        if (sharedInCompressorOrder.contains(name)) sharedInVacuumPumpOrder.append(name);
    }
    QCOMPARE(sharedInCompressorOrder, sharedInVacuumPumpOrder);
}

void TestCatalogue::distinctAndShared() {
    const QStringList& vpList = designations(kVacuumPump);
    const QStringList& coList = designations(kCompressor);
    const QSet<QString> vp(vpList.cbegin(), vpList.cend());
    const QSet<QString> co(coList.cbegin(), coList.cend());

    QCOMPARE(vp.size(), vpList.size());
    QCOMPARE(co.size(), coList.size());
    QCOMPARE(QSet<QString>(vp).unite(co).size(), 153);
    QCOMPARE(QSet<QString>(vp).intersect(co).size(), 67);
}

void TestCatalogue::workingPrincipleText_data() {
    QTest::addColumn<QString>("designation");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("F English") << "F 01" << Language::English << "Radial";
    QTest::newRow("F German") << "F 01" << Language::German << "Radial";
    QTest::newRow("G English") << "G 01" << Language::English << "Side Channel";
    QTest::newRow("G German") << "G 01" << Language::German << "Seitenkanal";
    QTest::newRow("L English") << "L 14" << Language::English << "Liquid Ring";
    QTest::newRow("L German") << "L 14" << Language::German << QStringLiteral(u"Flüssigkeitsring");
    QTest::newRow("V English") << "V 33" << Language::English << "Rotary Vane";
    QTest::newRow("V German") << "V 33" << Language::German << "Drehschieber";
    QTest::newRow("R English") << "R 01" << Language::English << "Roots";
    QTest::newRow("R German") << "R 01" << Language::German << "Roots";
    QTest::newRow("C English") << "C 10" << Language::English << "Multi Claw";
    QTest::newRow("C German") << "C 10" << Language::German << "Klaue";
    QTest::newRow("S English") << "S 01" << Language::English << "Screw";
    QTest::newRow("S German") << "S 01" << Language::German << "Schraube";
    QTest::newRow("only the first character counts") << "Gxyz" << Language::English << "Side Channel";
    QTest::newRow("letter outside the table") << "X 01" << Language::English << "";
    QTest::newRow("lower-case series code") << "g 01" << Language::English << "";
    QTest::newRow("leading blank") << " G 01" << Language::German << "";
    QTest::newRow("empty designation") << "" << Language::English << "";
}

void TestCatalogue::workingPrincipleText() {
    QFETCH(QString, designation);
    QFETCH(Language, language);
    QFETCH(QString, expected);

    QCOMPARE(workingPrinciple(designation, language), expected);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
