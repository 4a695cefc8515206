// The internal-rate-of-return search of the investment appraisal through a real window, run as its
// menu entry runs it: every pass writes the rate and the results into the window's form, and the
// window shows the final results with the whole cash-flow table once the search has ended.
// Run under QT_QPA_PLATFORM=offscreen (set here when the environment has no platform).
#include "calc/efficiency/economic.h"
#include "ui/calculatorwindows.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

namespace {

// Opens the English window on the useful life and the solutions given, as typed.
CalcWindow* openWith(CalculatorWindows& windows,
                     const std::vector<std::pair<const char*, const char*>>& inputs) {
    CalcWindow* w = windows.open(calc::economicEfficiency(), Language::English);
    for (const auto& [field, text] : inputs)
        w->form().setText(field, text);
    return w;
}

// The search through its menu entry, the table emptied beforehand (untimed) so that every search
// fills the list widget anew.
void searchRepeatedly(benchmark::State& bench, CalcWindow* w, int expectedLines) {
    QAction* search = w->findChild<QAction*>("InternalReturnRate");
    auto* list = w->findChild<QListWidget*>("List1");
    for (auto _ : bench) {
        bench.PauseTiming();
        w->form().clearItems("List1");
        bench.ResumeTiming();
        search->trigger();
    }
    if (list->count() != expectedLines) bench.SkipWithError("the table is not shown in full");
}

// The worst case: ten years, 1 EUR of additional investment and savings so large that no rate is
// found within the 1000 passes; the message, the restored rate and a last full computation end it.
void rateNotFoundOverTenYears(benchmark::State& bench) {
    HandOver global;
    CalculatorWindows windows(global);
    int messages = 0;
    const auto previous = ui::setMessageHandler([&](QWidget*, const Message&) { ++messages; });
    CalcWindow* w = openWith(windows, {{"yearsbox", "10"},
                                       {"invest1box", "10000"},
                                       {"invest2box", "10001"},
                                       {"consumption1box", "1000000"},
                                       {"consumption2box", "8"}});
    searchRepeatedly(bench, w, 120 + 10); // the heads stand above the list
    if (messages != static_cast<int>(bench.iterations())) bench.SkipWithError("the rate was found");
    ui::setMessageHandler(previous);
}
BENCHMARK(rateNotFoundOverTenYears)->Unit(benchmark::kMillisecond);

// The worked example: 3 years, found at 3.23 % per year.
void rateFoundOverThreeYears(benchmark::State& bench) {
    HandOver global;
    CalculatorWindows windows(global);
    CalcWindow* w = openWith(windows, {{"invest1box", "10000"},
                                       {"consumption1box", "10"},
                                       {"sinterval1box", "1000"},
                                       {"sprice1box", "300"},
                                       {"invest2box", "12000"},
                                       {"consumption2box", "8"},
                                       {"sinterval2box", "2000"},
                                       {"sprice2box", "300"}});
    searchRepeatedly(bench, w, 36 + 3);
    if (w->form().text("interestbox") != QLatin1String("3.23")) bench.SkipWithError("no rate of 3.23 %");
}
BENCHMARK(rateFoundOverThreeYears)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
