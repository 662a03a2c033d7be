/*
 * Computes where a planet stands, as seen from the Sun and from the Earth, out of tabulated
 * elements and a time. The element routines evaluate a table column at T and hand the result to
 * SolveKeplerAndPlace, which goes from mean anomaly to eccentric and true anomaly, then to
 * ecliptic and geocentric coordinates. Pluto skips that path and takes its heliocentric place from
 * a series. No state is kept between calls, so the caller must compute the Earth first and pass
 * its Helio on to the other bodies.
 */
#include "calc/orbits.h"

#include <cmath>
#include <cstddef>

#include "calc/orbit_tables.h"
#include "calc/perturb.h"
#include "calc/pluto.h"
#include "common/angles.h"

namespace korventa {

namespace {

// Copies one column downwards and shifts it by one, so rows[0] lands in c[1] and c[0] stays 0. The
// array length follows from the row count, so a table with a row too many or too few no longer
// fits its OrbitTables field and fails to compile.
template <std::size_t Rows, std::size_t Cols>
std::array<double, Rows + 1> Column(const std::array<std::array<double, Cols>, Rows>& rows,
                                    std::size_t col) {
    std::array<double, Rows + 1> c{};
    for (std::size_t r = 0; r < Rows; ++r) c[r + 1] = rows[r][col];
    return c;
}

// Any K outside 2 to 4 yields the Earth's row; no error is raised for a wrong number.
const std::array<double, 12>& InnerRow(const OrbitTables& t, int K) {
    switch (K) {
        case 2: return t.InnerElemMercury;
        case 3: return t.InnerElemVenus;
        case 4: return t.InnerElemMars;
        default: return t.InnerElemEarth;
    }
}

const std::array<double, 22>& OuterRow(const OrbitTables& t, int K) {
    switch (K) {
        case 5: return t.OuterElemJupiter;
        case 6: return t.OuterElemSaturn;
        case 7: return t.OuterElemUranus;
        case 8: return t.OuterElemNeptune;
        default: return t.OuterElemEarth;
    }
}

// c0 + c1 T + c2 T^2 + c3 T^3 from row[i..i+3].
double Cubic(const std::array<double, 22>& row, int i, double T) {
    // There is no bounds check: the highest start in use, 18, reads up to row[21], the last
    // element.
    return row[i] + row[i + 1] * T + row[i + 2] * T * T + row[i + 3] * T * T * T;
}

}  // namespace

// The column numbers must match the column order of the two element tables, with the Earth first
// in both.
OrbitTables InitOrbitTables() {
    OrbitTables t;
    t.InnerElemEarth = Column(InnerElementRows, 0);
    t.InnerElemMercury = Column(InnerElementRows, 1);
    t.InnerElemVenus = Column(InnerElementRows, 2);
    t.InnerElemMars = Column(InnerElementRows, 3);
    t.OuterElemEarth = Column(OuterElementRows, 0);
    t.OuterElemJupiter = Column(OuterElementRows, 1);
    t.OuterElemSaturn = Column(OuterElementRows, 2);
    t.OuterElemUranus = Column(OuterElementRows, 3);
    t.OuterElemNeptune = Column(OuterElementRows, 4);
    return t;
}

KeplerSolution SolveKepler(double M, double e) {
    double eDeg = e * 180 / PI;  // the eccentricity expressed in degrees
    double E0 = M;
    KeplerSolution s;
    for (s.Rounds = 1;; ++s.Rounds) {
        // E and M are in degrees, so the sine term needs eDeg, while the slope keeps the plain e
        // because the degree factors cancel there. With M = 90 and e = 0.1 the first round gives
        // 95.7296 and the second about 95.7013. For e below 1 the divisor stays positive.
        double E1 = E0 + (M - E0 + eDeg * SinD(E0)) / (1 - e * CosD(E0));
        // A NaN change ends the loop too; the bound keeps any elements finite.
        if (std::fabs(E1 - E0) >= 0.0000001 && s.Rounds < KeplerMaxRounds) {
            E0 = E1;
            continue;
        }
        s.E = E1;
        return s;
    }
}

// Works on a unit vector with x towards the node, so the node is simply added to the longitude at
// the end. For u = 90, i = 5 and node = 80 the result is l = 170, b = 5.
EclipticPoint OrbitToEcliptic(double u, double i, double node) {
    const double sinU = SinD(u);
    double x = CosD(u);
    double y = CosD(i) * sinU;
    double z = SinD(i) * sinU;
    Spherical s = RectToSpherical(x, y, z);
    return {s.longitude + node, s.latitude};
}

// Subtracts the Earth's rectangular vector from the planet's; only the direction is kept, not the
// distance. A planet at longitude 0 and 2 units, with the Earth at 90 and 1 unit, gives (2, -1, 0)
// and a longitude of about 333.43.
GeoPosition HelioToGeo(const HelioPosition& p, const HelioPosition& e) {
    const double cosPLat = CosD(p.Lat), cosELat = CosD(e.Lat);
    double x = p.RadiusKm * cosPLat * CosD(p.Lon) - e.RadiusKm * cosELat * CosD(e.Lon);
    double y = p.RadiusKm * cosPLat * SinD(p.Lon) - e.RadiusKm * cosELat * SinD(e.Lon);
    double z = p.RadiusKm * SinD(p.Lat) - e.RadiusKm * SinD(e.Lat);
    Spherical s = RectToSpherical(x, y, z);
    return {s.longitude, s.latitude};
}

PlacedBody SolveKeplerAndPlace(int K, const OrbitElements& el, const HelioPosition& earth) {
    PlacedBody b;
    b.Elements = el;
    double e = el.Eccentricity;
    b.Kepler = SolveKepler(el.MeanAnomaly, e);
    double E = b.Kepler.E;
    double r = el.SemiMajorKm * (1 - e * CosD(E));
    // The half-angle form keeps the right quadrant without atan2: for e = 0 and E = 200, atan
    // gives -80, doubled -160, and Norm360 makes it 200. Whole turns in E drop out because tan
    // repeats every 180 degrees, so an unreduced mean anomaly does no harm.
    double v = Norm360(2 * RadToDeg(std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E * PI / 360))));
    double u = v + el.ArgPerihelion;
    EclipticPoint lb = OrbitToEcliptic(u, el.Inclination, el.NodeLon);
    b.Helio = {lb.l, lb.b, r};
    if (K != 1) b.Geo = HelioToGeo(b.Helio, earth);
    return b;
}

PlacedBody InnerPlanetElements(const OrbitTables& tables, int K, double T,
                               const HelioPosition& earth) {
    const auto& c = InnerRow(tables, K);
    OrbitElements el;
    el.SemiMajorKm = c[1] * KmPerAU;
    el.Eccentricity = c[2] + c[3] * T;
    el.Inclination = c[4] + c[5] * T;
    el.NodeLon = c[6] + c[7] * T;
    el.PerihelionLon = c[8] + c[9] * T;
    el.MeanAnomaly = c[10] + c[11] * T;  // not reduced; Kepler's rounds take it as it is
    // The inner table gives the perihelion's longitude, so its argument is derived here; the outer
    // pass does the reverse.
    el.ArgPerihelion = el.PerihelionLon - el.NodeLon;
    PlacedBody b = SolveKeplerAndPlace(K, el, earth);
    b.MeanElements = el;
    return b;
}

PlacedBody OuterPlanetElements(const OrbitTables& tables, int K, double T,
                               const HelioPosition& earth) {
    if (K == 9) {
        PlutoPosition pl = PlutoSeries(T);
        PlacedBody b;
        // Converted to km because HelioToGeo subtracts the Earth's position, which is in km. The
        // element and Kepler fields keep their defaults.
        b.Helio = {pl.PlutoHelioLon, pl.PlutoHelioLat, pl.PlutoRadiusAU * KmPerAU};
        b.Geo = HelioToGeo(b.Helio, earth);
        return b;
    }
    const auto& c = OuterRow(tables, K);
    OrbitElements el;
    el.MeanLongitude = Cubic(c, 1, T);
    el.SemiMajorKm = c[5] * KmPerAU;
    el.Eccentricity = Cubic(c, 6, T);
    el.Inclination = Cubic(c, 10, T);
    el.ArgPerihelion = Cubic(c, 14, T);
    el.NodeLon = Cubic(c, 18, T);
    el.PerihelionLon = Norm360(el.ArgPerihelion + el.NodeLon);
    el.MeanAnomaly = Norm360(el.MeanLongitude - el.PerihelionLon);
    // The tabulated mean longitude is the Sun's; the Earth's mean anomaly is
    // half a turn on. Left in [180, 540).
    if (K == 1) el.MeanAnomaly = el.MeanAnomaly + 180;
    // Copied before the switch, so corrections made to el do not reach it. For the Earth the copy
    // already includes the half turn.
    OrbitElements mean = el;
    PerturbationSums sums;
    switch (K) {
        case 5: sums = JupiterPerturbations(T, el); break;
        case 6: sums = SaturnPerturbations(T, el); break;
        case 7: sums = UranusPerturbations(T, el); break;
        case 8: sums = NeptunePerturbations(T, el); break;
        default: break;
    }
    PlacedBody b = SolveKeplerAndPlace(K, el, earth);
    b.MeanElements = mean;
    // Only carried along: b.Geo.GeoLon does not include it.
    b.LonCorrection = sums.LonCorrection;
    return b;
}

}  // namespace korventa
