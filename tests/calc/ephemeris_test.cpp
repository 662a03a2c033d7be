// The ephemeris driver: the times of its two passes, the retrograde test,
// declinations, Pluto's precession to the date and a whole chart at J2000.0.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "calc/ephemeris.h"
#include "calc/moon.h"
#include "calc/orbits.h"
#include "calc/sun.h"
#include "calc/timeangles.h"
#include "common/angles.h"

namespace korventa {
namespace {

// Checks the planet positions of whole charts and the helpers they are built from. NoonChart fills
// a birth record and runs ComputeTimeAndAngles, which has to come before ComputePlanetPositions
// because the latter works from the times and angles left in the ChartPositions. The helpers are
// tested on fixed numbers; the whole-chart tests compare with worked places, or repeat the
// calculation through the lower-level functions and expect identical results. Bodies are numbered
// from 1 to 15 in arrays whose entry 0 is unused, whereas the flag string counts from 0.
constexpr double OneDay = 1.0 / 36525;  // centuries

// A chart at noon universal time of the given date, in London.
ChartPositions NoonChart(int year, int month, int day) {
    BirthData b;
    b.BirthDay = static_cast<int16_t>(day);
    b.BirthMonth = static_cast<int16_t>(month);
    b.BirthYear = static_cast<int16_t>(year);
    // Hours and minutes written as hours.minutes. Twelve needs the P.M. beside it to mean noon,
    // and zone 0 makes local time universal time.
    b.BirthTime = 12.00f;
    b.AmPmText = "P.M.";
    b.TimeZoneHours = 0;
    // Degrees and minutes in the same notation: 0.10 is 0 degrees 10 minutes, and 51.30 below is
    // 51 degrees 30 minutes.
    b.Longitude = 0.10f;
    b.LonDir = "WEST";
    b.Latitude = 51.30f;
    b.LatDir = "NORTH";
    ChartPositions pos;
    ComputeTimeAndAngles(b, pos);
    return pos;
}

TEST(EphemerisTimes, TheInstantAndOneDayLater) {
    // 1 January 2000, 12.00 P.M., zone 0 is JD 2451545.0.
    ChartPositions pos = NoonChart(2000, 1, 1);
    EphemerisTimes t = EphemerisTimesOf(pos);
    EXPECT_EQ(t.T1900, 1.0);
    EXPECT_EQ(t.T2000, 0.0);
    // A day is 1/36525 of a century, about 0.0000273785. Added to 1.0 it is rounded, hence the
    // tolerance; added to 0 it stays exact, so T2000Next can be compared for equality.
    EXPECT_NEAR(t.T1900Next, 1.0000273785, 5e-11);
    EXPECT_NEAR(t.T2000Next, 0.0000273785, 5e-11);
    EXPECT_EQ(t.T2000Next, OneDay);
}

TEST(RetroFlags, LongitudeDecreasingOverTheDay) {
    struct Case {
        const char* name;
        int k;
        double lon, next;
        bool retro;
    };
    // A change of half a turn or more is read as a crossing of 0 degrees. From 359.9 to 0.5 the
    // number falls by 359.4, yet the motion is 0.6 forward; from 90 to 270 the rise of exactly 180
    // counts as backward, while 179.9 counts as forward.
    const Case cases[] = {
        {"direct across 0 degrees: 359.9 to 0.5", 2, 359.9, 0.5, false},
        {"retrograde across 0 degrees: 0.5 to 359.9", 2, 0.5, 359.9, true},
        {"equal longitudes are not flagged", 5, 123.25, 123.25, false},
        {"equal at 0 degrees", 9, 0, 0, false},
        {"plain direct", 3, 10, 11.2, false},
        {"plain retrograde", 4, 200.1, 200.05, true},
        {"exactly half a turn apart counts as a wrap", 6, 90, 270, true},
        {"just under half a turn is taken as it is", 7, 90, 269.9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyArray lon{}, next{};
        // The other bodies stay at 0 in both arrays, and equal longitudes give a blank, so just
        // body k can be flagged.
        lon[c.k] = c.lon;
        next[c.k] = c.next;
        std::string flags = RetroFlagsOf(lon, next);
        ASSERT_EQ(flags.size(), 15u);
        std::string want(15, ' ');
        // Body k is character k - 1, so body 2 is the second character, at index 1.
        if (c.retro) want[c.k - 1] = 'R';
        EXPECT_EQ(flags, want);
    }
}

TEST(RetroFlags, OnlyMercuryToPlutoCanBeFlagged) {
    BodyArray lon{}, next{};
    for (int k = 1; k <= 15; ++k) {
        lon[k] = 100;
        next[k] = 99;  // every body goes backwards
    }
    // Blank for body 1, eight flags for bodies 2 to 9, and six blanks for bodies 10 to 15,
    // although all fifteen went backwards.
    EXPECT_EQ(RetroFlagsOf(lon, next), " RRRRRRRR      ");
    // None retrograde: 15 blanks; Saturn and Pluto: characters 6 and 9.
    for (int k = 1; k <= 15; ++k) next[k] = 101;
    EXPECT_EQ(RetroFlagsOf(lon, next), std::string(15, ' '));
    next[6] = 99;
    next[9] = 99;
    EXPECT_EQ(RetroFlagsOf(lon, next), "     R  R      ");
}

TEST(BodyDeclination, AgreesWithTheSphericalFormula) {
    const double eps = 23.4392911 * PI / 180;
    struct Case {
        const char* name;
        double lon, lat;
    };
    const Case cases[] = {
        {"summer solstice", 90, 0},        {"equinox", 0, 0},
        {"winter solstice", 270, 0},       {"north of the ecliptic", 250, 10.86},
        {"south, near the node", 5, -5.1}, {"ecliptic pole side", 120, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double want =
            RadToDeg(std::asin(SinD(c.lat) * std::cos(eps) + CosD(c.lat) * std::sin(eps) * SinD(c.lon)));
        // The obliquity is passed negated, the way ChartPositions holds it in NegObliquityRad. The
        // expected value uses the positive angle.
        EXPECT_NEAR(BodyDeclination(c.lon, c.lat, -eps), want, 1e-9);
    }
    EXPECT_NEAR(BodyDeclination(90, 0, -eps), 23.4392911, 1e-7);
}

// Mended: the precession from the equinox of 1950 uses the general
// precession, 1.3969713 degrees per Julian century; 1.33 fell about 6 arc
// minutes short by 2100.
TEST(PlutoPrecession, GeneralPrecessionFrom1950) {
    EXPECT_EQ(PlutoPrecession(2433283), 0);
    EXPECT_NEAR(PlutoPrecession(2451545), (2451545.0 - 2433283) * 1.3969713 / 36525, 1e-15);
    // The interval is 18262 days, or 0.4999863 of a century, and times 1.3969713 that gives
    // 0.6984665 degrees.
    EXPECT_NEAR(PlutoPrecession(2451545), 0.6984665, 5e-8);
    // By 2100 the old rate would be 0.0669713 x 1.5 centuries behind.
    double shortfall = PlutoPrecession(2488070) - (2488070.0 - 2433283) * 1.33 / 36525;
    EXPECT_NEAR(shortfall * 60, 6.03, 0.01);  // arc minutes
}

TEST(ComputePlanetPositions, ChartAtJ2000) {
    ChartPositions pos = NoonChart(2000, 1, 1);
    // Taken before the call, so that it can show at the end that the chart's time was not changed,
    // and can feed the Sun and Moon functions the same instant.
    const double T1900 = pos.JulianCenturies;
    ComputePlanetPositions(pos);

    // The worked geocentric places with the driver's corrections: Uranus and
    // Neptune their own longitude correction, Pluto the precession from 1950.
    struct Case {
        const char* name;
        int k;
        double lon, lat;
    };
    const double precession = (2451545.0 - 2433283) * 1.3969713 / 36525;
    const Case cases[] = {
        {"Mercury", 2, 271.907, -0.996},
        {"Venus", 3, 241.579, 2.066},
        {"Mars", 4, 327.976, -1.067},
        {"Jupiter", 5, 25.263, -1.260},
        {"Saturn", 6, 40.403, -2.448},
        {"Uranus", 7, 314.818 + 0.003314716, -0.659},
        {"Neptune", 8, 303.194 + 0.016555913, 0.235},
        {"Pluto", 9, 250.785 + precession, 10.864},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is 0.0005 degree, or 1.8 arc seconds.
        EXPECT_NEAR(pos.PlanetLon[c.k], c.lon, 0.0005);
        EXPECT_NEAR(pos.PlanetLat[c.k], c.lat, 0.0005);
        // Exact equality is fair here: the declination is recomputed from the very longitude and
        // latitude that were stored.
        EXPECT_EQ(pos.PlanetDecl[c.k],
                  BodyDeclination(pos.PlanetLon[c.k], pos.PlanetLat[c.k], pos.NegObliquityRad));
    }

    // Sun, Moon and the points.
    MoonResult moon = MoonPosition(T1900);
    EXPECT_EQ(pos.PlanetLon[1], Norm360(SunLongitude(T1900)));
    EXPECT_EQ(pos.PlanetLat[1], 0);
    EXPECT_EQ(pos.PlanetDecl[1], BodyDeclination(pos.PlanetLon[1], 0, pos.NegObliquityRad));
    EXPECT_EQ(pos.PlanetLon[10], Norm360(moon.MoonLongitude));
    EXPECT_EQ(pos.PlanetLat[10], moon.MoonLatitude);
    EXPECT_EQ(pos.PlanetDecl[10], BodyDeclination(pos.PlanetLon[10], pos.PlanetLat[10], pos.NegObliquityRad));
    EXPECT_EQ(pos.PlanetLon[11], Norm360(moon.MeanNode));
    EXPECT_EQ(pos.PlanetLon[12], Norm360(pos.PlanetLon[11] + 180));
    // Moon + Ascendant - Sun can fall outside one turn on either side, so the sum is reduced
    // again.
    EXPECT_EQ(pos.PlanetLon[13], Norm360(pos.PlanetLon[10] + pos.Ascendant - pos.PlanetLon[1]));
    EXPECT_EQ(pos.PlanetLon[14], pos.Ascendant);
    EXPECT_EQ(pos.PlanetLon[15], pos.MC);
    EXPECT_EQ(pos.TrueNode, Norm360(moon.TrueNodeWork));

    // Saturn was retrograde at the start of 2000; nothing else.
    EXPECT_EQ(pos.RetroFlags, "     R         ");
    // The driver passes the times on; the chart's own time is left as it was.
    EXPECT_EQ(pos.JulianCenturies, T1900);
}

TEST(ComputePlanetPositions, NextDayLongitudesComeFromTheNextDaysEarth) {
    ChartPositions pos = NoonChart(1971, 1, 11);
    ComputePlanetPositions(pos);
    const EphemerisTimes t = EphemerisTimesOf(pos);
    const OrbitTables tables = InitOrbitTables();

    // Body 1's heliocentric place is worked out first because bodies 2 to 4 need it for their
    // geocentric places. It must be for the same later instant, or the one-day motion would come
    // out wrong.
    HelioPosition inner = InnerPlanetElements(tables, 1, t.T2000Next).Helio;
    for (int k = 2; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(pos.PlanetLonNext[k],
                  Norm360(InnerPlanetElements(tables, k, t.T2000Next, inner).Geo.GeoLon));
    }
    // The outer planets have their own body 1, computed on the T1900 scale, so the inner result
    // cannot stand in for it.
    HelioPosition outer = OuterPlanetElements(tables, 1, t.T1900Next).Helio;
    for (int k = 5; k <= 9; ++k) {
        SCOPED_TRACE(k);
        PlacedBody b = OuterPlanetElements(tables, k, t.T1900Next, outer);
        // The correction is added after the first reduction and may carry the longitude past 360,
        // which is why the comparison reduces once more.
        double lon = Norm360(b.Geo.GeoLon) + b.LonCorrection;
        // Uses the chart's own day, not the day after, so the later longitude gets the same shift
        // as the chart's, and the shift cannot affect the retrograde test.
        if (k == 9) lon += PlutoPrecession(pos.JulianDayNumber);
        EXPECT_EQ(pos.PlanetLonNext[k], Norm360(lon));
    }
    // Saturn and Pluto were both retrograde in mid-January 1971.
    EXPECT_EQ(pos.RetroFlags, "     R  R      ");
}

TEST(ComputePlanetPositions, TrueNodeOfEveryChartReplacesTheOneBefore) {
    ChartPositions pos = NoonChart(1985, 6, 15);
    // A leftover from an earlier chart; the call has to overwrite it.
    pos.TrueNode = 42.5;
    ComputePlanetPositions(pos);
    EXPECT_EQ(pos.TrueNode, Norm360(MoonPosition(EphemerisTimesOf(pos).T1900).TrueNodeWork));
    EXPECT_GE(pos.TrueNode, 0);
    EXPECT_LT(pos.TrueNode, 360);
}

TEST(ComputePlanetPositions, EveryLongitudeReducedOverTheAcceptedYears) {
    for (int year : {100, 1582, 1884, 1950, 2099}) {
        SCOPED_TRACE(year);
        ChartPositions pos = NoonChart(year, 12, 31);
        ComputePlanetPositions(pos);
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(k);
            EXPECT_GE(pos.PlanetLon[k], 0);
            EXPECT_LT(pos.PlanetLon[k], 360);
            // Bodies 11 to 15 are points and angles, for which no next-day longitude is checked.
            if (k <= 10) {
                EXPECT_GE(pos.PlanetLonNext[k], 0);
                EXPECT_LT(pos.PlanetLonNext[k], 360);
                EXPECT_LE(std::fabs(pos.PlanetDecl[k]), 90);
            }
        }
    }
}

}  // namespace
}  // namespace korventa
