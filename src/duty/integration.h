#pragma once

#include "duty/duty.h"
#include "duty/system.h"

#include <functional>
#include <vector>

namespace duty {

// dt / ds = V p / (G(p) - Q_L) with s = ln(p1 / p): the time from the start pressure p1 down to p,
// piece by piece between the kinks, to the relative tolerance. `observe(p, t)` sees the time at
// each of the descending pressures `at` (the last one the end).
// Boost Odeint's adaptive Dormand-Prince 5(4) stepper with dense output, to a relative tolerance of
// 1e-8; this is the engine's one file that needs Odeint.
void integrate(const System& system, const Evacuation& duty, double end, const std::vector<double>& at,
               const std::function<void(double p, double t)>& observe);

} // namespace duty
