// Time, sidereal time, obliquity and the angles of a chart.
#pragma once

#include "common/records.h"

namespace korventa {

// Julian day number of a civil date (the day's noon). Dates from
// 15 October 1582 on are Gregorian, earlier dates Julian. Days are not
// checked against the month: 31 April gives the number of 1 May.
double JulianDayNumberOf(int year, int month, int day);

// Julian centuries of universal time from JD 2415020.0 (1900 January 0.5)
// to the civil date's day number (its noon) plus a day fraction; no delta T.
double CenturiesSince1900(double julianDayNumber, double dayFraction);

// From the collected birth data to the time and orientation fields of `pos`:
// DayFraction (days, universal time, not reduced), JulianDayNumber,
// JulianCenturies (from 1900 January 0.5, universal time), RAMC (radians),
// NegObliquityRad (minus the obliquity, radians), MC and Ascendant (degrees,
// [0, 360)), NegLatRad (radians, 1e-05 at the equator), the four special
// points Vertex, EqAsc, CoAsc and PolarAsc (degrees, [0, 360)) and the
// truncated sidereal-time parts shown in the listing (southern charts show
// twelve hours more).
void ComputeTimeAndAngles(const BirthData& birth, ChartPositions& pos);

}  // namespace korventa
