// Benchmarks of one chart: the calculation alone, and the whole path from the
// input window's fields through the checks, the calculation and the listing
// with its aspect table.
#include <benchmark/benchmark.h>

#include "calc/driver.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/sample_chart.h"

namespace {

void BM_ComputeNatalChart(benchmark::State& state) {
    const korventa::InputForm f = korventa::fixtures::GoldenInput("Bench Chart");
    korventa::ChartState chart = korventa::MakeStartupChartState();
    for (auto _ : state) {
        korventa::ComputeNatalChart(f, "P", chart);
        benchmark::DoNotOptimize(chart.Snapshot.PlanetLonSaved.data());
    }
}
BENCHMARK(BM_ComputeNatalChart);

void BM_WholeChartFromInputForm(benchmark::State& state) {
    const korventa::InputForm f = korventa::fixtures::GoldenInput("Bench Chart");
    korventa::OptionValues opt = korventa::fixtures::GoldenOptions();
    opt.Opt[165] = 1;  // keep the accumulated output from growing
    korventa::ChartState chart = korventa::MakeStartupChartState();
    korventa::fixtures::RecordingOutput rec;
    korventa::ChartDriverEvents events;
    for (auto _ : state) {
        bool ok = korventa::CalculateNatalChart(f, "P", chart, opt, rec.out, events);
        benchmark::DoNotOptimize(ok);
        rec.window.texts.clear();
        benchmark::DoNotOptimize(rec.window.text.data());
    }
}
BENCHMARK(BM_WholeChartFromInputForm);

}  // namespace
