#pragma once

#include "core/globalstate.h"

#include <array>
#include <span>
#include <string_view>

// The characteristic curve table: for every catalogue machine, per machine type and frequency,
// the volume flow (m3/h) against pressure (mbar absolute for a vacuum pump, mbar gauge for a
// compressor) at 2, 4 or 10 points.
namespace catalogue {

enum class CurveType { VacuumPump, Compressor };

struct CurveRecord {
    CurveType type;
    int frequency; // Hz
    std::string_view name;
    int points;               // 2, 4 or 10
    std::array<double, 10> p; // mbar; beyond the last point 0
    std::array<double, 10> v; // m3/h; beyond the last point 0
};

// All 440 records, grouped by type and frequency, in catalogue order within each group.
std::span<const CurveRecord> curveTable();

// The record for (machine type code, frequency, designation), or nullptr.
const CurveRecord* findCurve(QStringView machineType, int frequency, QStringView designation);

// The curve loader: copies the curve of (maschinentyp, frequenz, maschine) into the registers,
// points 1 to its point count only. An unknown key writes nothing.
void kennlinie(GlobalState& state);

} // namespace catalogue
