// Mean elements, Kepler's equation and the geocentric places of the planets:
// the element tables, the worked places at J2000.0 and Kepler's rounds over
// the whole range of accepted birth years.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "calc/orbit_tables.h"
#include "calc/orbits.h"
#include "common/angles.h"

namespace korventa {
namespace {

constexpr double J2000Outer = 1.0;  // JD 2451545.0 in centuries from 1900 January 0.5
constexpr double J2000Inner = 0.0;  // the same instant from J2000.0

// Row count, column sums and row-weighted column sums (row i weighs i, from
// 1), from the tabulated text; a dropped, changed or moved value fails.
template <std::size_t Rows, std::size_t Cols>
void CheckElementTable(const char* name, const std::array<std::array<double, Cols>, Rows>& t,
                       std::size_t rows, const std::array<double, Cols>& sums,
                       const std::array<double, Cols>& weighted) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Rows, rows);
    for (std::size_t c = 0; c < Cols; ++c) {
        double s = 0, w = 0;
        for (std::size_t r = 0; r < Rows; ++r) {
            s += t[r][c];
            w += static_cast<double>(r + 1) * t[r][c];
        }
        EXPECT_NEAR(s, sums[c], 1e-6) << "column " << c;
        EXPECT_NEAR(w, weighted[c], 1e-5) << "column " << c;
    }
}

TEST(OrbitTables, PinnedByRowCountAndSums) {
    CheckElementTable("inner elements", InnerElementRows, 11,
                      {36462.251267, 149783.436153, 58782.896457, 19550.940289},
                      {400404.829892, 1646906.36453, 645745.860434, 213749.206378});
    CheckElementTable("outer elements", OuterElementRows, 21,
                      {36384.4230906, 3655.23766585, 1955.23091821, 867.132279487, 744.384819183},
                      {73729.2223952, 11994.0599616, 9585.99199621, 3927.88640769, 6935.20022028});
}

TEST(OrbitTables, InitPutsEachBodyInItsOwnRow) {
    const OrbitTables t = InitOrbitTables();
    struct Case {
        const char* name;
        double got, want;
    };
    const Case cases[] = {
        {"Earth a", t.InnerElemEarth[1], 1.000000031},
        {"Mercury M rate", t.InnerElemMercury[11], 149472.5153},
        {"Venus node", t.InnerElemVenus[6], 76.68},
        {"Mars perihelion", t.InnerElemMars[8], 336.059},
        {"outer Earth L c0", t.OuterElemEarth[1], 279.696678},
        {"Jupiter a", t.OuterElemJupiter[5], 5.202561},
        {"Saturn e c3", t.OuterElemSaturn[9], 0.00000000074},
        {"Uranus omega c0", t.OuterElemUranus[14], 98.071581},
        {"Neptune node c3", t.OuterElemNeptune[21], -0.000004718},
        {"element 0 holds nothing", t.OuterElemNeptune[0] + t.InnerElemMars[0], 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

// The worked geocentric places at JD 2451545.0, before the driver's
// corrections (Uranus and Neptune's own correction, Pluto's precession);
// quoted to three decimals.
TEST(PlanetPlaces, WorkedPlacesAtJ2000) {
    const OrbitTables t = InitOrbitTables();
    const HelioPosition earthInner = InnerPlanetElements(t, 1, J2000Inner).Helio;
    const HelioPosition earthOuter = OuterPlanetElements(t, 1, J2000Outer).Helio;
    struct Case {
        const char* name;
        int K;
        double lon, lat;
    };
    const Case cases[] = {
        {"Mercury", 2, 271.907, -0.996}, {"Venus", 3, 241.579, 2.066},
        {"Mars", 4, 327.976, -1.067},    {"Jupiter", 5, 25.263, -1.260},
        {"Saturn", 6, 40.403, -2.448},   {"Uranus", 7, 314.818, -0.659},
        {"Neptune", 8, 303.194, 0.235},  {"Pluto, equinox 1950", 9, 250.785, 10.864},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedBody b = c.K <= 4 ? InnerPlanetElements(t, c.K, J2000Inner, earthInner)
                                : OuterPlanetElements(t, c.K, J2000Outer, earthOuter);
        EXPECT_NEAR(b.Geo.GeoLon, c.lon, 0.0005);
        EXPECT_NEAR(b.Geo.GeoLat, c.lat, 0.0005);
    }
}

TEST(PlanetPlaces, EachPassUsesTheEarthItIsGiven) {
    const OrbitTables t = InitOrbitTables();
    const HelioPosition earthNow = OuterPlanetElements(t, 1, J2000Outer).Helio;
    const HelioPosition earthLater = OuterPlanetElements(t, 1, J2000Outer + 0.005).Helio;  // half a year on
    // The same planet seen from the Earth of another moment is elsewhere: the
    // Earth comes in only through the argument.
    double now = OuterPlanetElements(t, 5, J2000Outer, earthNow).Geo.GeoLon;
    double stale = OuterPlanetElements(t, 5, J2000Outer, earthLater).Geo.GeoLon;
    EXPECT_GT(std::fabs(now - stale), 1.0);
    EXPECT_EQ(OuterPlanetElements(t, 5, J2000Outer, earthNow).Geo.GeoLon, now);
}

TEST(PlanetPlaces, EarthOfTheOuterPassKeepsItsMeanAnomalyUnreduced) {
    const OrbitTables t = InitOrbitTables();
    for (double T : {-18.0, -1.0, 0.0, 0.37, 1.0, 2.0}) {
        SCOPED_TRACE(T);
        double M = OuterPlanetElements(t, 1, T).Elements.MeanAnomaly;
        EXPECT_GE(M, 180);
        EXPECT_LT(M, 540);
    }
    // At J2000.0 the table's Sun gives M = 178.475... + 180.
    EXPECT_NEAR(OuterPlanetElements(t, 1, J2000Outer).Elements.MeanAnomaly, 357.5255, 0.001);
}

TEST(PlanetPlaces, MercuryInTheYear100WorksOnTheUnreducedMeanAnomaly) {
    const OrbitTables t = InitOrbitTables();
    const double T = -19;  // the year 100 from J2000.0
    PlacedBody b = InnerPlanetElements(t, 2, T, InnerPlanetElements(t, 1, T).Helio);
    EXPECT_NEAR(b.Elements.MeanAnomaly, 174.7947 - 19 * 149472.5153, 1e-6);
    EXPECT_LT(b.Elements.MeanAnomaly, -2.8e6);
    EXPECT_LE(b.Kepler.Rounds, 4);
    EXPECT_GE(b.Geo.GeoLon, 0);
    EXPECT_LT(b.Geo.GeoLon, 360);
}

TEST(PlanetPlaces, OrbitToEclipticLeavesTheLongitudeUnreduced) {
    // u = 300 on an orbit in the ecliptic with node 100 is 400, not 40.
    EclipticPoint p = OrbitToEcliptic(300, 0, 100);
    EXPECT_NEAR(p.l, 400, 1e-7);
    EXPECT_NEAR(p.b, 0, 1e-9);
    // A point 90 degrees past the node lies at the full inclination.
    EXPECT_NEAR(OrbitToEcliptic(90, 7, 48).b, 7, 1e-7);
    // HelioToGeo takes a longitude of 400 as 40, to the turn that the
    // ten-decimal pi makes of 360 degrees (about 1e-8 degree here).
    HelioPosition earth{100, 0, KmPerAU};
    GeoPosition a = HelioToGeo({400, 1, 5 * KmPerAU}, earth);
    GeoPosition b = HelioToGeo({40, 1, 5 * KmPerAU}, earth);
    EXPECT_NEAR(a.GeoLon, b.GeoLon, 1e-7);
    EXPECT_NEAR(a.GeoLat, b.GeoLat, 1e-7);
}

// Kepler's equation over the years 100 to 2099 for every body of both
// passes, with the elements as they reach the equation (perturbed for the
// outer planets): each solution satisfies the equation and takes at most
// four rounds.
TEST(Kepler, ConvergesForEveryBodyOverTheAcceptedYears) {
    const OrbitTables t = InitOrbitTables();
    int worst = 0;
    for (double jd = 1757583.5; jd < 2488069.5; jd += 29.3) {  // 100-01-01 to 2099-12-31
        double T2000 = (jd - 2451545) / 36525;
        double T1900 = (jd - 2415020) / 36525;
        for (int K = 1; K <= 8; ++K) {
            PlacedBody b =
                K <= 4 ? InnerPlanetElements(t, K, T2000, {}) : OuterPlanetElements(t, K, T1900, {});
            if (K == 1) {
                PlacedBody e = OuterPlanetElements(t, 1, T1900);
                worst = std::max(worst, e.Kepler.Rounds);
                ASSERT_LE(e.Kepler.Rounds, 4) << "outer Earth at JD " << jd;
            }
            const OrbitElements& el = b.Elements;
            double E = b.Kepler.E;
            double residual = E - el.Eccentricity * 180 / PI * SinD(E) - el.MeanAnomaly;
            ASSERT_LE(b.Kepler.Rounds, 4) << "body " << K << " at JD " << jd;
            ASSERT_NEAR(residual, 0, 1e-6) << "body " << K << " at JD " << jd;
            ASSERT_LT(el.Eccentricity, 0.21);
            ASSERT_GT(el.Eccentricity, 0.0);
            worst = std::max(worst, b.Kepler.Rounds);
        }
    }
    EXPECT_GE(worst, 3);
}

TEST(Kepler, StopsAfterAHundredRounds) {
    // An eccentricity no orbit of the tables has: Newton's rounds wander and
    // never settle, and the bound ends them with a finite last value.
    for (double M : {16.0, 20.0, 30.0}) {
        SCOPED_TRACE(M);
        KeplerSolution s = SolveKepler(M, 1.5);
        EXPECT_EQ(s.Rounds, KeplerMaxRounds);
        EXPECT_TRUE(std::isfinite(s.E));
    }
    // A circular orbit is solved at once.
    KeplerSolution c = SolveKepler(123.4, 0);
    EXPECT_EQ(c.Rounds, 1);
    EXPECT_EQ(c.E, 123.4);
}

}  // namespace
}  // namespace korventa
