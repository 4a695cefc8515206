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
//     C = 135 d^4 / l * pm + 12.1 d^3 / l * (1 + 192 d pm) / (1 + 237 d pm).
// 135 is Poiseuille's pi / (128 eta) for air (eta = 1.82e-5 Pa s), 12.1 the molecular
// conductance (pi / 12) * mean speed for air; Z tends to 1 in molecular flow and to
// 192 / 237 = 0.81 in laminar flow. docs/pump-down.md derives the constants.
constexpr double kLaminarCoefficient = 135;    // l/s per cm^3 per mbar
constexpr double kMolecularCoefficient = 12.1; // l/s per cm^2
constexpr double kTransitionNumerator = 192;   // per mbar cm
constexpr double kTransitionDenominator = 237; // per mbar cm

constexpr double kMbarLitrePerPascalCubicMetre = 10; // 1 Pa m3 = 10 mbar l

} // namespace

Pipe::Pipe(double length, double diameter)
    : m_length(length)
    , m_diameter(diameter) {
    if (!(length > 0) || !(diameter > 0) || !std::isfinite(length) || !std::isfinite(diameter))
        throw std::invalid_argument("a pipe has a finite length and diameter above 0");
    const double d = diameter / 10; // cm
    const double l = length * 100;  // cm
    m_laminar = kLaminarCoefficient * d * d * d * d / l;
    m_molecular = kMolecularCoefficient * d * d * d / l;
    const double dm = diameter / 1000; // m
    m_area = std::numbers::pi * dm * dm / 4;
    // Re = (mass flow / A) d / eta, mass flow = throughput / (R T).
    m_reynoldsPerThroughput = dm / (kMbarLitrePerPascalCubicMetre * kGasConstantAir * pipeflow::kTemperature *
                                    m_area * pipeflow::kDynamicViscosity);
}

double Pipe::conductance(double pm) const {
    const double dp = m_diameter / 10 * pm;
    return m_laminar * pm + m_molecular * (1 + kTransitionNumerator * dp) / (1 + kTransitionDenominator * dp);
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
    // The pressure loss calculator's X = (p2 / p1)^2 = 1 - K / p1^2 at an entry of 1 mbar.
    const double entry = 1;                            // mbar
    const double velocity = q / entry / 1000 / m_area; // m/s
    const double x = pipeflow::exitPressureRatioSquared(
        friction, m_length / (m_diameter / 1000), pipeflow::density(entry), velocity * velocity, 100 * entry);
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
    return q / 1000 / (pipeflow::kSpeedOfSound * m_area);
}

double Pipe::chokeVolumeFlow() const {
    return pipeflow::kSpeedOfSound * m_area * 3600;
}

} // namespace physics
