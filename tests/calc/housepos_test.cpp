// The house of every point and the declinations of the points on the
// ecliptic.
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calc/housepos.h"
#include "calc/houses.h"
#include "calc/timeangles.h"
#include "common/angles.h"
#include "common/nametables.h"
#include "common/numtext.h"

namespace korventa {
namespace {

// Checks which house each point falls in and how that is shown as text, then the declinations of
// points on the ecliptic. Cusps are held in display order from slot 1, the 10th house, and a slot
// runs from its own cusp to the next, slot 12 ending at slot 1. AssignHousePositions stores its
// result in the Placement of the HouseData it is given, and BodyHouseText turns that into ten
// characters a point. Because Placement lives on between calls, tests that need a clean start use
// a new or copied HouseData.
constexpr double ArcSec = 1.0 / 3600;  // degrees

// House number of display slot h (slot 1 is the 10th house).
int HouseOfSlot(int h) { return (h + 8) % 12 + 1; }

// Point k's field of the shown house text, and the number its first two
// characters read as.
std::string Field(const HouseData& houses, int k) { return BodyHouseText(houses.Placement).substr(10 * k - 10, 10); }

// The label starts with a two-character number, so \" 1ST\" reads as 1 and \"12TH\" as 12. A blank
// label reads as 0, which is no house.
int HouseNumber(const HouseData& houses, int k) { return static_cast<int>(TolerantNumber(Field(houses, k).substr(0, 2))); }

// Cusps in display order from a list of twelve longitudes.
HouseData Cusps(std::initializer_list<double> slots) {
    HouseData h;
    // Slots count from 1, so entry 0 is never written. The values are stored as given, without
    // reducing or sorting them.
    int i = 1;
    for (double c : slots) h.CuspBySlot[i++] = c;
    return h;
}

TEST(HousePositions, PointsAtCuspBoundaries) {
    struct Case {
        const char* name;
        HouseData houses;
        double lon;
        const char* want;
    };
    // The list starts at the 10th house, so the 1st house is slot 4. Here its cusp is at 100.
    const HouseData equal100 = Cusps({10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340});
    const HouseData fromZero = Cusps({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330});
    // The last slot, the 9th house, runs from 300 through 0 to 20, so both 350 and 10 belong to
    // it.
    const HouseData wrap = Cusps({20, 50, 80, 110, 140, 170, 200, 230, 250, 270, 285, 300});
    // A point counts as a tenth of an arc second further on than it is. At 0.05 before a cusp it
    // is therefore in the new house, at 0.2 before still in the old one; 359.99999 is just 0.036
    // arc second short of 0 and goes to the house starting there.
    const Case cases[] = {
        {"exactly on the 1st cusp", equal100, 100, " 1ST HOUSE"},
        {"0.05 arc second before the cusp", equal100, 100 - 0.05 * ArcSec, " 1ST HOUSE"},
        {"0.2 arc second before the cusp", equal100, 100 - 0.2 * ArcSec, "12TH HOUSE"},
        {"just inside the end of the 1st", equal100, 130 - 0.2 * ArcSec, " 1ST HOUSE"},
        {"359.99999 with a cusp at 0", fromZero, 359.99999, "10TH HOUSE"},
        {"0 with a cusp at 0", fromZero, 0, "10TH HOUSE"},
        {"359.9 before the cusp at 0", fromZero, 359.9, " 9TH HOUSE"},
        {"9th house across 0 degrees", wrap, 10, " 9TH HOUSE"},
        {"9th house before 0 degrees", wrap, 350, " 9TH HOUSE"},
        {"on the 10th cusp after the wrap", wrap, 20, "10TH HOUSE"},
        {"on the 9th cusp", wrap, 300, " 9TH HOUSE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the call writes the placement into it and the cases are const.
        HouseData houses = c.houses;
        ChartPositions pos;
        // All the points share one longitude, so the rule is seen to be the same for each of them,
        // the angles included.
        for (int k = 1; k <= BodyCount; ++k) pos.PlanetLon[k] = c.lon;
        AssignHousePositions(pos, houses);
        ASSERT_EQ(BodyHouseText(houses.Placement).size(), 150u);
        for (int k = 1; k <= BodyCount; ++k) EXPECT_EQ(Field(houses, k), c.want) << "point " << k;
    }
}

TEST(HousePositions, EveryLabelReadsAsItsHouseNumber) {
    HouseData houses = Cusps({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330});
    ChartPositions pos;
    for (int k = 1; k <= 12; ++k) pos.PlanetLon[k] = 30.0 * (k - 1) + 15;  // the middle of slot k
    pos.PlanetLon[13] = 95;
    pos.PlanetLon[14] = 90;
    pos.PlanetLon[15] = 0;
    AssignHousePositions(pos, houses);
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(HouseNumber(houses, k), HouseOfSlot(k));
        // HouseLabels packs four characters a slot in display order, so slot k begins at index 4k
        // - 4.
        EXPECT_EQ(Field(houses, k).substr(0, 4), std::string(HouseLabels).substr(4 * k - 4, 4));
    }
    EXPECT_EQ(Field(houses, 14), " 1ST HOUSE");
    EXPECT_EQ(HouseNumber(houses, 14), 1);
    EXPECT_EQ(HouseNumber(houses, 15), 10);
}

// Cusps that all fall together hold no point: a point never placed shows no
// label (the angles "----"), and one placed before keeps its house.
TEST(HousePositions, APointInNoHouseKeepsTheHouseItHad) {
    HouseData houses = Cusps({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ChartPositions pos;
    for (int k = 1; k <= BodyCount; ++k) pos.PlanetLon[k] = 95;
    AssignHousePositions(pos, houses);
    EXPECT_EQ(Field(houses, 1), "     HOUSE");
    EXPECT_EQ(Field(houses, 14), "---- HOUSE");
    EXPECT_EQ(HouseNumber(houses, 1), 0);

    const HouseData fromZero = Cusps({0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330});
    // Just the cusps are replaced. Assigning the whole HouseData would also wipe the placement
    // this test is about.
    houses.CuspBySlot = fromZero.CuspBySlot;
    AssignHousePositions(pos, houses);
    EXPECT_EQ(Field(houses, 1), " 1ST HOUSE");
    houses.CuspBySlot = Cusps({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).CuspBySlot;
    AssignHousePositions(pos, houses);
    EXPECT_EQ(Field(houses, 1), " 1ST HOUSE");
    // The stored value is the house number, 1, and not the slot number, which is 4 for a point at
    // 95.
    EXPECT_EQ(houses.Placement.house[1], 1);
}

TEST(HousePositions, InitialTextBeforeTheFirstChart) {
    HouseData houses;
    // Thirteen blank fields, then ten characters each for points 14 and 15. The dashes also fill
    // the place of the word HOUSE until a placement has been made.
    EXPECT_EQ(BodyHouseText(houses.Placement), std::string(130, ' ') + "---- --------- -----");
}

// Every point of thousands of random charts, in every system, ends with a
// valid label naming the one house whose interval holds it.
TEST(HousePositions, RandomChartsGetValidLabels) {
    // The fixed seed makes a failing chart come up again on the next run with the same standard
    // library.
    std::mt19937 rng(20261219);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto dm = [&](double maxDeg) {  // degrees.minutes, signed, |value| <= maxDeg degrees
        int deg = std::uniform_int_distribution<int>(0, static_cast<int>(maxDeg))(rng);
        // At the top degree the minutes are forced to 0, since 66 degrees 59 minutes would break
        // the limit. Otherwise 45 degrees 30 minutes becomes 45.30.
        int min = deg == static_cast<int>(maxDeg) ? 0 : std::uniform_int_distribution<int>(0, 59)(rng);
        float v = static_cast<float>(deg + min / 100.0);
        return rng() % 2 ? v : -v;
    };
    const char* codes[] = {"P", "R", "K", "C", "O", "EA", "EM", "M", "I"};
    const std::string labels = HouseLabels;
    int checked = 0, charts = 0;
    for (int n = 0; n < 2500; ++n) {
        BirthData b;
        b.BirthYear = static_cast<int16_t>(std::uniform_int_distribution<int>(1700, 2099)(rng));
        b.BirthMonth = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 12)(rng));
        // Stops at 28 so that the day exists in every month.
        b.BirthDay = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 28)(rng));
        b.BirthTime = static_cast<float>(std::uniform_int_distribution<int>(1, 12)(rng) +
                                         std::uniform_int_distribution<int>(0, 59)(rng) / 100.0);
        b.AmPmText = rng() % 2 ? "A.M." : "P.M.";
        b.TimeZoneHours = static_cast<float>(std::uniform_int_distribution<int>(-12, 12)(rng));
        b.Longitude = dm(180);
        // Every fiftieth chart sits exactly at 66 degrees, north when n is a multiple of 100 and
        // south in between, because random draws would seldom land on the limit.
        b.Latitude = n % 50 == 0 ? (n % 100 == 0 ? 66.0f : -66.0f) : dm(66);
        b.LatDir = b.Latitude < 0 ? "SOUTH" : "NORTH";
        ChartPositions pos;
        ComputeTimeAndAngles(b, pos);
        for (const char* code : codes) {
            b.HouseSystemCode = code;
            // Created anew for each system. With a reused one, a point that found no house would
            // keep an old label and hide the failure.
            HouseData houses;
            ComputeHouseCusps(b, pos, houses);
            for (int k = 1; k <= 13; ++k) pos.PlanetLon[k] = uniform(0, 360);
            // Points on, just before and just after cusps.
            pos.PlanetLon[1] = houses.CuspBySlot[1 + n % 12];
            // This point lies within the tenth of an arc second and belongs to the slot it
            // approaches; the next one, 0.2 before its cusp, stays in the slot before. The
            // changing index takes them round all twelve slots.
            pos.PlanetLon[2] = Norm360(houses.CuspBySlot[1 + (n + 5) % 12] - 0.05 * ArcSec);
            pos.PlanetLon[3] = Norm360(houses.CuspBySlot[1 + (n + 7) % 12] - 0.2 * ArcSec);
            pos.PlanetLon[14] = pos.Ascendant;
            pos.PlanetLon[15] = pos.MC;
            AssignHousePositions(pos, houses);
            ++charts;
            ASSERT_EQ(BodyHouseText(houses.Placement).size(), 150u);
            for (int k = 1; k <= BodyCount; ++k) {
                std::string f = Field(houses, k);
                // The one slot whose interval, measured forward from its cusp,
                // holds the point moved a tenth of an arc second ahead.
                double x = Norm360(pos.PlanetLon[k] + 1.0 / 36000);
                int want = 0;
                for (int h = 1; h <= 12; ++h) {
                    // After slot 12 comes slot 1, and reducing the difference keeps the width
                    // right across 0 degrees: from 300 to 20 it is 80.
                    double width = Norm360(houses.CuspBySlot[h % 12 + 1] - houses.CuspBySlot[h]);
                    // The first match stores the slot and a second turns it into -1, so the
                    // assertion below catches both a point in no interval and one in several.
                    if (Norm360(x - houses.CuspBySlot[h]) < width) want = want == 0 ? h : -1;
                }
                ASSERT_GT(want, 0) << code << " chart " << n << ": cusps out of order or point in no house";
                ASSERT_EQ(f.substr(4), " HOUSE") << code << " chart " << n << " point " << k;
                ASSERT_EQ(f.substr(0, 4), labels.substr(4 * want - 4, 4))
                    << code << " chart " << n << " point " << k << " lon " << pos.PlanetLon[k];
                int house = HouseNumber(houses, k);
                ASSERT_GE(house, 1);
                ASSERT_LE(house, 12);
                ++checked;
            }
        }
    }
    EXPECT_EQ(charts, 2500 * 9);
    // Confirms that the loops really ran: 22500 charts with fifteen points each make 337500
    // checks.
    EXPECT_EQ(checked, charts * BodyCount);
}

TEST(PointDeclinations, OnTheEcliptic) {
    const double eps = DegToRad(23.4392911);
    struct Case {
        const char* name;
        double lon, want, tol;
    };
    // Tolerances of 1e-8 degree cover the ten-decimal value of pi in the
    // degree helpers, which leaves sin 180 at about 1e-10.
    const Case cases[] = {
        {"longitude 90 gives the obliquity", 90, RadToDeg(eps), 1e-9},
        {"longitude 270 gives minus the obliquity", 270, -RadToDeg(eps), 1e-9},
        {"longitude 0", 0, 0, 1e-12},
        {"longitude 180", 180, 0, 1e-8},
        // sin(decl) = sin(eps) sin(lon), the textbook form.
        {"longitude 30", 30, std::asin(std::sin(eps) * 0.5) * 180 / M_PI, 1e-8},
        {"longitude 200", 200, std::asin(std::sin(eps) * std::sin(200 * M_PI / 180)) * 180 / M_PI, 1e-8},
        {"longitude 359.5", 359.5, std::asin(std::sin(eps) * std::sin(359.5 * M_PI / 180)) * 180 / M_PI, 1e-8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For longitude 30 the sine is 0.5, so the declination is the arcsine of half the sine of
        // the obliquity, about 11.47 degrees.
        EXPECT_NEAR(EclipticDeclination(c.lon, -eps), c.want, c.tol);
    }
}

TEST(PointDeclinations, TheFiveComputedPoints) {
    ChartPositions pos;
    pos.NegObliquityRad = -DegToRad(23.44);
    // No declination can exceed 90, so values of 101 to 110 would give away a recalculation of the
    // first ten bodies.
    for (int k = 1; k <= 10; ++k) pos.PlanetDecl[k] = 100 + k;  // from the ephemeris, left alone
    pos.PlanetLon[11] = 47.25;
    pos.PlanetLon[12] = 227.25;  // the South Node, opposite
    pos.PlanetLon[13] = 312.8;
    pos.PlanetLon[14] = 90;
    pos.PlanetLon[15] = 181.0;
    ComputePointDeclinations(pos);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(pos.PlanetDecl[k], 100 + k);
    EXPECT_NEAR(pos.PlanetDecl[12], -pos.PlanetDecl[11], 1e-8);
    EXPECT_GT(pos.PlanetDecl[11], 0);
    EXPECT_NEAR(pos.PlanetDecl[14], 23.44, 1e-9);
    EXPECT_NEAR(pos.PlanetDecl[13], EclipticDeclination(312.8, pos.NegObliquityRad), 0);
    EXPECT_LT(pos.PlanetDecl[15], 0);
    // One degree past 180 the sine is about -0.01745, which gives roughly -0.4 degree, just south
    // of the equator.
    EXPECT_GT(pos.PlanetDecl[15], -0.5);
}

}  // namespace
}  // namespace korventa
