// House cusps in the nine systems: worked examples, and every quadrant system
// against a textbook construction of its own.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/houses.h"
#include "calc/timeangles.h"
#include "common/angles.h"

namespace korventa {
namespace {

constexpr double ArcSec = 1.0 / 3600;  // degrees
constexpr double Rad = M_PI / 180;     // radians per degree, full precision

BirthData Birth(float lon, float lat, const char* code, float time = 9.41f, const char* ampm = "P.M.") {
    BirthData b;
    b.BirthYear = 1987;
    b.BirthMonth = 3;
    b.BirthDay = 14;
    b.BirthTime = time;
    b.AmPmText = ampm;
    b.TimeZoneHours = 0;
    b.Longitude = lon;
    b.LonDir = lon < 0 ? "EAST" : "WEST";
    b.Latitude = lat;
    b.LatDir = lat < 0 ? "SOUTH" : "NORTH";
    b.HouseSystemCode = code;
    return b;
}

struct Chart {
    BirthData birth;
    ChartPositions pos;
    HouseData houses;
};

Chart Compute(const BirthData& b) {
    Chart c{b, {}, {}};
    ComputeTimeAndAngles(c.birth, c.pos);
    ComputeHouseCusps(c.birth, c.pos, c.houses);
    return c;
}

// Separation of two longitudes, degrees, [0, 180].
double Sep(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// Display slot of house n (slot 1 is the 10th house).
int SlotOf(int house) { return (house + 2) % 12 + 1; }

TEST(SiderealTimeText, TwoDigitsPerPart) {
    struct Case {
        const char* name;
        double h, m, s;
        const char* want;
    };
    const Case cases[] = {
        {"single digits", 5, 7, 9, "05H  07M  09S "},
        {"double digits", 17, 42, 30, "17H  42M  30S "},
        {"zeros", 0, 0, 0, "00H  00M  00S "},
        {"largest", 23, 59, 59, "23H  59M  59S "},
        {"ten", 10, 10, 10, "10H  10M  10S "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SiderealTimeTextOf(c.h, c.m, c.s), c.want);
    }
    Chart c = Compute(Birth(71.04f, 42.21f, "P"));
    EXPECT_EQ(c.pos.SiderealTimeText,
              SiderealTimeTextOf(c.pos.SiderealHours, c.pos.SiderealMinutes, c.pos.SiderealSeconds));
}

// The equal and Porphyry systems from given angles, in display order.
TEST(HouseCusps, EqualAndPorphyryExamples) {
    struct Case {
        const char* name;
        const char* code;
        double mc, asc;
        double want[13];  // slots 1..12
    };
    const Case cases[] = {
        {"EM from MC 350", "EM", 350, 80, {0, 350, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320}},
        {"EA from Asc 100", "EA", 10, 100, {0, 10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340}},
        {"O with two 90-degree quadrants", "O", 350, 80,
         {0, 350, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320}},
        // Upper quadrant 70 degrees, lower quadrant 110 degrees.
        {"O with unequal quadrants", "O", 300, 10,
         {0, 300, 300 + 70.0 / 3, 300 + 140.0 / 3, 10, 10 + 110.0 / 3, 10 + 220.0 / 3, 120, 120 + 70.0 / 3,
          120 + 140.0 / 3, 190, 190 + 110.0 / 3, 190 + 220.0 / 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BirthData b = Birth(0, 40, c.code);
        ChartPositions pos;
        pos.MC = c.mc;
        pos.Ascendant = c.asc;
        pos.NegObliquityRad = -DegToRad(23.44);
        HouseData houses;
        houses.CuspBySlot.fill(-1);
        houses.CuspByHouse.fill(-7);
        ComputeHouseCusps(b, pos, houses);
        for (int i = 1; i <= 12; ++i) EXPECT_NEAR(houses.CuspBySlot[i], c.want[i], 1e-9) << "slot " << i;
        EXPECT_EQ(houses.CuspBySlot[0], -1);
        EXPECT_EQ(houses.CuspBySlot[13], -1);
        if (std::string(c.code) != "O") {
            for (int k = 1; k <= 12; ++k) EXPECT_EQ(houses.CuspByHouse[k], -7) << "equal houses leave the work array";
        }
    }
}

TEST(HouseCusps, AnglesOnTheirCusps) {
    struct Case {
        const char* code;
        double tolMc, tolAsc;
    };
    // Regiomontanus, Koch and Placidus put the 10th on the MC and the 1st on
    // the Ascendant; Campanus is off by its millionth-of-a-degree shift.
    const Case cases[] = {{"R", 1e-6, 1e-6}, {"K", 1e-6, 1e-6}, {"P", 1e-6, 1e-6}, {"C", 1e-5, 1e-4}};
    for (const auto& c : cases) {
        for (float lat : {-55.3f, -20.0f, 0.0f, 33.45f, 65.59f}) {
            for (float lon : {-150.0f, -71.3f, 0.0f, 44.0f, 122.15f}) {
                SCOPED_TRACE(std::string(c.code) + " lat " + std::to_string(lat) + " lon " + std::to_string(lon));
                Chart ch = Compute(Birth(lon, lat, c.code));
                EXPECT_LT(Sep(ch.houses.CuspBySlot[1], ch.pos.MC), c.tolMc);
                EXPECT_LT(Sep(ch.houses.CuspBySlot[4], ch.pos.Ascendant), c.tolAsc);
            }
        }
    }
    // Campanus's shift is a millionth of a degree of the prime vertical.
    Chart campanus = Compute(Birth(10, 50, "C"));
    EXPECT_GT(Sep(campanus.houses.CuspBySlot[1], campanus.pos.MC), 1e-8);
    for (const char* code : {"M", "I"}) {
        SCOPED_TRACE(code);
        Chart ch = Compute(Birth(10, 50, code));
        EXPECT_GT(Sep(ch.houses.CuspBySlot[4], ch.pos.Ascendant), 1.0);
    }
}

TEST(HouseCusps, SlotsInRangeAndUnknownCodeIsRegiomontanus) {
    for (const char* code : {"P", "R", "K", "C", "O", "EA", "EM", "M", "I", "X", ""}) {
        for (float lon : {-179.59f, -90.0f, 0.0f, 45.3f, 180.0f}) {
            SCOPED_TRACE(std::string("code '") + code + "' lon " + std::to_string(lon));
            Chart ch = Compute(Birth(lon, -45.0f, code));
            for (int i = 1; i <= 12; ++i) {
                EXPECT_GE(ch.houses.CuspBySlot[i], 0);
                EXPECT_LT(ch.houses.CuspBySlot[i], 360);
            }
            EXPECT_EQ(ch.houses.CuspBySlot[0], 0);
            EXPECT_EQ(ch.houses.CuspBySlot[13], 0);
        }
    }
    for (const char* code : {"X", "", "p", "E"}) {
        SCOPED_TRACE(code);
        Chart other = Compute(Birth(12.3f, 48.08f, code));
        Chart regio = Compute(Birth(12.3f, 48.08f, "R"));
        EXPECT_EQ(other.houses.CuspBySlot, regio.houses.CuspBySlot);
    }
}

// At the equator every Placidus semi-arc is very nearly 90 degrees, so the
// 11th and 12th cusps lie 30 and 60 degrees of right ascension east of the
// meridian.
TEST(HouseCusps, PlacidusAtTheEquator) {
    for (float lon : {-120.0f, -3.0f, 77.0f}) {
        Chart ch = Compute(Birth(lon, 0, "P"));
        double eps = -ch.pos.NegObliquityRad;
        auto ra = [&](double lambdaDeg) {
            double l = lambdaDeg * Rad;
            return std::atan2(std::sin(l) * std::cos(eps), std::cos(l)) / Rad;
        };
        double ramc = ch.pos.RAMC / Rad;
        SCOPED_TRACE(lon);
        EXPECT_NEAR(Sep(ra(ch.houses.CuspBySlot[2]), ramc), 30, 1 * ArcSec);
        EXPECT_NEAR(Sep(ra(ch.houses.CuspBySlot[3]), ramc), 60, 1 * ArcSec);
        EXPECT_NEAR(Sep(ra(ch.houses.CuspBySlot[5]), ramc), 120, 1 * ArcSec);
        EXPECT_NEAR(Sep(ra(ch.houses.CuspBySlot[6]), ramc), 150, 1 * ArcSec);
    }
}

// ---------------------------------------------------------------------------
// Independent constructions. Each takes the chart's inputs (sidereal angle,
// obliquity, latitude) and returns the cusps by house number, degrees, in
// full-precision arithmetic with atan2 for the quadrants.

using Cusps = std::array<double, 13>;  // by house number 1..12

struct Inputs {
    double ramc;  // radians
    double eps;   // radians
    double phi;   // radians, north positive, the entered latitude
    double phiP;  // radians, the latitude Placidus is given (-1e-05 at 0)
};

Inputs InputsOf(const Chart& c) {
    double phi = DMToDecimal(std::fabs(static_cast<double>(c.birth.Latitude))) * Rad;
    if (c.birth.LatDir == "SOUTH") phi = -phi;
    return {c.pos.RAMC, -c.pos.NegObliquityRad, phi, -c.pos.NegLatRad};
}

double Deg(double rad) {
    double d = std::fmod(rad / Rad, 360.0);
    return d < 0 ? d + 360 : d;
}

// Ecliptic longitude (radians) of the point of the ecliptic with right
// ascension alpha.
double EclipticOfRA(double alpha, double eps) { return std::atan2(std::sin(alpha), std::cos(alpha) * std::cos(eps)); }

// The ecliptic point on the eastern horizon of a place of latitude pole when
// the sidereal angle is theta (radians).
double RisingPoint(double theta, double pole, double eps) {
    return std::atan2(std::cos(theta), -(std::sin(theta) * std::cos(eps) + std::tan(pole) * std::sin(eps)));
}

// Fills houses 4..9 as the opposites of 10..3.
void Opposites(Cusps& c) {
    for (int k = 4; k <= 9; ++k) c[k] = std::fmod(c[(k + 5) % 12 + 1] + 180, 360);
}

// Regiomontanus: each house circle through the north and south points of
// the horizon cuts the equator 30 k degrees from the meridian; it is the
// horizon of a pole height p with tan p = tan phi sin H.
Cusps RegiomontanusRef(const Inputs& in) {
    Cusps c{};
    c[10] = Deg(EclipticOfRA(in.ramc, in.eps));
    const int houses[] = {11, 12, 1, 2, 3};
    const double offset[] = {30, 60, 90, 120, 150};  // degrees east of the meridian on the equator
    for (int i = 0; i < 5; ++i) {
        double H = offset[i] * Rad;
        double pole = std::atan(std::tan(in.phi) * std::sin(H));
        c[houses[i]] = Deg(RisingPoint(in.ramc + H - M_PI / 2, pole, in.eps));
    }
    Opposites(c);
    return c;
}

// Campanus: the house circles through the north and south points of the
// horizon divide the prime vertical into 30-degree parts. Built with vectors:
// the circle's normal crossed with the ecliptic's normal gives the cusp.
Cusps CampanusRef(const Inputs& in) {
    struct V {
        double x, y, z;
    };
    auto cross = [](V a, V b) { return V{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
    auto dot = [](V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    double R = in.ramc, f = in.phi, e = in.eps;
    V zenith{std::cos(f) * std::cos(R), std::cos(f) * std::sin(R), std::sin(f)};
    V east{-std::sin(R), std::cos(R), 0};
    V north{-std::sin(f) * std::cos(R), -std::sin(f) * std::sin(R), std::cos(f)};
    V eclipticPole{0, -std::sin(e), std::cos(e)};
    Cusps c{};
    for (int k = 1; k <= 12; ++k) {
        double a = (30.0 * k + 60) * Rad;  // from the zenith towards the east on the prime vertical
        V onPrimeVertical{std::cos(a) * zenith.x + std::sin(a) * east.x, std::cos(a) * zenith.y + std::sin(a) * east.y,
                          std::cos(a) * zenith.z + std::sin(a) * east.z};
        V u = cross(cross(north, onPrimeVertical), eclipticPole);
        // The half of the house circle that holds the prime-vertical point.
        if (dot(u, onPrimeVertical) < 0) u = {-u.x, -u.y, -u.z};
        c[k] = Deg(std::atan2(u.y * std::cos(e) + u.z * std::sin(e), u.x));
    }
    return c;
}

// Koch: the Midheaven's diurnal semi-arc is trisected in time; the eastern
// cusps rise at the Midheaven's oblique ascension plus one, two and three
// thirds of it, the western cusps set at its oblique descension minus them.
Cusps KochRef(const Inputs& in) {
    double mc = EclipticOfRA(in.ramc, in.eps);
    double decl = std::asin(std::sin(in.eps) * std::sin(mc));
    double ad = std::asin(std::tan(in.phi) * std::tan(decl));
    double dsa = M_PI / 2 + ad;
    double oa = in.ramc - ad, od = in.ramc + ad;
    Cusps c{};
    c[10] = Deg(mc);
    c[11] = Deg(RisingPoint(oa + dsa / 3 - M_PI / 2, in.phi, in.eps));
    c[12] = Deg(RisingPoint(oa + 2 * dsa / 3 - M_PI / 2, in.phi, in.eps));
    c[1] = Deg(RisingPoint(in.ramc, in.phi, in.eps));
    double c9 = RisingPoint(od - dsa / 3 + M_PI / 2, in.phi, in.eps) + M_PI;
    double c8 = RisingPoint(od - 2 * dsa / 3 + M_PI / 2, in.phi, in.eps) + M_PI;
    c[3] = Deg(c9 + M_PI);
    c[2] = Deg(c8 + M_PI);
    Opposites(c);
    return c;
}

// Placidus: the cusp is the ecliptic point whose hour angle is a third or two
// thirds of its own semi-arc. Solved by bisection on the right ascension.
Cusps PlacidusRef(const Inputs& in) {
    auto semiArc = [&](double alpha, bool diurnal) {
        double lambda = EclipticOfRA(alpha, in.eps);
        double decl = std::asin(std::sin(in.eps) * std::sin(lambda));
        double ad = std::asin(std::tan(in.phiP) * std::tan(decl));
        return diurnal ? M_PI / 2 + ad : M_PI / 2 - ad;
    };
    // Root of g on [lo, hi] with g(lo) < 0 < g(hi).
    auto bisect = [](const std::function<double(double)>& g, double lo, double hi) {
        for (int i = 0; i < 200 && std::fabs(hi - lo) > 1e-14; ++i) {
            double mid = (lo + hi) / 2;
            (g(mid) < 0 ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    };
    double R = in.ramc;
    auto upper = [&](double share, double span) {
        return bisect([&](double a) { return (a - R) - share * semiArc(a, true); }, R, R + span);
    };
    auto lower = [&](double share, double span) {
        return bisect([&](double a) { return (R + M_PI - a) - share * semiArc(a, false); }, R + M_PI,
                      R + M_PI - span);
    };
    Cusps c{};
    c[10] = Deg(EclipticOfRA(R, in.eps));
    c[11] = Deg(EclipticOfRA(upper(1.0 / 3, M_PI / 3), in.eps));
    c[12] = Deg(EclipticOfRA(upper(2.0 / 3, 2 * M_PI / 3), in.eps));
    c[1] = Deg(RisingPoint(R, in.phi, in.eps));
    c[2] = Deg(EclipticOfRA(lower(2.0 / 3, 2 * M_PI / 3), in.eps));
    c[3] = Deg(EclipticOfRA(lower(1.0 / 3, M_PI / 3), in.eps));
    Opposites(c);
    return c;
}

// Meridian: the ecliptic points of right ascension RAMC + 30 (k - 10).
Cusps MeridianRef(const Inputs& in) {
    Cusps c{};
    for (int k = 1; k <= 12; ++k) c[k] = Deg(EclipticOfRA(in.ramc + (k - 10) * 30 * Rad, in.eps));
    return c;
}

// Morinus: the equator points RAMC + 30 (k - 10), rotated into the ecliptic
// frame; the cusp is the longitude of that direction.
Cusps MorinusRef(const Inputs& in) {
    Cusps c{};
    for (int k = 1; k <= 12; ++k) {
        double a = in.ramc + (k - 10) * 30 * Rad;
        double x = std::cos(a), y = std::sin(a), z = 0;
        c[k] = Deg(std::atan2(y * std::cos(in.eps) + z * std::sin(in.eps), x));
    }
    return c;
}

// The cusps a house routine gives for a chart, by house number.
using CuspRoutine = std::function<Cusps(const Chart&)>;

Cusps OwnCusps(const Chart& chart) {
    Chart c = chart;
    ComputeHouseCusps(c.birth, c.pos, c.houses);
    Cusps out{};
    for (int k = 1; k <= 12; ++k) out[k] = c.houses.CuspBySlot[SlotOf(k)];
    return out;
}

struct GridResult {
    double worstArcSec = 0;
    std::string where;
};

// Largest difference, arc seconds, between a routine and a reference over
// the grid of sidereal times (5-degree steps) and latitudes up to 66.
GridResult CompareOnGrid(const char* code, const CuspRoutine& routine, Cusps (*reference)(const Inputs&)) {
    const float lats[] = {-66.0f, -65.3f, -64.0f, -62.0f, -60.0f, -55.0f, -50.0f, -45.0f, -40.0f, -30.0f,
                          -20.0f, -10.0f, -5.0f,  -1.0f,  -0.01f, 0.0f,   0.01f,  1.0f,   5.0f,   10.0f,
                          20.0f,  30.0f,  40.0f,  45.0f,  50.0f,  55.0f,  60.0f,  62.0f,  64.0f,  65.3f, 66.0f};
    GridResult res;
    for (float lat : lats) {
        for (int lon = -175; lon <= 180; lon += 5) {
            Chart chart{Birth(static_cast<float>(lon), lat, code), {}, {}};
            ComputeTimeAndAngles(chart.birth, chart.pos);
            Cusps got = routine(chart);
            Cusps want = reference(InputsOf(chart));
            for (int k = 1; k <= 12; ++k) {
                double d = Sep(got[k], want[k]) * 3600;
                if (!(d <= res.worstArcSec)) {
                    res.worstArcSec = d;
                    res.where = "house " + std::to_string(k) + " lat " + std::to_string(lat) + " lon " +
                                std::to_string(lon) + " got " + std::to_string(got[k]) + " want " +
                                std::to_string(want[k]);
                }
            }
        }
    }
    return res;
}

struct SystemCase {
    const char* code;
    Cusps (*reference)(const Inputs&);
};
const SystemCase systems[] = {
    {"R", RegiomontanusRef}, {"C", CampanusRef}, {"K", KochRef},
    {"P", PlacidusRef},      {"M", MeridianRef}, {"I", MorinusRef},
};

TEST(HouseCuspsIndependent, EverySystemAgreesWithItsConstruction) {
    for (const auto& s : systems) {
        SCOPED_TRACE(s.code);
        GridResult r = CompareOnGrid(s.code, OwnCusps, s.reference);
        EXPECT_LT(r.worstArcSec, 0.5) << r.where;
    }
}

// Each routine below is the system's formula with one term's sign flipped.
// The comparison must catch every one of them.
double Atan2Step(double y, double den) {
    double l = std::atan(y / den);
    if (l < 0) l += PI;
    if (y < 0) l += PI;
    return l;
}

Cusps FlippedRegiomontanus(const Chart& ch) {
    Inputs in = InputsOf(ch);
    Cusps c{};
    for (int k = 1; k <= 12; ++k) {
        double H = DegToRad(30.0 * k + 60);
        double y = std::sin(in.ramc + H);
        double den = std::cos(in.eps) * std::cos(in.ramc + H) + std::tan(in.phi) * std::sin(H) * std::sin(in.eps);
        c[k] = Norm360(RadToDeg(Atan2Step(y, den)));
    }
    return c;
}

Cusps FlippedCampanus(const Chart& ch) {
    Inputs in = InputsOf(ch);
    Cusps c{};
    for (int k = 1; k <= 12; ++k) {
        double Hp = DegToRad(30.0 * k + 60.000001);
        double A = std::atan(std::tan(Hp) * std::cos(in.phi));
        if (A < 0) A += PI;
        if (std::sin(Hp) < 0) A += PI;
        double y = std::sin(A + in.ramc);
        double den = std::cos(A + in.ramc) * std::cos(in.eps) + std::tan(in.phi) * std::sin(A) * std::sin(in.eps);
        c[k] = Norm360(RadToDeg(Atan2Step(y, den)));
    }
    return c;
}

Cusps FlippedKoch(const Chart& ch) {
    Inputs in = InputsOf(ch);
    double D = ArcSin(std::sin(in.ramc) * std::tan(in.phi) * std::tan(in.eps));
    Cusps c{};
    for (int k = 1; k <= 12; ++k) {
        double Hd = Norm360(30.0 * k + 60);
        double s = Hd < 180 ? 1.0 : -1.0;
        double f = Hd < 180 ? Hd / 90 - 1 : Hd / 90 - 3;
        double L = DegToRad(Norm360((RadToDeg(in.ramc) + Hd) - f * RadToDeg(D)));  // flipped: - f D
        double den = std::cos(L) * std::cos(in.eps) - s * std::tan(in.phi) * std::sin(in.eps);
        c[k] = Norm360(RadToDeg(Atan2Step(std::sin(L), den)));
    }
    return c;
}

Cusps FlippedPlacidus(const Chart& ch) {
    // The semi-arc taken with the latitude's sign reversed.
    Chart mirrored = ch;
    mirrored.pos.NegLatRad = -ch.pos.NegLatRad;
    Cusps c = OwnCusps(ch);
    double R = ch.pos.RAMC;
    c[11] = Norm360(PlacidusCusp(DegToRad(30) + R, 3, false, mirrored.pos));
    c[12] = Norm360(PlacidusCusp(DegToRad(60) + R, 1.5, false, mirrored.pos));
    c[2] = Norm360(PlacidusCusp(DegToRad(120) + R, 1.5, true, mirrored.pos));
    c[3] = Norm360(PlacidusCusp(DegToRad(150) + R, 3, true, mirrored.pos));
    return c;
}

Cusps FlippedMeridian(const Chart& ch) {
    Inputs in = InputsOf(ch);
    Cusps c{};
    for (int k = 1; k <= 12; ++k) {
        double H = DegToRad(30.0 * k + 60);
        double y = std::sin(in.ramc - H);  // flipped: R - H
        c[k] = Norm360(RadToDeg(Atan2Step(y, std::cos(in.eps) * std::cos(in.ramc - H))));
    }
    return c;
}

Cusps FlippedMorinus(const Chart& ch) {
    Inputs in = InputsOf(ch);
    Cusps c{};
    for (int k = 1; k <= 12; ++k) {
        double H = DegToRad(30.0 * k + 60);
        double y = std::sin(in.ramc + H) * std::cos(in.eps);
        double l = std::atan(y / std::cos(in.ramc + H));
        if (l < 0) l += PI;
        if (y > 0) l += PI;  // flipped: the second correction on the wrong sign
        c[k] = Norm360(RadToDeg(l));
    }
    return c;
}

TEST(HouseCuspsIndependent, AFlippedSignFailsTheComparison) {
    struct Case {
        const char* code;
        CuspRoutine flipped;
        Cusps (*reference)(const Inputs&);
    };
    const Case cases[] = {
        {"R", FlippedRegiomontanus, RegiomontanusRef}, {"C", FlippedCampanus, CampanusRef},
        {"K", FlippedKoch, KochRef},                   {"P", FlippedPlacidus, PlacidusRef},
        {"M", FlippedMeridian, MeridianRef},           {"I", FlippedMorinus, MorinusRef},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GridResult r = CompareOnGrid(c.code, c.flipped, c.reference);
        EXPECT_GT(r.worstArcSec, 60.0) << "the comparison did not notice the flipped sign";
    }
}

// The semi-arc condition of every Placidus cusp holds at high latitudes, where
// a fixed ten rounds were not enough.
TEST(HouseCuspsIndependent, PlacidusSettlesAtHighLatitudes) {
    for (float lat : {60.0f, 63.0f, 65.0f, 66.0f, -66.0f}) {
        for (int lon = -180; lon < 180; lon += 10) {
            Chart ch{Birth(static_cast<float>(lon), lat, "P"), {}, {}};
            ComputeTimeAndAngles(ch.birth, ch.pos);
            double eps = -ch.pos.NegObliquityRad, phi = -ch.pos.NegLatRad, R = ch.pos.RAMC;
            struct Cusp {
                double start, divisor;
                bool lower;
            };
            for (Cusp cu : {Cusp{30, 3, false}, Cusp{60, 1.5, false}, Cusp{120, 1.5, true}, Cusp{150, 3, true}}) {
                double lambda = PlacidusCusp(DegToRad(cu.start) + R, cu.divisor, cu.lower, ch.pos) * Rad;
                double alpha = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda));
                double decl = std::asin(std::sin(eps) * std::sin(lambda));
                double ad = std::asin(std::tan(phi) * std::tan(decl));
                double hourAngle = cu.lower ? std::remainder(R + M_PI - alpha, 2 * M_PI)
                                            : std::remainder(alpha - R, 2 * M_PI);
                double arc = cu.lower ? M_PI / 2 - ad : M_PI / 2 + ad;
                SCOPED_TRACE("lat " + std::to_string(lat) + " lon " + std::to_string(lon) + " start " +
                             std::to_string(cu.start));
                EXPECT_NEAR(hourAngle, arc / cu.divisor, 1e-9);
            }
        }
    }
}

}  // namespace
}  // namespace korventa
