// The name tables of the listings, the aspect table and the report, filled
// once at start-up and read only afterwards.
#pragma once

#include <array>
#include <string>

#include "common/records.h"

namespace korventa {

inline constexpr const char* SignAbbrevs = "ARITAUGEMCANLEOVIRLIBSCOSAGCAPAQUPIS";

struct NameTables {
    // Upper-case names in order A, padded to ten characters each: body k
    // is characters 10k-9 to 10k.
    std::string BodyNames;
    std::string SignAbbrevs;
    std::string HouseLabels;
    // Order A, 1..15; element 0 empty.
    std::array<std::string, BodyCount + 1> BodyShortNames;
    // Order B, 1..15; element 0 empty.
    std::array<std::string, BodyCount + 1> BodyNamesAspect;
};

// The tables with their start-up contents.
NameTables FillNameTables();

// The three-letter abbreviation of sign s (1 Aries .. 12 Pisces).
std::string SignAbbrev(int sign);

// BodyHouseText before the first chart: 130 blanks and "---- --------- -----".
std::string InitialBodyHouseText();

// The ten characters of body k (order A) in a per-body text.
std::string BodyField(const std::string& perBodyText, int k);

}  // namespace korventa
