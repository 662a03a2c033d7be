// Aspect detection (order of the tests, single-precision bounds, folding over
// 360) and the parallels; the table's text is tested in
// tests/output/aspecttable_test.cpp.
#include <gtest/gtest.h>

#include "calc/aspects.h"

namespace korventa {
namespace {

// Checks the longitude and declination aspect tests against tables of point pairs, and the body
// reordering against a fixed list. Orbs turns pairs of index and value into an OptionValues, and
// the detection tests hand such a set to the function under test, so the orbs in force are visible
// beside the angles. Entries left out of the list keep the value a new OptionValues gives them.
OptionValues Orbs(std::initializer_list<std::pair<int, float>> set) {
    OptionValues o;
    for (auto [k, v] : set) o.Opt[static_cast<std::size_t>(k)] = v;
    return o;
}

TEST(AspectDetection, LongitudeTests) {
    struct Case {
        const char* name;
        double a, b;
        OptionValues opt;
        int kind;
        // Separation minus the exact angle, negative when short of it: 100 and 70.5 are 29.5
        // apart, 0.5 short of 30, so -0.5. A separation over 180 is folded first: 226 becomes 134,
        // which is 1 short of 135.
        double distance;
    };
    const Case cases[] = {
        {"sextile 59.5 apart", 10, 69.5, Orbs({{2, 1}}), Sextile, -0.5},
        {"upper bound inclusive", 0, 61, Orbs({{2, 1}}), Sextile, 1},
        {"just past the bound", 0, 61.01, Orbs({{2, 1}}), NoAspect, 0},
        {"folded over 360: conjunction", 359, 1, Orbs({{1, 2}}), Conjunction, 2},
        {"folded over 360: 2 apart, orb 1.9", 359, 1, Orbs({{1, 1.9f}}), NoAspect, 0},
        {"exact opposition with orb 0", 10, 190, Orbs({}), Opposition, 0},
        {"half a degree short of opposition", 0, 179.5, Orbs({{5, 0.5f}}), Opposition, -0.5},
        {"square and conjunction bands both match: conjunction last", 0, 80,
         Orbs({{1, 85}, {3, 15}}), Conjunction, 80},
        {"trine and quincunx overlap: quincunx later", 0, 148, Orbs({{4, 35}, {10, 3}}), Quincunx, -2},
        {"quintile only when Opt(16) is 1", 0, 72, Orbs({{13, 1}, {16, 1}}), Quintile, 0},
        {"quintile not with Opt(16) = 2", 0, 72, Orbs({{13, 1}, {16, 2}}), NoAspect, 0},
        {"bi-quintile", 0, 145, Orbs({{15, 2}, {16, 1}}), BiQuintile, 1},
        {"semi-sextile", 100, 70.5, Orbs({{7, 1}}), SemiSextile, -0.5},
        {"sesquisquare", 0, 226, Orbs({{9, 2}}), Sesquisquare, -1},
        {"nothing with zero orbs", 0, 100, Orbs({}), NoAspect, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LonAspect r = TestLongitudeAspect(c.a, c.b, c.opt);
        EXPECT_EQ(r.kind, c.kind);
        // Without an aspect there is no exact angle to measure from, so distance is left
        // unchecked.
        if (c.kind != NoAspect) {
            EXPECT_NEAR(r.distance, c.distance, 1e-9);
        }
    }
}

TEST(AspectDetection, BoundsInSinglePrecision) {
    // 61.000001 rounds to 61 in single precision and so lies on the bound;
    // 61.00001 stays above it.
    OptionValues o = Orbs({{2, 1}});
    EXPECT_EQ(TestLongitudeAspect(0, 61.000001, o).kind, Sextile);
    EXPECT_EQ(TestLongitudeAspect(0, 61.00001, o).kind, NoAspect);
}

TEST(AspectDetection, Parallels) {
    struct Case { const char* name; double a, b; DeclAspect want; };
    constexpr Case cases[] = {
        {"both north", 20, 21, DeclAspect::Parallel},
        {"north and south", 20, -20.5, DeclAspect::ContraParallel},
        {"both south", -5, -5.5, DeclAspect::Parallel},
        {"zero counts as north", 0, -0.5, DeclAspect::ContraParallel},
        {"too far apart", 20, 21.5, DeclAspect::None},
    };
    // The orb of 1 is inclusive and applies to the difference of the magnitudes: 20 and -20.5
    // differ by 0.5, 20 and 21 by exactly 1, 20 and 21.5 by 1.5.
    OptionValues o = Orbs({{6, 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TestDeclinationAspect(c.a, c.b, o), c.want);
    }
}

TEST(AspectDetection, BodyOrderB) {
    BodyArray a{};
    // Each entry holds its own index, so b shows where a value came from: slot 2 takes body 10,
    // and bodies 2 to 9 move up one place.
    for (int k = 1; k <= 15; ++k) a[static_cast<std::size_t>(k)] = k;
    BodyArray b = ToAspectOrder(a);
    const double want[] = {0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15};
    for (std::size_t k = 0; k <= 15; ++k) EXPECT_EQ(b[k], want[k]) << k;
}

}  // namespace
}  // namespace korventa
