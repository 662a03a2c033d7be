// The Sun's series: worked values, the coefficient tables and the whole
// range of accepted birth years.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "calc/sun.h"
#include "calc/sun_tables.h"
#include "common/angles.h"
#include "table_pin.h"

namespace korventa {
namespace {

// The worked values are quoted to six decimals.
constexpr double SixDecimals = 1e-6;
constexpr double OneDay = 1.0 / 36525;  // centuries
constexpr double NotQuoted = NAN;

// Worked values of the series (computed with the system's pi, 3.1415926535).
// A quantity a case does not quote is NotQuoted.
TEST(SunLongitude, WorkedValues) {
    struct Case {
        const char* name;
        double T;
        double meanLongitude;  // reduced
        double meanAnomaly;
        double centre;
        double trueLongitude;
        double apparent;  // unreduced
    };
    const Case cases[] = {
        {"J2000.0, T = 1", 1.0, 280.464061, 357.523545, -0.084495, 280.377446, 280.367834},
        {"1900 January 0.5, T = 0", 0.0, NotQuoted, NotQuoted, NotQuoted, NotQuoted, 279.643461},
        {"T = -0.5, negative mean longitude reduced", -0.5, 279.310885, NotQuoted, NotQuoted, NotQuoted,
         279.268857},
        {"T = 0.8", 0.8, NotQuoted, NotQuoted, NotQuoted, NotQuoted, 280.223607},
        {"March 1990, beyond 360", 0.9022096737, 359.937215, NotQuoted, 1.875723, NotQuoted, 361.806584},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SunSeriesTerms s = SunSeries(c.T);
        if (!std::isnan(c.meanLongitude)) {
            EXPECT_NEAR(s.MeanLongitude, c.meanLongitude, SixDecimals);
        }
        if (!std::isnan(c.meanAnomaly)) {
            EXPECT_NEAR(s.MeanAnomaly, c.meanAnomaly, SixDecimals);
        }
        if (!std::isnan(c.centre)) {
            EXPECT_NEAR(s.Centre, c.centre, SixDecimals);
        }
        if (!std::isnan(c.trueLongitude)) {
            EXPECT_NEAR(s.TrueLongitude, c.trueLongitude, SixDecimals);
        }
        EXPECT_NEAR(s.Apparent, c.apparent, SixDecimals);
        EXPECT_EQ(SunLongitude(c.T), s.Apparent);
    }
}

// The result is left unreduced; the caller's reduction gives the longitude.
TEST(SunLongitude, ResultIsNotReduced) {
    const double x = SunLongitude(0.9022096737);
    EXPECT_GT(x, 360.0);
    EXPECT_NEAR(Norm360(x), 1.806584, SixDecimals);
}

// Years 100 to 2099: finite, the mean longitude reduced before the
// corrections (so within about two degrees of [0, 360)), and about one degree
// a day everywhere, also across 0 degrees.
TEST(SunLongitude, WholeRangeOfYears) {
    int beyond360 = 0;
    int belowZeroNextDay = 0;
    // A step of about 24.3 days that drifts through every day of the year.
    constexpr int Steps = 30011;
    for (int i = 0; i <= Steps; ++i) {
        const double T = -18.0 + i * (20.0 / Steps);
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const double x = SunLongitude(T);
        ASSERT_TRUE(std::isfinite(x));
        EXPECT_GT(x, -2.5);
        EXPECT_LT(x, 362.5);
        if (x >= 360) ++beyond360;
        const double next = SunLongitude(T + OneDay);
        double step = Norm360(next) - Norm360(x);
        if (step < -180) {
            step += 360;
            ++belowZeroNextDay;
        }
        EXPECT_GT(step, 0.94);
        EXPECT_LT(step, 1.03);
    }
    EXPECT_GT(beyond360, 0);
    EXPECT_GT(belowZeroNextDay, 0);
    for (double T : {-18.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "end T = " << T);
        const SunSeriesTerms s = SunSeries(T);
        EXPECT_TRUE(std::isfinite(s.Apparent));
        EXPECT_GE(s.MeanLongitude, 0.0);
        EXPECT_LT(s.MeanLongitude, 360.0);
        EXPECT_GE(s.MeanAnomaly, 0.0);
        EXPECT_LT(s.MeanAnomaly, 360.0);
    }
}

// Expected sums were added up from the printed tables.
TEST(SunTables, PinnedByRowsAndSums) {
    using namespace testing_support;
    auto planet = [](const SunPlanetTerm& t) {
        return std::vector<double>{t.amplitude, t.phase, double(t.x), double(t.m)};
    };
    auto moon = [](const SunMoonTerm& t) {
        return std::vector<double>{t.amplitude, double(t.d), double(t.l), double(t.m)};
    };
    const TablePin pins[] = {
        {"Venus", Rows(SunVenusTerms, planet), 12, {17.009, 3053.671, 38, -49}, 59.185},
        {"Mars", Rows(SunMarsTerms, planet), 11, {6.29, 2481.51, -43, 28}, 24.599},
        {"Jupiter", Rows(SunJupiterTerms, planet), 8, {15.242, 1189.637, -16, 12}, 47.909},
        {"Saturn", Rows(SunSaturnTerms, planet), 4, {0.959, 954.24, -6, 4}, 1.831},
        {"Moon", Rows(SunMoonTerms, moon), 4, {6.379, 4, 0, -1}, 6.224},
    };
    for (const TablePin& pin : pins) CheckPin(pin);
}

}  // namespace
}  // namespace korventa
