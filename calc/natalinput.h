// Validates what the user typed for a birth and turns those texts into a
// BirthData record. Works on the plain record of the input form, so a chart
// can be driven from any source.
#pragma once

#include <cstdint>
#include <string>

#include "common/inputform.h"
#include "common/ports.h"
#include "common/records.h"

namespace korventa {

inline constexpr const char* InputErrorMessage = "Error in natal input data section. Please correct.";
inline constexpr const char* HighLatitudeMessage =
    "Your latitude is too high. Lower to 66 degrees, 00 minutes or below OR change house systems.";

// Sets the flag to 1 and shows the input-error message ("Warning!",
// information icon, OK).
void ReportInputError(int16_t& inputErrorFlag, MessageBoxPort& messages);

// The six presence groups, each failing group reporting once.
void CheckInputPresence(const InputForm& in, int16_t& inputErrorFlag, MessageBoxPort& messages);

// Above 66 degrees 00 minutes of latitude (either hemisphere) fails with its
// own message, unless Meridian or Morinus houses are chosen.
void CheckHighLatitude(const InputForm& in, bool meridianOrMorinus, int16_t& inputErrorFlag,
                       MessageBoxPort& messages);

// The six range groups, each failing group reporting once. Every field must
// also be a well-formed number as a whole within its range, lower bound
// included: month 1-12, day 1 to the month's length, year 100-2099, hour
// 1-12, minute 0-59, zone -13 to 12, longitude 0-180 degrees, minutes 0-59,
// latitude at most 90 degrees 00 minutes.
void CheckInputRanges(const InputForm& in, int16_t& inputErrorFlag, MessageBoxPort& messages);

// The three checks in order, each run completely; true when all passed.
bool CheckNatalInput(const InputForm& in, bool meridianOrMorinus, MessageBoxPort& messages);

// Copies checked fields into the birth record (everything but NatalName,
// HouseSystemCode, DateOrder and TimeFormat, which it reads or keeps).
void CollectNatalInput(const InputForm& in, BirthData& birth);

// The nine check marks of the house-system menu.
struct HouseMenuChecks {
    bool Placidus = false, Regiomontanus = false, Koch = false, Campanus = false, Porphyry = false,
         EqualAsc = false, EqualMC = false, Meridian = false, Morinus = false;
};

// The first checked of Regiomontanus "R", Koch "K", Campanus "C", Porphyry
// "O", Equal - Asc "EA", Equal - MC "EM", Meridian "M", Morinus "I";
// "P" when none of these is checked.
std::string HouseSystemCodeFromMenu(const HouseMenuChecks& checks);

}  // namespace korventa
