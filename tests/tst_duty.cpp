#include "calc/applications/evacuation.h"
#include "calc/applications/vesselloading.h"
#include "calc/flow/pipepressureloss.h"
#include "calc/framework/form.h"
#include "calc/framework/openform.h"
#include "catalogue/catalogue.h"
#include "catalogue/curves.h"
#include "core/numbers.h"
#include "core/units.h"
#include "duty/duty.h"
#include "duty/texts.h"
#include "dutytest.h"
#include "physics/line.h"
#include "selection/evaluation.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>

#include <QTest>

#include <cmath>
#include <numbers>

using calc::Form;
using calc::openForm;

using duty::Curve;
using duty::Reason;

Q_DECLARE_METATYPE(duty::Reason)
Q_DECLARE_METATYPE(units::Choice)
Q_DECLARE_METATYPE(units::Unit)

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

Curve catalogueCurve(const QString& type, int frequency, const QString& name) {
    return *Curve::load(type, frequency, name);
}

// A curve of constant volume flow S m3/h between the first point and `last`.
Curve constant(catalogue::MachineType kind, double first, double last, double S) {
    return Curve(kind, 2, {first, last}, {S, S});
}

// An independent reference: the integral segment by segment in long double by an adaptive
// Gauss-Kronrod rule, the curve interpolated here from its points. f(p, S) is the integrand.
template <typename F> long double alongCurve(const Curve& c, double from, double to, F f) {
    long double total = 0;
    for (int i = 0; i + 1 < c.points(); ++i) {
        const long double P0 = c.pressure(i), P1 = c.pressure(i + 1);
        const long double F0 = c.flow(i), F1 = c.flow(i + 1);
        const long double a = std::max<long double>(std::min(from, to), std::min(P0, P1));
        const long double b = std::min<long double>(std::max(from, to), std::max(P0, P1));
        if (!(b > a)) continue;
        const auto S = [&](long double p) { return F0 + (p - P0) * (F1 - F0) / (P1 - P0); };
        total += boost::math::quadrature::gauss_kronrod<long double, 61>::integrate(
            [&](long double p) { return f(p, S(p)); }, a, b, 15, 1e-17L);
    }
    return total;
}

// The time the evacuation time calculator (calc22) shows for V l from p1 to p2 at S m3/h.
QString evacuationTimeCalculator(const QString& V, const QString& p1, const QString& p2, const QString& S) {
    HandOver state;
    Form f(english, Language::English, &state);
    openForm(calc::evacuation(calc::PumpDown::Solved::Time), f);
    f.setText("v", V);
    f.setText("p1", p1);
    f.setText("p2", p2);
    f.setText("s", S);
    calc::computeEvacuation(f, calc::PumpDown::Solved::Time);
    return f.text("t");
}

// The loading time the loading time calculator (calc25) shows.
QString loadingTimeCalculator(const QString& V, const QString& p, const QString& S) {
    HandOver state;
    Form f(english, Language::English, &state);
    openForm(calc::vesselLoadingTime(), f);
    f.setText("ladvol", V);
    f.setText("laddruck", p);
    f.setText("ladsaug", S);
    calc::computeVesselLoadingTime(f);
    return f.text("ladzeitaus");
}

// A time as the evacuation time calculator shows one: single precision, three decimals from 1 s.
QString shownAsEvacuationTime(double t) {
    float shown = static_cast<float>(t);
    if (shown >= 1) shown = num::roundHalfUp(shown, 3);
    return num::text(shown, english);
}

double relative(double a, double b) {
    return std::abs(a - b) / std::abs(b);
}

// A line of one pipe.
physics::Pipe pipeOf(double length, double diameter) {
    return physics::Line({physics::LineElement::pipe(length, diameter)}).runs().front();
}

} // namespace

class tst_Duty : public QObject {
    Q_OBJECT
private slots:
    void curveIsTheEvaluationsInterpolation();
    void pumpThroughputRisesWithPressure();
    void closedFormAgainstQuadrature();
    void constantCurvesGiveTheCalculatorsTimes_data();
    void constantCurvesGiveTheCalculatorsTimes();
    void figuresOfTheCatalogue();
    void unreachable_data();
    void unreachable();
    void leakEquilibriumAndTime();
    void integrationAgreesWithClosedForm();
    void pipeRegimes();
    void pipeSlowsThePumpDown();
    void curvesForDrawing();
    void searchBand();
    void inputsRefused_data();
    void inputsRefused();
    void extremePipesNeitherFailNorSpeedUp_data();
    void extremePipesNeitherFailNorSpeedUp();
    void leakHoldsAboveTheUltimatePressure();
    void whyNoneFound_data();
    void whyNoneFound();
    void headsNameTheUnits_data();
    void headsNameTheUnits();
    void refusalsNameLimitsInTheUnitsChosen_data();
    void refusalsNameLimitsInTheUnitsChosen();
};

void tst_Duty::curveIsTheEvaluationsInterpolation() {
    // The integrals run on exactly the line the evaluation interpolates: each segment's line is
    // the curve's volume flow, before the evaluation's 15-digit number text.
    for (const catalogue::CurveRecord& r : catalogue::curveTable()) {
        const Curve c =
            *Curve::load(r.type, r.frequency, QString::fromLatin1(r.name.data(), qsizetype(r.name.size())));
        for (int i = 0; i + 1 < c.points(); ++i)
            for (const double f : {0.0, 0.25, 0.5, 0.9}) {
                const double p = c.pressure(i) + f * (c.pressure(i + 1) - c.pressure(i));
                QCOMPARE(num::throughText(c.line(i).at(p)), c.flowAt(p));
            }
        // Nothing beyond the last point.
        const bool vacuum = r.type == catalogue::MachineType::VacuumPump;
        QCOMPARE(c.flowAt(vacuum ? c.limit() * 0.99 : c.limit() + 1), 0.0);
        QCOMPARE(c.limit(), r.p[r.points - 1]);
    }
}

void tst_Duty::pumpThroughputRisesWithPressure() {
    // The equilibrium pressure and the pipe's continuity rest on it: on every vacuum pump curve
    // the throughput S(p) p rises with p (its slope a + 2 b p is positive at both ends of each
    // segment, so along all of it), and the inlet pressure of a throughput inverts it.
    for (const int frequency : {50, 60})
        for (const QString& name : catalogue::designations(kVacuumPump)) {
            const Curve c = catalogueCurve(kVacuumPump, frequency, name);
            for (int i = 0; i + 1 < c.points(); ++i) {
                const Curve::Line l = c.line(i);
                const double b = l.rise / l.run;
                const double a = l.anchorFlow - l.anchorPressure * b;
                for (const double p : {c.pressure(i), c.pressure(i + 1)})
                    QVERIFY2(a + 2 * b * p > 0, qPrintable(name));
                const double p = (c.pressure(i) + 3 * c.pressure(i + 1)) / 4;
                QVERIFY(relative(c.inletPressure(l.at(p) / 3.6 * p), p) < 1e-13);
            }
        }
}

void tst_Duty::closedFormAgainstQuadrature() {
    // Every vacuum pump at both frequencies, from 1000 mbar and from within the curve down to
    // ends on and between its points; every compressor from 0 to its maximum and to a point
    // between.
    int compared = 0;
    for (const int frequency : {50, 60}) {
        for (const QString& name : catalogue::designations(kVacuumPump)) {
            const Curve c = catalogueCurve(kVacuumPump, frequency, name);
            const double low = c.flow(c.points() - 1) > 0 ? c.limit() : c.pressure(c.points() - 2);
            for (const double start : {1000.0, (1000 + low) / 2})
                for (const double end : {low, low * 1.01, (start + low) / 3 + low}) {
                    if (!(end < start)) continue;
                    const duty::Outcome o = duty::evacuate(c, evacuation(1000, start, end));
                    QVERIFY(o.time);
                    const long double reference =
                        3.6L * 1000 *
                        alongCurve(c, start, end, [](long double p, long double S) { return 1 / (p * S); });
                    QVERIFY2(relative(*o.time, double(reference)) <= 1e-12,
                             qPrintable(QStringLiteral("%1 %2 Hz %3 -> %4: %5 against %6")
                                            .arg(name)
                                            .arg(frequency)
                                            .arg(start)
                                            .arg(end)
                                            .arg(*o.time, 0, 'g', 17)
                                            .arg(double(reference), 0, 'g', 17)));
                    ++compared;
                }
        }
        for (const QString& name : catalogue::designations(kCompressor)) {
            const Curve c = catalogueCurve(kCompressor, frequency, name);
            for (const double end : {c.limit(), c.limit() * 0.37}) {
                const duty::Outcome o = duty::load(c, {500, 0, end});
                QVERIFY(o.time);
                const long double reference =
                    0.5L * 3.6L * alongCurve(c, 0, end, [](long double, long double Q) { return 1 / Q; });
                QVERIFY2(relative(*o.time, double(reference)) <= 1e-12, qPrintable(name));
                ++compared;
            }
        }
    }
    QVERIFY(compared > 1000);
}

void tst_Duty::constantCurvesGiveTheCalculatorsTimes_data() {
    QTest::addColumn<double>("volume"); // l
    QTest::addColumn<double>("start");  // mbar
    QTest::addColumn<double>("end");    // mbar
    QTest::addColumn<double>("flow");   // m3/h
    QTest::newRow("100 l, 1000 to 500 mbar, 50 m³/h") << 100.0 << 1000.0 << 500.0 << 50.0;
    QTest::newRow("10 l, 1000 to 500 mbar, 50 m³/h") << 10.0 << 1000.0 << 500.0 << 50.0;
    QTest::newRow("1000 l, 1000 to 0.2 mbar, 250 m³/h") << 1000.0 << 1000.0 << 0.2 << 250.0;
    QTest::newRow("3333 l, 870 to 33 mbar, 119.3 m³/h") << 3333.0 << 870.0 << 33.0 << 119.3;
    QTest::newRow("0.7 l, 999 to 0.15 mbar, 0.83 m³/h") << 0.7 << 999.0 << 0.15 << 0.83;
}

void tst_Duty::constantCurvesGiveTheCalculatorsTimes() {
    QFETCH(double, volume);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, flow);
    const auto text = [](double x) { return num::text(x, english); };

    // Evacuation: the engine's time, shown as the evacuation time calculator shows its own.
    const Curve vacuum = constant(catalogue::MachineType::VacuumPump, 1000, 0.1, flow);
    const duty::Outcome o = duty::evacuate(vacuum, evacuation(volume, start, end));
    const QString calculator = evacuationTimeCalculator(text(volume), text(start), text(end), text(flow));
    QCOMPARE(shownAsEvacuationTime(*o.time), calculator);
    QCOMPARE(*o.time, o.constantSpeedTime);
    // A ten-point curve of the same speed agrees within rounding.
    const Curve tenPoints(catalogue::MachineType::VacuumPump, 10,
                          {1000, 800, 500, 200, 100, 50, 10, 1, 0.5, 0.1},
                          {flow, flow, flow, flow, flow, flow, flow, flow, flow, flow});
    QVERIFY(relative(*duty::evacuate(tenPoints, evacuation(volume, start, end)).time, *o.time) < 1e-14);

    // Loading from 0 to `start` mbar (g) at the constant `flow`, against the loading time
    // calculator's single-precision result.
    const Curve compressor = constant(catalogue::MachineType::Compressor, 0, 2000, flow);
    const duty::Outcome loaded = duty::load(compressor, {volume, 0, start});
    QCOMPARE(num::text(static_cast<float>(*loaded.time), english),
             loadingTimeCalculator(text(volume), text(start), text(flow)));
    QCOMPARE(*loaded.time, loaded.constantSpeedTime);
}

void tst_Duty::figuresOfTheCatalogue() {
    // V 25 (250 m³/h at 1000 mbar) empties 1000 l to 0.2 mbar in 154 s along its curve, against
    // 123 s at its nameplate speed.
    const duty::Outcome v25 =
        duty::evacuate(catalogueCurve(kVacuumPump, 50, "V 25"), evacuation(1000, 1000, 0.2));
    QCOMPARE(qRound(*v25.time), 154);
    QCOMPARE(qRound(v25.constantSpeedTime), 123);
    QCOMPARE(v25.endFlow, 112.0);
    QCOMPARE(v25.limit, 0.1);

    // 500 l from 1000 to 50 mbar in 30 s: the constant-speed sizing asks 179.7 m³/h at 50 mbar and
    // lists L 10, L 11, V 25, V 26; along the curves L 09 takes 28.5 s, L 11 is oversized.
    duty::Query q;
    q.evacuation = evacuation(500, 1000, 50);
    q.requiredTime = 30;
    QVERIFY(!duty::check(q, english));
    const std::vector<duty::Found> found = duty::search(q);
    QStringList names;
    for (const duty::Found& f : found)
        names << f.name;
    QCOMPARE(names, (QStringList{"L 09", "L 10", "V 25", "V 26"}));
    QCOMPARE(qRound(*found[0].outcome.time * 10), 285);
    QCOMPARE(found[0].outcome.endFlow, 147.0);
    QCOMPARE(qRound(*duty::evacuate(catalogueCurve(kVacuumPump, 50, "L 11"), q.evacuation).time * 100), 1684);
}

void tst_Duty::unreachable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("vacuum");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("leak");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<units::Choice>("units");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("de");
    const units::Choice metric;
    const units::Choice si = units::Choice::of(units::System::SI);
    const units::Choice us = units::Choice::of(units::System::US);

    QTest::newRow("below G 01's 910 mbar")
        << "G 01" << true << 1000.0 << 900.0 << 0.0 << Reason::BelowUltimatePressure << metric
        << "below the ultimate pressure of 910 mbar"
        << "unter dem Endvakuum von 910 mbar";
    QTest::newRow("at V 25's 0.1 mbar, where it pumps nothing")
        << "V 25" << true << 1000.0 << 0.1 << 0.0 << Reason::AtUltimatePressure << metric
        << "at the ultimate pressure of 0.1 mbar, which the pump reaches only after unlimited time"
        << "beim Endvakuum von 0,1 mbar, das die Pumpe erst nach unbegrenzter Zeit erreicht";
    // Up to the standard atmosphere a start above the curve is taken, the speed as at its first point.
    QTest::newRow("start above the standard atmosphere")
        << "V 25" << true << 1100.0 << 500.0 << 0.0 << Reason::StartAboveCurve << metric
        << "the start pressure lies above the highest start pressure of 1013.25 mbar"
        << "der Anfangsdruck liegt über dem höchsten Anfangsdruck von 1013,25 mbar";
    // V 25 takes 112 m³/h at 0.2 mbar, 6.222 mbar l/s; a leak of 10 mbar l/s holds the vessel
    // where S p / 3.6 = 10: on the segment from 0.3 mbar (143 m³/h) to 0.2 mbar (112 m³/h).
    QTest::newRow("below the equilibrium pressure")
        << "V 25" << true << 1000.0 << 0.2 << 10.0 << Reason::AtOrBelowEquilibrium << metric
        << "at or below the equilibrium pressure of 0.2695443 mbar "
           "that the leak holds"
        << "am oder unter dem Gleichgewichtsdruck von 0,2695443 mbar, "
           "den die Leckage hält";
    // At 1000 mbar V 25 takes 250 / 3.6 * 1000 = 69444.44 mbar l/s.
    QTest::newRow("leak above the throughput")
        << "V 25" << true << 1000.0 << 500.0 << 70000.0 << Reason::LeakExceedsThroughput << metric
        << "the leak of 70000 mbar·l/s reaches the throughput of 69444.44 "
           "mbar·l/s at 1000 mbar"
        << "die Leckrate von 70000 mbar·l/s erreicht den Saugstrom von "
           "69444,44 mbar·l/s bei 1000 mbar";
    QTest::newRow("above C 10's 2200 mbar")
        << "C 10" << false << 0.0 << 2300.0 << 0.0 << Reason::AboveMaximumOverpressure << metric
        << "above the maximum overpressure of 2200 mbar"
        << "über dem maximalen Überdruck von 2200 mbar";
    // In other units the pressures and throughputs to seven digits of their exact values: 910 mbar
    // are 682.55613 Torr (which single precision would hold as 682.55615).
    QTest::newRow("below G 01's ultimate pressure, in Torr")
        << "G 01" << true << 1000.0 << 900.0 << 0.0 << Reason::BelowUltimatePressure << us
        << "below the ultimate pressure of 682.5561 Torr"
        << "unter dem Endvakuum von 682,5561 Torr";
    QTest::newRow("leak above the throughput, in Pa m³/s and Pa")
        << "V 25" << true << 1000.0 << 500.0 << 70000.0 << Reason::LeakExceedsThroughput << si
        << "the leak of 7000 Pa·m³/s reaches the throughput of 6944.444 Pa·m³/s at 100000 Pa"
        << "die Leckrate von 7000 Pa·m³/s erreicht den Saugstrom von 6944,444 Pa·m³/s bei 100000 Pa";
    QTest::newRow("above C 10's maximum overpressure, in psi")
        << "C 10" << false << 0.0 << 2300.0 << 0.0 << Reason::AboveMaximumOverpressure << us
        << "above the maximum overpressure of 31.9083 psi"
        << "über dem maximalen Überdruck von 31,9083 psi";
}

void tst_Duty::unreachable() {
    QFETCH(QString, name);
    QFETCH(bool, vacuum);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(double, leak);
    QFETCH(Reason, reason);
    QFETCH(units::Choice, units);
    QFETCH(QString, en);
    QFETCH(QString, de);
    duty::Outcome o;
    if (vacuum) {
        duty::Evacuation e = evacuation(100, start, end);
        e.loads.leak = leak;
        o = duty::evacuate(catalogueCurve(kVacuumPump, 50, name), e);
    } else {
        o = duty::load(catalogueCurve(kCompressor, 50, name), {100, start, end});
    }
    QVERIFY(!o.time);
    QCOMPARE(o.reason, reason);
    QCOMPARE(duty::reasonText(o, Language::English, english, units), en);
    QCOMPARE(duty::reasonText(o, Language::German, german, units), de);
    // Nor does the machine come into a search for the duty.
    duty::Query q;
    q.type = vacuum ? catalogue::MachineType::VacuumPump : catalogue::MachineType::Compressor;
    q.machine = name;
    q.evacuation = evacuation(100, std::min(start, 1000.0), end);
    q.evacuation.loads.leak = leak;
    q.loading = {100, start, end};
    q.requiredTime = 1e6;
    QVERIFY(duty::search(q).empty());
}

void tst_Duty::leakEquilibriumAndTime() {
    const Curve c = catalogueCurve(kVacuumPump, 50, "V 25");
    for (const double leak : {0.5, 6.0, 10.0, 200.0}) {
        duty::Evacuation e = evacuation(800, 1000, 5);
        e.loads.leak = leak;
        const duty::Outcome o = duty::evacuate(c, e);
        QVERIFY(o.time);
        // The pump takes exactly the leak at the equilibrium pressure.
        QVERIFY(o.equilibrium);
        QVERIFY(relative(c.flowAt(*o.equilibrium) / 3.6 * *o.equilibrium, leak) < 1e-12);
        // The time against V * integral dp / (S p - Q_L).
        const long double reference =
            alongCurve(c, 1000, 5, [&](long double p, long double S) { return 800 / (S / 3.6L * p - leak); });
        QVERIFY2(relative(*o.time, double(reference)) < 1e-7, qPrintable(QString::number(leak)));
    }
    // Through a pipe the pump takes the leak at its own inlet, and the pipe carries it there from
    // the vessel.
    duty::Evacuation e = evacuation(800, 1000, 5);
    e.loads.leak = 2;
    e.line = {duty::LineElement::pipe(5, 25)};
    const duty::Outcome o = duty::evacuate(c, e);
    const double inlet = c.inletPressure(2);
    QVERIFY(relative(c.flowAt(inlet) / 3.6 * inlet, 2) < 1e-12);
    const physics::Pipe pipe = physics::Line({physics::LineElement::pipe(5, 25)}).runs().front();
    QVERIFY(relative(pipe.knudsenThroughput(*o.equilibrium, inlet), 2) < 1e-12);
    QVERIFY(*o.equilibrium > inlet);
}

void tst_Duty::integrationAgreesWithClosedForm() {
    // A leak too small to matter sends the duty through the adaptive integration; it must give
    // the closed form's time to its tolerance.
    for (const char* const name : {"G 20", "L 09", "L 15", "V 04", "C 03", "V 14", "V 25", "S 02"}) {
        const Curve c = catalogueCurve(kVacuumPump, 60, name);
        duty::Evacuation e = evacuation(2500, 1000, c.pressure(c.points() - 2) * 1.3);
        const double closed = *duty::evacuate(c, e).time;
        e.loads.leak = 1e-12;
        QVERIFY2(relative(*duty::evacuate(c, e).time, closed) < 2e-8, name);
    }
}

void tst_Duty::pipeRegimes() {
    // 10 m of 50 mm pipe: C_lam = 135 * 5^4 / 1000 = 84.375 l/s per mbar. Knudsen's long-tube
    // molecular conductance 12.1 * 5^3 / 1000 = 1.5125 l/s leaves out the entrance from the vessel,
    // which the transmission probability (Santeler's form of Clausing's) counts: the pipe conducts
    // 1.2 % less, 1.4940 l/s (11.5546 l/(s cm2) * 19.635 cm2 * 0.0065850).
    const physics::Pipe pipe = pipeOf(10, 50);
    const double molecular = pipe.molecularConductance();
    QVERIFY(molecular < 1.5125 && relative(molecular, 1.5125) < 0.015);
    QVERIFY(std::abs(molecular - 1.4940) < 1e-4);
    // Molecular: at 1e-9 mbar Z = 1.
    QVERIFY(relative(pipe.conductance(1e-9), molecular) < 1e-6);
    // Transition at 0.01 mbar: Z = (1 + 192 * 0.05) / (1 + 237 * 0.05) = 10.6 / 12.85.
    QVERIFY(relative(pipe.conductance(0.01), 0.84375 + molecular * 10.6 / 12.85) < 1e-14);
    // Laminar at 100 mbar: 8437.5 + C_mol * 96001 / 118501 l/s; Poiseuille's
    // pi d^4 pm / (128 eta l) with eta = 1.819e-5 Pa s agrees within 0.1 %.
    QVERIFY(relative(pipe.conductance(100), 8437.5 + molecular * 96001 / 118501) < 1e-14);
    const double poiseuille = std::numbers::pi * std::pow(0.05, 4) * 100 * 100 / (128 * 1.819e-5 * 10) * 1000;
    QVERIFY(relative(pipe.conductance(100), poiseuille) < 1e-3);
    // The flow turns turbulent at Re = 2320: the throughput of that Reynolds number.
    QVERIFY(relative(pipe.reynolds(pipe.turbulentFrom()), 2320) < 1e-14);

    // Turbulent: the pipe pressure loss calculator's worked figures, entry 1000 or 500 mbar, from its
    // volume flow there; the engine's entry pressure for the calculator's exit pressure is the
    // calculator's entry to its rounding.
    struct Figure {
        double d, L, p1, V1, p2;
    };
    for (const Figure f : {Figure{50, 20, 1000, 100, 989.68}, Figure{25, 10, 1000, 100, 850.76},
                           Figure{100, 100, 500, 1000, 431.59}}) {
        const physics::Pipe turbulent = pipeOf(f.L, f.d);
        const double q = f.V1 / 3.6 * f.p1; // mbar l/s
        QVERIFY(turbulent.reynolds(q) > 2320);
        QVERIFY2(std::abs(turbulent.turbulentEntryPressure(q, f.p2) - f.p1) < 0.01,
                 qPrintable(QString::number(f.d)));
        const calc::PipeFlow calculator = calc::pipeFlow(float(f.d), float(f.L), float(f.p1), float(f.V1));
        QCOMPARE(calculator.p2, float(f.p2));
    }
    // Choked: 450 m³/h at 1000 mbar through 1 m of 25 mm would leave at 333.22 m/s from 764.2 mbar
    // (the calculator's figure), faster than the 313.3 m/s of sound. The exit stays at the
    // pressure where it leaves at 313.3 m/s, 125 l/s / (313.3 m/s * 490.87 mm2) = 812.8 mbar, so the
    // vessel needs sqrt(812.8^2 + 1000^2 - 764.2^2) = 1037.6 mbar to push it however low the pump
    // draws.
    const physics::Pipe shortPipe = pipeOf(1, 25);
    const double q = 450 / 3.6 * 1000;
    QVERIFY(std::abs(shortPipe.chokePressure(q) - 812.8) < 0.05);
    QVERIFY(std::abs(shortPipe.turbulentEntryPressure(q, 0) - 1037.6) < 0.1);
    QCOMPARE(shortPipe.turbulentEntryPressure(q, 0), shortPipe.turbulentEntryPressure(q, 700));
}

void tst_Duty::pipeSlowsThePumpDown() {
    const Curve c = catalogueCurve(kVacuumPump, 50, "V 25");
    const duty::Evacuation bare = evacuation(1000, 1000, 0.2);
    const double alone = *duty::evacuate(c, bare).time;
    double previous = alone;
    // Ever narrower pipes slow it more; a wide, short one hardly at all.
    for (const double diameter : {500.0, 80.0, 40.0, 25.0, 10.0}) {
        duty::Evacuation e = bare;
        e.line = {duty::LineElement::pipe(2, diameter)};
        const double t = *duty::evacuate(c, e).time;
        QVERIFY2(t > previous, qPrintable(QString::number(diameter)));
        if (diameter == 500) QVERIFY(relative(t, alone) < 1e-3);
        previous = t;
    }
    // Through a pipe the vessel never reaches the pump's own ultimate pressure.
    duty::Evacuation atLimit = evacuation(100, 1000, 910);
    atLimit.line = {duty::LineElement::pipe(1, 50)};
    const duty::Outcome g01 = duty::evacuate(catalogueCurve(kVacuumPump, 50, "G 01"), atLimit);
    QCOMPARE(g01.reason, Reason::AtUltimatePressure);
    atLimit.line.clear();
    QVERIFY(duty::evacuate(catalogueCurve(kVacuumPump, 50, "G 01"), atLimit).time);
}

void tst_Duty::curvesForDrawing() {
    const Curve c = catalogueCurve(kVacuumPump, 50, "V 25");
    for (const bool throughPipe : {false, true}) {
        duty::Evacuation e = evacuation(1000, 1000, 0.2);
        if (throughPipe) {
            e.line = {duty::LineElement::pipe(3, 40)};
            e.loads.leak = 0.2;
        }
        const std::vector<duty::CurvePoint> curve = duty::pumpDownCurve(c, e, 120);
        QCOMPARE(curve.size(), std::size_t(120));
        QCOMPARE(curve.front().time, 0.0);
        QCOMPARE(curve.front().pressure, 1000.0);
        QCOMPARE(curve.back().pressure, 0.2);
        QVERIFY(relative(curve.back().time, *duty::evacuate(c, e).time) < 1e-9);
        for (std::size_t i = 1; i < curve.size(); ++i) {
            QVERIFY(curve[i].time > curve[i - 1].time);
            QVERIFY(curve[i].pressure < curve[i - 1].pressure);
        }
    }
    const std::vector<duty::CurvePoint> constant =
        duty::constantSpeedPumpDownCurve(c, evacuation(1000, 1000, 0.2));
    QCOMPARE(constant.back().time, duty::evacuate(c, evacuation(1000, 1000, 0.2)).constantSpeedTime);
    // Where the end is out of reach the curve stops just above the pressure the pump approaches.
    const std::vector<duty::CurvePoint> approaching = duty::pumpDownCurve(c, evacuation(1000, 1000, 0.05));
    QVERIFY(relative(approaching.back().pressure, 0.1001) < 1e-12);

    const Curve g01 = catalogueCurve(kCompressor, 50, "G 01");
    const std::vector<duty::CurvePoint> loading = duty::loadingCurve(g01, {200, 0, 100});
    QCOMPARE(loading.back().pressure, 100.0);
    QVERIFY(relative(loading.back().time, *duty::load(g01, {200, 0, 100}).time) < 1e-12);
    QCOMPARE(duty::constantSpeedLoadingCurve(g01, {200, 0, 100}).back().time,
             duty::load(g01, {200, 0, 100}).constantSpeedTime);
}

void tst_Duty::searchBand() {
    // Without a required time every machine of the type, in catalogue order.
    duty::Query all;
    all.type = catalogue::MachineType::Compressor;
    all.frequency = 60;
    all.loading = {1000, 0, 900};
    const std::vector<duty::Found> compressors = duty::search(all);
    QCOMPARE(qsizetype(compressors.size()), catalogue::designations(kCompressor).size());
    for (std::size_t i = 0; i < compressors.size(); ++i)
        QCOMPARE(compressors[i].name, catalogue::designations(kCompressor)[qsizetype(i)]);

    // The band runs from t_req / 1.5 to t_req * 1.05 with the default tolerances; its bounds are
    // inclusive.
    duty::Query q;
    q.machine = "L 09";
    q.evacuation = evacuation(500, 1000, 50);
    const double t = *duty::search(q).front().outcome.time;
    for (const auto& [required, listed] :
         std::vector<std::pair<double, bool>>{{t * 1.5 * (1 - 1e-9), true},
                                              {t * 1.5 * (1 + 1e-9), false},
                                              {t / 1.05 * (1 + 1e-9), true},
                                              {t / 1.05 * (1 - 1e-9), false}}) {
        q.requiredTime = required;
        QCOMPARE(duty::search(q).size(), std::size_t(listed ? 1 : 0));
    }
    q.reserve = 0;
    q.undersize = 0;
    for (const auto& [required, listed] : std::vector<std::pair<double, bool>>{
             {t, true}, {std::nextafter(t, 0.0), false}, {std::nextafter(t, 1e9), false}}) {
        q.requiredTime = required;
        QCOMPARE(duty::search(q).size(), std::size_t(listed ? 1 : 0));
    }
    q.reserve = 50;
    q.undersize = 5;
    // With a pipe and a leak the band holds the slowed times.
    q.requiredTime = t;
    q.machine.reset();
    q.evacuation.line = {duty::LineElement::pipe(10, 50)};
    q.evacuation.loads.leak = 5;
    for (const duty::Found& f : duty::search(q))
        QVERIFY(*f.outcome.time >= t / 1.5 && *f.outcome.time <= t * 1.05);
}

void tst_Duty::inputsRefused_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("field");
    QTest::newRow("no volume") << "volume" << int(duty::Field::Volume);
    QTest::newRow("start above 1013.25 mbar") << "start" << int(duty::Field::Start);
    QTest::newRow("end above start") << "end" << int(duty::Field::End);
    QTest::newRow("no time") << "time" << int(duty::Field::Time);
    QTest::newRow("negative reserve") << "reserve" << int(duty::Field::Reserve);
    QTest::newRow("pipe of no length") << "pipe" << int(duty::Field::PipeLength);
    QTest::newRow("negative leak") << "leak" << int(duty::Field::Leak);
    QTest::newRow("unknown machine") << "machine" << int(duty::Field::Machine);
    QTest::newRow("compressor start below 0") << "overpressure" << int(duty::Field::Start);
}

void tst_Duty::inputsRefused() {
    QFETCH(QString, what);
    QFETCH(int, field);
    duty::Query q;
    q.evacuation = evacuation(100, 1000, 10);
    QVERIFY(!duty::check(q, english));
    if (what == "volume") q.evacuation.volume = 0;
    if (what == "start") q.evacuation.start = 1013.3;
    if (what == "end") q.evacuation.end = 1000.5;
    if (what == "time") q.requiredTime = 0;
    if (what == "reserve") q.reserve = -1;
    if (what == "pipe") q.evacuation.line = {duty::LineElement::pipe(0, 50)};
    if (what == "leak") q.evacuation.loads.leak = -0.1;
    if (what == "machine") q.machine = "X 99";
    if (what == "overpressure") {
        q.type = catalogue::MachineType::Compressor;
        q.loading = {100, -5, 100};
    }
    const std::optional<duty::Problem> problem = duty::check(q, german);
    QVERIFY(problem);
    QCOMPARE(int(problem->field), field);
    QVERIFY(!problem->en.isEmpty() && !problem->de.isEmpty());
    if (what == "start") QVERIFY(problem->de.contains(QStringLiteral("1013,25 mbar")));
}

void tst_Duty::extremePipesNeitherFailNorSpeedUp_data() {
    QTest::addColumn<double>("length");   // m
    QTest::addColumn<double>("diameter"); // mm
    QTest::addColumn<double>("leak");     // mbar l/s
    QTest::newRow("0.1 mm of 10 m, leak") << 1e-4 << 10000.0 << 0.01;
    QTest::newRow("1 pm of 25 mm, leak") << 1e-12 << 25.0 << 0.01;
    QTest::newRow("1 nm of 1 m, leak") << 1e-9 << 1000.0 << 0.01;
    QTest::newRow("5 mm of 5 m") << 0.005 << 5000.0 << 0.0;
    QTest::newRow("1 mm of 10 m") << 0.001 << 10000.0 << 0.0;
    QTest::newRow("10 km of 1 mm, leak") << 10000.0 << 1.0 << 1e-6;
}

// Pipes that conduct far more than any pump takes, or next to nothing: every pump gets a time or
// a reason of its own (no library failure leaves the engine), and no pipe makes a pump-down faster
// than the same without it.
void tst_Duty::extremePipesNeitherFailNorSpeedUp() {
    QFETCH(double, length);
    QFETCH(double, diameter);
    QFETCH(double, leak);
    for (const int frequency : {50, 60})
        for (const QString& name : catalogue::designations(kVacuumPump)) {
            const std::optional<Curve> c = Curve::load(kVacuumPump, frequency, name);
            if (!c) continue;
            for (const double end : {60.0, 0.5}) {
                duty::Evacuation e = evacuation(500, 1000, end);
                e.loads.leak = leak;
                const duty::Outcome bare = duty::evacuate(*c, e);
                e.line = {duty::LineElement::pipe(length, diameter)};
                const duty::Outcome piped = duty::evacuate(*c, e);
                const QByteArray what =
                    QStringLiteral("%1 at %2 Hz to %3 mbar").arg(name).arg(frequency).arg(end).toUtf8();
                QVERIFY2(piped.reason != Reason::NoSolution, what);
                if (piped.time) {
                    QVERIFY2(bare.time, what);
                    QVERIFY2(*piped.time >= *bare.time, what);
                }
            }
        }
}

// V 19 ends at 0.5 mbar; against 1 mbar l/s the vessel stays at 0.661 mbar, which names the
// reason, also for an end at or below the ultimate pressure.
void tst_Duty::leakHoldsAboveTheUltimatePressure() {
    const Curve c = catalogueCurve(kVacuumPump, 50, "V 19");
    QCOMPARE(c.limit(), 0.5);
    for (const double end : {0.5, 0.3, 0.6}) {
        duty::Evacuation e = evacuation(1000, 1000, end);
        e.loads.leak = 1;
        const duty::Outcome o = duty::evacuate(c, e);
        QVERIFY(!o.time);
        QCOMPARE(o.reason, Reason::AtOrBelowEquilibrium);
        QCOMPARE(duty::equilibriumText(o.reasonPressure, english), QStringLiteral("0.6611305"));
    }
    // Without the leak it is the ultimate pressure again.
    const duty::Outcome o = duty::evacuate(c, evacuation(1000, 1000, 0.3));
    QCOMPARE(o.reason, Reason::BelowUltimatePressure);
}

void tst_Duty::whyNoneFound_data() {
    QTest::addColumn<bool>("vacuum");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("leak");
    QTest::addColumn<double>("time");
    QTest::addColumn<units::Choice>("units");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("de");
    const units::Choice metric;
    units::Choice inMinutes;
    inMinutes.set(units::Quantity::Time, units::Unit::Minute);
    QTest::newRow("below every ultimate pressure")
        << true << 0.05 << 0.0 << 30.0 << metric
        << "The end pressure of 0.05 mbar lies at or below the ultimate pressure\nof every vacuum pump; "
           "the lowest is 0.1 mbar."
        << "Der Enddruck von 0,05 mbar liegt am oder unter dem Endvakuum\njeder Vakuumpumpe; das "
           "niedrigste ist 0,1 mbar.";
    QTest::newRow("a leak beyond every pump")
        << true << 50.0 << 1e6 << 30.0 << metric
        << "No machine reaches the end pressure.\nThe leak of 1000000 mbar·l/s reaches the throughput of "
           "every vacuum pump;\nthe largest is 611111.1 mbar·l/s at 1000 mbar."
        << "Keine Maschine erreicht den Enddruck.\nDie Leckrate von 1000000 mbar·l/s erreicht den "
           "Saugstrom jeder Vakuumpumpe;\nder größte ist 611111,1 mbar·l/s bei 1000 mbar.";
    QTest::newRow("every pump too slow")
        << true << 50.0 << 0.0 << 0.001 << metric
        << "No machine does the duty within the required time.\nEach takes longer than the 0.00105 s "
           "the maximum undersize allows;\nthe fastest takes 3.436 s."
        << "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nJede braucht länger als die "
           "0,00105 s, die die maximale Unterschreitung zulässt;\ndie schnellste braucht 3,436 s.";
    QTest::newRow("every compressor too fast")
        << false << 100.0 << 0.0 << 1e9 << metric
        << "No machine does the duty within the required time.\nEach is faster than the 6.666667E+08 s "
           "the maximum reserve allows;\nthe slowest takes 14.438 s."
        << "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nJede ist schneller als die "
           "6,666667E+08 s, die die maximale Reserve zulässt;\ndie langsamste braucht 14,438 s.";
    // In other units: pressures and throughputs in single precision, times too.
    QTest::newRow("below every ultimate pressure, in Torr")
        << true << 0.05 << 0.0 << 30.0 << units::Choice::of(units::System::US)
        << "The end pressure of 0.03750308 Torr lies at or below the ultimate pressure\nof every vacuum "
           "pump; "
           "the lowest is 0.07500617 Torr."
        << "Der Enddruck von 0,03750308 Torr liegt am oder unter dem Endvakuum\njeder Vakuumpumpe; das "
           "niedrigste ist 0,07500617 Torr.";
    QTest::newRow("a leak beyond every pump, in Pa m³/s and Pa")
        << true << 50.0 << 1e6 << 30.0 << units::Choice::of(units::System::SI)
        << "No machine reaches the end pressure.\nThe leak of 100000 Pa·m³/s reaches the throughput of "
           "every vacuum pump;\nthe largest is 61111.11 Pa·m³/s at 100000 Pa."
        << "Keine Maschine erreicht den Enddruck.\nDie Leckrate von 100000 Pa·m³/s erreicht den "
           "Saugstrom jeder Vakuumpumpe;\nder größte ist 61111,11 Pa·m³/s bei 100000 Pa.";
    QTest::newRow("every pump too slow, in minutes")
        << true << 50.0 << 0.0 << 0.001 << inMinutes
        << "No machine does the duty within the required time.\nEach takes longer than the 1.75E-05 min "
           "the maximum undersize allows;\nthe fastest takes 0.05727112 min."
        << "Keine Maschine erfüllt die Aufgabe in der geforderten Zeit.\nJede braucht länger als die "
           "1,75E-05 min, die die maximale Unterschreitung zulässt;\ndie schnellste braucht 0,05727112 min.";
    QTest::newRow("every compressor's maximum below the end, in psi")
        << false << 100000.0 << 0.0 << 30.0 << units::Choice::of(units::System::US)
        << "The end overpressure of 1450.377 psig lies at or above the maximum\noverpressure of every "
           "compressor; the highest is 37.70981 psig."
        << "Der Endüberdruck von 1450,377 psi (ü) liegt am oder über dem maximalen\nÜberdruck jedes "
           "Verdichters; der höchste ist 37,70981 psi (ü).";
}

// A search that finds nothing says why: what keeps every machine from the end, or on which side of
// the time band the machines lie.
void tst_Duty::whyNoneFound() {
    QFETCH(bool, vacuum);
    QFETCH(double, end);
    QFETCH(double, leak);
    QFETCH(double, time);
    QFETCH(units::Choice, units);
    QFETCH(QString, en);
    QFETCH(QString, de);
    duty::Query q;
    q.type = vacuum ? catalogue::MachineType::VacuumPump : catalogue::MachineType::Compressor;
    q.evacuation = evacuation(500, 1000, end);
    q.evacuation.loads.leak = leak;
    q.loading = {500, 0, end};
    q.requiredTime = time;
    QVERIFY(!duty::check(q, english));
    QVERIFY(duty::search(q).empty());
    QCOMPARE(duty::noneFoundText(q, Language::English, english, units), en);
    QCOMPARE(duty::noneFoundText(q, Language::German, german, units), de);
}

Q_DECLARE_METATYPE(duty::Column)

void tst_Duty::headsNameTheUnits_data() {
    QTest::addColumn<duty::Column>("column");
    QTest::addColumn<bool>("vacuum");
    QTest::addColumn<units::Choice>("units");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("de");
    const units::Choice us = units::Choice::of(units::System::US);
    units::Choice inMinutes;
    inMinutes.set(units::Quantity::Time, units::Unit::Minute);
    QTest::newRow("a compressor's limit, gauge in the engine's units")
        << duty::Column::Limit << false << units::Choice() << "Max. Overpressure mbar (g)"
        << "Max. Überdruck mbar (ü)";
    QTest::newRow("a compressor's limit in psi")
        << duty::Column::Limit << false << us << "Max. Overpressure psig"
        << "Max. Überdruck psi (ü)";
    QTest::newRow("a vacuum pump's limit in Torr")
        << duty::Column::Limit << true << us << "Ultimate Vacuum Torr (abs.)"
        << "Endvakuum Torr (abs.)";
    QTest::newRow("the equilibrium in Pa") << duty::Column::Equilibrium << true
                                           << units::Choice::of(units::System::SI) << "Equilibrium Pa (abs.)"
                                           << "Gleichgewichtsdruck Pa (abs.)";
    QTest::newRow("the speed at the end in cfm")
        << duty::Column::EndFlow << true << us << "Suction Capacity at End cfm"
        << "Saugvermögen am Ende cfm";
    QTest::newRow("the time in minutes") << duty::Column::Time << false << inMinutes << "Time min"
                                         << "Zeit min";
}

// A column's head names the unit chosen for its quantity: absolute for vacuum, gauge for compressors.
void tst_Duty::headsNameTheUnits() {
    QFETCH(duty::Column, column);
    QFETCH(bool, vacuum);
    QFETCH(units::Choice, units);
    const Bilingual head = duty::columnHead(column, vacuum, units);
    QTEST(head.en, "en");
    QTEST(head.de, "de");
}

void tst_Duty::refusalsNameLimitsInTheUnitsChosen_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<double>("refused"); // in the engine's unit
    QTest::addColumn<units::Choice>("units");
    QTest::addColumn<QString>("en");
    QTest::addColumn<double>("limit"); // as the message names it, in its unit
    QTest::addColumn<units::Unit>("unit");
    const units::Choice us = units::Choice::of(units::System::US);
    const units::Choice si = units::Choice::of(units::System::SI);
    // 1013.25 mbar are 760 Torr: the limit named is one that can be typed.
    QTest::newRow("start above the standard atmosphere, in Torr")
        << "start" << 1100.0 << us
        << "The start pressure must lie above 0 and not above 760 Torr (abs.), the standard atmosphere."
        << 760.0 << units::Unit::Torr;
    QTest::newRow("a million cubic metres, in cubic feet")
        << "volume" << 2e9 << us << "The vessel volume must be a number above 0 and at most 35314660 ft³."
        << 35314660.0 << units::Unit::CubicFoot;
    QTest::newRow("pipe longer than 10 km, in feet")
        << "length" << 10001.0 << us << "The pipe length must be a number above 0 and at most 32808.39 ft."
        << 32808.39 << units::Unit::Foot;
    // 1 mm is 0.0393700787 in: the lower limit is rounded up.
    QTest::newRow("pipe narrower than 1 mm, in inches")
        << "diameter" << 0.5 << us << "The pipe diameter must be a number from 0.03937008 to 393.7007 in."
        << 0.03937008 << units::Unit::Inch;
    QTest::newRow("pipe wider than 10 m, in inches")
        << "diameter" << 10001.0 << us << "The pipe diameter must be a number from 0.03937008 to 393.7007 in."
        << 393.7007 << units::Unit::Inch;
    QTest::newRow("compressor start below its curves, in Pa")
        << "overpressure" << -5.0 << si
        << "The start overpressure must be a number not below 0 Pa (g), the first point of the machines' "
           "curves."
        << 0.0 << units::Unit::Pascal;
    QTest::newRow("negative leak, in Pa m³/s")
        << "leak" << -1.0 << si << "The leak rate must be a number not below 0 Pa·m³/s." << 0.0
        << units::Unit::PascalCubicMetrePerSecond;
}

// A refusal names its limit in the unit chosen for the input, and the value it names is one the
// check takes.
void tst_Duty::refusalsNameLimitsInTheUnitsChosen() {
    QFETCH(QString, what);
    QFETCH(double, refused);
    QFETCH(units::Choice, units);
    QFETCH(double, limit);
    QFETCH(units::Unit, unit);
    duty::Query q;
    q.evacuation = evacuation(100, 1000, 10);
    q.evacuation.line = {duty::LineElement::pipe(10, 50)};
    if (what == "overpressure") {
        q.type = catalogue::MachineType::Compressor;
        q.loading = {100, 0, 100};
    }
    const auto set = [&](double x) {
        if (what == "start") q.evacuation.start = x;
        if (what == "volume") q.evacuation.volume = x;
        if (what == "length") q.evacuation.line.front().length = x;
        if (what == "diameter") q.evacuation.line.front().diameter = x;
        if (what == "overpressure") q.loading.start = x;
        if (what == "leak") q.evacuation.loads.leak = x;
    };
    set(refused);
    const std::optional<duty::Problem> problem = duty::check(q, english, units);
    QVERIFY(problem);
    QTEST(problem->en, "en");
    set(units::toDefault(limit, unit));
    QVERIFY(!duty::check(q, english, units));
}

QTEST_APPLESS_MAIN(tst_Duty)
#include "tst_duty.moc"
