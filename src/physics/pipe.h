#pragma once

#include "physics/gas.h"

// A run of a vacuum line of one bore: straight pipe and fittings of one inner diameter between a
// vessel and its vacuum pump, through which a gas flows isothermally, from the laminar through the
// molecular range by Knudsen's conductance and, where the flow turns turbulent or chokes, as
// compressible isothermal flow with the friction law of the pipe pressure loss calculator and the
// fittings' loss coefficients, its exit velocity capped at the speed of sound. Pressures in mbar
// (absolute), throughputs in mbar l/s, conductances in l/s. physics::Line builds the runs of a
// line from its elements.
namespace physics {

// What a run of one bore is to the flow.
struct Bore {
    double diameter = 0;        // mm, inner
    double frictionLength = 0;  // m: straight pipe, whose wall friction counts in turbulent flow
    double laminarLength = 0;   // m: the length Poiseuille's law takes, fittings as equivalent lengths
    double lossCoefficient = 0; // the fittings' loss coefficients K, summed, in turbulent flow
    double molecular = 0;       // l/s: the run's molecular conductance within its line
};

class Pipe {
public:
    // A bore of finite diameter, lengths and molecular conductance above 0 (the friction length and
    // loss coefficient at least 0), carrying the gas of the factors.
    Pipe(const Bore& bore, const GasFactors& gas);

    double diameter() const { return m_diameter; }               // mm
    double frictionLength() const { return m_frictionLength; }   // m
    double lossCoefficient() const { return m_lossCoefficient; } // K

    // Knudsen's conductance at the mean pressure pm, l/s: C = C_lam + Z * C_mol with
    // C_lam = 135 d^4 pm / l, C_mol the run's molecular conductance and
    // Z = (1 + 192 d pm) / (1 + 237 d pm) (d and l in cm, pm in mbar), the constants for air at
    // 20 degrees C scaled to the gas: 135 by 1 / eta, 192 and 237 by the inverse mean free path.
    double conductance(double meanPressure) const;
    double molecularConductance() const { return m_molecular; } // l/s
    double laminarConductance(double meanPressure) const { return m_laminar * meanPressure; }

    // The throughput by Knudsen's conductance from the entry pressure p to the exit pressure y.
    double knudsenThroughput(double p, double y) const { return conductance((p + y) / 2) * (p - y); }
    // The same with the drop p - y across the pipe given by itself, exact where the drop is far
    // below the pressures (a pipe that conducts far more than the pump takes).
    double knudsenThroughputAcross(double p, double drop) const { return conductance(p - drop / 2) * drop; }
    // The entry pressure at which Knudsen's conductance carries the throughput q into the exit
    // pressure y, and the drop across the pipe it needs.
    double knudsenEntryPressure(double q, double y) const { return y + knudsenDrop(q, y); }
    double knudsenDrop(double q, double y) const;

    // The Reynolds number of a throughput (it does not depend on the pressure), and the throughput
    // at which the flow turns turbulent (Re = 2320) and at which Nikuradse's law takes over from
    // Blasius's (Re = 100000).
    double reynolds(double q) const { return m_reynoldsPerThroughput * q; }
    double turbulentFrom() const;
    double nikuradseFrom() const;

    // Compressible isothermal flow with the friction coefficient lambda:
    // p^2 - y^2 = K = (lambda L / d + sum of K) rho w^2 p, the loss (mbar^2) of a throughput q, and
    // the entry pressure that pushes q through the pipe into the exit pressure y. The exit pressure
    // is at least the one at which the gas leaves at the speed of sound (chokePressure): where the
    // pump draws the exit below it, the pipe chokes.
    double turbulentLoss(double q, double friction) const;
    double turbulentEntryPressure(double q, double y, double friction) const;
    double turbulentEntryPressure(double q, double y) const; // lambda from q's Reynolds number
    double chokePressure(double q) const;
    // The volume flow at the run's exit, m3/h, above which the gas would leave faster than sound.
    double chokeVolumeFlow() const;

private:
    double m_diameter;              // mm
    double m_frictionLength;        // m
    double m_lossCoefficient;       // K
    double m_laminar;               // 135 d^4 / l, l/s per mbar, for the gas
    double m_molecular;             // l/s
    double m_transitionNumerator;   // 192 d, per mbar, for the gas
    double m_transitionDenominator; // 237 d, per mbar, for the gas
    double m_area;                  // m2
    double m_reynoldsPerThroughput; // per mbar l/s
    double m_density;               // the gas's density per air's at a pressure
    double m_soundSpeed;            // m/s
};

} // namespace physics
