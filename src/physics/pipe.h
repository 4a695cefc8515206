#pragma once

// The pipe between a vessel and its vacuum pump: a straight round pipe through which dry air at
// 20 degrees C flows isothermally, from the laminar through the molecular range by Knudsen's
// conductance and, where the flow turns turbulent or chokes, as compressible isothermal flow with
// the friction law of the pipe pressure loss calculator, its exit velocity capped at the speed of
// sound. Pressures in mbar (absolute), throughputs in mbar l/s, conductances in l/s.
namespace physics {

class Pipe {
public:
    // Length in m and inner diameter in mm, both above 0 and finite.
    Pipe(double length, double diameter);

    double length() const { return m_length; }     // m
    double diameter() const { return m_diameter; } // mm

    // Knudsen's conductance at the mean pressure pm, l/s: C = C_lam + Z * C_mol with
    // C_lam = 135 d^4 pm / l, C_mol = 12.1 d^3 / l and Z = (1 + 192 d pm) / (1 + 237 d pm)
    // (d and l in cm, pm in mbar).
    double conductance(double meanPressure) const;
    double molecularConductance() const { return m_molecular; } // l/s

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

    // Compressible isothermal flow with the friction coefficient lambda: p^2 - y^2 = K, the loss
    // K (mbar^2) of a throughput q, and the entry pressure that pushes q through the pipe into the
    // exit pressure y. The exit pressure is at least the one at which the air leaves at the speed
    // of sound (chokePressure): where the pump draws the exit below it, the pipe chokes.
    double turbulentLoss(double q, double friction) const;
    double turbulentEntryPressure(double q, double y, double friction) const;
    double turbulentEntryPressure(double q, double y) const; // lambda from q's Reynolds number
    double chokePressure(double q) const;
    // The pump's volume flow, m3/h, above which the air would leave the pipe faster than sound.
    double chokeVolumeFlow() const;

private:
    double m_length;                // m
    double m_diameter;              // mm
    double m_laminar;               // 135 d^4 / l, l/s per mbar
    double m_molecular;             // 12.1 d^3 / l, l/s
    double m_area;                  // m2
    double m_reynoldsPerThroughput; // per mbar l/s
};

} // namespace physics
