#include "calc/ephemeris.h"

#include <cmath>

#include "calc/moon.h"
#include "calc/sun.h"
#include "calc/timeangles.h"
#include "common/angles.h"

namespace korventa {

namespace {

constexpr double OneDayCenturies = 1.0 / 36525;
constexpr double GeneralPrecession = 1.3969713;  // degrees per Julian century
constexpr double Equinox1950Day = 2433283;       // day number the series' equinox is counted from
constexpr int EarthElements = 1;  // the element tables keep the Earth where the Sun's index is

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
    for (std::size_t k = Body::FirstPlanet; k <= Body::LastPlanet; ++k) {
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
    auto decl = [&](std::size_t k) { return BodyDeclination(pos.PlanetLon[k], pos.PlanetLat[k], negObl); };

    pos.PlanetLon[Body::Sun] = Norm360(SunLongitude(t.T1900));
    pos.PlanetLat[Body::Sun] = 0;

    // Moon and nodes.
    MoonResult moon = MoonPosition(t.T1900);
    pos.PlanetLon[Body::Moon] = Norm360(moon.MoonLongitude);
    double meanNode = Norm360(moon.MeanNode);
    double trueNode = Norm360(moon.TrueNodeWork);
    pos.TrueNode = trueNode;
    pos.PlanetLat[Body::Moon] = moon.MoonLatitude;
    pos.PlanetDecl[Body::Moon] = decl(Body::Moon);

    // Points: nodes, Part of Fortune (one formula by day and by night), angles.
    pos.PlanetLon[Body::NorthNode] = meanNode;
    pos.PlanetLon[Body::SouthNode] = Norm360(pos.PlanetLon[Body::NorthNode] + 180);
    pos.PlanetLon[Body::PartOfFortune] =
        Norm360(pos.PlanetLon[Body::Moon] + pos.Ascendant - pos.PlanetLon[Body::Sun]);
    pos.PlanetLon[Body::Ascendant] = pos.Ascendant;
    pos.PlanetLon[Body::Midheaven] = pos.MC;

    // Mercury to Mars: geocentric, seen from an Earth computed with the same
    // J2000-based elements (element set 1 is the Earth's). The Sun only
    // needs its declination here.
    HelioPosition earth = InnerPlanetElements(tables, EarthElements, t.T2000).Helio;
    for (std::size_t k = Body::Mercury; k <= Body::Mars; ++k) {
        GeoPosition g = InnerPlanetElements(tables, static_cast<int>(k), t.T2000, earth).Geo;
        pos.PlanetLon[k] = Norm360(g.GeoLon);
        pos.PlanetLat[k] = g.GeoLat;
    }
    for (std::size_t k = Body::Sun; k <= Body::Mars; ++k) pos.PlanetDecl[k] = decl(k);

    // One day later: the inner planets. The retrograde flags need only
    // Mercury to Pluto, so the Sun and the Moon are not computed again.
    HelioPosition earthNext = InnerPlanetElements(tables, EarthElements, t.T2000Next).Helio;
    for (std::size_t k = Body::Mercury; k <= Body::Mars; ++k) {
        pos.PlanetLonNext[k] =
            Norm360(InnerPlanetElements(tables, static_cast<int>(k), t.T2000Next, earthNext).Geo.GeoLon);
    }

    // Jupiter to Pluto: geocentric, from an Earth of the 1900-based elements.
    // T1900 is taken from the day number again, the way the chart's time is.
    const double T1900 = CenturiesSince1900(pos.JulianDayNumber, pos.DayFraction);
    const double T1900Next = OneDayCenturies + T1900;
    const double precession = PlutoPrecession(pos.JulianDayNumber);
    // Geocentric longitude of date, [0, 360): the theory's own correction for
    // Uranus and Neptune, the precession from 1950 for Pluto.
    auto ofDate = [&](std::size_t k, const PlacedBody& b) {
        double lon = Norm360(b.Geo.GeoLon);
        if (k == Body::Uranus || k == Body::Neptune) lon = lon + b.LonCorrection;
        if (k == Body::Pluto) lon = lon + precession;
        return Norm360(lon);
    };
    HelioPosition earthOuter = OuterPlanetElements(tables, EarthElements, T1900).Helio;
    for (std::size_t k = Body::Jupiter; k <= Body::Pluto; ++k) {
        PlacedBody b = OuterPlanetElements(tables, static_cast<int>(k), T1900, earthOuter);
        pos.PlanetLon[k] = ofDate(k, b);
        pos.PlanetLat[k] = b.Geo.GeoLat;
        pos.PlanetDecl[k] = decl(k);
    }
    HelioPosition earthOuterNext = OuterPlanetElements(tables, EarthElements, T1900Next).Helio;
    for (std::size_t k = Body::Jupiter; k <= Body::Pluto; ++k) {
        pos.PlanetLonNext[k] =
            ofDate(k, OuterPlanetElements(tables, static_cast<int>(k), T1900Next, earthOuterNext));
    }

    pos.RetroFlags = RetroFlagsOf(pos.PlanetLon, pos.PlanetLonNext);
}

void ComputePlanetPositions(ChartPositions& pos) {
    static const OrbitTables tables = InitOrbitTables();
    ComputePlanetPositions(tables, pos);
}

}  // namespace korventa
