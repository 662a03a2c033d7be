// The Moon's position, the lunar nodes and the nutation in longitude.
#pragma once

namespace korventa {

struct MoonResult {
    double WorkX = 0;
    double WorkY = 0;
    double TrueNodeWork = 0;
    double MoonLatitude = 0;
};

MoonResult MoonPosition(double T);

}  // namespace korventa
