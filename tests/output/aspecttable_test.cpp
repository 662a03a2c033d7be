// The aspect table's text: the grid, the legend, the separation list, and
// the report's flags set from the same findings.
#include "output/aspecttable.h"

#include <gtest/gtest.h>

#include "calc/aspects.h"
#include "common/chartstate.h"

namespace korventa {
namespace {

OptionValues Orbs(std::initializer_list<std::pair<int, float>> set) {
    OptionValues o;
    for (auto [k, v] : set) o.Opt[static_cast<std::size_t>(k)] = v;
    return o;
}

TEST(SeparationList, Entries) {
    struct Case { const char* name; const char* i; const char* j; LonAspect a; const char* want; };
    const Case cases[] = {
        {"sextile 59.5", "Sun", "Moon", {Sextile, 59.5, -0.5},
         "  Sun        Moon        59d 30m          0d 30m\r\n"},
        {"opposition 175", "North Node", "Midheaven", {Opposition, 175.25, -4.75},
         "  North Node Midheaven  175d 15m          4d 45m\r\n"},
        {"conjunction 7", "Venus", "Ascendant", {Conjunction, 7.05, 7.05},
         "  Venus      Ascendant    7d 03m          7d 03m\r\n"},
        {"distance of ten degrees", "Mars", "Pluto", {Conjunction, 10.5, 10.5},
         "  Mars       Pluto       10d 30m         10d 30m\r\n"},
        // Mended: 0.995 degrees of a fraction round up to the next degree
        // rather than printing 60m.
        {"rounds to whole minutes first", "Sun", "Mars", {Trine, 119.9995, -0.0005},
         "  Sun        Mars       120d 00m          0d 00m\r\n"},
        {"59.996 minutes", "Sun", "Mars", {Square, 90.99993, 0.99993},
         "  Sun        Mars        91d 00m          1d 00m\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SeparationEntry(c.i, c.j, c.a), c.want);
    }
}

class AspectText : public ::testing::Test {
protected:
    void SetUp() override {
        chart = MakeStartupChartState();
        // Points and declinations spread so that no aspect forms unless a
        // case places it.
        for (int k = 1; k <= 15; ++k) {
            chart.Pos.PlanetLon[static_cast<std::size_t>(k)] = 3 + 17.3 * k;
            chart.Pos.PlanetDecl[static_cast<std::size_t>(k)] = -28 + 3.7 * k;
        }
    }
    std::vector<std::string> Run(const OptionValues& opt) {
        const AspectFindings found = FindAspects(chart.Pos.PlanetLon, chart.Pos.PlanetDecl, opt);
        chart.Aspects.AspectFlags = AspectFlagsOf(found);
        return AspectTableLines(found, chart.Names, opt);
    }
    ChartState chart;
};

TEST_F(AspectText, GridCellsFlagsAndList) {
    // Sun (A1) at 10, Moon (A10) at 69.5: a sextile, row Sun, column Moo.
    chart.Pos.PlanetLon[1] = 10;
    chart.Pos.PlanetLon[10] = 69.5;
    // South Node (A12, B12) with Midheaven (B15): grid and flags, no list entry.
    chart.Pos.PlanetLon[12] = 259;
    chart.Pos.PlanetLon[15] = 260;
    // Mercury (A2, B3) at 359, Venus (A3, B4) at 1: conjunction across 0.
    chart.Pos.PlanetLon[2] = 359;
    chart.Pos.PlanetLon[3] = 1;
    // Parallels: Sun and Moon +20 and +21, Mars (B5) and Jupiter (B6) +20 and -20.5.
    chart.Pos.PlanetDecl[1] = 20;
    chart.Pos.PlanetDecl[10] = 21;
    chart.Pos.PlanetDecl[4] = 20;
    chart.Pos.PlanetDecl[5] = -20.5;
    chart.Aspects.AspectFlags[7][8][3] = 1;  // stale flag from an earlier chart
    OptionValues opt = Orbs({{1, 2}, {2, 1}, {6, 1}});
    auto lines = Run(opt);

    ASSERT_GE(lines.size(), 20u);
    for (int r = 0; r < 15; ++r) EXPECT_EQ(lines[4 + r].size(), 82u) << r;
    const std::string& sun = lines[4];
    EXPECT_EQ(sun.substr(0, 7), "  Sun  ");
    EXPECT_EQ(sun.substr(7 + 13 * 5, 5), " 60  ");  // column J = 2 (Moo)
    EXPECT_EQ(sun.substr(7 + 14 * 5, 5), "***  ");
    const std::string& moon = lines[5];
    EXPECT_EQ(moon.substr(7 + 14 * 5, 5), " P   ");  // right of the diagonal: Sun
    const std::string& jup = lines[9];
    EXPECT_EQ(jup.substr(7 + 10 * 5, 5), " CP  ");  // column J = 5 (Mar)
    const std::string& mer = lines[6];
    EXPECT_EQ(mer.substr(7 + 11 * 5, 5), "  0  ");  // column J = 4 (Ven)
    const std::string& sn = lines[15];
    EXPECT_EQ(sn.substr(0, 7), "  S.N  ");
    EXPECT_EQ(sn.substr(7, 5), "  0  ");  // column J = 15 (MC)

    EXPECT_EQ(chart.Aspects.AspectFlags[1][2][Sextile], 1);
    EXPECT_EQ(chart.Aspects.AspectFlags[3][4][Conjunction], 1);
    EXPECT_EQ(chart.Aspects.AspectFlags[12][15][Conjunction], 1);
    EXPECT_EQ(chart.Aspects.AspectFlags[7][8][3], 0);  // re-created empty
    int total = 0;
    for (auto& a : chart.Aspects.AspectFlags)
        for (auto& b : a)
            for (auto v : b) total += v;
    EXPECT_EQ(total, 3);  // parallels are never recorded

    const std::string& list = lines.back();
    EXPECT_EQ(list,
              "  Planet     Planet    Separation   Degrees from exact\r\n"
              "  Sun        Moon        59d 30m          0d 30m\r\n"
              "  Mercury    Venus        2d 00m          2d 00m\r\n");
}

TEST_F(AspectText, QuintileFamilyOptionSetsLegendAndSearch) {
    struct Case { const char* name; float opt16; std::size_t legendLines; };
    constexpr Case cases[] = {{"off", 0, 4}, {"on", 1, 6}, {"shown but not tested", 2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A quintile, found only when the quintile-family option is exactly 1.
        chart.Pos.PlanetLon[1] = 0;
        chart.Pos.PlanetLon[10] = 72;
        auto lines = Run(Orbs({{13, 1}, {16, c.opt16}}));
        // blank, legend lines, two blanks, the list.
        EXPECT_EQ(lines.size(), 4 + 15 + 1 + c.legendLines + 2 + 1);
        EXPECT_EQ(chart.Aspects.AspectFlags[1][2][Quintile], c.opt16 == 1 ? 1 : 0);
    }
}

}  // namespace
}  // namespace korventa
