// The Moon's series, the nodes and the nutation: worked values, the
// coefficient tables and the whole range of accepted birth years.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "calc/moon.h"
#include "calc/moon_tables.h"
#include "common/angles.h"
#include "table_pin.h"

namespace korventa {
namespace {

// The worked values are quoted to six decimals.
constexpr double SixDecimals = 1e-6;
constexpr double OneDay = 1.0 / 36525;  // centuries

// Worked values of the series (computed with the system's pi, 3.1415926535).
TEST(MoonPosition, WorkedValues) {
    struct Case {
        const char* name;
        double T;
        double workX;
        double latitude;
        double meanNode;
        double trueNode;  // unreduced
        double nutation;
    };
    const Case cases[] = {
        {"J2000.0, T = 1", 1.0, 223.310622, 5.168471, 125.043347, -1676.075465, -0.003884},
        {"1900 January 0.5, T = 0", 0.0, 265.301672, 0.463551, 259.183275, 260.294468, 0.004818},
        {"T = 0.8", 0.8, 89.722903, -4.455476, 151.871000, -1289.555574, -0.002165},
        {"T = -0.5, true node above 360", -0.5, 119.440294, -2.192995, 146.254798, 1224.511921, -0.002535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MoonSeriesTerms s = MoonSeries(c.T);
        EXPECT_NEAR(s.result.MoonLongitude, c.workX, SixDecimals);
        EXPECT_NEAR(s.result.MoonLatitude, c.latitude, SixDecimals);
        EXPECT_NEAR(s.result.MeanNode, c.meanNode, SixDecimals);
        EXPECT_NEAR(s.result.TrueNodeWork, c.trueNode, SixDecimals);
        EXPECT_NEAR(s.Nutation, c.nutation, SixDecimals);
        const MoonResult r = MoonPosition(c.T);
        EXPECT_EQ(r.MoonLongitude, s.result.MoonLongitude);
        EXPECT_EQ(r.MeanNode, s.result.MeanNode);
        EXPECT_EQ(r.TrueNodeWork, s.result.TrueNodeWork);
        EXPECT_EQ(r.MoonLatitude, s.result.MoonLatitude);
    }
}

TEST(MoonPosition, ElementsAndSumsAtJ2000) {
    const MoonSeriesTerms s = MoonSeries(1.0);
    EXPECT_NEAR(s.MeanLongitude, 218.316175, SixDecimals);
    EXPECT_NEAR(s.MeanAnomaly, 134.962922, SixDecimals);
    EXPECT_NEAR(s.Node, 125.043347, SixDecimals);
    EXPECT_NEAR(s.SunMeanLongitude, 280.465906, SixDecimals);
    EXPECT_NEAR(s.SunMeanAnomaly, 357.525430, SixDecimals);
    EXPECT_NEAR(s.Periodic, 4.998331, SixDecimals);
    EXPECT_NEAR(Norm360(s.result.TrueNodeWork), 123.924535, SixDecimals);
}

// At 1900 January 0.5 the elements are their constant terms.
TEST(MoonPosition, ElementsAtT0AreTheConstantTerms) {
    const MoonSeriesTerms s = MoonSeries(0.0);
    EXPECT_EQ(s.result.MeanNode, 259.183275);
    EXPECT_EQ(s.MeanLongitude, 270.434164);
    EXPECT_EQ(s.MeanAnomaly, 296.104608);
    EXPECT_EQ(s.SunMeanLongitude, 279.696678);
    EXPECT_EQ(s.SunMeanAnomaly, 358.475833);
}

// Near longitude 0 the longitude comes out below 0; the latitude's main row
// takes the reduced longitude.
TEST(MoonPosition, LongitudeBelowZeroIsNotReduced) {
    const MoonSeriesTerms s = MoonSeries(0.9023043577);
    EXPECT_NEAR(s.MeanLongitude, 0.541423, SixDecimals);
    EXPECT_NEAR(s.result.MoonLongitude, -3.847859, SixDecimals);
    EXPECT_NEAR(Norm360(s.result.MoonLongitude), 356.152141, SixDecimals);
    EXPECT_NEAR(s.result.MoonLatitude, 3.342412, SixDecimals);
}

// Years 100 to 2099. The mean node is reduced; the longitude lies a few
// degrees beyond [0, 360) at most; the true node stays within two degrees of
// the mean node (the sum of its corrections is under 7100 arcseconds) and
// follows the unreduced mean node far from 1900; the Moon moves 11 to 16
// degrees a day.
TEST(MoonPosition, WholeRangeOfYears) {
    constexpr double TrueNodeSpan = (5392 + 541 + 442 + 423 + 291) / 3600.0;
    // A step of about 24.3 days that drifts through every day of the year.
    constexpr int Steps = 30011;
    for (int i = 0; i <= Steps; ++i) {
        const double T = -18.0 + i * (20.0 / Steps);
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const MoonResult r = MoonPosition(T);
        ASSERT_TRUE(std::isfinite(r.MoonLongitude));
        ASSERT_TRUE(std::isfinite(r.MeanNode));
        ASSERT_TRUE(std::isfinite(r.TrueNodeWork));
        ASSERT_TRUE(std::isfinite(r.MoonLatitude));
        EXPECT_GT(r.MoonLongitude, -8.0);
        EXPECT_LT(r.MoonLongitude, 368.0);
        EXPECT_GE(r.MeanNode, 0.0);
        EXPECT_LT(r.MeanNode, 360.0);
        EXPECT_LT(std::abs(r.MoonLatitude), 5.4);
        double gap = std::abs(Norm360(r.TrueNodeWork) - r.MeanNode);
        if (gap > 180) gap = 360 - gap;
        EXPECT_LE(gap, TrueNodeSpan);
        const double meanNodeUnreduced = 259.183275 - 1934.142008 * T + 0.002078 * T * T;
        EXPECT_LT(std::abs(r.TrueNodeWork - meanNodeUnreduced), TrueNodeSpan + 0.02);
        double step = Norm360(MoonPosition(T + OneDay).MoonLongitude) - Norm360(r.MoonLongitude);
        if (step < 0) step += 360;
        EXPECT_GT(step, 11.0);
        EXPECT_LT(step, 16.0);
    }
    EXPECT_GT(MoonPosition(-18.0).TrueNodeWork, 35000.0);
    EXPECT_LT(MoonPosition(2.0).TrueNodeWork, -3600.0);
}

// The three l - 4D rows (17, 47, 64) are distinct terms, not duplicates to merge.
TEST(MoonTables, LongitudeRowsOnOneArgumentAreKept) {
    std::vector<int> rows;
    for (size_t i = 0; i < std::size(MoonLongitudeTerms); ++i) {
        const MoonLongitudeTerm& t = MoonLongitudeTerms[i];
        if (t.l == 1 && t.lp == 0 && t.F == 0 && t.D == -4) rows.push_back(static_cast<int>(i) + 1);
    }
    ASSERT_EQ(rows, (std::vector<int>{17, 47, 64}));
    EXPECT_EQ(MoonLongitudeTerms[16].amplitude, -38.43);
    EXPECT_EQ(MoonLongitudeTerms[46].amplitude, 1.98);
    EXPECT_EQ(MoonLongitudeTerms[63].amplitude, 0.64);
}

// Expected sums were added up from the printed tables.
TEST(MoonTables, PinnedByRowsAndSums) {
    using namespace testing_support;
    auto element = [](const MoonElementTerm& t) {
        return std::vector<double>{t.amplitude, double(t.l), double(t.lp), double(t.F),
                                   double(t.D), double(t.Omega), double(t.L), double(t.Lm)};
    };
    auto longitude = [](const MoonLongitudeTerm& t) {
        return std::vector<double>{t.amplitude, double(t.l), double(t.lp), double(t.F), double(t.D)};
    };
    auto latitude = [](const MoonLatitudeTerm& t) {
        return std::vector<double>{t.amplitude, double(t.lambda), double(t.Omega), double(t.l),
                                   double(t.lp), double(t.F), double(t.D)};
    };
    const TablePin pins[] = {
        {"true node", Rows(TrueNodeTerms, element), 5, {4541, 2, 1, 0, 2, -2, 2, 0}, 3221},
        {"nutation", Rows(NutationTerms, element), 6, {-18.326, 1, 1, 0, 0, 3, 2, 2}, -20.882},
        {"longitude", Rows(MoonLongitudeTerms, longitude), 71, {29901.194, 82, 7, 6, -32}, 70402.073},
        {"latitude", Rows(MoonLatitudeTerms, latitude), 8, {17991.7, 1, -1, -3, 0, 7, -10}, 17423.6},
        {"latitude argument", Rows(MoonLatitudeArgumentTerms, longitude), 2, {0.264, 0, 1, 2, 0}, 0.414},
    };
    for (const TablePin& pin : pins) CheckPin(pin);
}

}  // namespace
}  // namespace korventa
