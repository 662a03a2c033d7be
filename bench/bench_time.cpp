// Benchmarks of the chart calculation's steps.
#include <benchmark/benchmark.h>

#include "calc/timeangles.h"
#include "tests/fixtures/sample_chart.h"

namespace {

void BM_ComputeTimeAndAngles(benchmark::State& state) {
    const korventa::BirthData b = korventa::fixtures::SampleBirthData();
    // Built once before the timed loop, so each pass overwrites the same pos.
    korventa::ChartPositions pos;
    for (auto _ : state) {
        korventa::ComputeTimeAndAngles(b, pos);
        // Marks the result as used, so the optimizer cannot drop it.
        benchmark::DoNotOptimize(pos.Ascendant);
    }
}
BENCHMARK(BM_ComputeTimeAndAngles);

}  // namespace
