/*
 * Computes the Sun's longitude by adding periodic terms to a mean value. SunSeries derives the
 * mean elements and the planets' and Moon's angles from T, reduces each to [0, 360), and feeds
 * those angles to the equation of the centre and the perturbation tables. Table sums are in
 * arcseconds and become degrees before they are added.
 */
#include "calc/sun.h"

#include "calc/sun_tables.h"
#include "common/angles.h"

namespace korventa {

namespace {

constexpr double ArcsecPerDegree = 3600.0;

// Sum of amplitude x cos(phase + x * X + m * M) in row order, arcseconds.
template <typename Table>
double PlanetSum(const Table& terms, double X, double M) {
    double sum = 0;
    for (const SunPlanetTerm& t : terms) {
        sum += t.amplitude * CosD(t.phase + t.x * X + t.m * M);
    }
    return sum;
}

}  // namespace

SunSeriesTerms SunSeries(double T) {
    const double T2 = T * T;

    // Long-period term of both mean elements, degrees.
    const double A = ((1.882 - 0.016 * T) * SinD(57.24 + 150.27 * T) +
                      6.4 * SinD(231.19 + 20.2 * T) + 0.266 * SinD(31.8 + 119 * T)) /
                     ArcsecPerDegree;

    // The mean motion is split: 36000 whole degrees per century plus 2768.13 arcseconds, about
    // 0.7689 degrees. A is already in degrees, so it stays outside the division.
    const double L = Norm360(279.6966778 + 36000 * T +
                             (2768.13 * T + 1.089 * T2 + 0.202 * SinD(315.6 + 893.3 * T)) /
                                 ArcsecPerDegree +
                             A);
    // Adding the same A here leaves the difference between L and M free of the long-period term.
    const double M = Norm360(358.4758333 + 35999 * T + (179.1 * T - 0.54 * T2) / ArcsecPerDegree + A);

    // Mean anomalies of the perturbing planets.
    const double V = Norm360(212.45 + 58517.493 * T);
    const double R = Norm360(319.58 + 19139.977 * T);
    const double J = Norm360(225.28 + 3034.583 * T + 1300 * SinD(133.775 + 39.804 * T) / ArcsecPerDegree);
    const double S = Norm360(175.6 + 1221.794 * T);

    // The Moon's mean elongation and mean anomaly.
    const double D = Norm360(350.737486 + 445267.114217 * T);
    const double l = Norm360(296.104608 + 477198.849108 * T);

    // Equation of the centre.
    const double C = ((6910.057 - 17.24 * T) * SinD(M) + (72.338 - 0.361 * T) * SinD(2 * M) +
                      1.054 * SinD(3 * M)) /
                     ArcsecPerDegree;

    // Each table must be paired with its own planet's anomaly. The first Venus row gives 4.838 x
    // cos(299.102 + V - M), at most about 0.0013 degrees.
    const double venus = PlanetSum(SunVenusTerms, V, M) / ArcsecPerDegree;
    const double mars = PlanetSum(SunMarsTerms, R, M) / ArcsecPerDegree;
    const double jupiter = PlanetSum(SunJupiterTerms, J, M) / ArcsecPerDegree;
    const double saturn = PlanetSum(SunSaturnTerms, S, M) / ArcsecPerDegree;
    double moonSum = 0;
    for (const SunMoonTerm& t : SunMoonTerms) {
        // The sign lives in the amplitude, as in the -0.424 row for D - l.
        moonSum += t.amplitude * SinD(t.d * D + t.l * l + t.m * M);
    }
    const double moon = moonSum / ArcsecPerDegree;

    const double trueLongitude = L + C + venus + mars + jupiter + saturn + moon;

    SunSeriesTerms r;
    r.MeanLongitude = L;
    r.MeanAnomaly = M;
    r.Centre = C;
    r.TrueLongitude = trueLongitude;
    // Apparent longitude: less aberration and the largest nutation term.
    r.Apparent = trueLongitude - 0.00569 - 0.00479 * SinD(259.18 - 1934.142 * T);
    return r;
}

double SunLongitude(double T) { return SunSeries(T).Apparent; }

}  // namespace korventa
