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
    if (sign < 1 || sign > 12) {
        line.append(3, ' ');
    } else {
        line.append(SignAbbrevs + 3 * (sign - 1), 3);
    }
}

// Appends field k of a text of ten-character fields, padded to ten.
void AppendBodyField(std::string& line, const std::string& perBodyText, int k) {
    const std::size_t at = static_cast<std::size_t>(10 * (k - 1));
    std::size_t taken = 0;
    if (k >= 1 && at < perBodyText.size()) {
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
    ZodiacDM z = SplitZodiacDegMin(a);
    AppendTwo(line, static_cast<int>(std::floor(a)));
    line += decl >= 0 ? " N " : " S ";
    AppendTwo(line, z.minutes);
}

// Listed bodies in their order: Sun, Moon, Mercury to Pluto, North Node,
// Part of Fortune, Ascendant, Midheaven (no South Node).
constexpr int ListedBodies[] = {Body::Sun,       Body::Moon,      Body::Mercury,       Body::Venus,
                                Body::Mars,      Body::Jupiter,   Body::Saturn,        Body::Uranus,
                                Body::Neptune,   Body::Pluto,     Body::NorthNode,     Body::PartOfFortune,
                                Body::Ascendant, Body::Midheaven};

}  // namespace

std::string HouseSystemName(const std::string& code) {
    if (code == "P") return "Placidus";
    if (code == "R") return "Regiomontanus";
    if (code == "K") return "Koch";
    if (code == "C") return "Campanus";
    if (code == "O") return "Porphyry";
    if (code == "EA") return "Equal - Ascendant";
    if (code == "EM") return "Equal - MC";
    if (code == "M") return "Meridian";
    if (code == "I") return "Morinus";
    return {};
}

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

void ListNatalHeader(const ChartState& chart, DataOutput& out) {
    const BirthData& b = chart.Birth;
    AppendBlankLine(out);
    AppendLine(out, "  " + b.NatalName);
    std::string line = "  " + FormatDateDMY(b.BirthYear, b.BirthMonth, b.BirthDay);
    line += "    TZ = " + FormatPattern(b.TimeZoneHours, "##0.0");
    line += "      " + FormatPattern(b.BirthTime, "#0.00") + " " + b.AmPmText;
    line += "   " + FormatPattern(std::fabs(static_cast<double>(b.Latitude)), "##0.00") + " " +
            chart.Snapshot.LatDirSaved;
    line += "    " + FormatPattern(std::fabs(static_cast<double>(b.Longitude)), "##0.00") + " " +
            chart.Snapshot.LonDirSaved;
    AppendLine(out, line);
}

void ListHouseCusps(const ChartState& chart, DataOutput& out) {
    AppendBlankLine(out);
    AppendLine(out, "  HOUSE CUSPS - " + HouseSystemName(chart.Birth.HouseSystemCode));
    for (int row = 0; row < 4; ++row) {
        std::string line = "  ";
        for (int c = 0; c < 3; ++c) {
            int slot = 3 * row + c + 1;
            if (c > 0) line += " ";
            line.append(chart.Names.HouseLabels, static_cast<std::size_t>(4 * (slot - 1)), 4);
            line += " house = ";
            AppendZodiacPos(line, chart.Houses.HouseCusp[static_cast<std::size_t>(slot)]);
        }
        AppendLine(out, line);
    }
}

namespace {

void WriteBodyLine(std::string& line, const ChartState& chart, int k) {
    line.assign("  ");
    AppendZodiacPosDMS(line, chart.Pos.PlanetLon[static_cast<std::size_t>(k)]);
    line += "   ";
    AppendBodyField(line, chart.Names.BodyNames, k);
    const std::string& retro = chart.Pos.RetroFlags;
    line += static_cast<std::size_t>(k - 1) < retro.size() ? retro[static_cast<std::size_t>(k - 1)] : ' ';
    line += "    (";
    AppendBodyField(line, chart.Houses.BodyHouseText, k);
    line += ")    ";
}

}  // namespace

std::string FormatBodyLine(const ChartState& chart, int k) {
    std::string line;
    WriteBodyLine(line, chart, k);
    return line;
}

void AppendDeclination(const ChartState& chart, int k, DataOutput& out) {
    AppendDeclinationText(out.buffers.CurrentLine, chart.Pos.PlanetDecl[static_cast<std::size_t>(k)]);
    AppendOutputLine(out);
    if (k == Body::Midheaven) AppendLine(out, std::string(51, ' ') + "Decl.");
}

void ListBodies(const ChartState& chart, DataOutput& out) {
    AppendBlankLine(out);
    for (int k : ListedBodies) {
        WriteBodyLine(out.buffers.CurrentLine, chart, k);
        AppendDeclination(chart, k, out);
    }
}

void ListPositions(ChartState& chart, DataOutput& out) {
    const NatalSnapshot& s = chart.Snapshot;
    for (int k = 1; k <= BodyCount; ++k) {
        chart.Pos.PlanetLon[static_cast<std::size_t>(k)] = s.PlanetLonSaved[static_cast<std::size_t>(k)];
        chart.Pos.PlanetDecl[static_cast<std::size_t>(k)] = s.PlanetDeclSaved[static_cast<std::size_t>(k)];
    }
    for (std::size_t slot = 1; slot <= 13; ++slot) chart.Houses.HouseCusp[slot] = s.HouseCuspSaved[slot];
    chart.Houses.BodyHouseText = s.BodyHouseTextSaved;
    chart.Pos.RetroFlags = s.RetroFlagsSaved;

    ListHouseCusps(chart, out);

    AppendBlankLine(out);
    std::string line = "  Vertex       =  ";
    AppendZodiacPos(line, s.VertexSaved);
    line += std::string(10, ' ') + "Equatorial Ascendant =  ";
    AppendZodiacPos(line, s.EqAscSaved);
    AppendLine(out, line);
    line = "  Co-Ascendant =  ";
    AppendZodiacPos(line, s.CoAscSaved);
    line += std::string(10, ' ') + "Polar Ascendant      =  ";
    AppendZodiacPos(line, s.PolarAscSaved);
    AppendLine(out, line);

    ListBodies(chart, out);

    AppendBlankLine(out);
    line = "  ";
    AppendZodiacPosDMS(line, chart.Pos.TrueNode);
    line += "   TRUE NORTH NODE";
    line.append(16, ' ');
    AppendDeclinationText(line, chart.Pos.TrueNodeDecl);
    AppendLine(out, line);
}

}  // namespace korventa
