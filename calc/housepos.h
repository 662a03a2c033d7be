// The house of every chart point, and the declinations of the points that
// lie on the ecliptic.
#pragma once

#include "common/records.h"

namespace korventa {

// A point up to this much (degrees, a tenth of an arc second) before a cusp
// counts in the house that begins at the cusp.
inline constexpr double CuspLeadDeg = 1.0 / 36000;

// Writes the field of every point k = 1..15 of houses.BodyHouseText
// (characters 10k-9 to 10k): the four-character label of the cusp slot whose
// interval holds pos.PlanetLon[k] ("10TH", " 1ST", ...) followed by " HOUSE".
// The first two characters read as the house number 1..12. Longitudes and
// cusps in degrees, [0, 360); cusps in display order. A point in two
// intervals takes the later slot; a point in none keeps its old label.
void AssignHousePositions(const ChartPositions& pos, HouseData& houses);

// Declination (degrees, north positive) of the point at ecliptic longitude
// longitudeDeg (degrees) and ecliptic latitude 0; negObliquityRad is minus
// the obliquity in radians.
double EclipticDeclination(double longitudeDeg, double negObliquityRad);

// PlanetDecl[11..15] (North Node, South Node, Part of Fortune, Ascendant,
// Midheaven) from PlanetLon[11..15] and NegObliquityRad.
void ComputePointDeclinations(ChartPositions& pos);

}  // namespace korventa
