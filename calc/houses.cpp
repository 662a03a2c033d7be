#include "calc/houses.h"

#include <cmath>

#include "common/angles.h"
#include "common/housesystems.h"
#include "common/numtext.h"

namespace korventa {

namespace {

// One part of the sidereal-time text: exactly two digits.
std::string TwoDigits(double part) {
    std::string t = PlainNumberText(part);
    if (part < 10) t = "0" + t.substr(t.size() - 1);
    return t.size() > 2 ? t.substr(t.size() - 2) : t;
}

// atan(y / den) moved into [0, 2 pi): pi is added once for a negative
// result and once more for a negative `sign`, which picks the quadrant.
// A zero denominator gives the limit +-pi/2 of the arc tangent.
double AtanTwoCorrections(double y, double den, double sign) {
    double lambda = std::atan(y / den);
    if (lambda < 0) lambda += PI;
    if (sign < 0) lambda += PI;
    return lambda;
}

// Cusps by house number, H = 30k + 60 degrees from the meridian: the three
// systems that divide the equator into twelve equal parts.
void RegiomontanusCusps(double R, double eps, double phi, HouseData& houses) {
    for (int k = 1; k <= 12; ++k) {
        double H = DegToRad(30.0 * k + 60);
        double y = std::sin(R + H);
        double den = std::cos(eps) * std::cos(R + H) - std::tan(phi) * std::sin(H) * std::sin(eps);
        houses.CuspByHouse[k] = Norm360(RadToDeg(AtanTwoCorrections(y, den, y)));
    }
}

void MeridianCusps(double R, double eps, HouseData& houses) {
    for (int k = 1; k <= 12; ++k) {
        double H = DegToRad(30.0 * k + 60);
        double y = std::sin(R + H);
        double den = std::cos(eps) * std::cos(R + H);
        houses.CuspByHouse[k] = Norm360(RadToDeg(AtanTwoCorrections(y, den, y)));
    }
}

void MorinusCusps(double R, double eps, HouseData& houses) {
    for (int k = 1; k <= 12; ++k) {
        double H = DegToRad(30.0 * k + 60);
        double y = std::sin(R + H) * std::cos(eps);
        double den = std::cos(R + H);
        houses.CuspByHouse[k] = Norm360(RadToDeg(AtanTwoCorrections(y, den, y)));
    }
}

void CampanusCusps(double R, double eps, double phi, HouseData& houses) {
    for (int k = 1; k <= 12; ++k) {
        // The millionth of a degree keeps tan H' finite at 90 and 270.
        double Hp = DegToRad(30.0 * k + 60.000001);
        double A = AtanTwoCorrections(std::tan(Hp) * std::cos(phi), 1.0, std::sin(Hp));
        double y = std::sin(A + R);
        double den = std::cos(A + R) * std::cos(eps) - std::tan(phi) * std::sin(A) * std::sin(eps);
        houses.CuspByHouse[k] = Norm360(RadToDeg(AtanTwoCorrections(y, den, y)));
    }
}

void KochCusps(double R, double eps, double phi, HouseData& houses) {
    // Ascensional difference of the Midheaven, radians.
    double D = ArcSin(std::sin(R) * std::tan(phi) * std::tan(eps));
    for (int k = 1; k <= 12; ++k) {
        double Hd = Norm360(30.0 * k + 60);
        // Above the horizon (s = +1) or below it (s = -1), and the share f
        // of the Midheaven's ascensional difference for this cusp.
        double s = Hd < 180 ? 1.0 : -1.0;
        double f = Hd < 180 ? Hd / 90 - 1 : Hd / 90 - 3;
        double L = DegToRad(Norm360((RadToDeg(R) + Hd) + f * RadToDeg(D)));
        double den = std::cos(L) * std::cos(eps) - s * std::tan(phi) * std::sin(eps);
        houses.CuspByHouse[k] = Norm360(RadToDeg(AtanTwoCorrections(std::sin(L), den, std::sin(L))));
    }
}

void PorphyryCusps(double mc, double asc, HouseData& houses) {
    auto& c = houses.CuspByHouse;
    double q = asc - mc;
    if (q < 0) q += 360;
    for (int k = 1; k <= 2; ++k) c[k + 4] = Norm360(k * q / 3 + (mc + 180));
    double q2 = Norm360(mc + 180) - asc;
    if (q2 < 0) q2 += 360;
    c[1] = asc;
    for (int k = 1; k <= 3; ++k) c[k + 1] = Norm360(k * q2 / 3 + asc);
    for (int k = 1; k <= 6; ++k) c[k + 6] = Norm360(c[k] + 180);
}

void PlacidusCusps(const ChartPositions& pos, HouseData& houses) {
    auto& c = houses.CuspByHouse;
    double R = pos.RAMC;
    c[4] = Norm360(pos.MC + 180);
    c[1] = Norm360(pos.Ascendant);
    c[5] = Norm360(PlacidusCusp(DegToRad(30) + R, 3, false, pos) + 180);
    c[6] = Norm360(PlacidusCusp(DegToRad(60) + R, 1.5, false, pos) + 180);
    c[2] = PlacidusCusp(DegToRad(120) + R, 1.5, true, pos);
    c[3] = PlacidusCusp(DegToRad(150) + R, 3, true, pos);
    for (int k = 1; k <= 12; ++k) {
        c[k] = Norm360(c[k]);
        if (k > 6) c[k] = Norm360(c[k - 6] + 180);
    }
}

}  // namespace

std::string SiderealTimeTextOf(double hours, double minutes, double seconds) {
    return TwoDigits(hours) + "H  " + TwoDigits(minutes) + "M  " + TwoDigits(seconds) + "S ";
}

double PlacidusCusp(double start, double divisor, bool lower, const ChartPositions& pos) {
    double R = pos.RAMC;
    double s = lower ? 1.0 : -1.0;
    double r = start;
    for (int round = 0; round < PlacidusMaxRounds; ++round) {
        double a = ((std::sin(r) * s) * std::tan(pos.NegObliquityRad)) * std::tan(pos.NegLatRad);
        double x = ArcCosAtn(a);  // the semi-arc, (0, pi)
        if (x < 0) x += PI;
        double next = lower ? (R + PI) - x / divisor : x / divisor + R;
        double change = std::fabs(next - r);
        r = next;
        if (change < PlacidusSettled) break;
    }
    double eps = -pos.NegObliquityRad;
    return RadToDeg(AtanTwoCorrections(std::tan(r), std::cos(eps), std::sin(r)));
}

void ComputeHouseCusps(const BirthData& birth, ChartPositions& pos, HouseData& houses) {
    pos.SiderealTimeText = SiderealTimeTextOf(pos.SiderealHours, pos.SiderealMinutes, pos.SiderealSeconds);

    const HouseSystemEntry* chosen = FindHouseSystem(birth.HouseSystemCode);
    // An unknown code gets Regiomontanus houses.
    const HouseSystem system = chosen ? chosen->system : HouseRegiomontanus;
    double R = pos.RAMC;
    double eps = -pos.NegObliquityRad;
    // The true latitude, north positive; 0 stays 0 here (unlike NegLatRad).
    double phi = DegToRad(DMToDecimal(std::fabs(static_cast<double>(birth.Latitude))));
    if (birth.LatDir == "SOUTH") phi = -phi;

    auto& cusp = houses.CuspBySlot;
    bool equal = false;
    switch (system) {
    case HousePlacidus:
        PlacidusCusps(pos, houses);
        break;
    case HouseKoch:
        KochCusps(R, eps, phi, houses);
        break;
    case HouseCampanus:
        CampanusCusps(R, eps, phi, houses);
        break;
    case HousePorphyry:
        PorphyryCusps(pos.MC, pos.Ascendant, houses);
        break;
    case HouseEqualAsc:
        cusp[4] = pos.Ascendant;
        for (int i = 5; i <= 12; ++i) cusp[i] = Norm360(cusp[i - 1] + 30);
        cusp[1] = Norm360(cusp[12] + 30);
        cusp[2] = Norm360(cusp[1] + 30);
        cusp[3] = Norm360(cusp[2] + 30);
        equal = true;
        break;
    case HouseEqualMC:
        cusp[1] = pos.MC;
        for (int i = 2; i <= 12; ++i) cusp[i] = Norm360(cusp[i - 1] + 30);
        equal = true;
        break;
    case HouseMeridian:
        MeridianCusps(R, eps, houses);
        break;
    case HouseMorinus:
        MorinusCusps(R, eps, houses);
        break;
    case HouseRegiomontanus:
        RegiomontanusCusps(R, eps, phi, houses);
        break;
    }

    if (!equal) {
        // By house number into display order, which starts at the 10th.
        for (std::size_t h = 1; h <= 12; ++h)
            cusp[static_cast<std::size_t>(DisplaySlotOfHouse(static_cast<int>(h)))] = houses.CuspByHouse[h];
    }
    for (int i = 1; i <= 12; ++i) cusp[i] = Norm360(cusp[i]);
}

}  // namespace korventa
