// The natal listing: heading, house cusps, special points, the bodies with
// house and declination, and the true node. Every blank is part of the
// format; body rows are 57 characters with the declination from column 51.
#pragma once

#include <string>

#include "common/chartstate.h"
#include "output/outputbuffers.h"

namespace korventa {

// The shown name of a house-system code ("P" Placidus ... "I" Morinus);
// empty for an unknown code.
std::string HouseSystemName(const std::string& code);

// Short position, 9 characters: "05 ARI 07" (minutes rounded, 60 shown as 59).
// lon in degrees, [0, 360).
void AppendZodiacPos(std::string& line, double lon);
// Long position, 14 characters: "05 ARI 07m 09s" (minutes and seconds cut).
void AppendZodiacPosDMS(std::string& line, double lon);
// Declination, 7 characters: "23 N 26" or "05 S 07"; 0 gives "00 N 00".
// Whole degrees of the declination itself, so 30.13 gives "30 N 08".
std::string FormatDeclination(double decl);

// Lines 1-3: an empty line, the name, the birth data.
void ListNatalHeader(const ChartState& chart, DataOutput& out);
// Restores the working arrays from the snapshot, then appends the cusps
// (ListHouseCusps), the special points, the bodies (ListBodies) and, after an
// empty line, the true node.
void ListPositions(ChartState& chart, DataOutput& out);
// The house-system heading and the four rows of cusps.
void ListHouseCusps(const ChartState& chart, DataOutput& out);
// The empty line, the fourteen body rows and the "Decl." caption.
void ListBodies(const ChartState& chart, DataOutput& out);
// Body k's row (order A) before its declination: place, name, retrograde mark, house; 50 chars.
std::string FormatBodyLine(const ChartState& chart, int k);
// Appends the declination of k to CurrentLine and the line to the buffers;
// after the Midheaven (15) also the "Decl." caption line.
void AppendDeclination(const ChartState& chart, int k, DataOutput& out);

}  // namespace korventa
