// Angle helpers shared by the calculation, the listings and the wheels.
// All arithmetic is IEEE 754 double precision; none of these keep state.
#pragma once

namespace korventa {

// Pi to ten decimals, used for every conversion here. It is deliberately not
// M_PI: the last digits of the listed angles and cusps depend on this value,
// and the golden listings hold them.
inline constexpr double PI = 3.1415926535;

// Stand-in for an exact zero angle (radians) in PolarToRect and for an exact
// zero y coordinate in RectToPolar.
inline constexpr double ZeroSubstitute = 1.74533e-09;

// sin((x * PI) / 180); x in degrees.
double SinD(double x);
// cos((x * PI) / 180); x in degrees.
double CosD(double x);
// Degrees to radians: (x * PI) / 180.
double DegToRad(double x);
// Radians to degrees: (x * 180) / PI.
double RadToDeg(double x);
// Any angle in degrees reduced to [0, 360). Never returns 360: a tiny negative
// angle whose reduction rounds up to 360 gives 0.
double Norm360(double x);
// Degrees.minutes (or hours.minutes) notation to decimal: 12.30 -> 12.5.
// x >= 0; callers apply the sign afterwards.
double DMToDecimal(double x);
// floor(x * 100 + 0.5) / 100.
double Round2(double x);
// atan(x / sqrt(1 - x*x)), radians in (-pi/2, pi/2). Defined for |x| < 1;
// outside that it returns the limit +-pi/2.
double ArcSin(double x);
// atan(sqrt(1 - x*x) / x), radians: arccos x for x > 0, arccos x - pi for
// x < 0 (callers add PI to a negative result). x = 0 gives pi/2; |x| > 1 is
// treated as +-1.
double ArcCosAtn(double x);

struct Rect {
    double x = 0;
    double y = 0;
};
struct Polar {
    double radius = 0;
    double angle = 0;  // radians, [0, 2 pi)
};
struct Spherical {
    double longitude = 0;  // degrees, [0, 360)
    double latitude = 0;   // degrees, [-90, 90]
    double radius = 0;
};

// (cos a * radius, sin a * radius) for a = angle in radians; an angle of
// exactly 0 is replaced by ZeroSubstitute first.
Rect PolarToRect(double angle, double radius);
// Radius and angle in radians, [0, 2 pi). The arc tangent is lifted by PI
// when negative and by PI again when y < 0, which places the quadrant. An
// exact zero y is replaced by ZeroSubstitute first.
Polar RectToPolar(double x, double y);
// Longitude [0, 360) and latitude [-90, 90] in degrees of a direction of any
// length, by the half-angle form; never divides by zero.
Spherical RectToSpherical(double x, double y, double z);

struct ZodiacDM {
    int sign = 1;     // 1 Aries .. 12 Pisces
    int degrees = 0;  // whole degrees within the sign
    int minutes = 0;  // rounded to the nearest minute, 60 shown as 59
};
struct ZodiacDMS {
    int sign = 1;
    int degrees = 0;
    int minutes = 0;  // truncated
    int seconds = 0;  // truncated
};

// v >= 0 in degrees. Minutes are rounded, then capped at 59 instead of
// carrying: 12.9999 stays at 12 degrees and shows 59 minutes.
ZodiacDM SplitZodiacDegMin(double v);
// v >= 0 in degrees. Minutes and seconds are truncated.
ZodiacDMS SplitZodiacDegMinSec(double v);

}  // namespace korventa
