// The ephemeris of a chart: Sun, Moon, planets, the lunar nodes, the Part of
// Fortune, declinations and retrograde flags.
#pragma once

#include <string>

#include "calc/orbits.h"
#include "common/records.h"

namespace korventa {

// The times of the two passes, Julian centuries of universal time: T1900 from
// JD 2415020.0 (1900 January 0.5) and T2000 from JD 2451545.0 for the chart's
// instant, and both one day (1/36525 century) later.
struct EphemerisTimes {
    double T1900 = 0;
    double T2000 = 0;
    double T1900Next = 0;
    double T2000Next = 0;
};

// From JulianCenturies (T1900) and JulianDayNumber + DayFraction (T2000).
EphemerisTimes EphemerisTimesOf(const ChartPositions& pos);

// Declination in degrees, north positive, of ecliptic longitude and latitude
// in degrees; the obliquity is -negObliquityRad (radians).
double BodyDeclination(double lonDeg, double latDeg, double negObliquityRad);

// Pluto's series gives 1950 positions; this is the shift in longitude to the
// chart's date, degrees: 1.3969713 degrees per Julian century since day
// number 2433283. Only the whole day number counts, not the day fraction.
double PlutoPrecession(double julianDayNumber);

// 15 characters: "R" at k = 2..9 (Mercury to Pluto) where the longitude
// decreases from `lon` to `next` (degrees, [0, 360)); a step across 0 degrees
// counts as the short way round. Equal longitudes are not retrograde.
std::string RetroFlagsOf(const BodyArray& lon, const BodyArray& next);

// Reads JulianDayNumber, DayFraction, JulianCenturies, NegObliquityRad,
// Ascendant and MC; writes PlanetLon 1..15, PlanetLat 1..10, PlanetDecl 1..10,
// PlanetLonNext 2..9, RetroFlags and TrueNode. All longitudes in degrees,
// [0, 360).
void ComputePlanetPositions(const OrbitTables& tables, ChartPositions& pos);
// The same with the built-in element tables.
void ComputePlanetPositions(ChartPositions& pos);

}  // namespace korventa
