// House cusps in the nine house systems.
#pragma once

#include <string>

#include "common/records.h"

namespace korventa {

// Largest number of semi-arc rounds of a Placidus cusp, and the change of the
// right ascension (radians) below which a cusp counts as settled.
inline constexpr int PlacidusMaxRounds = 100;
inline constexpr double PlacidusSettled = 1e-12;

// The sidereal time shown in the listing, "HHH  MMM  SSS " with every part as
// exactly two digits: 5 h 7 min 9 s gives "05H  07M  09S ". The parts are
// whole, non-negative numbers (truncated hours, minutes and seconds).
std::string SiderealTimeTextOf(double hours, double minutes, double seconds);

// One intermediate Placidus cusp by its semi-arc condition.
//   start    radians  first right ascension (RAMC + 30, 60, 120 or 150 deg)
//   divisor           3 for the 11th and 3rd cusps, 1.5 for the 12th and 2nd
//   lower             false above the horizon (11th, 12th), true below (2nd, 3rd)
// Reads RAMC, NegObliquityRad and NegLatRad of `pos`. Iterates until the
// right ascension moves by less than PlacidusSettled, at most
// PlacidusMaxRounds times. Returns the ecliptic longitude in degrees, not
// reduced by Norm360 (callers reduce it).
double PlacidusCusp(double start, double divisor, bool lower, const ChartPositions& pos);

// The twelve cusps of the chart in the system of birth.HouseSystemCode:
// Placidus P, Regiomontanus R, Koch K, Campanus C, Porphyry O, Meridian M,
// Morinus I, and equal houses counted from the Ascendant (EA) or from the
// Midheaven (EM); an unknown code falls back to Regiomontanus.
// Inputs: from `pos` the RAMC, NegObliquityRad, NegLatRad, MC, Ascendant and
// sidereal-time parts; from `birth` Latitude (degrees.minutes) and LatDir.
// Writes pos.SiderealTimeText first, then houses.CuspByHouse (by house
// number; left as it was by the two equal systems) and houses.CuspBySlot in
// display order (slot 1 = 10th house, 4 = 1st, 12 = 9th), degrees, [0, 360).
// Slots 0 and 13 are not touched.
void ComputeHouseCusps(const BirthData& birth, ChartPositions& pos, HouseData& houses);

}  // namespace korventa
