#include "output/natallisting.h"

#include <cmath>
#include <cstdio>

#include "common/angles.h"
#include "common/numtext.h"

namespace korventa {

namespace {

std::string Two(int v) { return FormatPattern(v, "00"); }

// Listed bodies in their order: Sun, Moon, Mercury to Pluto, North Node,
// Part of Fortune, Ascendant, Midheaven (no South Node).
constexpr int ListedBodies[] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15};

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
    line += Two(z.degrees) + " " + SignAbbrev(z.sign) + " " + Two(z.minutes);
}

void AppendZodiacPosDMS(std::string& line, double lon) {
    ZodiacDMS z = SplitZodiacDegMinSec(lon);
    line += Two(z.degrees) + " " + SignAbbrev(z.sign) + " " + Two(z.minutes) + "m " + Two(z.seconds) + "s";
}

std::string FormatDeclination(double decl) {
    // The degrees are the declination's own whole degrees, not degrees within
    // a sign: Pluto's series, run far from its own centuries, passes 30
    // degrees (about 30 N 08 in the spring of 212).
    double a = std::fabs(decl);
    ZodiacDM z = SplitZodiacDegMin(a);
    return Two(static_cast<int>(std::floor(a))) + (decl >= 0 ? " N " : " S ") + Two(z.minutes);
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
            line += chart.Names.HouseLabels.substr(static_cast<std::size_t>(4 * (slot - 1)), 4);
            line += " house = ";
            AppendZodiacPos(line, chart.Houses.HouseCusp[static_cast<std::size_t>(slot)]);
        }
        AppendLine(out, line);
    }
}

std::string FormatBodyLine(const ChartState& chart, int k) {
    std::string line = "  ";
    AppendZodiacPosDMS(line, chart.Pos.PlanetLon[static_cast<std::size_t>(k)]);
    line += "   " + BodyField(chart.Names.BodyNames, k);
    const std::string& retro = chart.Pos.RetroFlags;
    line += static_cast<std::size_t>(k - 1) < retro.size() ? retro[static_cast<std::size_t>(k - 1)] : ' ';
    line += "    (" + BodyField(chart.Houses.BodyHouseText, k) + ")    ";
    return line;
}

void AppendDeclination(const ChartState& chart, int k, DataOutput& out) {
    out.buffers.CurrentLine += FormatDeclination(chart.Pos.PlanetDecl[static_cast<std::size_t>(k)]);
    AppendOutputLine(out);
    if (k == 15) AppendLine(out, std::string(51, ' ') + "Decl.");
}

void ListBodies(const ChartState& chart, DataOutput& out) {
    AppendBlankLine(out);
    for (int k : ListedBodies) {
        out.buffers.CurrentLine = FormatBodyLine(chart, k);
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
    line += "   TRUE NORTH NODE" + std::string(16, ' ') + FormatDeclination(chart.Pos.TrueNodeDecl);
    AppendLine(out, line);
}

}  // namespace korventa
