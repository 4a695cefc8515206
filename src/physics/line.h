#pragma once

#include "physics/gas.h"
#include "physics/pipe.h"

#include <cstddef>
#include <vector>

// The line between a vessel and its vacuum pump as a series of elements: the vessel's outlet,
// straight pipe sections, elbows and valves. Each element is, to the flow, a length of bore: an
// axis that molecules cross (molecular flow, by the transmission probability of a tube of that
// length), an equivalent length of straight pipe (laminar flow, by Poiseuille's law) and a loss
// coefficient (turbulent flow); docs/pump-down.md gives the model and its sources.
namespace physics {

enum class ValveKind { Angle, Gate, Ball, Butterfly };
inline constexpr ValveKind kValveKinds[] = {ValveKind::Angle, ValveKind::Gate, ValveKind::Ball,
                                            ValveKind::Butterfly};

// One element of a line, as the user describes it.
struct LineElement {
    enum class Kind { Outlet, Pipe, Elbow, Valve };
    Kind kind = Kind::Pipe;
    double diameter = 0; // mm: inner diameter, a valve's nominal bore
    double length = 0;   // m: a pipe section's length
    double angle = 90;   // degrees: an elbow's angle, above 0 and at most 180
    int count = 1;       // elbows of that angle, at least 1
    ValveKind valve = ValveKind::Angle;

    static LineElement outlet(double diameter) {
        return {Kind::Outlet, diameter, 0, 90, 1, ValveKind::Angle};
    }
    static LineElement pipe(double length, double diameter) {
        return {Kind::Pipe, diameter, length, 90, 1, ValveKind::Angle};
    }
    static LineElement elbow(double diameter, double angle = 90, int count = 1) {
        return {Kind::Elbow, diameter, 0, angle, count, ValveKind::Angle};
    }
    static LineElement valveOf(ValveKind kind, double diameter) {
        return {Kind::Valve, diameter, 0, 90, 1, kind};
    }
};

// What one element is to the flow (docs/pump-down.md gives each value's source).
struct ElementFlow {
    double axialLength = 0;     // m: molecules cross it as a straight tube of this length
    double laminarLength = 0;   // m: Poiseuille's law takes it as this length of straight pipe
    double lossCoefficient = 0; // K of a fitting in turbulent flow (a pipe's friction aside)
    double frictionLength = 0;  // m: straight pipe, whose wall friction counts in turbulent flow
};
// An element with a diameter above 0 (and for a pipe a length, for an elbow an angle and count in
// range).
ElementFlow flowOf(const LineElement& element);

// Clausing's transmission probability of a round tube of length per diameter l / d, in Santeler's
// closed form a = 1 / (1 + 3 l / (4 d) * (1 + 1 / (3 + 6 l / (7 d)))); 1 at l = 0.
double transmissionProbability(double lengthPerDiameter);
// Crane's friction factor of a fitting's bore in complete turbulence (clean commercial steel),
// f_T = 0.25 / log10(eps / (3.7 d))^2 with eps = 0.045 mm; d in mm.
double fullyTurbulentFriction(double diameter);
// The molecular conductance of an aperture of d mm for the gas, l/s: (mean speed / 4) * area.
double apertureConductance(double diameter, const GasFactors& gas);

class Line {
public:
    Line() = default; // no line: the pump at the vessel
    // The elements from the vessel to the pump, each valid for flowOf; the outlet, if any, first.
    // Consecutive elements of one bore are one run, one tube to the flow. Throws
    // std::invalid_argument for an outlet elsewhere.
    explicit Line(const std::vector<LineElement>& elements, Gas gas = Gas::Air,
                  double temperature = kAirTemperature);

    bool empty() const { return m_runs.empty(); }
    // The runs of one bore from the vessel to the pump.
    const std::vector<Pipe>& runs() const { return m_runs; }
    // The molecular conductance of the whole line, l/s: the runs' transmission probabilities
    // combined as Haefer combines them (the entrance counted once, a narrowing where it narrows).
    double molecularConductance() const;

    // The pressure at the vessel end at which the throughput q flows into the exit pressure y at
    // the pump end, run by run from the pump: by Knudsen's conductance up to a run's turbulent
    // throughput, as compressible turbulent flow above it.
    double entryPressure(double q, double y) const { return entryPressureBelow(q, y, m_runs.size()); }
    // The same with the run `below` taken in the regime below q where q is the throughput at which
    // it changes (laminar at its turbulent throughput, Blasius's law at Nikuradse's throughput).
    double entryPressureBelow(double q, double y, std::size_t below) const;

private:
    std::vector<Pipe> m_runs;
};

} // namespace physics
