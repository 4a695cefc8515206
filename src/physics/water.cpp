#include "physics/water.h"

#include "core/steps.h"

#include <array>

namespace physics {

namespace {

struct SteamRow {
    double t;  // degrees C
    double ps; // mbar
};

// Saturation pressure above 70 degrees C.
constexpr std::array<SteamRow, 17> kSteamTable{{{70, 311.6},
                                                {75, 385.5},
                                                {80, 473.6},
                                                {85, 578},
                                                {90, 701.1},
                                                {95, 845.3},
                                                {100, 1013.3},
                                                {110, 1432.7},
                                                {120, 1985.4},
                                                {130, 2701},
                                                {140, 3614},
                                                {150, 4760},
                                                {160, 6181},
                                                {170, 7920},
                                                {180, 10027},
                                                {190, 12551},
                                                {200, 15549}}};

// Linear interpolation between the last row below t and the row after it.
double fromSteamTable(double t) {
    std::size_t lower = 0;
    while (lower + 1 < kSteamTable.size() && kSteamTable[lower + 1].t < t)
        ++lower;
    if (lower + 1 == kSteamTable.size()) throw StepFailure(); // beyond the table
    const SteamRow& a = kSteamTable[lower];
    const SteamRow& b = kSteamTable[lower + 1];
    return a.ps + (b.ps - a.ps) * (t - a.t) / (b.t - a.t);
}

} // namespace

float saturationPressure(double t) {
    if (t > 70) return checked::single(fromSteamTable(t));
    if (t < 0.01) // over ice: anchored at the triple point, 6.11657 mbar at 273.16 K
        return checked::single(6.11657 * checked::expo(22.509 * (1 - checked::divide(273.16, t + 273.15))));
    return checked::single(checked::expo(19.016 - checked::divide(4064.95, t + 236.25)));
}

} // namespace physics
