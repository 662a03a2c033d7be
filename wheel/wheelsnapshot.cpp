/*
 * Copies chart data into the wheel's own record and maps houses to display slots and angles. When
 * the saved chart is the one to draw, RestoreChartForWheel has to run before TakeWheelSnapshot,
 * which reads the live positions. CuspsByHouse relies on DisplaySlotOfHouse for the slot order.
 */
#include "wheel/wheelsnapshot.h"

#include <cmath>

#include "common/angles.h"
#include "common/numtext.h"

namespace korventa {

WheelSnapshot TakeWheelSnapshot(const ChartState& chart) {
    WheelSnapshot s;
    for (std::size_t i = 1; i <= BodyCount; ++i) s.WheelLongitude[i] = chart.Pos.PlanetLon[i];
    for (std::size_t i = 1; i <= 12; ++i) s.WheelCusps[i] = chart.Houses.HouseCusp[i];
    s.WheelRetroFlags = chart.Pos.RetroFlags;
    s.WheelHouseText = chart.Snapshot.WheelHouseText;
    return s;
}

void RestoreChartForWheel(ChartState& chart) {
    for (std::size_t i = 1; i <= 13; ++i) chart.Houses.HouseCusp[i] = chart.Snapshot.HouseCuspSaved[i];
    for (std::size_t i = 1; i <= BodyCount; ++i) chart.Pos.PlanetLon[i] = chart.Snapshot.PlanetLonSaved[i];
    chart.Pos.RetroFlags = chart.Snapshot.RetroFlagsSaved;
    chart.Houses.BodyHouseText = chart.Snapshot.BodyHouseTextSaved;
    // Has to follow the line above, because it copies the houses just restored.
    chart.Snapshot.WheelHouseText = chart.Houses.BodyHouseText;
}

CuspArray CuspsByHouse(const CuspArray& wheelCusps) {
    CuspArray c{};
    for (int h = 1; h <= 12; ++h) c[static_cast<std::size_t>(h)] = wheelCusps[static_cast<std::size_t>(DisplaySlotOfHouse(h))];
    return c;
}

int DisplaySlotOfHouse(int house) { return house <= 9 ? house + 3 : house - 9; }

double EuropeanDisplayAngle(double lon, const CuspArray& wheelCusps) { return Norm360(lon - wheelCusps[10]); }

double AmericanSectorStart(int house) {
    // The % of a negative number is negative in C++, hence the added 12: house 3 gives -4, then 8,
    // so 240 degrees.
    int m = ((house - 7) % 12 + 12) % 12;
    return 30.0 * m;
}

// Each point has ten characters, its house in the first two: point 3 is read at offsets 20 and 21.
// Short, non-numeric or fractional text gives 0.
int HouseOfPoint(const std::string& houseText, int p) {
    std::size_t at = static_cast<std::size_t>(10 * p - 10);
    if (p < 1 || at + 2 > houseText.size()) return 0;
    std::string field = houseText.substr(at, 2);
    if (!IsDecimalNumberText(field)) return 0;
    double v = TolerantNumber(field);
    if (v < 1 || v > 12 || v != std::floor(v)) return 0;
    return static_cast<int>(v);
}

}  // namespace korventa
