// The house of every chart point, and the declinations of the points that
// lie on the ecliptic.
#pragma once

#include "common/records.h"

namespace korventa {

// Tolerance, degrees (a tenth of an arc second): a point that falls short of a
// cusp by no more than this is already placed in the house starting there.
inline constexpr double CuspLeadDeg = 1.0 / 36000;

// Places every point in a house: the cusp interval (display order) holding
// pos.PlanetLon[k] gives houses.Placement.house[k]. Longitudes and cusps in
// degrees, [0, 360). A point in two intervals takes the later slot; a point
// in none keeps the house it had.
void AssignHousePositions(const ChartPositions& pos, HouseData& houses);

// Declination (degrees, north positive) of the point at ecliptic longitude
// longitudeDeg (degrees) and ecliptic latitude 0; negObliquityRad is minus
// the obliquity in radians.
double EclipticDeclination(double longitudeDeg, double negObliquityRad);

// Fills the declinations of the points on the ecliptic (the nodes, the Part
// of Fortune, the Ascendant and the Midheaven) from their longitudes and
// NegObliquityRad.
void ComputePointDeclinations(ChartPositions& pos);

}  // namespace korventa
