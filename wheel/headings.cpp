/*
 * Builds the heading texts of the wheel and a chart made only of characters. BuildWheelTitle fills
 * seven lines, which the two DrawWheelTitle functions turn into positioned items for window and
 * printer, and which BuildAsciiChartLines sets above its character grid. The Draw functions here
 * only return items and touch no surface; ShowAsciiChart is the step that sends lines to an
 * output.
 */
#include "wheel/headings.h"

#include <cmath>

#include "common/angles.h"
#include "common/housesystems.h"
#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "wheel/placement.h"

namespace korventa {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }
float Opt(const OptionValues& o, std::size_t line) { return o.Opt[line]; }

}  // namespace

// Lines are stored at 1 to 7 and entry 0 stays empty, so readers must start at 1.
WheelTitleLines BuildWheelTitle(const BirthData& b, const NatalSnapshot& snap) {
    WheelTitleLines t{};
    t[1] = b.NatalName + " - natal";
    t[2] = FormatDateDMY(b.BirthYear, b.BirthMonth, b.BirthDay);
    t[3] = FormatPattern(b.BirthTime, "#0.00") + " " + b.WheelAmPm + " (" +
           PlainNumberTextNoBlank(b.TimeZoneHours) + ")";
    // The sign is dropped because the saved direction text beside the number tells the side;
    // without fabs a negative longitude would show both.
    t[4] = FormatPattern(std::fabs(static_cast<double>(b.Longitude)), "##0.00") + " " + snap.LonDirSaved;
    t[5] = FormatPattern(std::fabs(static_cast<double>(b.Latitude)), "#0.00") + " " + snap.LatDirSaved;
    t[6] = snap.SiderealTimeTextSaved;
    t[7] = HouseSystemName(b.HouseSystemCode);
    return t;
}

std::vector<WheelText> DrawWheelTitle(const WheelTitleLines& title, const WheelScale& scale,
                                      const OptionValues& opt, const WheelTextMetrics& metrics) {
    std::vector<WheelText> out;
    float size = Opt(opt, OptionLine::ScreenHeadingFont);
    int colour = PaletteIndex(Opt(opt, OptionLine::ScreenHeadingColour));
    double y = scale.top;
    for (int line = 1; line <= 7; ++line) {
        out.push_back({static_cast<float>(scale.left + 10), static_cast<float>(y), title[At(line)], size, colour,
                       false});
        y -= metrics.LineHeight(size);  // y grows upward: the next line lies below
    }
    return out;
}

// Places two independent blocks, each with its own size, colour and distance from the top. The
// title always comes first; an option value of 0 ends the work before the personal lines.
std::vector<WheelText> DrawWheelTitleP(const WheelTitleLines& title, const WheelScale& scale,
                                       const std::vector<std::string>& personalLines,
                                       const OptionValues& opt, const WheelTextMetrics& metrics) {
    std::vector<WheelText> out;
    float size = Opt(opt, OptionLine::PrinterHeadingFont);
    int colour = PaletteIndex(Opt(opt, OptionLine::PrinterHeadingColour));
    double y = scale.top - Opt(opt, OptionLine::PrintedHeadingTop);
    for (int line = 1; line <= 7; ++line) {
        out.push_back({static_cast<float>(scale.left + 30), static_cast<float>(y), title[At(line)], size, colour,
                       false});
        y -= metrics.LineHeight(size);
    }
    if (Opt(opt, OptionLine::PrintPersonalLines) == 0) return out;
    float psize = Opt(opt, OptionLine::PersonalLinesFontSize);
    int pcolour = PaletteIndex(Opt(opt, OptionLine::PersonalLinesColour));
    y = scale.top - Opt(opt, OptionLine::PersonalLinesTop);
    for (const std::string& line : personalLines) {
        // Right-aligned: each line starts its own width before a common right edge. With a width
        // of 400, a margin of 10 and a text 50 wide, x is 140 and the text ends at 190.
        double x = scale.width / 2 - Opt(opt, OptionLine::PersonalLinesMargin) - metrics.TextWidth(line, psize);
        // An empty line adds no item, but y still moves on below, so blank lines in the list
        // remain as gaps.
        if (!line.empty()) out.push_back({static_cast<float>(x), static_cast<float>(y), line, psize, pcolour, false});
        y -= metrics.LineHeight(psize);
    }
    return out;
}

std::vector<std::string> ReadPersonalLines(const std::string& appDir) {
    std::optional<std::vector<std::string>> lines = ReadTextLines(FindFileNoCase(appDir, "PERSONAL.NAM"));
    // Without readable lines the result is an empty list, and DrawWheelTitleP then gives the title
    // alone.
    if (!lines) return {};
    return *lines;
}

// ---- The text-only chart ----------------------------------------------------

namespace {

constexpr int AsciiRows = 25;
constexpr int AsciiWidth = 79;
constexpr int AsciiOffset = 5;  // chart column c is character c + 5 of its line
// Packed by position, two letters per body: point p starts at 2p - 2, so point 10 starts at 18 and
// reads MO. The sign names below take three letters each, so sign 4 starts at 9 and reads Can.
constexpr const char* BodyAbbrevs = "SUMEVEMAJUSAURNEPLMONNSNPFASMC";
constexpr const char* SignAbbrevMixed = "AriTauGemCanLeoVirLibScoSagCapAquPis";

// (row, column) of slot 0..6 of houses 1..12, and house 13 repeating house 1
// as the overflow of house 12.
constexpr int AsciiSlotTable[13][7][2] = {
    {{14, 4}, {15, 4}, {16, 4}, {17, 4}, {18, 4}, {15, 13}, {16, 13}},
    {{19, 13}, {20, 11}, {21, 11}, {22, 11}, {23, 11}, {17, 19}, {18, 19}},
    {{18, 27}, {19, 27}, {20, 26}, {21, 26}, {22, 26}, {23, 26}, {24, 26}},
    {{24, 36}, {23, 36}, {22, 36}, {21, 36}, {20, 36}, {19, 35}, {18, 35}},
    {{23, 51}, {22, 51}, {21, 51}, {20, 51}, {19, 49}, {18, 43}, {17, 43}},
    {{18, 57}, {17, 57}, {16, 57}, {15, 57}, {14, 57}, {15, 49}, {14, 49}},
    {{12, 57}, {11, 57}, {10, 57}, {9, 57}, {8, 57}, {12, 49}, {11, 49}},
    {{7, 49}, {6, 51}, {5, 51}, {4, 51}, {3, 51}, {9, 43}, {8, 43}},
    {{8, 35}, {7, 35}, {6, 36}, {5, 36}, {4, 36}, {3, 36}, {2, 36}},
    {{2, 26}, {3, 26}, {4, 26}, {5, 26}, {6, 26}, {7, 27}, {8, 27}},
    {{3, 11}, {4, 11}, {5, 11}, {6, 11}, {7, 13}, {8, 19}, {9, 19}},
    {{8, 4}, {9, 4}, {10, 4}, {11, 4}, {12, 4}, {11, 13}, {12, 13}},
    {{14, 4}, {15, 4}, {16, 4}, {17, 4}, {18, 4}, {15, 13}, {16, 13}},
};

// Cusp label places by cusp display slot 1..12: (row, column).
constexpr int AsciiCuspPlace[12][2] = {{1, 32},  {1, 13},  {5, 1},   {13, 1},  {21, 1},  {25, 13},
                                       {25, 32}, {25, 51}, {21, 63}, {13, 63}, {5, 63},  {1, 51}};

// The spokes of "*": the rows and columns of each of the eight.
struct AsciiSpoke {
    int rows[6];
    int cols[6];
    // Number of entries in use; the five-star spokes leave their sixth row and column at 0.
    int n;
};
constexpr AsciiSpoke AsciiSpokes[8] = {
    {{11, 10, 9, 8, 7, 6}, {26, 22, 18, 14, 10, 6}, 6},  {{10, 8, 6, 4, 2}, {29, 26, 23, 20, 17}, 5},
    {{15, 16, 17, 18, 19, 20}, {26, 22, 18, 14, 10, 6}, 6}, {{16, 18, 20, 22, 24}, {29, 26, 23, 20, 17}, 5},
    {{11, 10, 9, 8, 7, 6}, {42, 46, 50, 54, 58, 62}, 6},  {{10, 8, 6, 4, 2}, {39, 42, 45, 48, 51}, 5},
    {{15, 16, 17, 18, 19, 20}, {42, 46, 50, 54, 58, 62}, 6}, {{16, 18, 20, 22, 24}, {39, 42, 45, 48, 51}, 5},
};

struct AsciiCanvas {
    // Entry 0 is unused, so the tables' row numbers, which start at 1, index the lines directly.
    std::array<std::string, AsciiRows + 1> lines;
    AsciiCanvas() {
        for (auto& l : lines) l = std::string(AsciiWidth, ' ');
    }
    // Replaces characters in place from chart column col; the line keeps its length.
    void Put(int row, int col, const std::string& text) {
        if (row < 1 || row > AsciiRows) return;
        std::string& l = lines[At(row)];
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Column 1 lands on index 5 and column 74 on index 78, the last one. Characters beyond
            // that are dropped, so a long text can't widen the line.
            std::size_t at = static_cast<std::size_t>(col + AsciiOffset - 1) + i;
            if (at < l.size()) l[at] = text[i];
        }
    }
};

// Keeps labels two characters wide: 7 gives 07.
std::string TwoDigits(int v) { return TensDigit(v) + UnitsDigit(v); }

}  // namespace

std::vector<std::string> BuildAsciiChartLines(const WheelTitleLines& title, const WheelSnapshot& snap,
                                              const WheelPointResults& results) {
    AsciiCanvas c;
    // The fixed stars go in before the labels because Put overwrites: whatever is placed later
    // wins a shared cell.
    for (int col = 8; col <= 25; ++col) c.Put(13, col, "*");
    for (int col = 43; col <= 61; ++col) c.Put(13, col, "*");
    for (int row = 2; row <= 10; ++row) c.Put(row, 34, "*");
    for (int row = 16; row <= 24; ++row) c.Put(row, 34, "*");
    c.Put(12, 25, "*");
    c.Put(14, 25, "*");
    c.Put(12, 43, "*");
    c.Put(14, 43, "*");
    for (int row : {10, 16})
        for (int col : {31, 32, 36, 37}) c.Put(row, col, "*");
    for (const AsciiSpoke& s : AsciiSpokes)
        for (int i = 0; i < s.n; ++i) c.Put(s.rows[i], s.cols[i], "*");

    for (int slot = 1; slot <= 12; ++slot) {
        ZodiacDM z = SplitZodiacDegMin(snap.WheelCusps[At(slot)]);
        int row = AsciiCuspPlace[slot - 1][0], col = AsciiCuspPlace[slot - 1][1];
        c.Put(row, col, TwoDigits(z.degrees));
        // The sign starts three columns after the degrees, leaving one column between them: slot 1
        // has its degrees in columns 32 and 33 and its sign in 35 to 37.
        c.Put(row, col + 3, std::string(SignAbbrevs).substr(At(3 * z.sign - 3), 3));
    }

    // Thirteen points: the Ascendant and Midheaven are left out, as their
    // cusps already mark them.
    SortedPoints sorted = SortPointsByLongitude(snap.WheelLongitude, 13);
    // The counts must be complete before the first point is placed, since both the dropping of
    // nodes and the place of a lone point depend on them.
    CountPointsPerHouse(sorted, snap.WheelHouses);
    int currentHouse = -1;
    int s = 0;
    for (int i = 13; i >= 1; --i) {
        int p = sorted.SortedPoint[At(i)];
        int h = HouseOfPoint(snap.WheelHouses, p);
        if (h == 0) continue;
        int n = sorted.HouseCount[At(h)];
        bool node = p == Body::NorthNode || p == Body::SouthNode;
        if (h != currentHouse) {
            currentHouse = h;
            s = 0;
            // A house has seven slots, so a fuller one gives up its nodes. A node met first has
            // already opened the house at slot 0, and the next point then takes slot 1.
            if (n > 7 && node) continue;
        } else {
            if (n > 7 && node) continue;
            ++s;
        }
        // A point alone in its house has only two possible places, slot 0 or slot 4, chosen by its
        // slot on the wheel. In house 1 these are rows 14 and 18.
        if (n == 1 && results.WheelSlot[At(p)] >= 4) s = 4;
        // Slots past 6 run on into the next house's row of the table. The 88 arises when all
        // thirteen points share house 12 and a node comes first: the eleven others take s 1 to 11,
        // and 77 + 11 falls in the thirteenth row, slot 4.
        int k = 7 * (h - 1) + s;  // pair index from 0; at most 88 with thirteen points
        if (k > 90) k = 90;
        int row = AsciiSlotTable[k / 7][k % 7][0], col = AsciiSlotTable[k / 7][k % 7][1];
        // Entry i of SortedLon belongs to entry i of SortedPoint, so it must not be indexed by p.
        ZodiacDM z = SplitZodiacDegMin(sorted.SortedLon[At(i)]);
        c.Put(row, col, std::string(BodyAbbrevs).substr(At(2 * p - 2), 2));
        c.Put(row, col + 2, TwoDigits(z.degrees));
        c.Put(row, col + 4, std::string(SignAbbrevMixed).substr(At(3 * z.sign - 3), 3));
    }

    std::vector<std::string> out;
    // The five blanks match AsciiOffset, so the titles begin above chart column 1.
    for (int i = 1; i <= 7; ++i) out.push_back("     " + title[At(i)]);
    for (int row = 1; row <= AsciiRows; ++row) out.push_back(c.lines[At(row)]);
    return out;
}

void ShowAsciiChart(const WheelTitleLines& title, const WheelSnapshot& snap, const WheelPointResults& results,
                    DataOutput& out) {
    // The output is begun before anything is appended and shown last, once the blank line and the
    // 32 chart lines are in it.
    BeginOutput(out);
    AppendBlankLine(out);
    AppendLines(out, BuildAsciiChartLines(title, snap, results));
    ShowDataWindow(out);
}

}  // namespace korventa
