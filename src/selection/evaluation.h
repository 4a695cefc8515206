#pragma once

#include "core/globalstate.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace selection {

// The number texts of one machine's evaluation at the operating point, as the information area
// shows them.
struct Evaluation {
    double value = 0;              // the volume flow as the text of v reads back
    QString v;                     // volume flow at the required pressure, rounded, m3/h
    QString sicherheit;            // capacity reserve, whole %
    QString pmax;                  // pressure limit: pressure of the curve's last point, mbar
    std::optional<QString> label3; // pressure-difference reserve, whole %; nullopt: not computed
                                   // (p >= 1000 for a vacuum pump, p <= 0 for a compressor)
};

// The volume flow (m3/h) of a curve at the pressure p (mbar), as the text of v holds it before
// rounding: linear between neighbouring points (a vacuum pump's anchored at the segment's higher
// pressure, a compressor's at its higher overpressure), 0 beyond the curve's last point. Throws
// StepFailure on an arithmetic fault (only an empty curve can cause one).
double interpolatedFlow(bool vacuum, const std::array<double, 10>& pressures,
                        const std::array<double, 10>& flows, double p);

// The volume flow (m3/h) as the information area shows an interpolated one: rounded half up to one
// decimal below 100 m3/h and to whole m3/h above, as its number text reads back; never below 0.
double shownFlow(double v);

// The arithmetic of the evaluation on loaded curve registers: machine type code, registers,
// required pressure p (mbar) and required volume flow V (m3/h). Every intermediate result passes
// through its 15-digit number text, as the window reads it back from its labels. Throws
// StepFailure on an arithmetic fault (only an empty curve can cause one).
Evaluation evaluate(QStringView machineType, const std::array<double, 10>& pressures,
                    const std::array<double, 10>& flows, double p, double V, const QLocale& locale);

// Rechnen without the window: clears the registers, loads the curve of state.maschine and
// evaluates it.
Evaluation rechnen(GlobalState& state, double p, double V, const QLocale& locale);

} // namespace selection
