// The natal listing: heading, house cusps, special points, the bodies with
// house and declination, and the true node. Every blank is part of the
// format; body rows are 57 characters with the declination from column 51.
#pragma once

#include <string>
#include <vector>

#include "common/chartstate.h"
#include "common/housesystems.h"

namespace korventa {

// Short position, 9 characters: "05 ARI 07" (minutes rounded, 60 shown as 59).
// lon in degrees, [0, 360).
void AppendZodiacPos(std::string& line, double lon);
// Long position, 14 characters: "05 ARI 07m 09s" (minutes and seconds cut).
void AppendZodiacPosDMS(std::string& line, double lon);
// Declination, 7 characters: "23 N 26" or "05 S 07"; 0 gives "00 N 00".
// Whole degrees of the declination itself, so 30.13 gives "30 N 08".
std::string FormatDeclination(double decl);

// The listing's heading: an empty line, the name, the birth data.
std::vector<std::string> NatalHeaderLines(const ChartState& chart);
// The rest of the listing of a snapshot: the house-system heading and the
// four rows of cusps, the special points, the body rows with the "Decl."
// caption and, after an empty line, the true node.
std::vector<std::string> NatalPositionLines(const NatalSnapshot& snapshot, const std::string& houseSystemCode,
                                            const NameTables& names);

}  // namespace korventa
