#pragma once

#include <QStringView>

#include <array>
#include <optional>

#include "catalogue/catalogue.h"

// One machine's characteristic curve as a value, with the one interpolation that the search, the
// evaluation, the plot and the duty engine use: the volume flow linear between the curve points,
// 0 beyond the last point.
namespace catalogue {

class Curve {
public:
    // The catalogue's curve of a designation for a machine type (or its code) at 50 or 60 Hz;
    // nullopt for an unknown key.
    static std::optional<Curve> load(MachineType type, int frequency, QStringView designation);
    static std::optional<Curve> load(QStringView machineType, int frequency, QStringView designation);

    // A curve as the catalogue holds them: 2, 4 or 10 points for a vacuum pump, with pressures in
    // mbar (absolute) falling strictly from the first point, 2 or 4 for a compressor, with
    // overpressures in mbar (gauge) rising strictly from the first point; pressures above 0 but
    // a compressor's first, volume flows in m3/h, finite and not negative. Registers beyond the
    // point count are ignored. Throws std::invalid_argument for anything else.
    Curve(MachineType type, int points, const std::array<double, 10>& pressures,
          const std::array<double, 10>& flows);

    MachineType type() const { return m_type; }
    int points() const { return m_points; }
    double pressure(int i) const { return m_p[i]; } // mbar, point i from 0
    double flow(int i) const { return m_v[i]; }     // m3/h
    double first() const { return m_p[0]; }         // mbar: 1000 (vacuum pump) or 0 (compressor)
    // mbar: the last point's pressure, the ultimate pressure of a vacuum pump or the maximum
    // overpressure of a compressor, as the main window shows it.
    double limit() const { return m_p[m_points - 1]; }
    double nameplate() const { return m_v[0]; } // m3/h: the volume flow at the first point

    // The volume flow at p mbar, m3/h, before the evaluation rounds it: linear between neighbouring
    // points, 0 beyond the last point (and above a vacuum pump's first, below a compressor's,
    // where the curve has more than two), each intermediate result through its number text as the
    // program reads it back. Throws StepFailure where the arithmetic overflows.
    double flowAt(double p) const;

    // The straight line between points i and i + 1 (from 0), as the evaluation interpolates it:
    // anchored at the segment's higher pressure for a vacuum pump (point i), at its higher
    // overpressure for a compressor (point i + 1).
    struct Line {
        double anchorPressure; // mbar
        double anchorFlow;     // m3/h
        double rise;           // m3/h from the anchor to the other point
        double run;            // mbar from the anchor to the other point
        // m3/h; the evaluation's arithmetic, operation for operation.
        double at(double p) const { return anchorFlow + (p - anchorPressure) * rise / run; }
    };
    Line line(int i) const;

    // Vacuum pump: the throughput S(p) * p at point i, mbar l/s, and its inverse: the inlet pressure
    // (mbar, at least the ultimate pressure) at which the pump takes a throughput q mbar l/s, where
    // the throughput rises with the pressure, as it does on every catalogue curve.
    double throughput(int i) const { return m_v[i] / 3.6 * m_p[i]; }
    double inletPressure(double q) const;

private:
    MachineType m_type;
    int m_points;
    std::array<double, 10> m_p;
    std::array<double, 10> m_v;
};

} // namespace catalogue
