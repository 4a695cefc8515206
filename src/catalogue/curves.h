#pragma once

#include "catalogue/catalogue.h"

#include <array>
#include <span>
#include <string_view>

// The characteristic curve table: for every catalogue machine, per machine type and frequency,
// the volume flow (m3/h) against pressure (mbar absolute for a vacuum pump, mbar gauge for a
// compressor) at 2, 4 or 10 points.
namespace catalogue {

struct CurveRecord {
    MachineType type;
    int frequency; // Hz
    std::string_view name;
    int points;               // 2, 4 or 10
    std::array<double, 10> p; // mbar; beyond the last point 0
    std::array<double, 10> v; // m3/h; beyond the last point 0
};

// All 440 records, grouped by type and frequency, in catalogue order within each group.
std::span<const CurveRecord> curveTable();

// The record for (machine type, frequency, designation), or nullptr; the type also as its code.
const CurveRecord* findCurve(MachineType type, int frequency, QStringView designation);
const CurveRecord* findCurve(QStringView machineType, int frequency, QStringView designation);

} // namespace catalogue
