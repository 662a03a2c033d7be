// Benchmarks of the chart calculation's steps.
#include <benchmark/benchmark.h>

#include "calc/timeangles.h"

namespace {

void BM_ComputeTimeAndAngles(benchmark::State& state) {
    korventa::BirthData b;
    b.BirthDay = 7;
    b.BirthMonth = 3;
    b.BirthYear = 1950;
    b.BirthTime = 10.30f;
    b.AmPmText = "A.M.";
    b.TimeZoneHours = 5;
    b.Longitude = 73.57f;
    b.Latitude = 40.45f;
    b.LatDir = "NORTH";
    korventa::ChartPositions pos;
    for (auto _ : state) {
        korventa::ComputeTimeAndAngles(b, pos);
        benchmark::DoNotOptimize(pos.Ascendant);
    }
}
BENCHMARK(BM_ComputeTimeAndAngles);

}  // namespace
