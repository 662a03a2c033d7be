// Apparent longitude of the Sun from its analytic series.
#pragma once

namespace korventa {

// Apparent geocentric ecliptic longitude of the Sun, degrees, NOT reduced:
// the mean longitude is reduced to [0, 360) before the equation of the centre
// and the perturbations are added, so the result lies in about [-2, 362).
// Reduce it with Norm360. No latitude, no distance.
//
//   T   double   Julian centuries of 36525 days from JD 2415020.0
//                (1900 January 0.5), universal time used as the theory's time
//
// Any T is computed with the same series; there is no range check.
double SunLongitude(double T);

// The steps of SunLongitude, for checking the series against its worked
// values. Degrees; T as above.
struct SunSeriesTerms {
    double MeanLongitude = 0;  // reduced to [0, 360)
    double MeanAnomaly = 0;    // reduced to [0, 360)
    double Centre = 0;         // equation of the centre
    double TrueLongitude = 0;  // mean longitude + centre + perturbations
    double Apparent = 0;       // what SunLongitude returns
};
SunSeriesTerms SunSeries(double T);

}  // namespace korventa
