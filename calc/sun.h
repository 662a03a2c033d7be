// Apparent longitude of the Sun from its series and perturbation tables.
#pragma once

namespace korventa {

// T: Julian centuries from JD 2415020.0 (UT). Returns the apparent geocentric
// ecliptic longitude of the Sun in degrees, not reduced to [0, 360).
double SunLongitude(double T);

}  // namespace korventa
