#pragma once

#include "duty/duty.h"
#include "duty/system.h"

#include <functional>
#include <optional>
#include <vector>

// The pump-down integrated numerically; this is the engine's one file that needs Odeint.
namespace duty {

// Against a constant gas load Q (mbar l/s): dt / ds = V p / (G(p) - Q) with s = ln(p1 / p), the time
// from the start pressure p1 down to p, piece by piece between the kinks, to the relative
// tolerance. `observe(p, t)` sees the time at each of the descending pressures `at` (the last one
// the end). Boost Odeint's adaptive Dormand-Prince 5(4) stepper with dense output, to a relative
// tolerance of 1e-8.
void integrate(const System& system, const Evacuation& duty, double load, double end,
               const std::vector<double>& at, const std::function<void(double p, double t)>& observe);

// Against gas loads that change with time: V dp/dt = Q(t) - G(p), in ln p over the time from the
// start, by Odeint's Rosenbrock stepper of order 4 (L-stable: near the pressure the loads hold the
// equation is stiff) with dense output, to a relative tolerance of 1e-8. `observe(p, t)` sees the
// time at which the vessel falls to each of the descending pressures `at`, as far as it gets by
// the time `until` (s, or without end: until the last of them); the pressure at `until` is
// returned, or the last of `at` where it is reached first. The vessel stops falling at `floor`,
// the pressure at which the pump stands at its ultimate pressure. Throws std::runtime_error where
// the stepper cannot go on.
double integrateInTime(const System& system, const Evacuation& duty, double floor,
                       const std::vector<double>& at, std::optional<double> until,
                       const std::function<void(double p, double t)>& observe);

} // namespace duty
