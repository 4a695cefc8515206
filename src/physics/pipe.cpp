#include "physics/pipe.h"

#include "physics/air.h"
#include "physics/pipeflow.h"

#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace physics {

namespace {

// Knudsen's conductance of a long round pipe for air at 20 degrees C, in l/s with d and l in cm
// and the mean pressure in mbar (M. Knudsen, Ann. Phys. 28 (1909) 75-130, in the form S. Dushman
// and J. M. Lafferty, Scientific Foundations of Vacuum Technique, 2nd ed., Wiley 1962, ch. 2, give
// for the transition range), with the constants of air at 20 degrees C:
//     C = 135 d^4 / l * pm + C_mol * (1 + 192 d pm) / (1 + 237 d pm).
// 135 is Poiseuille's pi / (128 eta) for air (eta = 1.82e-5 Pa s); Z tends to 1 in molecular flow
// and to 192 / 237 = 0.81 in laminar flow. docs/pump-down.md derives the constants.
constexpr double kLaminarCoefficient = 135;    // l/s per cm^3 per mbar
constexpr double kTransitionNumerator = 192;   // per mbar cm
constexpr double kTransitionDenominator = 237; // per mbar cm

constexpr double kMbarLitrePerPascalCubicMetre = 10; // 1 Pa m3 = 10 mbar l

bool positive(double x) {
    return x > 0 && std::isfinite(x);
}

} // namespace

Pipe::Pipe(const Bore& bore, const GasFactors& gas)
    : m_diameter(bore.diameter)
    , m_frictionLength(bore.frictionLength)
    , m_lossCoefficient(bore.lossCoefficient)
    , m_molecular(bore.molecular) {
    if (!positive(bore.diameter) || !positive(bore.laminarLength) || !positive(bore.molecular) ||
        !(bore.frictionLength >= 0) || !std::isfinite(bore.frictionLength) || !(bore.lossCoefficient >= 0) ||
        !std::isfinite(bore.lossCoefficient))
        throw std::invalid_argument("a bore has a finite diameter, lengths and conductance above 0");
    const double d = bore.diameter / 10;       // cm
    const double l = bore.laminarLength * 100; // cm
    m_laminar = kLaminarCoefficient * gas.fluidity * d * d * d * d / l;
    m_transitionNumerator = kTransitionNumerator / gas.meanFreePath * d;
    m_transitionDenominator = kTransitionDenominator / gas.meanFreePath * d;
    const double dm = bore.diameter / 1000; // m
    m_area = std::numbers::pi * dm * dm / 4;
    // Re = (mass flow / A) d / eta, mass flow = throughput / (R T).
    m_reynoldsPerThroughput = gas.reynolds * dm /
                              (kMbarLitrePerPascalCubicMetre * kGasConstantAir * pipeflow::kTemperature *
                               m_area * pipeflow::kDynamicViscosity);
    m_density = gas.density;
    m_soundSpeed = pipeflow::kSpeedOfSound * gas.meanSpeed;
}

double Pipe::conductance(double pm) const {
    return m_laminar * pm +
           m_molecular * (1 + m_transitionNumerator * pm) / (1 + m_transitionDenominator * pm);
}

double Pipe::knudsenDrop(double q, double y) const {
    if (!(q > 0)) return 0;
    // Solved for the drop d = p - y rather than for p, so that it keeps its precision however
    // small it is beside y. Z >= 0.81 bounds d by q / (0.81 C_mol); C >= C_lam' pm bounds it by the
    // laminar drop sqrt(y^2 + L) - y with L = 2 q / C_lam', written L / (sqrt(y^2 + L) + y), which
    // does not cancel; twice that is well beyond it.
    const double laminar = 2 * q / m_laminar;
    const double bound = std::min(q / (0.8 * m_molecular), 2 * laminar / (std::sqrt(y * y + laminar) + y));
    const auto f = [&](double drop) { return knudsenThroughputAcross(y + drop, drop) - q; };
    const double atBound = f(bound);
    // A drop that vanishes beside y or falls out of the range of double: the pipe takes nothing.
    if (!(bound > 0) || !(atBound > 0)) return std::max(0.0, bound);
    boost::math::tools::eps_tolerance<double> tolerance(48);
    std::uintmax_t iterations = 200;
    const auto [low, high] =
        boost::math::tools::toms748_solve(f, 0.0, bound, -q, atBound, tolerance, iterations);
    return (low + high) / 2;
}

double Pipe::turbulentFrom() const {
    return pipeflow::kLaminarBelow / m_reynoldsPerThroughput;
}

double Pipe::nikuradseFrom() const {
    return pipeflow::kNikuradseFrom / m_reynoldsPerThroughput;
}

double Pipe::turbulentLoss(double q, double friction) const {
    // The pressure loss calculator's X = (p2 / p1)^2 = 1 - K / p1^2 at an entry of 1 mbar, with the
    // fittings' loss coefficients beside the pipe's lambda L / d.
    const double entry = 1;                            // mbar
    const double velocity = q / entry / 1000 / m_area; // m/s
    const double x = pipeflow::exitPressureRatioSquared(
        1, friction * (m_frictionLength / (m_diameter / 1000)) + m_lossCoefficient,
        m_density * pipeflow::density(entry), velocity * velocity, 100 * entry);
    return (1 - x) * entry * entry;
}

double Pipe::turbulentEntryPressure(double q, double y, double friction) const {
    const double exit = std::max(y, chokePressure(q));
    return std::sqrt(exit * exit + turbulentLoss(q, friction));
}

double Pipe::turbulentEntryPressure(double q, double y) const {
    return turbulentEntryPressure(q, y, pipeflow::friction(reynolds(q)));
}

double Pipe::chokePressure(double q) const {
    // The exit's volume flow q / y l/s through the area at the speed of sound.
    return q / 1000 / (m_soundSpeed * m_area);
}

double Pipe::chokeVolumeFlow() const {
    return m_soundSpeed * m_area * 3600;
}

} // namespace physics
