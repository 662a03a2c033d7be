// Mean orbital elements, Kepler's equation and the geocentric place of the
// planets Mercury to Pluto. Geometric positions: no light time, aberration or
// nutation. Distances in km, angles in degrees.
#pragma once

#include <array>

namespace korventa {

inline constexpr double KmPerAU = 149597870.0;  // km per astronomical unit

// The built-in element tables, indexed from 1 as tabulated (element 0 holds
// nothing). Inner rows: 11 values linear in T from J2000.0; outer rows: 21
// values cubic in T from 1900 January 0.5.
struct OrbitTables {
    std::array<double, 12> InnerElemEarth{};
    std::array<double, 12> InnerElemMercury{};
    std::array<double, 12> InnerElemVenus{};
    std::array<double, 12> InnerElemMars{};
    std::array<double, 22> OuterElemEarth{};
    std::array<double, 22> OuterElemJupiter{};
    std::array<double, 22> OuterElemSaturn{};
    std::array<double, 22> OuterElemUranus{};
    std::array<double, 22> OuterElemNeptune{};
};

// The tables filled with the tabulated constants.
OrbitTables InitOrbitTables();

// The working elements of one body.
struct OrbitElements {
    double SemiMajorKm = 0;    // km
    double Eccentricity = 0;
    double Inclination = 0;    // degrees
    double NodeLon = 0;        // degrees
    double ArgPerihelion = 0;  // degrees
    double MeanAnomaly = 0;    // degrees, not reduced
    double PerihelionLon = 0;  // degrees
    double MeanLongitude = 0;  // degrees; outer pass only
};

// A heliocentric ecliptic position: longitude not reduced, latitude, radius.
struct HelioPosition {
    double Lon = 0;       // degrees, not reduced
    double Lat = 0;       // degrees
    double RadiusKm = 0;  // km
};

struct GeoPosition {
    double GeoLon = 0;  // degrees, [0, 360)
    double GeoLat = 0;  // degrees, [-90, 90]
};

struct KeplerSolution {
    double E = 0;    // eccentric anomaly, degrees, not reduced
    int Rounds = 0;  // Newton rounds taken, 1 to KeplerMaxRounds
};

inline constexpr int KeplerMaxRounds = 100;

// Everything one element routine produced for body K.
struct PlacedBody {
    OrbitElements MeanElements;  // from the table, before any correction
    OrbitElements Elements;      // as handed to Kepler's equation
    KeplerSolution Kepler;       // not set for Pluto
    HelioPosition Helio;         // the body itself; the Earth for K = 1
    GeoPosition Geo;             // K != 1
    double LonCorrection = 0;    // degrees, K = 7 and 8: added to the geocentric longitude
};

// Kepler's equation M = E - e sin E by Newton's rounds from E = M, until a
// round changes E by less than 1e-7 degree, at most KeplerMaxRounds rounds
// (the last value is used). M in degrees, not reduced.
KeplerSolution SolveKepler(double meanAnomaly, double e);

// Heliocentric ecliptic longitude (not reduced: may reach 360 + node) and
// latitude of a body u degrees past the node along an orbit tilted by i
// with its ascending node at `node`; all degrees.
struct EclipticPoint {
    double l = 0;
    double b = 0;
};
EclipticPoint OrbitToEcliptic(double u, double i, double node);

// Geocentric longitude and latitude of a planet from its heliocentric
// position and the Earth's of the same pass and moment.
GeoPosition HelioToGeo(const HelioPosition& planet, const HelioPosition& earth);

// Solves Kepler's equation for the elements and places the body. For K = 1
// (the Earth) only the heliocentric position is formed and `earth` is not
// read; otherwise the geocentric position relative to `earth` as well.
PlacedBody SolveKeplerAndPlace(int K, const OrbitElements& el, const HelioPosition& earth);

// Inner pass: K = 1 Earth, 2 Mercury, 3 Venus, 4 Mars; T in Julian centuries
// from JD 2451545.0. `earth` is the Helio result of the K = 1 call with the
// same T; it is not read for K = 1.
PlacedBody InnerPlanetElements(const OrbitTables& tables, int K, double T,
                               const HelioPosition& earth = {});

// Outer pass: K = 1 Earth, 5 Jupiter, 6 Saturn, 7 Uranus, 8 Neptune, 9 Pluto;
// T in Julian centuries from JD 2415020.0. Jupiter to Neptune are corrected by
// their perturbations; Pluto comes from its series, equinox 1950. `earth` is
// the Helio result of the K = 1 call with the same T; not read for K = 1.
PlacedBody OuterPlanetElements(const OrbitTables& tables, int K, double T,
                               const HelioPosition& earth = {});

}  // namespace korventa
