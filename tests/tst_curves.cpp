/*
 * Checks the catalogue's fixed curve table, 440 records in four groups by machine type and
 * frequency, each with up to ten pressure and volume-flow registers. brokenRule checks one record
 * in stages. First come shape rules: point count, zeroed registers past the last point, first
 * pressure, order and ranges. Then comes the first matching grid rule of gridRules, or, if no grid
 * rule matches, a limit rule of kLimitRules. Other tests look records up through findCurve and
 * Curve::load, checking known points and that only an exact key finds a curve.
 */
#include "catalogue/catalogue.h"
#include "catalogue/curve.h"
#include "catalogue/curves.h"
#include "core/handover.h"

#include <QTest>
#include <QVariant>

#include <algorithm>
#include <vector>

using catalogue::CurveRecord;
using catalogue::MachineType;

namespace {

QString nameOf(const CurveRecord& record) {
    // Takes every byte of the name array as Latin-1, with no stop at a terminator.
    return QString::fromLatin1(record.name.data(), qsizetype(record.name.size()));
}

// A run of one series, such as V 13 to V 14.
struct Run {
    char series;
    int first;
    int last;

    bool contains(const QString& name) const {
        // sliced(2) skips the series letter and the blank: "V 13" gives 13. toInt yields 0 on a
        // non-number, which lies in no run, since every run starts at 1 or higher.
        const int serial = name.sliced(2).toInt();
        // Both ends are inclusive, so {'V', 4, 4} holds only V 04.
        return name.front() == QLatin1Char(series) && serial >= first && serial <= last;
    }
};

// Pressure grids that a run shares. The first rule whose run and frequency (0: both) match decides;
// the record's pressures must equal one of the grids.
struct GridRule {
    MachineType type;
    Run run;
    // 0 makes the rule apply at both 50 and 60 Hz.
    int frequency;
    // The record passes if its pressures equal any one of these grids, in count as well as in
    // values.
    std::vector<std::vector<double>> grids;
};

const std::vector<GridRule>& gridRules() {
    constexpr MachineType VP = MachineType::VacuumPump;
    constexpr MachineType CO = MachineType::Compressor;
    // Order matters, because the first rule whose run and frequency match decides. V 04 at 50 Hz
    // takes its own grid, while at 60 Hz it falls through to the V 1–12 grid. V 41 at 60 Hz and V
    // 46 at 50 Hz are handled the same way before the V 41–46 rule. Vacuum grids fall from 1000,
    // and compressor grids rise from 0.
    static const std::vector<GridRule> rules = {
        {VP, {'L', 1, 13}, 0, {{1000, 800, 600, 400, 200, 150, 100, 75, 50, 33}}},
        {VP, {'L', 14, 18}, 0, {{1000, 600, 300, 240, 200, 180, 160, 140, 120, 100}}},
        {VP, {'L', 19, 29}, 0, {{1000, 800, 600, 400, 300, 200, 150, 100, 75, 50}}},
        {VP, {'V', 4, 4}, 50, {{1000, 700, 600, 500, 400, 300, 240, 195, 155, 150}}},
        {VP, {'V', 1, 12}, 0, {{1000, 800, 600, 500, 400, 300, 250, 200, 175, 150}}},
        {VP, {'V', 13, 14}, 0, {{1000, 300, 100, 50, 30, 10, 6, 4, 3, 2}}},
        {VP, {'V', 15, 16}, 50, {{1000, 200, 50, 20, 10, 8, 6, 4, 3, 2}}},
        {VP, {'V', 15, 16}, 60, {{1000, 200, 50, 20, 10, 8, 6, 5, 4, 3}}},
        {VP, {'V', 17, 18}, 0, {{1000, 200, 100, 50, 20, 10, 5, 4, 3, 2}}},
        {VP, {'V', 19, 20}, 0, {{1000, 100, 20, 5, 2, 1, 0.8, 0.7, 0.6, 0.5}}},
        {VP, {'V', 21, 26}, 0, {{1000, 100, 10, 2, 1, 0.5, 0.4, 0.3, 0.2, 0.1}}},
        {VP, {'V', 27, 32}, 0, {{1000, 100, 10, 3, 1, 0.5, 0.4, 0.3, 0.2, 0.1}}},
        {VP, {'S', 1, 2}, 0, {{1000, 10, 3, 1, 0.7, 0.5, 0.4, 0.3, 0.2, 0.1}}},
        {CO, {'V', 33, 35}, 0, {{0, 400, 700, 1000}}},
        {CO, {'V', 36, 40}, 0, {{0, 500, 800, 1000}}},
        {CO, {'V', 46, 46}, 50, {{0, 600, 1200, 1400}}},
        {CO, {'V', 41, 41}, 60, {{0, 600, 1200, 1300}}},
        {CO, {'V', 41, 46}, 0, {{0, 600, 1200, 1500}}},
        {CO, {'C', 10, 16}, 0, {{0, 800, 1600, 2000}, {0, 800, 1600, 2200}}},
    };
    return rules;
}

// Machine-specific pressures: the range of the last (limit) pressure of a series.
struct LimitRule {
    MachineType type;
    char series;
    // Used only for series that no grid rule covers, e.g. a G vacuum pump ending at 910 passes
    // because 499 < 910 ≤ 950.
    double low;  // exclusive
    double high; // inclusive
};

constexpr LimitRule kLimitRules[] = {
    {MachineType::VacuumPump, 'G', 499, 950}, // side channel: shallow vacuum
    {MachineType::VacuumPump, 'C', 99, 200},  // claw
    {MachineType::Compressor, 'G', 0, 1000},  // side channel: low overpressure
    {MachineType::Compressor, 'L', 0, 2600},  // liquid ring
};

// The first rule of the curve table that the record breaks, or an empty text.
QString brokenRule(const CurveRecord& r, int expectedPoints) {
    const bool vacuum = r.type == MachineType::VacuumPump;
    const QString name = nameOf(r);
    const int n = r.points;
    if (n != expectedPoints) return QStringLiteral("%1 points instead of %2").arg(n).arg(expectedPoints);
    // Counts points from the registers alone. A vacuum pump with p[9] > 0 has 10; otherwise p[3] >
    // 0 gives 4; otherwise 2. A compressor can never derive 10. Example: G 05 {1000, 827} has p[3]
    // = 0, giving 2.
    const int derived = vacuum && r.p[9] > 0 ? 10 : r.p[3] > 0 ? 4 : 2;
    if (derived != n) return QStringLiteral("the registers tell %1 points").arg(derived);
    // Every register after the last point must be 0 in both pressure and flow.
    for (int k = n; k < 10; ++k) {
        if (r.p[k] != 0 || r.v[k] != 0)
            return QStringLiteral("register %1 beyond the last point is not 0").arg(k + 1);
    }
    // Vacuum curves start at 1000, compressor curves at 0.
    if (r.p[0] != (vacuum ? 1000 : 0)) return QStringLiteral("first pressure %1").arg(r.p[0]);
    for (int k = 0; k < n; ++k) {
        // Vacuum pressures must strictly fall and compressor pressures strictly rise; an equal
        // neighbour also fails.
        if (k > 0 && (vacuum ? r.p[k] >= r.p[k - 1] : r.p[k] <= r.p[k - 1]))
            return QStringLiteral("pressure %1 out of order").arg(k + 1);
        if (r.p[k] < (vacuum ? 0.1 : 0) || r.p[k] > (vacuum ? 1000 : 2600))
            return QStringLiteral("pressure %1 out of range").arg(k + 1);
        if (r.v[k] < 0 || r.v[k] > 2640) return QStringLiteral("volume flow %1 out of range").arg(k + 1);
    }
    // Ten-point curves end at zero flow, except L 14 to L 18, whose last flow must be positive. L
    // 14 at 50 Hz, for example, ends at 77.
    if (n == 10) {
        const bool endsAboveZero = Run{'L', 14, 18}.contains(name);
        if (endsAboveZero ? r.v[9] <= 0 : r.v[9] != 0)
            return QStringLiteral("last volume flow %1").arg(r.v[9]);
    }

    // The first grid rule matching type, run and frequency decides; a mismatch there fails without
    // trying later rules.
    for (const GridRule& rule : gridRules()) {
        if (rule.type != r.type || !rule.run.contains(name) ||
            (rule.frequency && rule.frequency != r.frequency))
            continue;
        for (const std::vector<double>& grid : rule.grids) {
            // std::equal reads grid.size() registers from r.p, and the size test then requires the
            // grid to have exactly n points.
            if (std::equal(grid.begin(), grid.end(), r.p.begin(), r.p.begin() + n) &&
                qsizetype(grid.size()) == n)
                return QString();
        }
        return QStringLiteral("pressures off the grid of its run");
    }
    // Reached only when no grid rule matched. The first limit rule with the same type and series
    // letter decides.
    for (const LimitRule& rule : kLimitRules) {
        if (rule.type != r.type || name.front() != QLatin1Char(rule.series)) continue;
        // The limit is the last point's pressure, e.g. 120 for G 04 compressor, which lies inside
        // (0, 1000].
        const double limit = r.p[std::size_t(n - 1)];
        if (limit <= rule.low || limit > rule.high)
            return QStringLiteral("limit pressure %1 outside the range of its series").arg(limit);
        return QString();
    }
    // A series with neither a grid nor a limit range fails here.
    return QStringLiteral("no grid or pressure range for this series");
}

} // namespace

class TestCurves : public QObject {
    Q_OBJECT

private slots:
    void tableKeepsItsRules_data();
    void tableKeepsItsRules();
    void findCurveFindsEveryRecord();
    void tellingRecords_data();
    void tellingRecords();
    void curveOfItsKeyOnly_data();
    void curveOfItsKeyOnly();
    void pointCountByFrequency_data();
    void pointCountByFrequency();
};

void TestCurves::tableKeepsItsRules_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("offset"); // where the group starts in the table
    QTest::addColumn<QStringList>("twoPoint");
    // two, four and ten are the expected numbers of records with 2, 4 and 10 points in the group.
    QTest::addColumn<int>("two");
    QTest::addColumn<int>("four");
    QTest::addColumn<int>("ten");

    const QStringList g05to08{"G 05", "G 06", "G 07", "G 08"};
    const QStringList compressorG{"G 04", "G 07", "G 24", "G 25", "L 02", "L 03"};
    // The offsets tile the table. Vacuum 50 Hz holds 7+59+63 = 129 records from 0; vacuum 60 Hz
    // holds 6+60+63 = 129 from 129; compressors 50 Hz hold 6+85 = 91 from 258; compressors 60 Hz
    // hold 9+82 = 91 from 349. 349 + 91 = 440.
    QTest::newRow("vacuum pumps 50 Hz")
        << kVacuumPump << 50 << 0 << g05to08 + QStringList{"G 10", "G 11", "G 15"} << 7 << 59 << 63;
    QTest::newRow("vacuum pumps 60 Hz")
        << kVacuumPump << 60 << 129 << g05to08 + QStringList{"G 09", "G 11"} << 6 << 60 << 63;
    QTest::newRow("compressors 50 Hz") << kCompressor << 50 << 258 << compressorG << 6 << 85 << 0;
    QTest::newRow("compressors 60 Hz")
        << kCompressor << 60 << 349 << compressorG + QStringList{"L 10", "L 12", "L 13"} << 9 << 82 << 0;
}

// The four groups cover the table in order, each holding exactly its type's designation list in
// catalogue order; every record keeps the shape, grid and range rules of its series.
void TestCurves::tableKeepsItsRules() {
    QFETCH(QString, type);
    QFETCH(int, frequency);
    QFETCH(int, offset);
    QFETCH(QStringList, twoPoint);
    QFETCH(int, two);
    QFETCH(int, four);
    QFETCH(int, ten);

    const std::span<const CurveRecord> table = catalogue::curveTable();
    QCOMPARE(table.size(), std::size_t(440));
    const QStringList& names = catalogue::designations(type);
    // Keeps the indexing below inside the table if a designation list grows.
    QVERIFY(std::size_t(offset) + std::size_t(names.size()) <= table.size());
    const bool vacuum = type == kVacuumPump;

    // Indexed by point count, so 11 slots make index 10 valid.
    int counts[11] = {};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const CurveRecord& r = table[std::size_t(offset + i)];
        QCOMPARE(r.type, vacuum ? MachineType::VacuumPump : MachineType::Compressor);
        QCOMPARE(r.frequency, frequency);
        QCOMPARE(nameOf(r), names[i]);

        // Vacuum pumps of series L, V and S have ten points, any other record has four, and listed
        // designations have two. Compressors therefore never have ten, which is why their ten is
        // 0.
        const bool tenPoints = vacuum && QStringLiteral("LVS").contains(names[i].front());
        const int expectedPoints = twoPoint.contains(names[i]) ? 2 : tenPoints ? 10 : 4;
        const QString broken = brokenRule(r, expectedPoints);
        // QVERIFY2 returns from the test on failure, so only records that pass reach the count
        // below.
        QVERIFY2(broken.isEmpty(), qPrintable(names[i] + QStringLiteral(": ") + broken));
        ++counts[r.points];
    }
    QCOMPARE(counts[2], two);
    QCOMPARE(counts[4], four);
    QCOMPARE(counts[10], ten);
}

void TestCurves::findCurveFindsEveryRecord() {
    for (const CurveRecord& r : catalogue::curveTable()) {
        const QString type = r.type == MachineType::VacuumPump ? kVacuumPump : kCompressor;
        // Comparing addresses requires the lookup to return this very record. If two records
        // shared a key, the later one would fail.
        QCOMPARE(catalogue::findCurve(type, r.frequency, nameOf(r)), &r);
    }
}

// p and v are the exact points of a few records, giving known values beside the structural checks.
void TestCurves::tellingRecords_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QList<double>>("p");
    QTest::addColumn<QList<double>>("v");

    const QList<double> gridL01{1000, 800, 600, 400, 200, 150, 100, 75, 50, 33};
    const QList<double> gridL14{1000, 600, 300, 240, 200, 180, 160, 140, 120, 100};
    const QList<double> gridV21{1000, 100, 10, 2, 1, 0.5, 0.4, 0.3, 0.2, 0.1};
    // G 01 appears both as a vacuum pump and as a compressor with different curves, so the type is
    // part of the key.
    QTest::newRow("G 01 vacuum pump 50 Hz")
        << kVacuumPump << 50 << "G 01" << QList<double>{1000, 975, 950, 910} << QList<double>{50, 33, 20, 2};
    QTest::newRow("G 01 vacuum pump 60 Hz")
        << kVacuumPump << 60 << "G 01" << QList<double>{1000, 975, 950, 877} << QList<double>{60, 47, 33, 2};
    QTest::newRow("G 05 vacuum pump 50 Hz")
        << kVacuumPump << 50 << "G 05" << QList<double>{1000, 827} << QList<double>{143, 21};
    QTest::newRow("G 05 vacuum pump 60 Hz")
        << kVacuumPump << 60 << "G 05" << QList<double>{1000, 790} << QList<double>{172, 27};
    QTest::newRow("L 01 vacuum pump 50 Hz") << kVacuumPump << 50 << "L 01" << gridL01
                                            << QList<double>{10, 10, 10, 10, 9.9, 9.8, 9.4, 9.1, 7.5, 0};
    QTest::newRow("L 14 vacuum pump 50 Hz") << kVacuumPump << 50 << "L 14" << gridL14
                                            << QList<double>{165, 166, 158, 152, 143, 136, 128, 117, 100, 77};
    QTest::newRow("V 19 vacuum pump 50 Hz")
        << kVacuumPump << 50 << "V 19" << QList<double>{1000, 100, 20, 5, 2, 1, 0.8, 0.7, 0.6, 0.5}
        << QList<double>{25, 21, 20, 17, 14, 9.5, 8, 7, 3, 0};
    QTest::newRow("V 21 vacuum pump 50 Hz")
        << kVacuumPump << 50 << "V 21" << gridV21 << QList<double>{50, 44, 41, 39, 34, 31, 30, 28, 22, 0};
    QTest::newRow("V 21 vacuum pump 60 Hz")
        << kVacuumPump << 60 << "V 21" << gridV21 << QList<double>{60, 53, 50, 44, 41, 37, 34, 31, 27, 0};
    QTest::newRow("S 01 vacuum pump 50 Hz")
        << kVacuumPump << 50 << "S 01" << QList<double>{1000, 10, 3, 1, 0.7, 0.5, 0.4, 0.3, 0.2, 0.1}
        << QList<double>{90, 100, 95, 87, 67, 57, 48, 40, 23, 0};
    QTest::newRow("G 01 compressor 50 Hz")
        << kCompressor << 50 << "G 01" << QList<double>{0, 25, 50, 100} << QList<double>{50, 31, 20, 2};
    QTest::newRow("G 04 compressor 50 Hz")
        << kCompressor << 50 << "G 04" << QList<double>{0, 120} << QList<double>{143, 48};
    QTest::newRow("C 10 compressor 50 Hz")
        << kCompressor << 50 << "C 10" << QList<double>{0, 800, 1600, 2200} << QList<double>{60, 55, 50, 47};
}

void TestCurves::tellingRecords() {
    QFETCH(QString, type);
    QFETCH(int, frequency);
    QFETCH(QString, designation);
    QFETCH(QList<double>, p);
    QFETCH(QList<double>, v);

    const CurveRecord* r = catalogue::findCurve(type, frequency, designation);
    QVERIFY(r);
    QCOMPARE(r->points, p.size());
    // Only the first points registers are compared; the zeroed rest is covered by brokenRule.
    QCOMPARE(QList<double>(r->p.begin(), r->p.begin() + r->points), p);
    QCOMPARE(QList<double>(r->v.begin(), r->v.begin() + r->points), v);
}

void TestCurves::curveOfItsKeyOnly_data() {
    // An invalid QVariant stands for a key not given at all.
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<QVariant>("frequency");
    QTest::addColumn<QVariant>("designation");
    QTest::addColumn<QList<double>>("p"); // the curve's points; no curve when empty
    QTest::addColumn<QList<double>>("v");

    const QVariant vp(kVacuumPump);
    const QVariant co(kCompressor);
    const QVariant g01(QStringLiteral("G 01"));
    QTest::newRow("G 01 vacuum pump 50 Hz: four points")
        << vp << QVariant(50) << g01 << QList<double>{1000, 975, 950, 910} << QList<double>{50, 33, 20, 2};
    QTest::newRow("G 01 compressor 50 Hz: the other curve")
        << co << QVariant(50) << g01 << QList<double>{0, 25, 50, 100} << QList<double>{50, 31, 20, 2};
    QTest::newRow("G 04 compressor 50 Hz: two points")
        << co << QVariant(50) << QVariant("G 04") << QList<double>{0, 120} << QList<double>{143, 48};
    QTest::newRow("V 21 vacuum pump 60 Hz: all ten points")
        << vp << QVariant(60) << QVariant("V 21")
        << QList<double>{1000, 100, 10, 2, 1, 0.5, 0.4, 0.3, 0.2, 0.1}
        << QList<double>{60, 53, 50, 44, 41, 37, 34, 31, 27, 0};

    // An empty list marks a key that must load no curve.
    const QList<double> none;
    QTest::newRow("S 01 is no compressor") << co << QVariant(50) << QVariant("S 01") << none << none;
    QTest::newRow("G 56 is no compressor") << co << QVariant(60) << QVariant("G 56") << none << none;
    QTest::newRow("V 33 is no vacuum pump") << vp << QVariant(50) << QVariant("V 33") << none << none;
    // Keys must match exactly: no case folding, no trimming, and only the German type codes as
    // used by vp and co.
    QTest::newRow("empty designation") << vp << QVariant(50) << QVariant("") << none << none;
    QTest::newRow("lower-case designation") << vp << QVariant(50) << QVariant("g 01") << none << none;
    QTest::newRow("designation with trailing blank")
        << vp << QVariant(50) << QVariant("G 01 ") << none << none;
    QTest::newRow("designation outside the catalogue")
        << vp << QVariant(50) << QVariant("G 60") << none << none;
    QTest::newRow("frequency 55") << vp << QVariant(55) << g01 << none << none;
    QTest::newRow("frequency 0") << vp << QVariant(0) << g01 << none << none;
    QTest::newRow("type code in English") << QVariant("Vacuum Pump") << QVariant(50) << g01 << none << none;
    QTest::newRow("type code in lower case") << QVariant("verdichter") << QVariant(50) << g01 << none << none;
    QTest::newRow("absent type code") << QVariant() << QVariant(50) << g01 << none << none;
    QTest::newRow("absent frequency") << vp << QVariant() << g01 << none << none;
    QTest::newRow("absent designation") << vp << QVariant(50) << QVariant() << none << none;
}

void TestCurves::curveOfItsKeyOnly() {
    QFETCH(QVariant, type);
    QFETCH(QVariant, frequency);
    QFETCH(QVariant, designation);
    QFETCH(QList<double>, p);
    QFETCH(QList<double>, v);

    // An invalid QVariant gives an empty string through toString, and an absent frequency is
    // passed as 0. "absent frequency" therefore loads with the same key as "frequency 0", and
    // "absent designation" with the same key as "empty designation".
    const std::optional<catalogue::Curve> curve = catalogue::Curve::load(
        type.toString(), frequency.isValid() ? frequency.toInt() : 0, designation.toString());
    QCOMPARE(curve.has_value(), !p.isEmpty());
    if (!curve) return;
    QCOMPARE(curve->points(), p.size());
    // Checks each point through the Curve accessors rather than the raw registers.
    for (int k = 0; k < curve->points(); ++k) {
        QCOMPARE(curve->pressure(k), p[k]);
        QCOMPARE(curve->flow(k), v[k]);
    }
}

void TestCurves::pointCountByFrequency_data() {
    QTest::addColumn<QString>("designation");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("points");

    // These agree with the two-point lists of tableKeepsItsRules_data: G 10 and G 15 have two
    // points at 50 Hz, G 09 at 60 Hz.
    QTest::newRow("G 09 at 50 Hz") << "G 09" << 50 << 4;
    QTest::newRow("G 09 at 60 Hz") << "G 09" << 60 << 2;
    QTest::newRow("G 10 at 50 Hz") << "G 10" << 50 << 2;
    QTest::newRow("G 10 at 60 Hz") << "G 10" << 60 << 4;
    QTest::newRow("G 15 at 50 Hz") << "G 15" << 50 << 2;
    QTest::newRow("G 15 at 60 Hz") << "G 15" << 60 << 4;
}

// A vacuum pump's point count at each frequency.
void TestCurves::pointCountByFrequency() {
    QFETCH(QString, designation);
    QFETCH(int, frequency);
    QFETCH(int, points);

    // The MachineType overload is used. The optional is dereferenced unchecked, so each row's
    // curve must exist.
    const catalogue::Curve curve = *catalogue::Curve::load(MachineType::VacuumPump, frequency, designation);
    QCOMPARE(curve.points(), points);
    // A vacuum curve starts at 1000 and its last pressure lies above 0.
    QVERIFY(curve.limit() > 0);
    QCOMPARE(curve.first(), 1000.0);
}

// No QApplication is created; these tests use only the catalogue.
QTEST_APPLESS_MAIN(TestCurves)
#include "tst_curves.moc"
