// Benchmark of one whole ephemeris: Sun, Moon, nodes and the eight planets
// for the instant and one day later, with declinations and retrograde flags.
#include <benchmark/benchmark.h>

#include "calc/ephemeris.h"
#include "calc/timeangles.h"

namespace {

void BM_ComputePlanetPositions(benchmark::State& state) {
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
    korventa::ComputeTimeAndAngles(b, pos);
    const korventa::OrbitTables tables = korventa::InitOrbitTables();
    for (auto _ : state) {
        pos.TrueNode = -100;
        korventa::ComputePlanetPositions(tables, pos);
        benchmark::DoNotOptimize(pos.PlanetLon);
    }
}
BENCHMARK(BM_ComputePlanetPositions);

}  // namespace
