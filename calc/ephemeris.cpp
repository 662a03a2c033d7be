#include "calc/ephemeris.h"

#include <cmath>

#include "calc/moon.h"
#include "calc/sun.h"
#include "common/angles.h"

namespace korventa {

namespace {

constexpr double OneDayCenturies = 1.0 / 36525;
constexpr double GeneralPrecession = 1.3969713;  // degrees per Julian century
constexpr double Equinox1950Day = 2433283;       // day number the series' equinox is counted from

}  // namespace

EphemerisTimes EphemerisTimesOf(const ChartPositions& pos) {
    EphemerisTimes t;
    t.T1900 = pos.JulianCenturies;
    t.T2000 = (pos.JulianDayNumber - 2451545 + pos.DayFraction - 0.5) / 36525;
    t.T1900Next = OneDayCenturies + t.T1900;
    t.T2000Next = OneDayCenturies + t.T2000;
    return t;
}

double BodyDeclination(double lonDeg, double latDeg, double negObliquityRad) {
    const double eps = -negObliquityRad;
    const double cosEps = std::cos(eps), sinEps = std::sin(eps);
    const double cosLat = CosD(latDeg), sinLat = SinD(latDeg), sinLon = SinD(lonDeg);
    double x = cosLat * CosD(lonDeg);
    double y = (cosEps * cosLat) * sinLon - sinEps * sinLat;
    double z = (sinEps * cosLat) * sinLon + cosEps * sinLat;
    return RectToSpherical(x, y, z).latitude;
}

double PlutoPrecession(double julianDayNumber) {
    return (julianDayNumber - Equinox1950Day) * GeneralPrecession / 36525;
}

std::string RetroFlagsOf(const BodyArray& lon, const BodyArray& next) {
    std::string flags(BodyCount, ' ');
    for (int k = 2; k <= 9; ++k) {
        double a = lon[k];
        double b = next[k];
        if (std::fabs(a - b) >= 180) {  // the two lie on either side of 0 degrees
            if (a > b) {
                b = b + 360;
            } else {
                a = a + 360;
            }
        }
        if (a > b) flags[k - 1] = 'R';
    }
    return flags;
}

void ComputePlanetPositions(const OrbitTables& tables, ChartPositions& pos) {
    const EphemerisTimes t = EphemerisTimesOf(pos);
    const double negObl = pos.NegObliquityRad;
    auto decl = [&](int k) { return BodyDeclination(pos.PlanetLon[k], pos.PlanetLat[k], negObl); };

    // Sun.
    pos.PlanetLon[1] = Norm360(SunLongitude(t.T1900));
    pos.PlanetLat[1] = 0;

    // Moon and nodes.
    MoonResult moon = MoonPosition(t.T1900);
    pos.PlanetLon[10] = Norm360(moon.WorkX);
    double meanNode = Norm360(moon.WorkY);
    double trueNode = Norm360(moon.TrueNodeWork);
    if (pos.TrueNode == -100) pos.TrueNode = trueNode;
    pos.PlanetLat[10] = moon.MoonLatitude;
    pos.PlanetDecl[10] = decl(10);

    // Points: nodes, Part of Fortune (one formula by day and by night), angles.
    pos.PlanetLon[11] = meanNode;
    pos.PlanetLon[12] = Norm360(pos.PlanetLon[11] + 180);
    pos.PlanetLon[13] = Norm360(pos.PlanetLon[10] + pos.Ascendant - pos.PlanetLon[1]);
    pos.PlanetLon[14] = pos.Ascendant;
    pos.PlanetLon[15] = pos.MC;

    // Mercury to Mars: geocentric, seen from an Earth computed with the same
    // J2000-based elements. Index 1 (the Sun) only needs its declination.
    HelioPosition earth = InnerPlanetElements(tables, 1, t.T2000).Helio;
    for (int k = 2; k <= 4; ++k) {
        GeoPosition g = InnerPlanetElements(tables, k, t.T2000, earth).Geo;
        pos.PlanetLon[k] = Norm360(g.GeoLon);
        pos.PlanetLat[k] = g.GeoLat;
    }
    for (int k = 1; k <= 4; ++k) pos.PlanetDecl[k] = decl(k);

    // One day later: the inner planets. The retrograde flags need only
    // Mercury to Pluto, so the Sun and the Moon are not computed again.
    HelioPosition earthNext = InnerPlanetElements(tables, 1, t.T2000Next).Helio;
    for (int k = 2; k <= 4; ++k) {
        pos.PlanetLonNext[k] =
            Norm360(InnerPlanetElements(tables, k, t.T2000Next, earthNext).Geo.GeoLon);
    }

    // Jupiter to Pluto: geocentric, from an Earth of the 1900-based elements.
    // T1900 is rebuilt from the day number exactly as ComputeTimeAndAngles does.
    const double T1900 = (pos.JulianDayNumber - 2415020 + pos.DayFraction - 0.5) / 36525;
    const double T1900Next = OneDayCenturies + T1900;
    const double precession = PlutoPrecession(pos.JulianDayNumber);
    // Geocentric longitude of date, [0, 360): the theory's own correction for
    // Uranus and Neptune, the precession from 1950 for Pluto.
    auto ofDate = [&](int k, const PlacedBody& b) {
        double lon = Norm360(b.Geo.GeoLon);
        if (k == 7 || k == 8) lon = lon + b.LonCorrection;
        if (k == 9) lon = lon + precession;
        return Norm360(lon);
    };
    HelioPosition earthOuter = OuterPlanetElements(tables, 1, T1900).Helio;
    for (int k = 5; k <= 9; ++k) {
        PlacedBody b = OuterPlanetElements(tables, k, T1900, earthOuter);
        pos.PlanetLon[k] = ofDate(k, b);
        pos.PlanetLat[k] = b.Geo.GeoLat;
        pos.PlanetDecl[k] = decl(k);
    }
    HelioPosition earthOuterNext = OuterPlanetElements(tables, 1, T1900Next).Helio;
    for (int k = 5; k <= 9; ++k) {
        pos.PlanetLonNext[k] = ofDate(k, OuterPlanetElements(tables, k, T1900Next, earthOuterNext));
    }

    pos.RetroFlags = RetroFlagsOf(pos.PlanetLon, pos.PlanetLonNext);
}

void ComputePlanetPositions(ChartPositions& pos) {
    static const OrbitTables tables = InitOrbitTables();
    ComputePlanetPositions(tables, pos);
}

}  // namespace korventa
