// The calendar of birth dates: Julian up to 4 October 1582, Gregorian from
// 15 October 1582 on.
#pragma once

namespace korventa {

// The number of days in a month of a year; 0 for a month outside 1..12.
// February follows the Julian leap rule (every fourth year) up to 1582 and
// the Gregorian one (not the centuries but every fourth century) after it.
// The ten days skipped in October 1582 are not taken out: a date before 15
// October 1582 is read as a Julian one, so 5 to 14 October exist as well.
int DaysInMonth(int year, int month);

}  // namespace korventa
