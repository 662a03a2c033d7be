// Periodic corrections of the outer planets' elements (Jupiter to Neptune),
// applied before Kepler's equation is solved. T: Julian centuries from
// JD 2415020.0 (1900 January 0.5), universal time.
#pragma once

#include "calc/orbits.h"

namespace korventa {

// The slowly varying arguments of the corrections; degrees (nu excepted),
// none reduced to [0, 360).
struct PerturbationArgs {
    double nu = 0;  // T / 5 + 0.1
    double P = 0;   // mean longitude of Jupiter
    double Q = 0;   // mean longitude of Saturn
    double S = 0;   // mean longitude of Uranus
    double V = 0;
    double W = 0;
    double zeta = 0;
    double psi = 0;
};

PerturbationArgs PerturbationArguments(double T);

// The own arguments of Uranus and of Neptune; degrees, not reduced. zeta is
// theirs, not the one of PerturbationArgs.
struct UranusNeptuneArgs {
    double G = 0;      // 83.76922 + 218.4901 T
    double H = 0;      // 2 G - S
    double M0 = 0;     // the planet's own mean anomaly
    double zeta = 0;   // Uranus S - P, Neptune G - P
    double eta = 0;    // Uranus S - Q, Neptune G - Q
    double theta = 0;  // G - S
};

UranusNeptuneArgs UranusArguments(double T);
UranusNeptuneArgs NeptuneArguments(double T);

// The sums one correction formed.
struct PerturbationSums {
    double A = 0;              // mean longitude, degrees
    double B = 0;              // perihelion, degrees
    double DeltaE = 0;         // eccentricity
    double DeltaA = 0;         // semi-major axis, astronomical units
    double LonCorrection = 0;  // degrees; Uranus and Neptune only
};

// Each routine corrects the mean anomaly, argument of perihelion,
// eccentricity and semi-major axis of `el` (Jupiter's, Saturn's, ...) and
// returns the sums it used. B / e uses the eccentricity before the
// correction. The mean anomaly is not reduced. Uranus and Neptune replace
// the mean anomaly by their own polynomial and also give the correction to
// be added to the finished geocentric longitude.
PerturbationSums JupiterPerturbations(double T, OrbitElements& el);
PerturbationSums SaturnPerturbations(double T, OrbitElements& el);
PerturbationSums UranusPerturbations(double T, OrbitElements& el);
PerturbationSums NeptunePerturbations(double T, OrbitElements& el);

}  // namespace korventa
