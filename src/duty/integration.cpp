#include "duty/integration.h"

#include <boost/numeric/odeint.hpp>

#include <array>
#include <cmath>

namespace duty {

namespace {

namespace odeint = boost::numeric::odeint;

constexpr double kRelativeTolerance = 1e-8; // of the integration with pipe or leak
constexpr double kAbsoluteTolerance = 1e-9; // s

using State = std::array<double, 1>;

} // namespace

void integrate(const System& system, const Evacuation& duty, double end, const std::vector<double>& at,
               const std::function<void(double p, double t)>& observe) {
    const double p1 = duty.start;
    const auto rhs = [&](const State&, State& dtds, double s) {
        const double p = p1 * std::exp(-s);
        dtds[0] = duty.volume * p / (system.throughput(p) - duty.leak);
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

} // namespace duty
