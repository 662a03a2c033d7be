/*
 * Builds the natal listing as lines of fixed-width text. Small append helpers each add one piece
 * to the end of a string, and the row builders call them in column order, so a piece of another
 * width shifts all that follows it on the line. NatalHeaderLines reads the birth data and the
 * saved direction texts, while NatalPositionLines works from a snapshot and the name tables alone.
 * Both return finished lines and leave output to the caller.
 */
#include "output/natallisting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/angles.h"
#include "common/numtext.h"

namespace korventa {

namespace {

// Appends v formatted "00"; 0 to 99, nearly every value, directly.
void AppendTwo(std::string& line, int v) {
    if (v >= 0 && v <= 99) {
        line += static_cast<char>('0' + v / 10);
        line += static_cast<char>('0' + v % 10);
    } else {
        AppendFormatPattern(line, v, "00");
    }
}

// Appends the three-letter abbreviation of sign 1..12, blanks for another.
void AppendSign(std::string& line, int sign) {
    // The check keeps the offset below inside SignAbbrevs, and the three blanks hold the later
    // columns in place.
    if (sign < 1 || sign > 12) {
        line.append(3, ' ');
    } else {
        line.append(SignAbbrevs + 3 * (sign - 1), 3);
    }
}

// Appends field k of a text of ten-character fields, padded to ten.
void AppendBodyField(std::string& line, const std::string& perBodyText, int k) {
    // For k = 0 this wraps to a huge offset, which the k >= 1 test below keeps from being used.
    const std::size_t at = static_cast<std::size_t>(10 * (k - 1));
    std::size_t taken = 0;
    if (k >= 1 && at < perBodyText.size()) {
        // A short last field is taken as far as it goes: with 25 characters and k = 3, at is 20,
        // five are copied and five blanks follow.
        taken = std::min<std::size_t>(10, perBodyText.size() - at);
        line.append(perBodyText, at, taken);
    }
    line.append(10 - taken, ' ');
}

void AppendDeclinationText(std::string& line, double decl) {
    // The degrees are the declination's own whole degrees, not degrees within
    // a sign: Pluto's series, run far from its own centuries, passes 30
    // degrees (about 30 N 08 in the spring of 212).
    double a = std::fabs(decl);
    // Only the minutes of the split are used. Taking the absolute value first makes floor cut
    // towards zero, so -5.12 gives 5 degrees and 7 minutes, "05 S 07".
    ZodiacDM z = SplitZodiacDegMin(a);
    AppendTwo(line, static_cast<int>(std::floor(a)));
    line += decl >= 0 ? " N " : " S ";
    AppendTwo(line, z.minutes);
}

// Listed bodies in their order: Sun, Moon, Mercury to Pluto, North Node,
// Part of Fortune, Ascendant, Midheaven (no South Node).
constexpr std::size_t ListedBodies[] = {Body::Sun,       Body::Moon,      Body::Mercury,       Body::Venus,
                                Body::Mars,      Body::Jupiter,   Body::Saturn,        Body::Uranus,
                                Body::Neptune,   Body::Pluto,     Body::NorthNode,     Body::PartOfFortune,
                                Body::Ascendant, Body::Midheaven};

}  // namespace

void AppendZodiacPos(std::string& line, double lon) {
    ZodiacDM z = SplitZodiacDegMin(lon);
    AppendTwo(line, z.degrees);
    line += ' ';
    AppendSign(line, z.sign);
    line += ' ';
    AppendTwo(line, z.minutes);
}

void AppendZodiacPosDMS(std::string& line, double lon) {
    ZodiacDMS z = SplitZodiacDegMinSec(lon);
    AppendTwo(line, z.degrees);
    line += ' ';
    AppendSign(line, z.sign);
    line += ' ';
    AppendTwo(line, z.minutes);
    line += "m ";
    AppendTwo(line, z.seconds);
    line += 's';
}

std::string FormatDeclination(double decl) {
    std::string text;
    AppendDeclinationText(text, decl);
    return text;
}

// The order of the three lines matters: NatalDataLine of the report takes the third line of the
// heading as the data line.
std::vector<std::string> NatalHeaderLines(const ChartState& chart) {
    const BirthData& b = chart.Birth;
    std::string line = "  " + FormatDateDMY(b.BirthYear, b.BirthMonth, b.BirthDay);
    line += "    TZ = " + FormatPattern(b.TimeZoneHours, "##0.0");
    line += "      " + FormatPattern(b.BirthTime, "#0.00") + " " + b.AmPmText;
    // The sign is dropped because the direction is written from the snapshot's saved text, so
    // Birth and Snapshot must describe the same chart.
    line += "   " + FormatPattern(std::fabs(static_cast<double>(b.Latitude)), "##0.00") + " " +
            chart.Snapshot.LatDirSaved;
    line += "    " + FormatPattern(std::fabs(static_cast<double>(b.Longitude)), "##0.00") + " " +
            chart.Snapshot.LonDirSaved;
    return {std::string(), "  " + b.NatalName, std::move(line)};
}

namespace {

void AppendHouseCuspLines(std::vector<std::string>& lines, const NatalSnapshot& snap,
                          const std::string& houseSystemCode, const NameTables& names) {
    lines.emplace_back();
    lines.push_back("  HOUSE CUSPS - " + HouseSystemName(houseSystemCode));
    for (int row = 0; row < 4; ++row) {
        std::string line = "  ";
        for (int c = 0; c < 3; ++c) {
            // Slots count from 1 in reading order: row 1, column 2 gives slot 6, whose label
            // starts at character 20. The label text must reach slot 12 at offset 44, since append
            // throws when the start lies past the end.
            int slot = 3 * row + c + 1;
            if (c > 0) line += " ";
            line.append(names.HouseLabels, static_cast<std::size_t>(4 * (slot - 1)), 4);
            line += " house = ";
            AppendZodiacPos(line, snap.CuspBySlotSaved[static_cast<std::size_t>(slot)]);
        }
        lines.push_back(std::move(line));
    }
}

// Body k's row: place, name, retrograde mark, house and declination.
std::string BodyRow(const NatalSnapshot& snap, const NameTables& names, std::size_t k) {
    // The parts before the house take 2 + 14 + 3 + 10 + 1 + 5 = 35 characters and those after it 5
    // + 7, so a row of 57 needs a house field of ten.
    std::string line = "  ";
    AppendZodiacPosDMS(line, snap.PlanetLonSaved[k]);
    line += "   ";
    AppendBodyField(line, names.BodyNames, static_cast<int>(k));
    const std::string& retro = snap.RetroFlagsSaved;
    // Flags are stored one character per body, body 1 at index 0. A flag text that is too short
    // gives a blank, which keeps the column.
    line += k - 1 < retro.size() ? retro[k - 1] : ' ';
    line += "    (";
    line += BodyHouseField(snap.HousesSaved, k);
    line += ")    ";
    AppendDeclinationText(line, snap.PlanetDeclSaved[k]);
    return line;
}

}  // namespace

std::vector<std::string> NatalPositionLines(const NatalSnapshot& s, const std::string& houseSystemCode,
                                            const NameTables& names) {
    std::vector<std::string> lines;
    // Room for the 27 lines made here: 6 for the cusps, 3 for the points, 16 for the bodies and 2
    // for the node.
    lines.reserve(32);
    AppendHouseCuspLines(lines, s, houseSystemCode, names);

    lines.emplace_back();
    std::string line = "  Vertex       =  ";
    AppendZodiacPos(line, s.VertexSaved);
    line += std::string(10, ' ') + "Equatorial Ascendant =  ";
    AppendZodiacPos(line, s.EqAscSaved);
    lines.push_back(std::move(line));
    // The string was moved from, so it is given a whole new text before anything is appended.
    line = "  Co-Ascendant =  ";
    AppendZodiacPos(line, s.CoAscSaved);
    line += std::string(10, ' ') + "Polar Ascendant      =  ";
    AppendZodiacPos(line, s.PolarAscSaved);
    lines.push_back(std::move(line));

    lines.emplace_back();
    for (std::size_t k : ListedBodies) lines.push_back(BodyRow(s, names, k));
    // The caption stands below the rows and starts in column 52, one in from the declinations.
    lines.push_back(std::string(51, ' ') + "Decl.");

    lines.emplace_back();
    line = "  ";
    AppendZodiacPosDMS(line, s.TrueNodeSaved);
    line += "   TRUE NORTH NODE";
    // 2 + 14 + 18 + 16 = 50 characters, so this declination also starts in column 51, under those
    // of the bodies.
    line.append(16, ' ');
    AppendDeclinationText(line, s.TrueNodeDeclSaved);
    lines.push_back(std::move(line));
    return lines;
}

}  // namespace korventa
