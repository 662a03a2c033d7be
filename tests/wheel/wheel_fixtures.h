// Small charts and fixed text measures for the wheel tests.
#pragma once

#include <string>

#include "common/numtext.h"
#include "wheel/drawitems.h"
#include "wheel/wheelsnapshot.h"

namespace korventa::wheel_test {

// Fixed measures: a glyph (code 128 and up) is 0.75 of the font size wide,
// a plain character 0.5; every text is 0.8 of the size high; a line 1.2.
class FixedMetrics : public WheelTextMetrics {
public:
    double TextWidth(const std::string& text, float size) const override {
        double w = 0;
        for (unsigned char ch : text) w += (ch >= 128 ? 0.75 : 0.5) * size;
        return w;
    }
    double TextHeight(const std::string&, float size) const override { return -0.8 * size; }
    double LineHeight(float size) const override { return 1.2 * size; }
};

// Point p in house houses[p] (0: in no house).
inline BodyHouses HousesOf(const int (&houses)[16]) {
    BodyHouses h;
    for (std::size_t p = 1; p <= 15; ++p) h.house[p] = static_cast<int16_t>(houses[p]);
    h.placed = true;
    return h;
}

// Cusps of equal 30-degree houses with the Ascendant at `asc`.
inline CuspArray EqualCusps(double asc) {
    CuspArray c{};
    for (int h = 1; h <= 12; ++h) {
        double v = asc + 30.0 * (h - 1);
        while (v >= 360) v -= 360;
        c[static_cast<std::size_t>(DisplaySlotOfHouse(h))] = v;
    }
    return c;
}

// The house of a longitude among cusps by house number (the house whose
// cusp it has passed last).
inline int HouseOfLongitude(const CuspArray& wheelCusps, double lon) {
    for (int h = 1; h <= 12; ++h) {
        double a = wheelCusps[static_cast<std::size_t>(DisplaySlotOfHouse(h))];
        double b = wheelCusps[static_cast<std::size_t>(DisplaySlotOfHouse(h == 12 ? 1 : h + 1))];
        double size = b - a;
        if (size < 0) size += 360;
        double d = lon - a;
        if (d < 0) d += 360;
        if (d < size) return h;
    }
    return 1;
}

// A snapshot of the given longitudes and cusps, each point's house taken
// from the cusps.
inline WheelSnapshot MakeSnapshot(const BodyArray& lon, const CuspArray& cusps) {
    WheelSnapshot s;
    s.WheelLongitude = lon;
    s.WheelCusps = cusps;
    int houses[16] = {};
    for (int p = 1; p <= 15; ++p) houses[p] = HouseOfLongitude(cusps, lon[static_cast<std::size_t>(p)]);
    s.WheelHouses = HousesOf(houses);
    return s;
}

}  // namespace korventa::wheel_test
