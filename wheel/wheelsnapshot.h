// The chart wheel's own copy of the chart, taken when the wheel window loads,
// and the display-angle convention every wheel drawing uses. Cusps are kept
// in display order, which starts at the Midheaven: slot 1 holds the 10th
// cusp, slot 4 the Ascendant, slot 10 the 7th cusp and slot 12 the 9th.
// Points are in Body order; indexes count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/chartstate.h"
#include "common/records.h"

namespace korventa {

inline constexpr int WheelTypeAmerican = 0;  // twelve equal sectors
inline constexpr int WheelTypeEuropean = 1;  // sectors at the true cusps

using CuspArray = std::array<double, 14>;  // slots 1..12 used

struct WheelSnapshot {
    BodyArray WheelLongitude{};   // degrees, [0, 360); 1..15
    CuspArray WheelCusps{};       // degrees, [0, 360); display order 1..12
    std::string WheelRetroFlags = std::string(15, ' ');  // "R" at a retrograde body
    // The house of every point. Kept with the wheel so that a later
    // calculation cannot mix into an open wheel.
    BodyHouses WheelHouses;
};

// The wheel's copy of the chart's snapshot: longitudes, cusps, retrograde
// flags and houses.
WheelSnapshot TakeWheelSnapshot(const ChartState& chart);

// Cusps by house number: c(h) = WheelCusps(h + 3) for h = 1..9 and
// WheelCusps(h - 9) for h = 10..12; element 0 unused.
CuspArray CuspsByHouse(const CuspArray& wheelCusps);

// American wheel: the display angle, degrees, where house h's sector begins:
// 30 * ((h - 7) mod 12); the 1st house at 180, the 7th at 0, the 10th at 90.
double AmericanSectorStart(int house);

// The house number of point p (1..15); 0 for a point in no house 1..12.
int HouseOfPoint(const BodyHouses& houses, int p);

// Per-point results of the last placement; the aspect lines, the text-only
// chart and the Aspects window read them. A point not placed keeps the
// values of the placement before (0 before the first).
struct WheelPointResults {
    std::array<int16_t, BodyCount + 1> WheelSlot{};          // slot in its house, 0..6 normally
    std::array<double, BodyCount + 1> WheelDisplayAngle{};   // degrees, display angle of the label
    // Degrees, the display angle of the point's true longitude: on the
    // European wheel its angle from the 7th cusp, on the American wheel its
    // share of its house laid over the house's 30-degree sector. Ticks and
    // aspect lines stand here.
    std::array<double, BodyCount + 1> WheelTrueAngle{};
};

}  // namespace korventa
