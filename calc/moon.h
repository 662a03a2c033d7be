// The Moon's position, the lunar nodes and the nutation in longitude, from
// an analytic series of the Moon.
#pragma once

namespace korventa {

// All fields in degrees.
struct MoonResult {
    // The Moon's geocentric ecliptic longitude, nutation included. NOT
    // reduced: the mean longitude is reduced to [0, 360) before the periodic
    // terms are added, so it lies a few degrees beyond either end.
    double MoonLongitude = 0;
    // Longitude of the mean ascending node, [0, 360).
    double MeanNode = 0;
    // True node longitude, NOT reduced: it is built on the unreduced mean
    // node, so far from 1900 it lies well outside [0, 360).
    double TrueNodeWork = 0;
    // The Moon's ecliptic latitude, north positive.
    double MoonLatitude = 0;
};

// The Moon and its nodes at
//
//   T   double   Julian centuries of 36525 days from JD 2415020.0
//                (1900 January 0.5), universal time used as the theory's time
//
// Any T is computed with the same series; there is no range check. Reduce
// MoonLongitude and TrueNodeWork with Norm360.
MoonResult MoonPosition(double T);

// The steps of MoonPosition, for checking the series against its worked
// values. Degrees; T as above.
struct MoonSeriesTerms {
    // Mean elements reduced to [0, 360).
    double MeanLongitude = 0;  // L'
    double MeanAnomaly = 0;    // l
    double Node = 0;           // Omega
    double SunMeanLongitude = 0;  // L
    double SunMeanAnomaly = 0;    // l'
    double Periodic = 0;       // sum of the longitude terms
    double Nutation = 0;       // nutation in longitude, included in MoonLongitude
    MoonResult result;         // what MoonPosition returns
};
MoonSeriesTerms MoonSeries(double T);

}  // namespace korventa
