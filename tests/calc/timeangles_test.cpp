// Time, sidereal time, obliquity and the angles of a chart.
#include <cmath>

#include <gtest/gtest.h>

#include "calc/timeangles.h"
#include "common/angles.h"

namespace korventa {
namespace {

// Builds a birth record from plain numbers, runs it through the time and angle calculation, and
// compares the resulting chart with fixed values, an independent day count or closed trigonometric
// formulas. Birth keeps the signs of longitude and latitude and also derives the direction words
// from them: negative means EAST or SOUTH, while zero counts as WEST and NORTH. Times and
// coordinates carry minutes in the two decimals, so 12.15f is a quarter past twelve and 40.45f is
// 40 degrees 45 minutes. Compute starts from a fresh ChartPositions on each call, so no test
// depends on another's results.
BirthData Birth(int y, int m, int d, float time, const char* ampm, float zone, float lon, float lat) {
    BirthData b;
    b.BirthYear = static_cast<int16_t>(y);
    b.BirthMonth = static_cast<int16_t>(m);
    b.BirthDay = static_cast<int16_t>(d);
    b.BirthTime = time;
    b.AmPmText = ampm;
    b.TimeZoneHours = zone;
    b.Longitude = lon;
    b.LonDir = lon < 0 ? "EAST" : "WEST";
    b.Latitude = lat;
    b.LatDir = lat < 0 ? "SOUTH" : "NORTH";
    return b;
}

ChartPositions Compute(const BirthData& b) {
    ChartPositions p;
    ComputeTimeAndAngles(b, p);
    return p;
}

// A standard Julian-day algorithm (integer form), Julian calendar before
// 15 October 1582 and Gregorian from then on; returns the day's noon.
long StandardJulianDay(long y, long m, long d, bool gregorian) {
    // Integer division makes this 1 for January and February and 0 from March on, so those two
    // months count as the end of the previous year and a leap day falls last.
    long a = (14 - m) / 12;
    // The offset keeps the shifted year positive for the years tested, so the integer divisions
    // below round down.
    long yy = y + 4800 - a;
    long mm = m + 12 * a - 3;
    // For 1 January 2000, a is 1, yy 6799 and mm 10: 1 + 306 + 2481635 + 1699 - 67 + 16 - 32045 =
    // 2451545.
    if (gregorian) return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
    // The Julian form has no century terms, so its constant differs. For 4 October 1582: 4 + 214 +
    // 2329430 + 1595 - 32083 = 2299160.
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - 32083;
}

TEST(JulianDay, WorkedDates) {
    struct Case {
        const char* name;
        int y, m, d;
        double want;
    };
    // The two October 1582 dates around the calendar change have consecutive numbers although ten
    // dates lie between them. A day past the end of its month rolls on into the next: 31 February
    // 1950 is three days past the 28th, hence 3 March.
    const Case cases[] = {
        {"1 January 2000", 2000, 1, 1, 2451545},
        {"15 October 1582, first Gregorian day", 1582, 10, 15, 2299161},
        {"16 October 1582", 1582, 10, 16, 2299162},
        {"4 October 1582, last Julian day", 1582, 10, 4, 2299160},
        {"31 February 1950 counts on to 3 March", 1950, 2, 31, 2433344},
        {"31 February 1952 counts on to 2 March", 1952, 2, 31, 2434074},
        {"1 January 100", 100, 1, 1, 1757583},
        {"31 December 2099", 2099, 12, 31, 2488069},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JulianDayNumberOf(c.y, c.m, c.d), c.want);
    }
    // The real date must give the same number as the impossible 31 February 1952 in the table.
    EXPECT_EQ(JulianDayNumberOf(1952, 3, 2), 2434074);
}

TEST(JulianDay, EveryDateFromYear100To2099) {
    auto julianLeap = [](int y) { return y % 4 == 0; };
    auto gregorianLeap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    long count = 0, wrong = 0;
    for (int y = 100; y <= 2099; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                // 5 to 14 October 1582 count as Julian here, so those dates are checked too and
                // their numbers overlap the first Gregorian days: the 5th has the same number as
                // the 15th.
                bool gregorian = y > 1582 || (y == 1582 && (m > 10 || (m == 10 && d >= 15)));
                int len = lengths[m - 1];
                // The leap rule follows the calendar in force, so February 1500 has 29 days and
                // February 1700 has 28.
                if (m == 2 && (gregorian ? gregorianLeap(y) : julianLeap(y))) len = 29;
                if (d > len) continue;
                ++count;
                if (JulianDayNumberOf(y, m, d) != StandardJulianDay(y, m, d, gregorian)) {
                    // Every mismatch is counted, but just the first four are printed, so a
                    // systematic error does not flood the log.
                    if (++wrong < 5) ADD_FAILURE() << y << "-" << m << "-" << d;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // Guards against loops that skip their dates: 2000 years of 365 days are already 730000, and
    // leap days take the count above that.
    EXPECT_GT(count, 730000);
}

TEST(TimeAndAngles, DayFractionAndCenturies) {
    struct Case {
        const char* name;
        BirthData b;
        double dayFraction;
        double tol;
    };
    // The zone is added to the clock time and the result is not wrapped to one day: 11.30 P.M. at
    // zone 5 is 28.5 / 24 = 1.1875, and 1 A.M. at zone -5.5 is -4.5 / 24 = -0.1875. The looser
    // tolerances allow for single-precision times and rounded expected values.
    const Case cases[] = {
        {"noon 1 January 2000", Birth(2000, 1, 1, 12.00f, "P.M.", 0, 0, 10), 0.5, 0},
        {"12.15 A.M. is a quarter past midnight", Birth(2000, 1, 1, 12.15f, "A.M.", 0, 0, 10), 0.010417, 1e-6},
        {"12.15 P.M. is a quarter past noon", Birth(2000, 1, 1, 12.15f, "P.M.", 0, 0, 10), 0.510417, 1e-6},
        {"11.30 P.M. at zone 5 is unreduced", Birth(2000, 1, 1, 11.30f, "P.M.", 5, 0, 10), 1.1875, 1e-7},
        {"zone east of Greenwich", Birth(2000, 1, 1, 1.00f, "A.M.", -5.5f, 0, 10), (1 - 5.5) / 24, 1e-12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPositions p = Compute(c.b);
        EXPECT_NEAR(p.DayFraction, c.dayFraction, c.tol);
    }
    ChartPositions p = Compute(Birth(2000, 1, 1, 12.00f, "P.M.", 0, 0, 10));
    EXPECT_EQ(p.JulianDayNumber, 2451545);
    // Exactly one century: noon on this date is day 2451545, which is 36525 days after day
    // 2415020, where T is 0.
    EXPECT_EQ(p.JulianCenturies, 1.0);
}

TEST(TimeAndAngles, ObliquityAtT0) {
    // T = 0 is 1899 December 31 at noon, universal time.
    ChartPositions p = Compute(Birth(1899, 12, 31, 12.00f, "P.M.", 0, 0, 10));
    EXPECT_EQ(p.JulianCenturies, 0.0);
    // The chart stores the obliquity negated. The expected value goes through DegToRad so that
    // both sides use the same shortened pi.
    EXPECT_DOUBLE_EQ(-p.NegObliquityRad, DegToRad(23.4522944));
}

TEST(TimeAndAngles, LatitudeInputs) {
    // 40.45 as single precision widens to 40.4500007629394.
    EXPECT_NEAR(static_cast<double>(40.45f), 40.4500007629394, 1e-13);
    // The minutes are divided by 60, so 40.45 becomes 40.75, and the single-precision excess of
    // 7.6e-7 grows to about 1.27e-6.
    EXPECT_NEAR(DMToDecimal(static_cast<double>(40.45f)), 40.7500012715658, 1e-13);
    ChartPositions eq = Compute(Birth(1980, 6, 1, 3.00f, "A.M.", 0, 10, 0));
    // A latitude of 0 is expected as this small nonzero angle in radians, not as 0.
    EXPECT_EQ(eq.NegLatRad, 1e-05);
    EXPECT_TRUE(std::isfinite(eq.Ascendant));
    ChartPositions south = Compute(Birth(1980, 6, 1, 3.00f, "A.M.", 0, 10, -33.52f));
    // The sign is reversed in NegLatRad, so a southern latitude comes out positive. The tolerance
    // covers the rounding of -33.52f.
    EXPECT_NEAR(south.NegLatRad, DegToRad(33 + 52 / 60.0), 1e-7);
}

// Angles from the textbook forms with full-precision pi: they must agree with
// the chart's own construction to well under a second of arc.
TEST(TimeAndAngles, AnglesAgreeWithTextbookFormulas) {
    for (float lat : {-60.3f, -33.52f, -0.01f, 0.0f, 12.0f, 40.45f, 51.3f, 66.0f}) {
        for (int hour = 1; hour <= 12; ++hour) {
            for (const char* ampm : {"A.M.", "P.M."}) {
                BirthData b = Birth(1975, 4, 17, static_cast<float>(hour) + 0.17f, ampm, 3, 81.23f, lat);
                ChartPositions p = Compute(b);
                double e = -p.NegObliquityRad, r = p.RAMC;
                // The degrees.minutes conversion gets the magnitude and the sign is put back
                // afterwards, so -0.01f means one minute south.
                double phi = DegToRad((lat < 0 ? -1 : 1) * DMToDecimal(std::fabs(static_cast<double>(lat))));
                double mc = std::atan2(std::sin(r), std::cos(r) * std::cos(e)) * 180 / M_PI;
                double asc = std::atan2(std::cos(r), -(std::sin(r) * std::cos(e) + std::tan(phi) * std::sin(e))) *
                             180 / M_PI;
                // This is the Ascendant formula at latitude 0, where the tangent term vanishes.
                double eqasc = std::atan2(std::cos(r), -std::sin(r) * std::cos(e)) * 180 / M_PI;
                // Takes the shorter way round the circle, because atan2 gives -180 to 180 while
                // the chart uses 0 to 360: -90 against 270 differs by 360, which reduces to 0.
                auto diff = [](double a, double b) {
                    double d = std::fmod(std::fabs(a - b), 360.0);
                    return std::min(d, 360 - d);
                };
                SCOPED_TRACE(std::to_string(lat) + " " + std::to_string(hour) + ampm);
                EXPECT_LT(diff(p.MC, mc), 1e-6);
                EXPECT_LT(diff(p.Ascendant, asc), 1e-6);
                EXPECT_LT(diff(p.EqAsc, eqasc), 1e-6);
                for (double v : {p.MC, p.Ascendant, p.Vertex, p.EqAsc, p.CoAsc, p.PolarAsc}) {
                    EXPECT_GE(v, 0);
                    EXPECT_LT(v, 360);
                }
            }
        }
    }
}

TEST(TimeAndAngles, SiderealTimeParts) {
    // Find the clock time giving a local sidereal time near 18 h, then compare
    // the northern chart with its southern twin.
    BirthData north = Birth(1990, 7, 5, 10.00f, "A.M.", 0, 0, 35);
    ChartPositions pn = Compute(north);
    BirthData south = north;
    south.Latitude = -35;
    south.LatDir = "SOUTH";
    ChartPositions ps = Compute(south);
    EXPECT_EQ(pn.RAMC, ps.RAMC);
    EXPECT_EQ(pn.MC, ps.MC);
    // The southern chart shows its sidereal hour moved by 12 and wrapped at 24, while RAMC and the
    // minutes stay as in the north.
    EXPECT_EQ(std::fmod(pn.SiderealHours + 12, 24), ps.SiderealHours);
    EXPECT_EQ(pn.SiderealMinutes, ps.SiderealMinutes);
    // RAMC is in radians, and 15 degrees make one sidereal hour.
    double h = RadToDeg(pn.RAMC) / 15;
    EXPECT_EQ(pn.SiderealHours, std::floor(h));
    EXPECT_GE(pn.SiderealMinutes, 0);
    EXPECT_LT(pn.SiderealMinutes, 60);
    EXPECT_GE(pn.SiderealSeconds, 0);
    EXPECT_LT(pn.SiderealSeconds, 60);
}

TEST(TimeAndAngles, SouthernChartShowsEighteenHoursAsSix) {
    int seen = 0;
    for (int hour = 1; hour <= 12; ++hour) {
        for (const char* ampm : {"A.M.", "P.M."}) {
            ChartPositions pn = Compute(Birth(1990, 7, 5, static_cast<float>(hour), ampm, 0, 0, 35));
            if (pn.SiderealHours != 18) continue;
            ++seen;
            ChartPositions ps = Compute(Birth(1990, 7, 5, static_cast<float>(hour), ampm, 0, 0, -35));
            SCOPED_TRACE(std::to_string(hour) + ampm);
            EXPECT_EQ(ps.SiderealHours, 6);
            EXPECT_EQ(ps.RAMC, pn.RAMC);
            EXPECT_EQ(ps.MC, pn.MC);
            EXPECT_GE(RadToDeg(ps.RAMC), 18 * 15);  // the angles keep the 18 h
            EXPECT_LT(RadToDeg(ps.RAMC), 19 * 15);
        }
    }
    // Without this the test would pass unchecked if no clock hour of the day fell in the 18th
    // sidereal hour.
    EXPECT_GE(seen, 1);
}

TEST(TimeAndAngles, SpecialPointQuadrants) {
    // The Vertex lies in the western half of the chart, 90 degrees or more
    // from the Ascendant; the Co-Ascendant and Polar Ascendant stay finite.
    for (int hour = 1; hour <= 12; ++hour) {
        BirthData b = Birth(2001, 9, 11, static_cast<float>(hour), "P.M.", 4, 74.0f, 40.43f);
        ChartPositions p = Compute(b);
        SCOPED_TRACE(hour);
        // Reducing the difference keeps the range check valid when the two points lie on either
        // side of 0 degrees: 10 - 200 becomes 170.
        double fromAsc = Norm360(p.Vertex - p.Ascendant);
        EXPECT_GT(fromAsc, 90);
        EXPECT_LT(fromAsc, 270);
        EXPECT_TRUE(std::isfinite(p.CoAsc));
        EXPECT_TRUE(std::isfinite(p.PolarAsc));
    }
}

// At a sidereal angle of exactly 0 the Equatorial Ascendant's denominator is
// -0: the arc tangent takes the limit by the numerator's sign (+pi/2), with
// no correction, not -pi/2 brought back by adding the ten-decimal pi.
TEST(TimeAndAngles, SpecialPointsAtSiderealAngleZero) {
    // Zone and longitude found by search so that G - Ld is exactly 0.
    ChartPositions p = Compute(Birth(1990, 7, 5, 1.00f, "A.M.", 4.13791609f, 0.00469857641f, 40.45f));
    // The checks below are meaningful just at exactly 0, so the test stops here if the searched
    // inputs no longer give it.
    ASSERT_EQ(p.RAMC, 0);
    EXPECT_EQ(p.EqAsc, RadToDeg(M_PI / 2));
    EXPECT_GT(p.EqAsc, 90);  // 90.0000000025724, the system's pi in RadToDeg
    for (double v : {p.Vertex, p.CoAsc, p.PolarAsc}) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 360);
    }
}

}  // namespace
}  // namespace korventa
