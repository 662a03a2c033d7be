#include "wheel/wheelsnapshot.h"

namespace korventa {

WheelSnapshot TakeWheelSnapshot(const ChartState& chart) {
    const NatalSnapshot& saved = chart.Snapshot;
    WheelSnapshot s;
    for (std::size_t i = 1; i <= BodyCount; ++i) s.WheelLongitude[i] = saved.PlanetLonSaved[i];
    for (std::size_t i = 1; i <= 12; ++i) s.WheelCusps[i] = saved.CuspBySlotSaved[i];
    s.WheelRetroFlags = saved.RetroFlagsSaved;
    s.WheelHouses = saved.HousesSaved;
    return s;
}

CuspArray CuspsByHouse(const CuspArray& wheelCusps) {
    CuspArray c{};
    for (int h = 1; h <= 12; ++h) c[static_cast<std::size_t>(h)] = wheelCusps[static_cast<std::size_t>(DisplaySlotOfHouse(h))];
    return c;
}

double AmericanSectorStart(int house) {
    int m = ((house - 7) % 12 + 12) % 12;
    return 30.0 * m;
}

int HouseOfPoint(const BodyHouses& houses, int p) {
    if (p < 1 || p > BodyCount) return 0;
    const int h = houses.house[static_cast<std::size_t>(p)];
    return h >= 1 && h <= 12 ? h : 0;
}

}  // namespace korventa
