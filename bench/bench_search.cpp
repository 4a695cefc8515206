#include "selection/evaluation.h"
#include "selection/search.h"

#include <benchmark/benchmark.h>

// One whole search over the 129 vacuum pumps, every number text produced: the walk with its
// evaluations, then the first hit shown as the window does.
static void wholeVacuumPumpSearch(benchmark::State& bench) {
    const QLocale locale(QLocale::German, QLocale::Germany);
    const catalogue::MachineType type = catalogue::MachineType::VacuumPump;
    const selection::SearchInputs typed{QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("50"),
                                        QStringLiteral("5")};
    for (auto _ : bench) {
        selection::SearchResult result = selection::search(type, 50, typed, locale);
        benchmark::DoNotOptimize(selection::evaluate(type, 50, result.machines.first(), 1000, 0, locale));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(wholeVacuumPumpSearch)->Unit(benchmark::kMicrosecond);
