#pragma once

#include "catalogue/curve.h"
#include "duty/duty.h"
#include "physics/pipe.h"

#include <optional>
#include <vector>

namespace duty {

// Kinks closer than this (relative) are one: the integration does not resolve them apart.
inline constexpr double kSameKink = 1e-12;

// The pump behind its pipe: the throughput G (mbar l/s) it takes from the vessel at the vessel
// pressure p, and its inverse. The catalogue's pump throughputs S(x) x rise with the inlet pressure
// x, so both are monotone. Every root is bracketed before the root finder is called; where that
// fails, std::domain_error.
class System {
public:
    System(const Curve& curve, const std::optional<PipeSize>& size);

    // S(x) x at the pump's inlet pressure x, 0 below the ultimate pressure.
    double pumpThroughput(double x) const;

    // The vessel pressure at which the throughput q flows (0 < q <= the throughput at the first
    // point): the pump's inlet pressure for it, raised by what the pipe needs. Below the
    // turbulent throughput by Knudsen's conductance; above it by compressible flow, never below
    // the laminar pressure at the turbulent throughput: between the two the flow stays at
    // Re = 2320.
    double vesselPressure(double q) const;

    // G(p): what the pump takes from the vessel at the vessel pressure p.
    double throughput(double p) const;

    // Vessel pressures in (low, high) at which the throughput's slope jumps: the curve's points,
    // and with a pipe the ends of the transition to turbulence, the change of friction law and
    // the onset of choking. Integrating between them, every piece is smooth.
    std::vector<double> kinks(double low, double high) const;

private:
    const Curve& m_curve;
    std::optional<physics::Pipe> m_pipe;
    double m_turbulentFrom = 0; // mbar l/s
    double m_laminarTop = 0;    // mbar: vessel pressure at the turbulent throughput, laminar
    double m_nikuradseFrom = 0; // mbar l/s
    double m_blasiusTop = 0;    // mbar: vessel pressure at Re = 100000 by Blasius's law
};

} // namespace duty
