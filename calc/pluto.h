// Pluto's heliocentric position from its periodic series, equinox 1950.
#pragma once

namespace korventa {

struct PlutoPosition {
    double J = 0;              // mean longitude of Jupiter, degrees, [0, 360)
    double S = 0;              // of Saturn
    double P = 0;              // of Pluto
    double PlutoHelioLon = 0;  // degrees, equinox 1950, not reduced
    double PlutoHelioLat = 0;  // degrees
    double PlutoRadiusAU = 0;  // astronomical units
};

// T: Julian centuries from JD 2415020.0 (1900 January 0.5), universal time.
// Used for any T, also outside the years the series was fitted for.
PlutoPosition PlutoSeries(double T);

}  // namespace korventa
