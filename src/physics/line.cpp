#include "physics/line.h"

#include "physics/pipeflow.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace physics {

namespace {

// Crane's equivalent lengths L / D of standard elbows (Crane Co., Flow of Fluids through Valves,
// Fittings and Pipe, Technical Paper 410, "Representative resistance coefficients K": standard
// elbows 45 degrees K = 16 f_T, 90 degrees 30 f_T, close pattern return bend 50 f_T), linear in
// the angle between them and through 0 at 0 degrees.
double elbowLengthPerDiameter(double angle) {
    constexpr double kAngles[] = {0, 45, 90, 180};
    constexpr double kLengths[] = {0, 16, 30, 50};
    int i = 0;
    while (i < 2 && angle > kAngles[i + 1])
        ++i;
    return kLengths[i] +
           (kLengths[i + 1] - kLengths[i]) * (angle - kAngles[i]) / (kAngles[i + 1] - kAngles[i]);
}

// Crane's L / D of fully open valves (TP-410, as above): gate valve 8, ball valve (full bore) 3,
// butterfly valve 45 up to 200 mm (8 in), 35 up to 350 mm (14 in) and 25 beyond, angle valve
// without obstruction in its seat 55.
double valveLengthPerDiameter(ValveKind kind, double diameter) {
    switch (kind) {
    case ValveKind::Gate:
        return 8;
    case ValveKind::Ball:
        return 3;
    case ValveKind::Butterfly:
        return diameter <= 200 ? 45 : diameter <= 350 ? 35 : 25;
    case ValveKind::Angle:
        return 55;
    }
    return 0;
}

// The axis a molecule crosses in a fully open valve, in bore diameters: its body's length along
// the flow (a typical face-to-face length), an angle valve's two legs around its corner.
double valveAxisPerDiameter(ValveKind kind) {
    switch (kind) {
    case ValveKind::Gate:
        return 1;
    case ValveKind::Ball:
        return 1.5;
    case ValveKind::Butterfly:
        return 0.5;
    case ValveKind::Angle:
        return 2;
    }
    return 0;
}

// The sharp-edged entrance from a vessel into a line (Crane TP-410: flush, sharp-edged, K = 0.5).
constexpr double kEntranceLoss = 0.5;

// 11.554 l/(s cm2) for air at 20 degrees C: the mean speed / 4 that makes the long-tube limit
// (pi / 12) * mean speed * d^3 / l of the transmission probability Knudsen's 12.1 d^3 / l.
constexpr double kAperturePerArea = 12.1 * 3 / std::numbers::pi; // l/s per cm2

} // namespace

ElementFlow flowOf(const LineElement& e) {
    const double d = e.diameter / 1000; // m
    const double fT = fullyTurbulentFriction(e.diameter);
    switch (e.kind) {
    case LineElement::Kind::Outlet:
        return {0, kEntranceLoss / fT * d, kEntranceLoss, 0};
    case LineElement::Kind::Pipe:
        return {e.length, e.length, 0, e.length};
    case LineElement::Kind::Elbow: {
        // Its axis an arc of radius d; its molecular transmission about that of a straight tube
        // as long as its axis.
        const double perDiameter = e.count * elbowLengthPerDiameter(e.angle);
        return {e.count * d * e.angle * std::numbers::pi / 180, perDiameter * d, perDiameter * fT, 0};
    }
    case LineElement::Kind::Valve: {
        const double perDiameter = valveLengthPerDiameter(e.valve, e.diameter);
        return {valveAxisPerDiameter(e.valve) * d, perDiameter * d, perDiameter * fT, 0};
    }
    }
    return {};
}

double transmissionProbability(double l) {
    return 1 / (1 + 0.75 * l * (1 + 1 / (3 + 6 * l / 7)));
}

double fullyTurbulentFriction(double diameter) {
    constexpr double kRoughness = 0.045; // mm, clean commercial steel
    const double x = std::log10(kRoughness / (3.7 * diameter));
    return 0.25 / (x * x);
}

double apertureConductance(double diameter, const GasFactors& gas) {
    const double d = diameter / 10; // cm
    return kAperturePerArea * gas.meanSpeed * std::numbers::pi * d * d / 4;
}

Line::Line(const std::vector<LineElement>& elements, Gas gas, double temperature) {
    const GasFactors factors = gasFactors(gas, temperature);
    // Consecutive elements of one bore make one run.
    std::vector<Bore> bores;
    std::vector<double> axes; // m, each run's axial length
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const LineElement& e = elements[i];
        if (e.kind == LineElement::Kind::Outlet && i > 0)
            throw std::invalid_argument("the vessel outlet is the line's first element");
        const ElementFlow f = flowOf(e);
        if (bores.empty() || bores.back().diameter != e.diameter) {
            bores.push_back({e.diameter, 0, 0, 0, 0});
            axes.push_back(0);
        }
        Bore& b = bores.back();
        b.frictionLength += f.frictionLength;
        b.laminarLength += f.laminarLength;
        b.lossCoefficient += f.lossCoefficient;
        axes.back() += f.axialLength;
    }
    // Haefer's combination of transmission probabilities in series (R. A. Haefer, Vacuum 30
    // (1980) 217): 1 / C = 1 / C_A(first) + sum of (1 / a_i - 1) / C_A(i) + sum over narrowings of
    // (1 / C_A(i + 1) - 1 / C_A(i)), C_A the aperture conductance of a run's bore and a_i its
    // transmission probability. Each run takes its own terms and the narrowing into it, the first
    // the entrance: their reciprocal is its molecular conductance within the line.
    for (std::size_t i = 0; i < bores.size(); ++i) {
        const double aperture = apertureConductance(bores[i].diameter, factors);
        double resistance =
            (1 / transmissionProbability(axes[i] / (bores[i].diameter / 1000)) - 1) / aperture;
        if (i == 0) resistance += 1 / aperture;
        if (i > 0 && bores[i].diameter < bores[i - 1].diameter)
            resistance += 1 / aperture - 1 / apertureConductance(bores[i - 1].diameter, factors);
        bores[i].molecular = 1 / resistance;
        m_runs.emplace_back(bores[i], factors);
    }
}

double Line::molecularConductance() const {
    double resistance = 0;
    for (const Pipe& run : m_runs)
        resistance += 1 / run.molecularConductance();
    return 1 / resistance;
}

double Line::entryPressureBelow(double q, double y, std::size_t below) const {
    double p = y;
    for (std::size_t i = m_runs.size(); i-- > 0;) {
        const Pipe& run = m_runs[i];
        if (q <= run.turbulentFrom()) {
            p = run.knudsenEntryPressure(q, p);
        } else if (i == below && q == run.nikuradseFrom()) {
            p = run.turbulentEntryPressure(q, p,
                                           pipeflow::friction(std::nextafter(pipeflow::kNikuradseFrom, 0)));
        } else {
            p = run.turbulentEntryPressure(q, p);
        }
    }
    return p;
}

} // namespace physics
