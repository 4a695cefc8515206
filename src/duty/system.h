#pragma once

#include "catalogue/curve.h"
#include "duty/duty.h"
#include "physics/line.h"

#include <cstddef>
#include <vector>

namespace duty {

// Kinks closer than this (relative) are one: the integration does not resolve them apart.
inline constexpr double kSameKink = 1e-12;

// The line of an evacuation, for its gas at its temperature.
physics::Line lineOf(const Evacuation& duty);

// The pump behind its line: the throughput G (mbar l/s) it takes from the vessel at the vessel
// pressure p, and its inverse. The catalogue's pump throughputs S(x) x rise with the inlet pressure
// x, so both are monotone. Above the curve's first point the pump's speed is taken as at that
// point. Every root is bracketed before the root finder is called; where that fails,
// std::domain_error.
class System {
public:
    System(const Curve& curve, physics::Line line);

    // S(x) x at the pump's inlet pressure x, 0 below the ultimate pressure.
    double pumpThroughput(double x) const;
    // The pump's inlet pressure at which it takes the throughput q (at least the ultimate pressure).
    double inletPressure(double q) const;

    // The vessel pressure at which the throughput q flows (0 < q): the pump's inlet pressure for
    // it, raised by what the line needs, run by run. Below a run's turbulent throughput by
    // Knudsen's conductance; above it by compressible flow, never below the vessel pressure at
    // which the run turned turbulent (or changed its friction law): between the two the flow stays
    // where it changes regime.
    double vesselPressure(double q) const;

    // G(p): what the pump takes from the vessel at the vessel pressure p.
    double throughput(double p) const;

    // Vessel pressures in (low, high) at which the throughput's slope jumps: the curve's points,
    // and with a line each run's ends of the transition to turbulence and change of friction law
    // and the onset of choking at the pump. Integrating between them, every piece is smooth.
    std::vector<double> kinks(double low, double high) const;

private:
    // A throughput at which a run changes regime, and the vessel pressure below which the line
    // does not fall from there on.
    struct Floor {
        double throughput; // mbar l/s
        double pressure;   // mbar
    };
    const Curve& m_curve;
    physics::Line m_line;
    std::vector<Floor> m_floors;
    double m_laminarTop = 0; // mbar: a line of one run, the vessel pressure at its turbulent throughput
};

} // namespace duty
