// Benchmark of the Report command without its window: the interpretation
// report of the golden chart assembled from the delivered library texts.
#include <benchmark/benchmark.h>

#include "output/chartrun.h"
#include "output/natalreport.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/sample_chart.h"

namespace {

void BM_AssembleNatalReport(benchmark::State& state) {
    korventa::OptionValues opt = korventa::fixtures::GoldenOptions();
    opt.Opt[29] = 6;
    opt.Opt[31] = 66;
    korventa::ChartState chart = korventa::MakeStartupChartState();
    korventa::fixtures::RecordingOutput rec;
    korventa::ChartDriverEvents events;
    korventa::CalculateNatalChart(korventa::fixtures::GoldenInput("Bench Chart"), "P", chart, opt, rec.out,
                                  events);
    korventa::ReportStore store;
    korventa::ReportProgressPort progress;
    for (auto _ : state) {
        korventa::AssembleNatalReport(chart, opt, KORVENTA_DATA_DIR, store, progress);
        benchmark::DoNotOptimize(store.ReportLineCount);
    }
    state.counters["lines"] = store.ReportLineCount;
}
BENCHMARK(BM_AssembleNatalReport)->Unit(benchmark::kMicrosecond);

}  // namespace
