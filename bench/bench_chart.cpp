// Benchmark of one whole chart: from the input window's fields through the
// checks, the calculation and the listing with its aspect table.
#include <benchmark/benchmark.h>

#include "calc/driver.h"
#include "tests/fixtures/sample_chart.h"

namespace {

void BM_WholeChartFromInputFields(benchmark::State& state) {
    const korventa::NatalInputFields f = korventa::fixtures::GoldenInput("Bench Chart");
    korventa::OptionValues opt;
    const float orbs[] = {0, 8, 6, 8, 8, 8, 1, 2, 2, 2, 3, 1, 1, 2, 1, 2, 1};
    for (std::size_t k = 1; k <= 16; ++k) opt.Opt[k] = orbs[k];
    opt.Opt[165] = 1;  // keep the accumulated output from growing
    korventa::ChartState chart = korventa::MakeStartupChartState();
    korventa::OutputBuffers buffers;
    korventa::RecordingMessages messages;
    korventa::RecordingDataWindow window;
    std::string prefix = "Korventa - ";
    korventa::DataOutput out{buffers, messages, window, prefix};
    korventa::ChartDriverEvents events;
    for (auto _ : state) {
        bool ok = korventa::CalculateNatalChart(f, "P", chart, opt, out, events);
        benchmark::DoNotOptimize(ok);
        window.texts.clear();
        benchmark::DoNotOptimize(window.text.data());
    }
}
BENCHMARK(BM_WholeChartFromInputFields);

}  // namespace
