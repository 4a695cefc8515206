/*
 * Tests selection::evaluate, which reads a machine's curve at a pressure p. It reports the volume
 * flow, the reserve against a required flow V, the curve's pressure limit and an optional pressure
 * reserve, all as texts. Curves are built from point registers in the form the catalogue's records
 * hold them. Each data row is checked in an English and a German locale, because the flow text
 * takes the locale's decimal point. Further tests cover rounding from the flow's text, holding
 * negative flows at 0, and the StepFailure faults.
 */
#include "catalogue/curve.h"
#include "core/handover.h"
#include "core/steps.h"
#include "selection/evaluation.h"

#include <QTest>

using Registers = std::array<double, 10>;
// Registers holds a curve's ten pressures or flows; Q_DECLARE_METATYPE lets QTest data columns
// carry it.
Q_DECLARE_METATYPE(Registers)

namespace {

// A curve of the type code with these points: 10, 4 or 2, as the catalogue's records hold them.
catalogue::Curve curveOf(const QString& type, const Registers& P, const Registers& F) {
    // The point count comes from which registers are filled: P[9] > 0 means ten points, else P[3]
    // > 0 means four, else two; unused registers stay 0.
    const int points = P[9] > 0 ? 10 : P[3] > 0 ? 4 : 2;
    // machineType is dereferenced without a check, so type must be a known type code.
    return catalogue::Curve(*catalogue::machineType(type), points, P, F);
}

} // namespace

class tst_Evaluation : public QObject {
    Q_OBJECT
private slots:
    void evaluate_data();
    void evaluate();
    void readsVolumeFlowBackFromItsText();
    void neverBelowZero();
    void faults();
};

// Only the decimal point differs between these two locales in what the tests compare.
static const QLocale english(QLocale::English, QLocale::UnitedStates);
static const QLocale german(QLocale::German, QLocale::Germany);

void tst_Evaluation::evaluate_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<Registers>("P");
    QTest::addColumn<Registers>("F");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("V");
    QTest::addColumn<QString>("v");
    QTest::addColumn<QString>("sicherheit");
    QTest::addColumn<QString>("pmax");
    QTest::addColumn<QString>("label3"); // "-" for not computed

    // At p = 850 the flow lies between 900 (80) and 800 (50), interpolated linearly to 65. Against
    // V = 60 the reserve is (65 − 60)/60 = 8.3 %, shown as 8.
    const Registers vp4P{1000, 900, 800, 700};
    const Registers vp4F{100, 80, 50, 10};
    QTest::newRow("vacuum 4 points, p at point 1") << kVacuumPump << vp4P << vp4F << 1000.0 << 0.0 << "100"
                                                   << "0"
                                                   << "700"
                                                   << "-";
    QTest::newRow("vacuum 4 points, between points") << kVacuumPump << vp4P << vp4F << 850.0 << 60.0 << "65"
                                                     << "8"
                                                     << "700"
                                                     << "100";
    QTest::newRow("vacuum 4 points, at a point") << kVacuumPump << vp4P << vp4F << 800.0 << 0.0 << "50"
                                                 << "0"
                                                 << "700"
                                                 << "50";
    QTest::newRow("vacuum 4 points, last point") << kVacuumPump << vp4P << vp4F << 700.0 << 0.0 << "10"
                                                 << "0"
                                                 << "700"
                                                 << "0";
    // Below the last point the flow is 0, so the reserve against V = 60 is (0 − 60)/60 = −100 %.
    QTest::newRow("vacuum 4 points, below last point") << kVacuumPump << vp4P << vp4F << 650.0 << 60.0 << "0"
                                                       << "-100"
                                                       << "700"
                                                       << "0";

    // Compressor pressures rise along the curve. At 100 the flow between 0 (120) and 200 (110) is
    // 115, at 500 between 400 (90) and 600 (60) it is 75, and above 600 it is 0.
    const Registers coP{0, 200, 400, 600};
    const Registers coF{120, 110, 90, 60};
    QTest::newRow("compressor at 0") << kCompressor << coP << coF << 0.0 << 0.0 << "120"
                                     << "0"
                                     << "600"
                                     << "-";
    QTest::newRow("compressor between") << kCompressor << coP << coF << 100.0 << 0.0 << "115"
                                        << "0"
                                        << "600"
                                        << "500";
    QTest::newRow("compressor last segment") << kCompressor << coP << coF << 500.0 << 0.0 << "75"
                                             << "0"
                                             << "600"
                                             << "20";
    QTest::newRow("compressor above maximum") << kCompressor << coP << coF << 700.0 << 0.0 << "0"
                                              << "0"
                                              << "600"
                                              << "0";

    // With two points, 900 lies halfway between 200 and 50, which gives 125.
    const Registers vp2P{1000, 800};
    const Registers vp2F{200, 50};
    QTest::newRow("vacuum 2 points") << kVacuumPump << vp2P << vp2F << 900.0 << 0.0 << "125"
                                     << "0"
                                     << "800"
                                     << "100";
    QTest::newRow("vacuum 2 points, below") << kVacuumPump << vp2P << vp2F << 799.0 << 0.0 << "0"
                                            << "0"
                                            << "800"
                                            << "0";

    // At p = 1000 the volume flow is the first point's, so point 1 sets the value to be rounded.
    const Registers atm{1000, 900};
    // Each row evaluates at 1000 mbar on a two-point curve whose first flow is raw, so only the
    // rounding of that flow is under test. The rows show one decimal below 100 m³/h and whole
    // numbers from 100 on; 99.96 becomes 100, and 100.5 becomes 101.
    const auto rounding = [&](const char* name, double raw, const char* shown) {
        // No reserve is computed at 1000 mbar, unless there is no volume flow at all.
        QTest::newRow(name) << kVacuumPump << atm << Registers{raw, 0} << 1000.0 << 0.0 << shown << "0"
                            << "900" << (QLatin1String(shown) == QLatin1String("0") ? "0" : "-");
    };
    rounding("12.345 to one decimal", 12.345, "12.3");
    rounding("99.96 rounds up to 100", 99.96, "100");
    rounding("100.5 to whole m3/h", 100.5, "101");
    rounding("150.49 to whole m3/h", 150.49, "150");
    rounding("0.05 to 0.1", 0.05, "0.1");

    // The reserve rows use whole flows, so QString::number already gives the expected flow text.
    // The reserve is (flow − V)/V in percent, or 0 when V is 0.
    const auto reserve = [&](const char* name, double flow, double V, const char* shown) {
        QTest::newRow(name) << kVacuumPump << atm << Registers{flow, 0} << 1000.0 << V
                            << QString::number(flow) << shown << "900"
                            << "-";
    };
    reserve("95 against 100 is -5 %", 95, 100, "-5");
    reserve("150 against 100 is 50 %", 150, 100, "50");
    reserve("V = 0 gives 0 %", 150, 0, "0");
}

void tst_Evaluation::evaluate() {
    QFETCH(QString, type);
    QFETCH(Registers, P);
    QFETCH(Registers, F);
    QFETCH(double, p);
    QFETCH(double, V);
    QFETCH(QString, v);
    QFETCH(QString, sicherheit);
    QFETCH(QString, pmax);
    QFETCH(QString, label3);

    for (const QLocale& locale : {english, german}) {
        const selection::Evaluation e = selection::evaluate(curveOf(type, P, F), p, V, locale);
        // Expected flows are written with '.', which is swapped for the locale's decimal point;
        // reserve and limit are compared unchanged because their texts carry no decimal point.
        const auto localised = [&](QString text) {
            return text.replace(QLatin1Char('.'), locale.decimalPoint());
        };
        QCOMPARE(e.flow, localised(v));
        QCOMPARE(e.reserve, sicherheit);
        QCOMPARE(e.limit, pmax);
        // An empty pressureReserve is compared as "-".
        QCOMPARE(e.pressureReserve.value_or(QStringLiteral("-")), label3);
    }
}

void tst_Evaluation::readsVolumeFlowBackFromItsText() {
    // 12.34999999999999 lies below the rounding half, but its 15-digit text "12.35" does not:
    // the rounding works on the text, as the window reads the label back.
    const Registers P{1000, 900};
    const Registers F{12.34999999999999, 0};
    // The same rounding must hold whichever decimal point the locale uses.
    QCOMPARE(selection::evaluate(curveOf(kVacuumPump, P, F), 1000, 0, english).flow, QStringLiteral("12.4"));
    QCOMPARE(selection::evaluate(curveOf(kVacuumPump, P, F), 1000, 0, german).flow, QStringLiteral("12,4"));
}

// A volume flow just below 0 (an extrapolated one) is shown as 0.
void tst_Evaluation::neverBelowZero() {
    // Both a small extrapolated negative and a huge negative flow give exactly 0.0.
    QCOMPARE(selection::shownFlow(-0.04), 0.0);
    QCOMPARE(selection::shownFlow(-1e9), 0.0);
}

// A machine without a curve at the frequency, and a pressure whose arithmetic overflows, are faults.
void tst_Evaluation::faults() {
    QVERIFY_THROWS_EXCEPTION(
        StepFailure, selection::evaluate(catalogue::MachineType::VacuumPump, 50, u"X 99", 500, 10, english));
    const Registers P{1000, 800};
    const Registers F{200, 50};
    QVERIFY_THROWS_EXCEPTION(StepFailure, selection::evaluate(curveOf(kVacuumPump, P, F), 1e308, 0, english));
}

// QTEST_APPLESS_MAIN creates no application object, so the tests here use no widgets.
QTEST_APPLESS_MAIN(tst_Evaluation)
#include "tst_evaluation.moc"
