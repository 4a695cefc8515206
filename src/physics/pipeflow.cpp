#include "physics/pipeflow.h"

#include "core/steps.h"
#include "physics/air.h"

namespace physics::pipeflow {

double density(double p) {
    return 100 * p / (kGasConstantAir * kTemperature);
}

double friction(double reynolds) {
    if (reynolds < kNikuradseFrom) return 0.3164 * checked::power(reynolds, -0.25);
    return 0.0032 + 0.221 * checked::power(reynolds, -0.237);
}

double exitPressureRatioSquared(double friction, double lengthPerDiameter, double density,
                                double velocitySquared, double entryPressure) {
    return 1 - checked::divide(friction * lengthPerDiameter * density * velocitySquared, entryPressure);
}

} // namespace physics::pipeflow
