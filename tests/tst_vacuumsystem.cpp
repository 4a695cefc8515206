#include "catalogue/catalogue.h"
#include "catalogue/curve.h"
#include "core/handover.h"
#include "core/numbers.h"
#include "duty/duty.h"
#include "duty/texts.h"
#include "dutytest.h"
#include "physics/gas.h"
#include "physics/line.h"

#include <boost/math/special_functions/expint.hpp>
#include <boost/math/tools/roots.hpp>

#include <QTest>

#include <cmath>
#include <numbers>

using duty::Curve;
using physics::Gas;
using physics::LineElement;
using physics::ValveKind;

Q_DECLARE_METATYPE(physics::LineElement)

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

double relative(double a, double b) {
    return std::abs(a - b) / std::abs(b);
}

// A line of the elements, air at 20 degrees C.
physics::Line lineOf(std::vector<LineElement> elements, Gas gas = Gas::Air, double t = 20) {
    return physics::Line(elements, gas, t);
}

// The conductance of a line of one element at the mean pressure pm, l/s.
double conductance(const LineElement& e, double pm) {
    return lineOf({e}).runs().front().conductance(pm);
}

// A vacuum pump of constant speed S m3/h from 1000 mbar down to `last`.
Curve constantPump(double S, double last) {
    return Curve(catalogue::MachineType::VacuumPump, 2, {1000, last}, {S, S});
}

} // namespace

class tst_VacuumSystem : public QObject {
    Q_OBJECT
private slots:
    void transmissionProbabilityOfTubes_data();
    void transmissionProbabilityOfTubes();
    void elementsInEachRegime_data();
    void elementsInEachRegime();
    void twoHalvesGiveTheTube();
    void narrowingCombinesAsHaefer();
    void otherGases();
    void constantLoadHoldsItsEquilibrium();
    void outgassingAgainstClosedForm();
    void startUpToTheStandardAtmosphere();
    void lineLimitsTheMachine();
    void comparisonStopsAtTheUltimatePressure();
    void texts();
};

void tst_VacuumSystem::transmissionProbabilityOfTubes_data() {
    QTest::addColumn<double>("lengthPerRadius");
    QTest::addColumn<double>("clausing");
    // Clausing's transmission probabilities of round tubes (P. Clausing, Ann. Phys. 12 (1932) 961,
    // as J. F. O'Hanlon, A User's Guide to Vacuum Technology, 3rd ed., Wiley 2003, Table 3.2, and
    // K. Jousten (ed.), Handbook of Vacuum Technology, 2nd ed., Wiley-VCH 2016, ch. 4, tabulate them).
    QTest::newRow("L/R 1") << 1.0 << 0.6720;
    QTest::newRow("L/R 2") << 2.0 << 0.5142;
    QTest::newRow("L/R 4") << 4.0 << 0.3566;
    QTest::newRow("L/R 10") << 10.0 << 0.1910;
}

// Santeler's closed form stays within 0.7 % of Clausing's; the aperture's 11.55 l/(s cm2) for air at
// 20 degrees C is the handbooks' 11.6 l/(s cm2) within 0.4 % (Jousten, ch. 4: C = 11.6 A).
void tst_VacuumSystem::transmissionProbabilityOfTubes() {
    QFETCH(double, lengthPerRadius);
    QFETCH(double, clausing);
    QVERIFY(relative(physics::transmissionProbability(lengthPerRadius / 2), clausing) < 0.007);
    QCOMPARE(physics::transmissionProbability(0), 1.0);
    // A DN 100 aperture: 11.6 * 78.54 = 911.0 l/s.
    QVERIFY(relative(physics::apertureConductance(100, {}), 911.0) < 0.004);
    // A tube of the row's length from a vessel, molecular: the aperture times the probability.
    const double d = 25;
    const double tube = lineOf({LineElement::pipe(lengthPerRadius * d / 2 / 1000, d)}).molecularConductance();
    QVERIFY(relative(tube, physics::apertureConductance(d, {}) * clausing) < 0.007);
}

void tst_VacuumSystem::elementsInEachRegime_data() {
    QTest::addColumn<LineElement>("element");
    QTest::addColumn<double>("molecular");   // l/s
    QTest::addColumn<double>("laminarPerP"); // l/s per mbar
    QTest::addColumn<double>("loss");        // K
    // Molecular: the aperture 11.5546 l/(s cm2) * area times Clausing's probability of the
    // element's axis (an elbow as a tube of its axial length: D. H. Davis, J. Appl. Phys. 31 (1960)
    // 1169, as O'Hanlon, ch. 3, gives it). Laminar: Poiseuille's 135 d^4 / l (d, l in cm; Jousten,
    // ch. 4) of the element's equivalent length, Crane's L / D (Crane Co., Technical Paper 410,
    // "Representative resistance coefficients K"). Turbulent: Crane's K = (L / D) f_T with
    // f_T = 0.25 / log10(0.045 mm / (3.7 d))^2.
    // An elbow of 1 rad (57.30 degrees) of 50 mm: axis 50 mm, L/R = 2, Clausing 0.5142, 116.66 l/s;
    // L / D = 16 + 14 * 12.30 / 45 = 19.825: 0.9913 m, 135 * 5^4 / 99.13 = 851.18; f_T = 0.019141,
    // K = 0.37948 (Crane's 2 in: between 16 and 30 times 0.019).
    QTest::newRow("elbow of 57.3 degrees, 50 mm")
        << LineElement::elbow(50, 180 / std::numbers::pi) << 116.66 << 851.18 << 0.37948;
    // Two such elbows of 25 mm: axis 50 mm, L/R = 4, Clausing 0.3566, 20.226 l/s; L / D = 39.651:
    // 0.9913 m, 135 * 2.5^4 / 99.13 = 53.199; f_T(25 mm) = 0.022778, K = 0.90316.
    QTest::newRow("two elbows of 57.3 degrees, 25 mm")
        << LineElement::elbow(25, 180 / std::numbers::pi, 2) << 20.226 << 53.199 << 0.90316;
    // A gate valve of 100 mm: body one bore long, L/R = 2, Clausing 0.5142, 466.64 l/s; L / D = 8:
    // 0.8 m, 135 * 10^4 / 80 = 16875; f_T(100 mm) = 0.016311, K = 0.13049 (Crane's 4 in:
    // 8 * 0.017 = 0.14, its f_T rounded up).
    QTest::newRow("gate valve, 100 mm")
        << LineElement::valveOf(ValveKind::Gate, 100) << 466.64 << 16875.0 << 0.13049;
    // An angle valve of 40 mm: two legs of a bore, L/R = 4, Clausing 0.3566, 51.778 l/s; L / D = 55:
    // 2.2 m, 135 * 4^4 / 220 = 157.09; f_T(40 mm) = 0.020211, K = 1.1116.
    QTest::newRow("angle valve, 40 mm")
        << LineElement::valveOf(ValveKind::Angle, 40) << 51.778 << 157.09 << 1.1116;
    // 2 m of 25 mm pipe from a vessel: L/R = 160, Santeler's 0.016171 (the long-tube limit
    // 8 R / 3 L = 0.01667 less the entrance), 0.91721 l/s; 135 * 2.5^4 / 200 = 26.367; the wall's
    // friction instead of a fitting's loss.
    QTest::newRow("pipe 2 m, 25 mm") << LineElement::pipe(2, 25) << 0.91721 << 26.367 << 0.0;
    // The vessel's outlet of 63 mm: an aperture, 11.5546 * 31.172 cm2 = 360.19 l/s; Crane's sharp-edged
    // entrance K = 0.5, in laminar flow L / D = K / f_T = 0.5 / 0.018121: 1.7383 m,
    // 135 * 6.3^4 / 173.83 = 1223.4.
    QTest::newRow("vessel outlet, 63 mm") << LineElement::outlet(63) << 360.19 << 1223.4 << 0.5;
}

// Each element's conductance in the molecular and laminar ranges and its loss coefficient in turbulent
// flow against the figures worked from the handbooks' tables, and in the transition Knudsen's
// interpolation between them.
void tst_VacuumSystem::elementsInEachRegime() {
    QFETCH(LineElement, element);
    QFETCH(double, molecular);
    QFETCH(double, laminarPerP);
    QFETCH(double, loss);
    const physics::Pipe run = lineOf({element}).runs().front();
    QVERIFY2(relative(run.molecularConductance(), molecular) < 0.007,
             qPrintable(QString::number(run.molecularConductance())));
    QVERIFY(relative(conductance(element, 1e-9), molecular) < 0.007);
    QVERIFY2(relative(run.laminarConductance(1), laminarPerP) < 0.001,
             qPrintable(QString::number(run.laminarConductance(1))));
    QVERIFY2(std::abs(run.lossCoefficient() - loss) < 0.001 * std::max(1.0, loss),
             qPrintable(QString::number(run.lossCoefficient())));
    // Transition at d p = 0.05 cm mbar: Z = (1 + 192 * 0.05) / (1 + 237 * 0.05) = 10.6 / 12.85.
    const double pm = 0.05 / (element.diameter / 10);
    QVERIFY(relative(run.conductance(pm),
                     run.laminarConductance(pm) + run.molecularConductance() * 10.6 / 12.85) < 1e-14);
    // Turbulent: p^2 - y^2 = (lambda L / d + K) rho w^2 p. At a throughput of Re = 50000 the
    // element's loss beyond its pipe's friction is K rho w^2 p, rho w^2 p = (mass flow / A)^2 R T.
    const double q = run.turbulentFrom() * 50000 / 2320; // mbar l/s
    const double area = std::numbers::pi * std::pow(element.diameter / 1000, 2) / 4;
    const double massFlux = q / 10 / (287.063596 * 293.15) / area; // kg/(s m2)
    const double fittings = run.lossCoefficient() * massFlux * massFlux * 287.063596 * 293.15 / 1e4; // mbar^2
    if (run.frictionLength() == 0)
        QVERIFY2(relative(run.turbulentLoss(q, 0.3164 / std::pow(50000, 0.25)), fittings) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2").arg(run.turbulentLoss(q, 0.02)).arg(fittings)));
}

// Consecutive elements of one bore are one tube: two halves of a pipe give the pipe in every regime;
// a plain sum of the halves' reciprocal conductances would count the entrance twice.
void tst_VacuumSystem::twoHalvesGiveTheTube() {
    for (const double d : {16.0, 100.0}) {
        const physics::Line whole = lineOf({LineElement::pipe(1, d)});
        const physics::Line halves = lineOf({LineElement::pipe(0.25, d), LineElement::pipe(0.75, d)});
        QCOMPARE(halves.runs().size(), std::size_t(1));
        QVERIFY(relative(halves.molecularConductance(), whole.molecularConductance()) < 1e-14);
        for (const double q : {1e-3, 1.0, 1e3, 1e5})
            QVERIFY(relative(halves.entryPressure(q, 0.01), whole.entryPressure(q, 0.01)) < 1e-12);
        const double half = lineOf({LineElement::pipe(0.5, d)}).molecularConductance();
        const double plain = 1 / (2 / half);
        QVERIFY(1 / plain - 1 / whole.molecularConductance() > 1 / physics::apertureConductance(d, {}));
    }
}

// A line that narrows from 40 to 25 mm conducts in molecular flow as the 25 mm tube from a vessel
// with the 40 mm tube's wall in front (Haefer, Vacuum 30 (1980) 217): 1 / C = 1 / C(25 mm tube) +
// (1 / a(40) - 1) / C_A(40); widening again adds the 40 mm tube's wall only.
void tst_VacuumSystem::narrowingCombinesAsHaefer() {
    const auto aperture = [](double d) { return physics::apertureConductance(d, {}); };
    const auto tube = [&](double l, double d) {
        return aperture(d) * physics::transmissionProbability(l / d);
    };
    const physics::Line narrowing = lineOf({LineElement::pipe(0.2, 40), LineElement::pipe(0.5, 25)});
    QCOMPARE(narrowing.runs().size(), std::size_t(2));
    const double expected =
        1 / (1 / tube(500, 25) + (1 / physics::transmissionProbability(5) - 1) / aperture(40));
    QVERIFY(relative(narrowing.molecularConductance(), expected) < 1e-12);
    const physics::Line widening = lineOf({LineElement::pipe(0.5, 25), LineElement::pipe(0.2, 40)});
    const double wider =
        1 / (1 / tube(500, 25) + (1 / physics::transmissionProbability(5) - 1) / aperture(40));
    QVERIFY(relative(widening.molecularConductance(), wider) < 1e-12);
}

// Helium at 20 degrees C: molecular conductances sqrt(M_air / M_He) = 2.690 times air's, laminar
// ones eta_air / eta_He = 18.13 / 19.67 = 0.922 times; the viscosities within 1 % of the CRC
// Handbook of Chemistry and Physics (Viscosity of gases, 300 K: air 18.6, He 19.9, Ar 22.9,
// H2 9.0, N2 17.9, CO2 15.0 uPa s).
void tst_VacuumSystem::otherGases() {
    const std::vector<LineElement> elements{LineElement::pipe(3, 40)};
    const physics::Pipe air = lineOf(elements).runs().front();
    const physics::Pipe helium = lineOf(elements, Gas::Helium, 20).runs().front();
    QVERIFY(relative(helium.molecularConductance() / air.molecularConductance(),
                     std::sqrt(28.9647 / 4.002602)) < 1e-4);
    QVERIFY(relative(helium.laminarConductance(1) / air.laminarConductance(1), 0.922) < 0.002);
    // Hot air: the molecular conductance as sqrt(T).
    const physics::Pipe hot = lineOf(elements, Gas::Air, 100).runs().front();
    QVERIFY(relative(hot.molecularConductance() / air.molecularConductance(), std::sqrt(373.15 / 293.15)) <
            1e-12);
    const std::pair<Gas, double> table[] = {{Gas::Air, 18.6},      {Gas::Helium, 19.9},
                                            {Gas::Argon, 22.9},    {Gas::Hydrogen, 9.0},
                                            {Gas::Nitrogen, 17.9}, {Gas::CarbonDioxide, 15.0}};
    for (const auto& [gas, eta] : table)
        QVERIFY2(relative(physics::viscosity(gas, 26.85) * 1e6, eta) < 0.01,
                 qPrintable(QString::number(eta)));
    // Through 3 m of 40 mm a pump-down to 0.5 mbar takes longer for argon (slower molecules, more
    // viscous) and less for helium than for air; the pump's speed is air's.
    const Curve v25 = *Curve::load(kVacuumPump, 50, u"V 25");
    duty::Evacuation e = evacuation(500, 1000, 0.5);
    e.line = elements;
    const double airTime = *duty::evacuate(v25, e).time;
    e.gas = Gas::Argon;
    const double argonTime = *duty::evacuate(v25, e).time;
    e.gas = Gas::Helium;
    const double heliumTime = *duty::evacuate(v25, e).time;
    QVERIFY(argonTime > airTime && heliumTime < airTime);
}

// A constant gas load Q against a pump of constant speed S: V dp/dt = -S p + Q, so
// p(t) = Q / S + (p0 - Q / S) exp(-S t / V), and the vessel approaches Q / S.
void tst_VacuumSystem::constantLoadHoldsItsEquilibrium() {
    const Curve pump = constantPump(36, 1e-6); // 10 l/s
    duty::Evacuation e = evacuation(100, 1000, 0.05);
    e.loads.leak = 0.1;
    e.loads.process = 0.2;
    e.loads.surfaces = {{2, 1e-5, 0}}; // 2 m2 at 1e-5 mbar l/(s cm2), constant: 0.2 mbar l/s
    QCOMPARE(e.loads.constant(), 0.5);
    // Long after it has settled too: a year, and the longest time the engine takes.
    for (const double after : {10.0, 100.0, 1000.0, 3.15e7, 1e12}) {
        e.after = after;
        const duty::Outcome o = duty::evacuate(pump, e);
        QVERIFY(relative(*o.equilibrium, 0.05) < 1e-12);
        QCOMPARE(o.reason, duty::Reason::AtOrBelowLoadEquilibrium);
        const double closed = 0.05 + (1000 - 0.05) * std::exp(-10 * after / 100);
        QVERIFY2(relative(*o.basePressure, closed) < 1e-6,
                 qPrintable(QString::number(*o.basePressure, 'g', 12)));
    }
    // Through a line, whose throughput the engine finds by roots, long after the vessel settled
    // every pump's base pressure is its equilibrium, or its ultimate pressure where the load is
    // nothing to it.
    duty::Evacuation through = evacuation(500, 1000, 1);
    through.line = {duty::LineElement::pipe(5, 25)};
    through.loads.process = 0.01;
    through.after = 1e12;
    for (const QString& name : catalogue::designations(kVacuumPump)) {
        const Curve curve = *Curve::load(kVacuumPump, 50, name);
        const duty::Outcome settled = duty::evacuate(curve, through);
        if (!settled.basePressure) continue; // one that cannot leave the start
        const double expected = std::max(settled.equilibrium.value_or(curve.limit()), curve.limit());
        QVERIFY2(relative(*settled.basePressure, expected) < 1e-8,
                 qPrintable(name + ": " + QString::number(*settled.basePressure, 'g', 12)));
    }
    // The time down to 0.1 mbar: t = V / S ln((p0 - Q / S) / (p - Q / S)).
    e.end = 0.1;
    QVERIFY(relative(*duty::evacuate(pump, e).time, 10 * std::log((1000 - 0.05) / (0.1 - 0.05))) < 1e-7);
}

// Outgassing decaying as 1 / t against a pump of constant speed: V p' = -S p + c / t (c = Q_1h * 3600 s),
// held at its one-minute rate before, solved by the exponential integral:
// p(t) = exp(-k t) (p(60) exp(60 k) + c / V (Ei(k t) - Ei(60 k))), k = S / V.
void tst_VacuumSystem::outgassingAgainstClosedForm() {
    const Curve pump = constantPump(3.6, 1e-6); // 1 l/s
    const double V = 1000, k = 1.0 / V;
    duty::Evacuation e = evacuation(V, 1000, 0.6);
    e.loads.surfaces = {duty::Surface::of(duty::Material::StainlessSteel, 1), {0.5, 1e-4, 1}};
    const double q1h = e.loads.at(3600); // mbar l/s
    QVERIFY(relative(q1h, 2e-8 * 1e4 + 1e-4 * 5e3) < 1e-14);
    const double c = q1h * 3600;
    const double held = 60 * q1h; // mbar l/s for the first minute: p tends to it / S
    const double p60 = held + (1000 - held) * std::exp(-k * 60);
    const auto closed = [&](double t) {
        using boost::math::expint;
        return std::exp(-k * t) * (p60 * std::exp(k * 60) + c / V * (expint(k * t) - expint(k * 60)));
    };
    for (const double after : {30.0, 600.0, 3600.0, 7200.0}) {
        e.after = after;
        const double expected = after <= 60 ? held + (1000 - held) * std::exp(-k * after) : closed(after);
        const std::optional<double> base = duty::evacuate(pump, e).basePressure;
        QVERIFY2(base && relative(*base, expected) < 2e-5, qPrintable(QStringLiteral("%1: %2 against %3")
                                                                          .arg(after)
                                                                          .arg(base.value_or(-1), 0, 'g', 12)
                                                                          .arg(expected, 0, 'g', 12)));
    }
    // The time at which it falls to 0.6 mbar, found on the closed form.
    const auto f = [&](double t) { return closed(t) - 0.6; };
    boost::math::tools::eps_tolerance<double> tolerance(50);
    std::uintmax_t iterations = 200;
    const auto [low, high] = boost::math::tools::bisect(f, 3600.0, 20000.0, tolerance, iterations);
    const duty::Outcome o = duty::evacuate(pump, e);
    QVERIFY2(relative(*o.time, (low + high) / 2) < 2e-5, qPrintable(QString::number(*o.time, 'g', 12)));
    // The pump-down drawn passes the same point.
    const std::vector<duty::CurvePoint> drawn = duty::pumpDownCurve(pump, e, 50);
    QCOMPARE(drawn.back().pressure, 0.6);
    QVERIFY(relative(drawn.back().time, *o.time) < 1e-9);
}

// A start up to 1013.25 mbar: above the curve's first point the speed is taken as there.
void tst_VacuumSystem::startUpToTheStandardAtmosphere() {
    const Curve pump = constantPump(36, 0.1); // 10 l/s
    const duty::Outcome o = duty::evacuate(pump, evacuation(100, 1013.25, 500));
    QVERIFY(relative(*o.time, 10 * std::log(1013.25 / 500)) < 1e-14);
    QCOMPARE(o.endFlow, 36.0);
    duty::Query q;
    q.evacuation = evacuation(100, 1013.25, 50);
    QVERIFY(!duty::check(q, english));
    q.evacuation.start = 1013.26;
    QCOMPARE(duty::check(q, english)->field, duty::Field::Start);
    // Through a line and against a leak it is integrated from there.
    duty::Evacuation e = evacuation(100, 1013.25, 500);
    e.line = {LineElement::pipe(1, 100)};
    e.loads.leak = 1e-9;
    QVERIFY(relative(*duty::evacuate(pump, e).time, *o.time) < 1e-4);
}

// 5 m of DN 25 in front of V 28: the vessel sees a few m3/h where the machine takes hundreds; the line
// limits it, and the smallest standard bore that leaves it at least 80 % is named.
void tst_VacuumSystem::lineLimitsTheMachine() {
    const Curve v28 = *Curve::load(kVacuumPump, 50, u"V 28");
    duty::Evacuation e = evacuation(1000, 1000, 0.5);
    e.line = {LineElement::outlet(100), LineElement::pipe(5, 25), LineElement::elbow(25, 90, 2),
              LineElement::valveOf(ValveKind::Angle, 25)};
    const duty::Outcome o = duty::evacuate(v28, e);
    QVERIFY(o.time);
    QVERIFY(o.lineLimited);
    QVERIFY(o.effectiveSpeed > 0 && o.effectiveSpeed < o.endFlow / 10);
    QVERIFY(o.suggestedDiameter);
    // The bore named gives at least 80 %, the standard bore below it not.
    const auto speedWith = [&](double bore) {
        duty::Evacuation resized = e;
        for (std::size_t i = 1; i < resized.line.size(); ++i)
            resized.line[i].diameter = bore;
        return duty::evacuate(v28, resized).effectiveSpeed;
    };
    const double* const named =
        std::find(std::begin(duty::kBores), std::end(duty::kBores), *o.suggestedDiameter);
    QVERIFY(named != std::begin(duty::kBores) && named != std::end(duty::kBores));
    QVERIFY(speedWith(*named) >= 0.8 * o.endFlow);
    QVERIFY(speedWith(*(named - 1)) < 0.8 * o.endFlow);
    // Without a line the vessel sees the machine's own speed.
    const duty::Outcome bare = duty::evacuate(v28, evacuation(1000, 1000, 0.5));
    QCOMPARE(bare.effectiveSpeed, bare.endFlow);
    QVERIFY(!bare.lineLimited && !bare.suggestedDiameter);
}

// The constant-speed comparison runs through the same line against the same loads and stops at the
// machine's ultimate pressure: G 01's ends at 910 mbar, not at the 0.5 mbar asked.
void tst_VacuumSystem::comparisonStopsAtTheUltimatePressure() {
    const Curve g01 = *Curve::load(kVacuumPump, 50, u"G 01");
    duty::Evacuation e = evacuation(100, 1000, 0.5);
    std::vector<duty::CurvePoint> constant = duty::constantSpeedPumpDownCurve(g01, e);
    QVERIFY(!constant.empty());
    QCOMPARE(constant.back().pressure, 910.0);
    const Curve v25 = *Curve::load(kVacuumPump, 50, u"V 25");
    e.line = {LineElement::pipe(5, 25)};
    e.loads.leak = 1;
    constant = duty::constantSpeedPumpDownCurve(v25, e);
    const std::vector<duty::CurvePoint> alongCurve = duty::pumpDownCurve(v25, e);
    // At the nameplate speed the vessel gets down faster than along the falling curve, through the
    // same line and against the same leak, and stops above the pressure the leak holds.
    QVERIFY(constant.back().pressure >= alongCurve.back().pressure * (1 - 1e-9) ||
            constant.back().time < alongCurve.back().time);
    QVERIFY(constant.back().pressure > 0.1);
}

// The window's and the command line's texts of the new figures, in both languages.
void tst_VacuumSystem::texts() {
    const Bilingual speed = duty::columnHead(duty::Column::EffectiveSpeed, true);
    QCOMPARE(speed.en, QStringLiteral("Effective Speed at Vessel m³/h"));
    QCOMPARE(speed.de, QStringLiteral("Eff. Saugvermögen am Behälter m³/h"));
    QCOMPARE(duty::columnHead(duty::Column::SuggestedDiameter, true).en, QStringLiteral("Bore Needed mm"));
    QCOMPARE(duty::columnHead(duty::Column::BasePressure, true).de,
             QStringLiteral("Erreichter Druck mbar (abs.)"));
    QCOMPARE(duty::lineLimitedMark().de, QStringLiteral("Leitung"));
    duty::Outcome o;
    o.reason = duty::Reason::LoadExceedsThroughput;
    o.reasonPressure = 1000;
    o.reasonThroughput = 80000;
    o.reasonPumpThroughput = 69444.44;
    QCOMPARE(duty::reasonText(o, Language::English, english),
             QStringLiteral("the gas load of 80000 mbar·l/s at the start reaches the throughput of 69444.44 "
                            "mbar·l/s at 1000 mbar"));
    QCOMPARE(duty::reasonText(o, Language::German, german),
             QStringLiteral("die Gaslast von 80000 mbar·l/s beim Start erreicht den Saugstrom von 69444,44 "
                            "mbar·l/s bei 1000 mbar"));
}

QTEST_APPLESS_MAIN(tst_VacuumSystem)
#include "tst_vacuumsystem.moc"
