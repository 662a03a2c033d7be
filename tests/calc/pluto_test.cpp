// Pluto's series: the three term tables and the worked positions.
#include <cmath>

#include <gtest/gtest.h>

#include "calc/orbits.h"
#include "calc/pluto.h"
#include "calc/pluto_tables.h"

namespace korventa {
namespace {

struct Pin {
    const char* name;
    std::size_t rows;
    int coefficients;                 // cells that are not empty
    double sinSum, cosSum;            // from the tabulated text
    double sinWeighted, cosWeighted;  // row i weighs i, from 1
    int multiplierSum;                // of the multipliers of J, S and P, weighted 1, 10, 100
};

template <std::size_t N>
void CheckSeries(const std::array<PlutoTerm, N>& terms, const Pin& pin) {
    SCOPED_TRACE(pin.name);
    EXPECT_EQ(N, pin.rows);
    int nonEmpty = 0, mult = 0;
    double ss = 0, cs = 0, sw = 0, cw = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const PlutoTerm& t = terms[i];
        nonEmpty += (t.sinCoef != 0) + (t.cosCoef != 0);
        ss += t.sinCoef;
        cs += t.cosCoef;
        sw += static_cast<double>(i + 1) * t.sinCoef;
        cw += static_cast<double>(i + 1) * t.cosCoef;
        mult += t.j + 10 * t.s + 100 * t.p;
    }
    EXPECT_EQ(nonEmpty, pin.coefficients);
    EXPECT_EQ(ss, pin.sinSum);
    EXPECT_EQ(cs, pin.cosSum);
    EXPECT_EQ(sw, pin.sinWeighted);
    EXPECT_EQ(cw, pin.cosWeighted);
    EXPECT_EQ(mult, pin.multiplierSum);
}

TEST(PlutoTables, PinnedByRowCountAndSums) {
    // The multiplier sums add the multipliers of every argument as printed.
    CheckSeries(PlutoLongitudeTerms,
                {"longitude", 30, 59, -18639284, 15737628, -16986128, 12560206, 19 + 10 * 12 + 100 * 16});
    CheckSeries(PlutoLatitudeTerms,
                {"latitude", 21, 41, -2703643, -13189969, -795391, -11362573, 7 + 10 * 9 + 100 * 19});
    CheckSeries(PlutoRadiusTerms,
                {"radius", 27, 54, 5599565, 6807897, 4747388, 6684306, 17 + 10 * 10 + 100 * 18});
}

TEST(PlutoSeries, WorkedPositions) {
    struct Case {
        const char* name;
        double T;
        double J, S, P;
        double lon, lat, r;
        double tol;
    };
    const Case cases[] = {
        {"1900 January 0.5, T = 0", 0, 238.74, 267.26, 93.48, 76.4515224, -9.5848547, 46.9604999, 5e-8},
        {"J2000.0, T = 1", 1, 33.6457, 49.3738, 238.44, 249.846679, 11.1676662, 30.2235901, 5e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlutoPosition p = PlutoSeries(c.T);
        EXPECT_NEAR(p.J, c.J, 1e-9);
        EXPECT_NEAR(p.S, c.S, 1e-9);
        EXPECT_NEAR(p.P, c.P, 1e-9);
        EXPECT_NEAR(p.PlutoHelioLon, c.lon, c.tol);
        EXPECT_NEAR(p.PlutoHelioLat, c.lat, 5e-8);
        EXPECT_NEAR(p.PlutoRadiusAU, c.r, 5e-8);
    }
}

TEST(PlutoSeries, LongitudeIsNotReducedAndTheGeocentricOneIs) {
    // The year 100: T = -18 from 1900 January 0.5.
    PlutoPosition p = PlutoSeries(-18);
    EXPECT_NEAR(p.PlutoHelioLon, -2501.50, 0.005);
    const OrbitTables t = InitOrbitTables();
    PlacedBody b = OuterPlanetElements(t, 9, -18, OuterPlanetElements(t, 1, -18).Helio);
    EXPECT_EQ(b.Helio.Lon, p.PlutoHelioLon);
    EXPECT_EQ(b.Helio.RadiusKm, p.PlutoRadiusAU * KmPerAU);
    EXPECT_GE(b.Geo.GeoLon, 0);
    EXPECT_LT(b.Geo.GeoLon, 360);
    // At J2000.0, seen from the Earth of the outer pass (equinox 1950).
    PlacedBody j = OuterPlanetElements(t, 9, 1, OuterPlanetElements(t, 1, 1).Helio);
    EXPECT_NEAR(j.Geo.GeoLon, 250.785, 0.0005);
}

}  // namespace
}  // namespace korventa
