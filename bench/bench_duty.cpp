#include "core/handover.h"
#include "duty/duty.h"

#include <benchmark/benchmark.h>

// The search by duty over the 129 vacuum pumps at 50 Hz: 500 l from 1000 to 50 mbar, with a
// required time of 30 s (the default tolerances) or listing every pump with its time or reason.
namespace {

duty::Query query(bool pipeAndLeak, bool required) {
    duty::Query q;
    q.evacuation.volume = 500;
    q.evacuation.start = 1000;
    q.evacuation.end = 50;
    if (pipeAndLeak) {
        q.evacuation.pipe = duty::PipeSize{10, 50};
        q.evacuation.leak = 1;
    }
    if (required) q.requiredTime = 30;
    return q;
}

void search(benchmark::State& bench, bool pipeAndLeak, bool required) {
    const duty::Query q = query(pipeAndLeak, required);
    for (auto _ : bench)
        benchmark::DoNotOptimize(duty::search(q));
}

// Four pump-down curves of 200 points each through the pipe against the leak, as a window draws
// them, with their constant-speed comparisons.
void fourCurves(benchmark::State& bench) {
    const duty::Query q = query(true, false);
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

BENCHMARK_CAPTURE(search, bare_required_time, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, bare_every_pump, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search, pipe_and_leak_required_time, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, pipe_and_leak_every_pump, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK(fourCurves)->Unit(benchmark::kMillisecond);
