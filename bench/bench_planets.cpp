// Benchmark of one whole ephemeris: Sun, Moon, nodes and the eight planets
// for the instant and one day later, with declinations and retrograde flags.
#include <benchmark/benchmark.h>

#include "calc/ephemeris.h"
#include "calc/timeangles.h"
#include "tests/fixtures/sample_chart.h"

namespace {

void BM_ComputePlanetPositions(benchmark::State& state) {
    const korventa::BirthData b = korventa::fixtures::SampleBirthData();
    korventa::ChartPositions pos;
    korventa::ComputeTimeAndAngles(b, pos);
    const korventa::OrbitTables tables = korventa::InitOrbitTables();
    for (auto _ : state) {
        korventa::ComputePlanetPositions(tables, pos);
        benchmark::DoNotOptimize(pos.PlanetLon);
    }
}
BENCHMARK(BM_ComputePlanetPositions);

}  // namespace
