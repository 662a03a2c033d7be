// The natal listing's formats and lines: positions, declinations, heading,
// cusp rows, body rows with their columns, and the restore from the snapshot.
#include <gtest/gtest.h>

#include "common/chartstate.h"
#include "common/housesystems.h"
#include "output/chartrun.h"
#include "output/natallisting.h"
#include "output/outputbuffers.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/sample_chart.h"

namespace korventa {
namespace {

// The two forms treat minutes differently. At 359.999, 29.999 degrees into Pisces, 0.999 degrees
// is 59.94 minutes: the short form would round that to 60 and holds it at 59, while the long form
// keeps 59 whole minutes and turns the other 0.94 into 56 seconds.
TEST(ListingFormats, Positions) {
    struct Case { const char* name; double lon; const char* shortPos; const char* longPos; };
    constexpr Case cases[] = {
        {"Aries 5 7 9", 5 + 7 / 60.0 + 9.5 / 3600, "05 ARI 07", "05 ARI 07m 09s"},
        {"start of Taurus", 30, "00 TAU 00", "00 TAU 00m 00s"},
        {"end of Pisces", 359.999, "29 PIS 59", "29 PIS 59m 56s"},
        // 12 deg 59.7 min rounds to 60 minutes: shown as 59, no carry.
        {"minutes round to 60", 72 + 59.7 / 60, "12 GEM 59", "12 GEM 59m 42s"},
        {"Scorpio", 215.5, "05 SCO 30", "05 SCO 30m 00s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string s, l;
        // Both functions append to the string they are given, so each case starts with two empty
        // strings; with a reused one the comparison would see the earlier text as well.
        AppendZodiacPos(s, c.lon);
        AppendZodiacPosDMS(l, c.lon);
        EXPECT_EQ(s, c.shortPos);
        EXPECT_EQ(l, c.longPos);
    }
}

TEST(ListingFormats, Declinations) {
    struct Case { const char* name; double decl; const char* want; };
    constexpr Case cases[] = {
        {"exactly 0", 0, "00 N 00"},       {"north", 23.44, "23 N 26"},
        {"south", -5.12, "05 S 07"},       {"minutes round to 60", -7.999, "07 S 59"},
        {"minus a little", -0.001, "00 S 00"},
        // Pluto's declination in the spring of 212: past 30 degrees the
        // whole degrees still show, not the degrees within a sign.
        {"Pluto above 30", 30.132398, "30 N 08"}, {"south of 30, minutes round to 60", -31.9999, "31 S 59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatDeclination(c.decl), c.want);
    }
}

TEST(ListingFormats, HouseSystemNames) {
    // Codes are strings rather than single characters because the two equal house systems need two
    // letters, EA and EM.
    struct Case { const char* code; const char* name; };
    constexpr Case cases[] = {{"P", "Placidus"}, {"R", "Regiomontanus"}, {"K", "Koch"},
                              {"C", "Campanus"}, {"O", "Porphyry"},      {"EA", "Equal - Ascendant"},
                              {"EM", "Equal - MC"}, {"M", "Meridian"},   {"I", "Morinus"}};
    for (const auto& c : cases) EXPECT_EQ(HouseSystemName(c.code), c.name) << c.code;
}

// The fixture gives every body its own longitude and declination by formula, so a row that takes
// its values from the wrong index shows different text.
class Listing : public ::testing::Test {
protected:
    void SetUp() override {
        chart = fixtures::AnnExampleChart();
        chart.Birth.HouseSystemCode = "I";
        for (std::size_t k = 1; k <= 15; ++k) {
            // Body 1 lands on 24.5, shown as 24 ARI 30m, and body 6 on 144.5, shown as 24 LEO 30m.
            // The declinations run from -7 to 7 and so cover south, zero and north.
            chart.Snapshot.PlanetLonSaved[k] = 24.0 * static_cast<double>(k) + 0.5;
            chart.Snapshot.PlanetDeclSaved[k] = static_cast<double>(k) - 8;
        }
        // Slot 1 is 15 degrees and slot 4 is 105, which is 15 CAN. HeaderAndCusps expects these
        // for the 10th and the 1st house: the slots count from the 10th house, not from the 1st.
        for (std::size_t s = 1; s <= 12; ++s) chart.Snapshot.CuspBySlotSaved[s] = 30.0 * static_cast<double>(s) - 15;
        // Body 1 gets house 2 and body 6 house 7; body 9 wraps round to house 1.
        for (std::size_t k = 1; k <= 15; ++k) chart.Snapshot.HousesSaved.house[k] = static_cast<int16_t>(k % 9 + 1);
        chart.Snapshot.HousesSaved.placed = true;
        // One character for each body, with body k at index k - 1: the two R stand at indexes 5
        // and 8, for bodies 6 and 9. Moving a blank shifts the flags to other bodies.
        chart.Snapshot.RetroFlagsSaved = "     R  R      ";
        chart.Snapshot.TrueNodeSaved = 123.25;
        chart.Snapshot.TrueNodeDeclSaved = -17.5;
        // The working arrays hold another chart: the listing shows the snapshot.
        chart.Pos.PlanetLon.fill(1);
        chart.Pos.TrueNode = 1;
        // An x in the retrograde column would show that the flags came from the working arrays.
        chart.Pos.RetroFlags = std::string(15, 'x');
    }
    // Joins the header and the position lines into one list, so the indexes in the tests run on
    // across both parts.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines = NatalHeaderLines(chart);
        for (std::string& line : NatalPositionLines(chart.Snapshot, chart.Birth.HouseSystemCode, chart.Names))
            lines.push_back(std::move(line));
        return lines;
    }
    ChartState chart;
};

TEST_F(Listing, HeaderAndCusps) {
    auto l = Lines();
    // This has to be an ASSERT: the checks below index up to the last line and would read past the
    // end of a shorter list.
    ASSERT_EQ(l.size(), 30u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "  Ann Example");
    EXPECT_EQ(l[2], "  07 Mar 1950    TZ = -3.5      9.05 P.M.   40.05 SOUTH    73.57 WEST");
    EXPECT_EQ(l[4], "  HOUSE CUSPS - Morinus");
    EXPECT_EQ(l[5], "  10TH house = 15 ARI 00 11TH house = 15 TAU 00 12TH house = 15 GEM 00");
    EXPECT_EQ(l[6], "   1ST house = 15 CAN 00  2ND house = 15 LEO 00  3RD house = 15 VIR 00");
    EXPECT_EQ(l[10], "  Vertex       =  00 ARI 00          Equatorial Ascendant =  00 ARI 00");
}

TEST_F(Listing, BodyRowsAndColumns) {
    auto l = Lines();
    ASSERT_EQ(l.size(), 30u);
    // Rows 14-27 are Sun, Moon, Mercury .. Pluto, N. Node, P. of F., ASC, MC.
    const int order[] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15};
    // The order table maps a row to its body number. Body 12 is absent from it, so its values in
    // the snapshot are not compared in this loop.
    for (int r = 0; r < 14; ++r) {
        const std::string& row = l[static_cast<std::size_t>(13 + r)];
        SCOPED_TRACE(row);
        // The declination takes 7 characters from index 50, which makes 57. The substr offsets
        // below count from 0.
        ASSERT_EQ(row.size(), 57u);
        int k = order[r];
        EXPECT_EQ(row.substr(19, 10), BodyField(chart.Names.BodyNames, k));
        EXPECT_EQ(row[29], k == 6 || k == 9 ? 'R' : ' ');
        EXPECT_EQ(row.substr(34, 12), "(" + BodyHouseField(chart.Snapshot.HousesSaved, static_cast<std::size_t>(k)) + ")");
        EXPECT_EQ(row.substr(50), FormatDeclination(static_cast<double>(k) - 8));  // column 51
    }
    EXPECT_EQ(l[13], "  24 ARI 30m 00s   SUN            ( 2ND HOUSE)    07 S 00");
    EXPECT_EQ(l[19], "  24 LEO 30m 00s   SATURN    R    ( 7TH HOUSE)    02 S 00");
    EXPECT_EQ(l[27], std::string(51, ' ') + "Decl.");
    EXPECT_EQ(l[28], "");
    // The true node has its own row after the table, fed by TrueNodeSaved and TrueNodeDeclSaved:
    // 123.25 is 3.25 degrees into Leo, hence 03 LEO 15m. It carries no house field.
    EXPECT_EQ(l[29], "  03 LEO 15m 00s   TRUE NORTH NODE                17 S 30");
    EXPECT_EQ(l[29].size(), 57u);
}

// The Data window may be shown ahead of a listing only because no listing
// comes near ChartListingLinesAtMost lines: every house system, north and
// south, with the delivered options' aspects.
TEST(ChartListingLength, StaysWellBelowTheBoundTheDataWindowReliesOn) {
    const InputForm births[] = {fixtures::GoldenInput(), fixtures::JaneInput()};
    for (const InputForm& birth : births) {
        for (const HouseSystemEntry& system : HouseSystems) {
            SCOPED_TRACE(system.name);
            // A new recorder for each system starts the line count at zero, so the count below
            // belongs to one chart.
            fixtures::RecordingOutput rec;
            ChartState chart = MakeStartupChartState();
            ChartDriverEvents events;
            ASSERT_TRUE(CalculateNatalChart(birth, system.code, chart, fixtures::GoldenOptions(), rec.out, events));
            // Half the bound is demanded here, so a listing that grows fails this test well before
            // it reaches the bound itself.
            EXPECT_LT(rec.buffers.OutputAllCount, ChartListingLinesAtMost / 2);
        }
    }
}

}  // namespace
}  // namespace korventa
