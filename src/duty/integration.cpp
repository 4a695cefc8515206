#include "duty/integration.h"

#include "duty/stiff.h"

#include <boost/math/tools/roots.hpp>
#include <boost/numeric/odeint.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace duty {

namespace {

namespace odeint = boost::numeric::odeint;

constexpr double kRelativeTolerance = 1e-8; // of the integration with pipe or leak
constexpr double kAbsoluteTolerance = 1e-9; // s

using State = std::array<double, 1>;

constexpr double kTimeTolerance = 1e-9; // of ln p, absolute and relative, in time
constexpr int kMostSteps = 100000;      // of an integration in time: more, and it is given up
constexpr double kSettled = 1e-9;       // of ln p: this close above where it settles, the vessel is there

} // namespace

void integrate(const System& system, const Evacuation& duty, double load, double end,
               const std::vector<double>& at, const std::function<void(double p, double t)>& observe) {
    const double p1 = duty.start;
    const auto rhs = [&](const State&, State& dtds, double s) {
        const double p = p1 * std::exp(-s);
        dtds[0] = duty.volume * p / (system.throughput(p) - load);
    };
    std::vector<double> stops = system.kinks(end, p1);
    stops.push_back(end);
    State t{0};
    double s = 0;
    auto next = at.begin();
    for (const double stop : stops) {
        const double sStop = std::log(p1 / stop);
        std::vector<double> times{s};
        std::vector<double> pressures;
        for (; next != at.end() && *next >= stop; ++next) {
            times.push_back(std::log(p1 / *next));
            pressures.push_back(*next);
        }
        if (!(sStop - s > kSameKink * (1 + s))) { // a piece too short to integrate takes no time
            for (const double p : pressures)
                observe(p, t[0]);
            s = sStop;
            continue;
        }
        if (times.back() != sStop) times.push_back(sStop);
        auto stepper = odeint::make_dense_output(kAbsoluteTolerance, kRelativeTolerance,
                                                 odeint::runge_kutta_dopri5<State>());
        std::size_t seen = 0;
        odeint::integrate_times(stepper, rhs, t, times.begin(), times.end(), (sStop - s) / 8,
                                [&](const State& x, double) {
                                    // The first call is the piece's start, the last its end.
                                    if (seen > 0 && seen <= pressures.size())
                                        observe(pressures[seen - 1], x[0]);
                                    ++seen;
                                });
        s = sStop;
    }
}

double integrateInTime(const System& system, const Evacuation& duty, double floor,
                       const std::vector<double>& at, std::optional<double> until,
                       const std::function<void(double p, double t)>& observe) {
    const double volume = duty.volume;
    const GasLoads& loads = duty.loads;
    // What the pump takes, continued below the floor as at it: the vessel crosses the floor
    // smoothly, and is held there.
    const auto taken = [&](double p) { return system.throughput(std::max(p, floor)); };
    // In y = ln p: dy/dt = (Q(t) - G(p)) / (V p).
    stiff::Equation equation;
    equation.f = [&](double t, double y) {
        const double p = std::exp(y);
        return (loads.at(t) - taken(p)) / (volume * p);
    };
    equation.dfdy = [&](double t, double y) {
        const double p = std::exp(y);
        const double h = p * 1e-6;
        const double slope = (taken(p + h) - taken(p - h)) / (2 * h);
        return -loads.at(t) / (volume * p) - (slope - taken(p) / p) / volume;
    };
    equation.dfdt = [&](double t, double y) { return loads.slope(t) / (volume * std::exp(y)); };
    stiff::Stepper stepper(equation, std::log(duty.start), 0, 1e-3, kTimeTolerance);
    // Within a step from (t0, y0) to (t1, y1): y at t, stepped anew from t0, and the time at which
    // y falls to `target` (linear in the step, then Newton's steps on the equation).
    const auto valueAt = [&](double t0, double y0, double t) {
        stepper.set(t0, y0);
        stepper.advanceTo(t);
        return stepper.value();
    };
    const auto timeOf = [&](double target, double t0, double y0, double t1, double y1) {
        double t = y1 < y0 ? t0 + (t1 - t0) * (target - y0) / (y1 - y0) : t1;
        for (int i = 0; i < 3; ++i) {
            const double y = valueAt(t0, y0, t);
            const double slope = equation.f(t, y);
            if (!(slope < 0)) break;
            t = std::clamp(t + (target - y) / slope, t0, t1);
        }
        return t;
    };
    auto next = at.begin();
    if (until && !(*until > 0)) return duty.start;
    const double yFloor = std::log(floor);
    // Against loads that do not change the vessel settles where the pump takes them, or at the
    // floor without any, approaching it from above. Once it is within kSettled of it, it is there:
    // the steps cannot grow past the noise of the throughput near it, so stepping on to a far time
    // would take without end.
    std::optional<double> ySettled;
    if (!loads.decays()) {
        const double q = loads.constant();
        if (!(q > 0))
            ySettled = yFloor;
        else if (q < system.throughput(duty.start))
            ySettled = std::log(std::max(floor, system.vesselPressure(q)));
    }
    // The outgassing rate leaves its hold with a kink: a step ends there.
    bool beforeKink = loads.decays();
    for (int step = 0; step < kMostSteps; ++step) {
        const double t0 = stepper.time(), y0 = stepper.value();
        stepper.step(beforeKink ? Surface::kHeld : std::numeric_limits<double>::infinity());
        beforeKink = beforeKink && stepper.time() < Surface::kHeld;
        double t1 = stepper.time(), y1 = stepper.value();
        if (!std::isfinite(y1)) break;
        // Where `until` lies within the step, the step ends there.
        const bool last = until && t1 >= *until;
        if (last) {
            t1 = *until;
            y1 = valueAt(t0, y0, t1);
        }
        // The vessel reached the floor: it stays there.
        const bool held = y1 <= yFloor;
        const double end = held ? timeOf(yFloor, t0, y0, t1, y1) : t1;
        const double lowest = std::max(y1, yFloor);
        for (; next != at.end() && std::log(*next) >= lowest; ++next)
            observe(*next, timeOf(std::log(*next), t0, y0, end, held ? yFloor : y1));
        if (held) return floor;
        if (ySettled && next == at.end() && y1 <= *ySettled + kSettled) return std::exp(*ySettled);
        if (last) return std::exp(y1);
        if (!until && next == at.end()) return at.back();
        stepper.set(t1, y1);
    }
    throw std::runtime_error("the integration in time did not reach its end");
}

} // namespace duty
