// The name tables of the listings, the aspect table and the report, filled
// once at start-up and read only afterwards.
#pragma once

#include <array>
#include <string>

#include "common/records.h"

namespace korventa {

inline constexpr const char* SignAbbrevs = "ARITAUGEMCANLEOVIRLIBSCOSAGCAPAQUPIS";

struct NameTables {
    // Upper-case names in Body order, padded to ten characters each: body k
    // is characters 10k-9 to 10k.
    std::string BodyNames;
    std::string SignAbbrevs;
    std::string HouseLabels;
    // Body order, 1..15; element 0 empty.
    std::array<std::string, BodyCount + 1> BodyShortNames;
    // Aspect order, 1..15; element 0 empty.
    std::array<std::string, BodyCount + 1> BodyNamesAspect;
};

// The tables with their start-up contents.
NameTables FillNameTables();

// The three-letter abbreviation of sign s (1 Aries .. 12 Pisces).
std::string SignAbbrev(int sign);

// The house text of the listing, 10 characters per point (Body order): the
// label of its house's slot ("10TH", " 1ST", ...) and " HOUSE"; the first two
// characters read as the house number. A point never placed shows four
// blanks, or "----" for the Ascendant and the Midheaven, in place of the
// label; before the first placement the Ascendant's and the Midheaven's
// fields are "---- -----" and the others blank.
std::string BodyHouseText(const BodyHouses& houses);
// The ten characters of point k in that text.
std::string BodyHouseField(const BodyHouses& houses, std::size_t k);

// The ten characters of body k (Body order) in a per-body text.
std::string BodyField(const std::string& perBodyText, int k);

}  // namespace korventa
