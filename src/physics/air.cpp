#include "physics/air.h"

#include "core/steps.h"

namespace physics {

double dryAirDensity(double p, double t) {
    // 100 turns mbar into Pa, 273.15 degrees C into K.
    return checked::divide(checked::finite(100 * p), kGasConstantAir * (t + 273.15));
}

} // namespace physics
