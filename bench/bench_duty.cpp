#include "core/handover.h"
#include "duty/duty.h"

#include <benchmark/benchmark.h>

// The search by duty over the 129 vacuum pumps at 50 Hz: 500 l from 1000 to 50 mbar, with a
// required time of 30 s (the default tolerances) or listing every pump with its time or reason;
// bare, through a pipe against a leak, or through a line of five elements against outgassing and a
// leak.
namespace {

// What lies between vessel and pump.
enum class Between { Nothing, PipeAndLeak, System };

duty::Query query(Between between, bool required) {
    duty::Query q;
    q.evacuation.volume = 500;
    q.evacuation.start = 1000;
    q.evacuation.end = 50;
    if (between == Between::PipeAndLeak) {
        q.evacuation.line = {duty::LineElement::pipe(10, 50)};
        q.evacuation.loads.leak = 1;
    }
    if (between == Between::System) {
        // A line of five elements in two bores, outgassing steel and elastomer seals, a leak.
        using duty::LineElement;
        q.evacuation.line = {LineElement::outlet(63), LineElement::pipe(2, 63), LineElement::elbow(63, 90, 2),
                             LineElement::valveOf(duty::ValveKind::Angle, 50), LineElement::pipe(8, 50)};
        q.evacuation.loads.leak = 1;
        q.evacuation.loads.surfaces = {duty::Surface::of(duty::Material::StainlessSteel, 5),
                                       duty::Surface::of(duty::Material::Elastomer, 0.05)};
    }
    if (required) q.requiredTime = 30;
    return q;
}

void search(benchmark::State& bench, Between between, bool required) {
    const duty::Query q = query(between, required);
    for (auto _ : bench)
        benchmark::DoNotOptimize(duty::search(q));
}

// Four pump-down curves of 200 points each through the pipe against the leak, as a window draws
// them, with their constant-speed comparisons.
void fourCurves(benchmark::State& bench) {
    const duty::Query q = query(Between::PipeAndLeak, false);
    std::vector<duty::Curve> curves;
    for (const char16_t* name : {u"L 09", u"L 10", u"V 25", u"V 26"})
        curves.push_back(*duty::Curve::load(kVacuumPump, 50, name));
    for (auto _ : bench)
        for (const duty::Curve& c : curves) {
            benchmark::DoNotOptimize(duty::pumpDownCurve(c, q.evacuation));
            benchmark::DoNotOptimize(duty::constantSpeedPumpDownCurve(c, q.evacuation));
        }
}

} // namespace

BENCHMARK_CAPTURE(search, bare_required_time, Between::Nothing, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, bare_every_pump, Between::Nothing, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, pipe_and_leak_required_time, Between::PipeAndLeak, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, pipe_and_leak_every_pump, Between::PipeAndLeak, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, system_required_time, Between::System, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, system_every_pump, Between::System, false)->Unit(benchmark::kMillisecond);
BENCHMARK(fourCurves)->Unit(benchmark::kMillisecond);
