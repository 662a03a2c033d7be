// Validates what the user typed for a birth and turns those texts into a
// BirthData record. Works on a plain record of the input window's texts and
// choices, so a chart can be driven from any source.
#pragma once

#include <cstdint>
#include <string>

#include "common/ports.h"
#include "common/records.h"

namespace korventa {

// The eleven texts (as typed) and three choices of the natal input window.
struct NatalInputFields {
    std::string txtName;
    std::string txtMonth, txtDay, txtYear;
    std::string txtBirthHour, txtBirthMinute;  // 12-hour clock
    std::string txtTZ;                         // hours, west positive
    std::string txtLongDeg, txtLongMin;
    std::string txtLatDeg, txtLatMin;
    bool optAM = true;      // false: P.M.
    bool optEast = false;   // false: west
    bool optSouth = false;  // false: north
};

inline constexpr const char* InputErrorMessage = "Error in natal input data section. Please correct.";
inline constexpr const char* HighLatitudeMessage =
    "Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house systems.";

// Days in a month: Gregorian leap years from 15 October 1582 on, Julian
// before. 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

// Sets the flag to 1 and shows the input-error message ("Warning!",
// information icon, OK).
void ReportInputError(int16_t& inputErrorFlag, MessageBoxPort& messages);

// The six presence groups, each failing group reporting once.
void CheckInputPresence(const NatalInputFields& in, int16_t& inputErrorFlag, MessageBoxPort& messages);

// Above 66 degrees 00 minutes of latitude (either hemisphere) fails with its
// own message, unless Meridian or Morinus houses are chosen.
void CheckHighLatitude(const NatalInputFields& in, bool meridianOrMorinus, int16_t& inputErrorFlag,
                       MessageBoxPort& messages);

// The six range groups, each failing group reporting once. Every field must
// also be a well-formed number as a whole within its range, lower bound
// included: month 1-12, day 1 to the month's length, year 100-2099, hour
// 1-12, minute 0-59, zone -13 to 12, longitude 0-180 degrees, minutes 0-59,
// latitude at most 90 degrees 00 minutes.
void CheckInputRanges(const NatalInputFields& in, int16_t& inputErrorFlag, MessageBoxPort& messages);

// The three checks in order, each run completely; true when all passed.
bool CheckNatalInput(const NatalInputFields& in, bool meridianOrMorinus, MessageBoxPort& messages);

// Copies checked fields into the birth record (everything but NatalName,
// HouseSystemCode, DateOrder and TimeFormat, which it reads or keeps).
void CollectNatalInput(const NatalInputFields& in, BirthData& birth);

}  // namespace korventa
