// The wheel heading lines, their places on the window and the page, and the
// text-only chart against a golden file laid out by hand from the chart's
// positions (tests/golden/ascii_chart.txt).
#include <cmath>

#include <gtest/gtest.h>

#include "calc/driver.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "shell/startup.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/sample_chart.h"
#include "tests/wheel/wheel_fixtures.h"
#include "wheel/headings.h"
#include "wheel/placement.h"

namespace korventa {
namespace {

using wheel_test::FixedMetrics;

using fixtures::GoldenInput;

ChartState GoldenChart(const std::string& code = "P") {
    ChartState chart = MakeStartupChartState();
    ComputeNatalChart(GoldenInput(), code, chart);
    return chart;
}

TEST(WheelTitle, HeadingOfARealChart) {
    ChartState chart = GoldenChart();
    WheelTitleLines t = BuildWheelTitle(chart.Birth, chart.Snapshot);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "Golden Chart - natal");
    EXPECT_EQ(t[2], "21 Nov 1987");
    EXPECT_EQ(t[3], "4.45 P.M. (-9.5)");
    EXPECT_EQ(t[4], "138.36 EAST");
    EXPECT_EQ(t[5], "34.56 SOUTH");
    EXPECT_EQ(t[6], chart.Snapshot.SiderealTimeTextSaved);
    EXPECT_EQ(t[6].size(), 14u);
    EXPECT_EQ(t[7], "Placidus");
    EXPECT_EQ(BuildWheelTitle(GoldenChart("EM").Birth, chart.Snapshot)[7], "Equal - MC");
}

TEST(WheelTitle, FieldsAsTheHeadingWritesThem) {
    struct Case {
        const char* name;
        float time;
        const char* ampm;
        float zone, lon, lat;
        const char* code;
        int line;
        const char* want;
    };
    const Case cases[] = {
        {"time keeps two decimals, zone none", 9.05f, "P.M.", 5, 0, 0, "P", 3, "9.05 P.M. (5)"},
        {"half-hour zone", 9.05f, "A.M.", -5.5f, 0, 0, "P", 3, "9.05 A.M. (-5.5)"},
        {"western longitude", 0, "", 0, 7.5f, 0, "P", 4, "7.50 WEST"},
        {"eastern longitude", 0, "", 0, -2.21f, 0, "P", 4, "2.21 EAST"},
        {"latitude", 0, "", 0, 0, 5.3f, "P", 5, "5.30 NORTH"},
        {"unknown house code", 0, "", 0, 0, 0, "X", 7, ""},
        {"Morinus", 0, "", 0, 0, 0, "I", 7, "Morinus"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BirthData b;
        b.BirthTime = c.time;
        b.WheelAmPm = c.ampm;
        b.TimeZoneHours = c.zone;
        b.Longitude = c.lon;
        b.Latitude = c.lat;
        b.HouseSystemCode = c.code;
        NatalSnapshot s;
        s.LonDirSaved = c.lon < 0 ? "EAST" : "WEST";
        s.LatDirSaved = "NORTH";
        EXPECT_EQ(BuildWheelTitle(b, s)[static_cast<std::size_t>(c.line)], c.want);
    }
}

TEST(WheelTitle, WindowAndPrinterPlaces) {
    WheelTitleLines t{};
    for (int i = 1; i <= 7; ++i) t[static_cast<std::size_t>(i)] = "line " + std::to_string(i);
    OptionValues o;
    o.Opt[68] = 10, o.Opt[88] = 1, o.Opt[78] = 12, o.Opt[103] = 2, o.Opt[170] = 20;
    FixedMetrics m;
    WheelScale window{-300, 225, 600, -450};
    std::vector<WheelText> w = DrawWheelTitle(t, window, o, m);
    ASSERT_EQ(w.size(), 7u);
    EXPECT_FLOAT_EQ(w[0].x, -290);
    EXPECT_FLOAT_EQ(w[0].y, 225);
    EXPECT_FLOAT_EQ(w[6].y, 225 - 6 * 12);  // one line of 1.2 * 10 down per line
    EXPECT_EQ(w[0].colour, 1);
    WheelScale page{-249, 264.25, 530, -662.5};
    std::vector<WheelText> p = DrawWheelTitleP(t, page, {"ignored"}, o, m);
    ASSERT_EQ(p.size(), 7u);  // personal lines not printed
    EXPECT_FLOAT_EQ(p[0].x, -219);
    EXPECT_FLOAT_EQ(p[0].y, 244.25f);
    EXPECT_EQ(p[3].fontSize, 12);
}

TEST(WheelTitle, PersonalLinesEndAtOneX) {
    WheelTitleLines t{};
    OptionValues o;
    o.Opt[78] = 10, o.Opt[174] = 1, o.Opt[175] = 10, o.Opt[176] = 4, o.Opt[171] = 10, o.Opt[177] = 20;
    FixedMetrics m;
    WheelScale page{-249, 264.25, 530, -662.5};
    std::vector<WheelText> p = DrawWheelTitleP(t, page, {"Short", "", "A longer line"}, o, m);
    ASSERT_EQ(p.size(), 9u);  // the empty line prints nothing
    const WheelText& a = p[7];
    const WheelText& b = p[8];
    EXPECT_FLOAT_EQ(a.x + static_cast<float>(m.TextWidth(a.text, 10)), 265 - 20);
    EXPECT_FLOAT_EQ(b.x + static_cast<float>(m.TextWidth(b.text, 10)), 265 - 20);
    EXPECT_LT(b.x, a.x);
    EXPECT_FLOAT_EQ(a.y, 254.25f);
    EXPECT_FLOAT_EQ(b.y, 254.25f - 24);  // the empty line still took its line
    EXPECT_EQ(b.colour, 4);
}

TEST(WheelTitle, PersonalFileMissingGivesNoLines) {
    EXPECT_TRUE(ReadPersonalLines("/nonexistent-folder-for-this-test").empty());
}

// The text-only chart of the golden chart. The golden file was laid out by
// hand from the listing's positions (degree and sign of every cusp and
// point) and the American slots worked out from the cusps: Mars 6, Jupiter
// 4, the North and South Nodes 5, the others below 4.
TEST(AsciiChart, GoldenChart) {
    ChartState chart = GoldenChart();
    WheelSnapshot snap = TakeWheelSnapshot(chart);
    PointPlacement placed = PlacePointsAroundWheel(snap, ComputeHouseSizes(snap.WheelCusps), WheelTypeAmerican,
                                                   AmericanHouseStartAngles(), WheelDrawingTables{}, {});
    EXPECT_EQ(placed.results.WheelSlot[4], 6);   // Mars
    EXPECT_EQ(placed.results.WheelSlot[5], 4);   // Jupiter
    EXPECT_EQ(placed.results.WheelSlot[11], 5);  // North Node
    WheelTitleLines title = BuildWheelTitle(chart.Birth, chart.Snapshot);
    std::vector<std::string> lines = BuildAsciiChartLines(title, snap, placed.results);
    ASSERT_EQ(lines.size(), 32u);
    for (std::size_t i = 7; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 79u) << i;
    std::optional<std::string> golden = ReadWholeFile(JoinPath(KORVENTA_GOLDEN_DIR, "ascii_chart.txt"));
    ASSERT_TRUE(golden);
    EXPECT_EQ(JoinLinesCRLF(lines), *golden);

    // The menu command: a new block that starts with an empty line, then
    // the same lines in order.
    fixtures::RecordingOutput rec;
    ShowAsciiChart(title, snap, placed.results, rec.out);
    ASSERT_EQ(rec.buffers.OutputCurrentCount, 34);  // the Data window adds its empty line
    EXPECT_EQ(rec.buffers.OutputCurrent[0], "");
    EXPECT_EQ(rec.buffers.OutputCurrent[1], lines[0]);
    EXPECT_EQ(rec.buffers.OutputCurrent[32], lines[31]);
    EXPECT_NE(rec.window.text.find(lines[10]), std::string::npos);
}

TEST(WheelSnapshot, TheWheelCommandsCopyOfTheChart) {
    ChartState chart = GoldenChart();
    ChartState later = chart;
    // The working chart holds other values; the wheel takes the snapshot's.
    later.Pos.PlanetLon[1] = 1, later.Houses.CuspBySlot[4] = 2, later.Pos.RetroFlags = std::string(15, 'R');
    later.Houses.Placement.house.fill(5);
    WheelSnapshot s = TakeWheelSnapshot(later);
    EXPECT_EQ(s.WheelLongitude, chart.Snapshot.PlanetLonSaved);
    EXPECT_EQ(s.WheelCusps[4], chart.Snapshot.CuspBySlotSaved[4]);
    EXPECT_EQ(s.WheelRetroFlags, chart.Snapshot.RetroFlagsSaved);
    EXPECT_EQ(s.WheelHouses.house, chart.Snapshot.HousesSaved.house);
    EXPECT_EQ(HouseOfPoint(s.WheelHouses, 1), 7);   // the Sun in the 7th
    EXPECT_EQ(HouseOfPoint(s.WheelHouses, 14), 1);  // the Ascendant
    EXPECT_EQ(HouseOfPoint(BodyHouses{}, 1), 0);
    // Intercepted signs of the real chart: Gemini in the 2nd, Sagittarius in the 8th.
    std::array<int, 13> i = InterceptedSigns(s.WheelCusps);
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(i[static_cast<std::size_t>(h)], h == 2 ? 3 : h == 8 ? 9 : 0) << h;
}

struct AsciiCase {
    const char* name;
    double lon;   // the Sun
    int slot;     // its wheel slot
    int row, col; // where the chart writes it
    const char* text;
};

TEST(AsciiChart, PlacesOfALonePoint) {
    // Equal houses from 0 Aries: the 5th house is Leo. The other points sit in
    // houses 1, 3, 9 and 11.
    const AsciiCase cases[] = {
        {"Sun alone in the 5th, slot 2", 135 + 40.0 / 60, 2, 23, 51, "SU15Leo"},
        {"the same Sun in slot 5 moves to slot 4", 135 + 40.0 / 60, 5, 19, 49, "SU15Leo"},
        {"a degree of 5 is written 05", 125, 0, 23, 51, "SU05Leo"},
    };
    for (const AsciiCase& c : cases) {
        SCOPED_TRACE(c.name);
        BodyArray lon{};
        const double others[] = {0, 0, 5, 6, 7, 65, 66, 67, 245, 246, 305, 306, 307, 15, 0, 270};
        for (int p = 1; p <= 15; ++p) lon[static_cast<std::size_t>(p)] = others[p];
        lon[1] = c.lon;
        WheelSnapshot snap = wheel_test::MakeSnapshot(lon, wheel_test::EqualCusps(0));
        snap.WheelCusps[4] = 10.0 / 60;  // Ascendant at 0 Aries 10
        WheelPointResults r;
        r.WheelSlot[1] = static_cast<int16_t>(c.slot);
        std::vector<std::string> lines = BuildAsciiChartLines(WheelTitleLines{}, snap, r);
        const std::string& row = lines[static_cast<std::size_t>(6 + c.row)];
        EXPECT_EQ(row.substr(static_cast<std::size_t>(c.col + 4), 7), c.text);
        EXPECT_EQ(lines[6 + 13].substr(5, 6), "00 ARI");  // the 1st cusp's label
        EXPECT_EQ(lines[0], "     ");
    }
}

TEST(AsciiChart, CrowdedHouseSkipsItsNodes) {
    // Twelve points in the 10th house (270 to 300), the first two of them the nodes.
    BodyArray lon{};
    const double at[] = {0, 275, 276, 277, 278, 279, 280, 281, 282, 283, 20, 270.5, 271, 100, 0, 270};
    for (int p = 1; p <= 15; ++p) lon[static_cast<std::size_t>(p)] = at[p];
    lon[10] = 284;  // the Moon too
    WheelSnapshot snap = wheel_test::MakeSnapshot(lon, wheel_test::EqualCusps(0));
    std::vector<std::string> lines = BuildAsciiChartLines(WheelTitleLines{}, snap, WheelPointResults{});
    auto at_ = [&](int row, int col) { return lines[static_cast<std::size_t>(6 + row)].substr(static_cast<std::size_t>(col + 4), 7); };
    EXPECT_EQ(at_(2, 26).substr(0, 2), "  ");  // slot 0 stays empty (no node written)
    EXPECT_EQ(at_(3, 26), "SU05Cap");           // slot 1: the first point after the nodes
    EXPECT_EQ(at_(4, 26), "ME06Cap");
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("NN"), std::string::npos);
        EXPECT_EQ(l.find("SN"), std::string::npos);
    }
    // Ten points from slot 1 run on into the first slots of the 11th house.
    EXPECT_EQ(at_(3, 11), "UR11Cap");
    EXPECT_EQ(at_(6, 11), "MO14Cap");
}

}  // namespace
}  // namespace korventa
