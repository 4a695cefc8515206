#pragma once

#include "catalogue/curve.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace selection {

// The number texts of one machine's evaluation at the operating point, as the information area
// shows them in its labels v, sicherheit, pmax and Label3.
struct Evaluation {
    double value = 0;                       // the volume flow as the text of flow reads back
    QString flow;                           // volume flow at the required pressure, rounded, m3/h
    QString reserve;                        // capacity reserve, whole %
    QString limit;                          // pressure limit: pressure of the curve's last point, mbar
    std::optional<QString> pressureReserve; // pressure-difference reserve, whole %; nullopt: not
                                            // computed (p >= 1000 for a vacuum pump, p <= 0 for a
                                            // compressor)
};

// The volume flow (m3/h) as the information area shows an interpolated one: rounded half up to one
// decimal below 100 m3/h and to whole m3/h above, as its number text reads back; never below 0.
double shownFlow(double v);

// The arithmetic of the evaluation (the procedure Rechnen) on a machine's curve, at the required
// pressure p (mbar) and required volume flow V (m3/h). Every intermediate result passes through its
// 15-digit number text, as the window reads it back from its labels. Throws StepFailure on an
// arithmetic fault.
Evaluation evaluate(const catalogue::Curve& curve, double p, double V, const QLocale& locale);

// The same for a machine of the catalogue; StepFailure where it has no curve of that type at that
// frequency.
Evaluation evaluate(catalogue::MachineType type, int frequency, QStringView machine, double p, double V,
                    const QLocale& locale);

} // namespace selection
