#include "calc/timeangles.h"

#include <cmath>
#include <limits>

#include "common/angles.h"

namespace korventa {

namespace {

// Sign of a value: -1, 0 or +1.
double Sgn(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// atan(num / den); a denominator of exactly 0 (of either sign: at RAMC 0 the
// Equatorial Ascendant's is -0) gives +-pi/2 by the sign of the numerator.
double AtanRatio(double num, double den) {
    if (den == 0) {
        if (num == 0) return 0;
        double halfPi = std::atan(std::numeric_limits<double>::infinity());
        return num > 0 ? halfPi : -halfPi;
    }
    return std::atan(num / den);
}

}  // namespace

double JulianDayNumberOf(int year, int month, int day) {
    double m = (static_cast<double>(year) + 4800) * 12 + month - 3;
    double j = std::floor((2 * (m - 12 * std::floor(m / 12)) + 7 + 365 * m) / 12) + day +
               std::floor(m / 48) - 32083;
    // 2299171 is the Julian-calendar reading of 15 October 1582, the first
    // Gregorian day: from there on the Gregorian correction applies.
    if (j >= 2299171) j = j + std::floor(m / 4800) - std::floor(m / 1200) + 38;
    return j;
}

double CenturiesSince1900(double julianDayNumber, double dayFraction) {
    return (julianDayNumber - 2415020 + dayFraction - 0.5) / 36525;
}

void ComputeTimeAndAngles(const BirthData& birth, ChartPositions& pos) {
    // Clock time and zone to the universal day fraction.
    double bt = static_cast<double>(birth.BirthTime);
    double t = bt;
    if (std::floor(bt) == 12) t = bt - 12;
    pos.DayFraction = (DMToDecimal(t) + static_cast<double>(birth.TimeZoneHours)) / 24;
    if (birth.AmPmText == "P.M.") pos.DayFraction += 0.5;

    // Julian day number of the civil date.
    double jd = JulianDayNumberOf(birth.BirthYear, birth.BirthMonth, birth.BirthDay);
    pos.JulianDayNumber = jd;

    double T = CenturiesSince1900(jd, pos.DayFraction);
    pos.JulianCenturies = T;

    // Greenwich sidereal time.
    double s = (8640184.54 * T + 23925.836 + 0.0929 * T * T) / 3600;  // hours
    s = (24 * pos.DayFraction + s) / 24;                               // days
    double g = (s - std::floor(s)) * 24 * 15;                          // degrees

    // Local sidereal angle (RAMC); west longitudes count positive.
    double lon = static_cast<double>(birth.Longitude);
    double ld = Sgn(lon) * DMToDecimal(std::fabs(lon));
    pos.RAMC = DegToRad(Norm360(g - ld));

    // Obliquity of the ecliptic, radians.
    double e = DegToRad(23.4522944 - 0.0130125 * T - 1.639e-6 * T * T + 5.03e-7 * T * T * T);

    // Midheaven.
    Rect r = PolarToRect(pos.RAMC, 1);
    r.x = r.x * std::cos(e);
    Polar p = RectToPolar(r.x, r.y);
    pos.MC = RadToDeg(p.angle);
    pos.NegObliquityRad = -e;

    // Ascendant.
    double lat = static_cast<double>(birth.Latitude);
    double phi = DegToRad(Sgn(lat) * DMToDecimal(std::fabs(lat)));
    Rect r1 = PolarToRect(phi, 1);
    Rect r2 = PolarToRect(pos.RAMC, r1.x);
    Polar p3 = RectToPolar(r2.y, r1.y);
    Rect r4 = PolarToRect(p3.angle + pos.NegObliquityRad, p3.radius);
    Polar p5 = RectToPolar(r2.x, r4.x);
    pos.Ascendant = Norm360(RadToDeg(p5.angle) + 90);

    // Sidereal time for the listing; southern charts show twelve hours more.
    double L = RadToDeg(pos.RAMC);
    if (phi < 0) L = Norm360(L + 180);
    double h = L / 15;
    pos.SiderealHours = std::floor(h);
    double m = (h - std::floor(h)) * 60;
    pos.SiderealSeconds = std::floor((m - std::floor(m)) * 60);
    pos.SiderealMinutes = std::floor(m);

    // Negated latitude, radians, for Placidus and the extra ascendants; never 0.
    double pl = DMToDecimal(std::fabs(lat));
    if (birth.LatDir == "SOUTH") pl = -pl;
    pos.NegLatRad = -DegToRad(pl);
    if (pos.NegLatRad == 0) pos.NegLatRad = 1e-05;

    // The Vertex and the equatorial, co- and polar ascendants.
    double eps = -pos.NegObliquityRad;
    double phiV = -pos.NegLatRad;
    double R = pos.RAMC;
    double A = R + PI;
    double cosA = std::cos(A), sinA = std::sin(A);
    double cosR = std::cos(R), sinR = std::sin(R);
    double ce = std::cos(eps), se = std::sin(eps), tp = std::tan(phiV);

    double v = AtanRatio(cosA, -sinA * ce - se / tp);
    if (v < 0) v += PI;
    if (cosA < 0) v += PI;
    pos.Vertex = RadToDeg(v);

    double q = AtanRatio(cosR, -sinR * ce);
    if (q < 0) q += PI;
    if (cosR < 0) q += PI;
    pos.EqAsc = RadToDeg(q);

    double c = AtanRatio(cosA, -sinA * ce + se / tp);
    if (c < 0) c += PI;
    if (cosA > 0) c += PI;
    pos.CoAsc = RadToDeg(c);

    double pa = AtanRatio(cosA, -sinA * ce - tp * se);
    if (pa < 0) pa += PI;
    if (cosA < 0) pa += PI;
    pos.PolarAsc = RadToDeg(pa);
}

}  // namespace korventa
