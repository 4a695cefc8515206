#include "selection/evaluation.h"
#include "selection/search.h"

#include <benchmark/benchmark.h>

// One whole search over the 129 vacuum pumps, every number text produced: the walk with its
// evaluations, then the first hit shown as the window does.
static void wholeVacuumPumpSearch(benchmark::State& bench) {
    const QLocale locale(QLocale::German, QLocale::Germany);
    GlobalState state;
    state.maschinentyp = kVacuumPump;
    state.frequenz = 50;
    state.sprache = kGerman;
    const selection::SearchInputs typed{QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("50"),
                                        QStringLiteral("5")};
    for (auto _ : bench) {
        selection::SearchResult result = selection::search(state, typed, locale);
        state.maschine = result.machines.first();
        benchmark::DoNotOptimize(selection::rechnen(state, 1000, 0, locale));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(wholeVacuumPumpSearch)->Unit(benchmark::kMicrosecond);
