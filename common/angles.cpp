#include "common/angles.h"

#include <cmath>
#include <limits>

namespace korventa {

double SinD(double x) { return std::sin((x * PI) / 180); }
double CosD(double x) { return std::cos((x * PI) / 180); }
double DegToRad(double x) { return (x * PI) / 180; }
double RadToDeg(double x) { return (x * 180) / PI; }

double Norm360(double x) {
    double r;
    if (x < 0) {
        // The negative branch is computed in this order on purpose; it gives
        // the same value as the plain formula up to the last bit.
        r = (x - 360 * (std::floor(x / 360) + 1)) + 360;
    } else {
        r = x - 360 * std::floor(x / 360);
    }
    // A tiny negative input rounds up to exactly 360; that is the angle 0.
    if (r >= 360 || r < 0) r = 0;
    return r;
}

double DMToDecimal(double x) {
    double f = std::floor(x);
    return f + ((x - f) * 100) / 60;
}

double Round2(double x) { return std::floor(x * 100 + 0.5) / 100; }

double ArcSin(double x) {
    if (x >= 1) return std::atan(std::numeric_limits<double>::infinity());
    if (x <= -1) return -std::atan(std::numeric_limits<double>::infinity());
    return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCosAtn(double x) {
    if (x > 1) x = 1;
    if (x < -1) x = -1;
    if (x == 0) return std::atan(std::numeric_limits<double>::infinity());
    return std::atan(std::sqrt(1 - x * x) / x);
}

Rect PolarToRect(double angle, double radius) {
    double a = angle == 0 ? ZeroSubstitute : angle;
    return {std::cos(a) * radius, std::sin(a) * radius};
}

Polar RectToPolar(double x, double y) {
    double yy = y == 0 ? ZeroSubstitute : y;
    Polar p;
    p.radius = std::pow(x * x + yy * yy, 0.5);
    double a;
    if (x == 0) {
        // The limit of the arc tangent by the sign of y' alone, so that -0
        // and +0 both give pi/2 above and 3 pi/2 below.
        double halfPi = std::atan(std::numeric_limits<double>::infinity());
        a = yy > 0 ? halfPi : -halfPi;
    } else {
        a = std::atan(yy / x);
    }
    if (a < 0) a += PI;
    if (yy < 0) a += PI;
    // A tiny negative arc tangent plus two PI rounds up to a whole turn;
    // that is the angle 0.
    if (a >= 2 * PI) a = 0;
    p.angle = a;
    return p;
}

Spherical RectToSpherical(double x, double y, double z) {
    Spherical s;
    s.radius = std::sqrt(x * x + y * y + z * z);
    double rho = std::sqrt(x * x + y * y);
    if (rho == 0) {
        s.latitude = z > 0 ? 90 : (z < 0 ? -90 : 0);
    } else {
        s.latitude = RadToDeg(std::atan(z / rho));
    }
    if (x == 0 && y == 0) {
        s.longitude = 0;
    } else {
        double a = 2 * RadToDeg(std::atan(y / (std::fabs(x) + rho)));
        if (x < 0) {
            s.longitude = 180 - a;
        } else if (y >= 0) {
            s.longitude = a;
        } else {
            s.longitude = a + 360;
            if (s.longitude >= 360) s.longitude = 0;  // a tiny negative a rounds up to 360
        }
    }
    return s;
}

namespace {
struct SignDeg {
    int sign;
    int degrees;
    double whole;
};
SignDeg SplitSignDegrees(double v) {
    double i = std::floor(v);
    double q = std::floor(i / 30);
    SignDeg r;
    r.sign = static_cast<int>(q) + 1;
    // Round2 hides the binary error of i / 30 - q, so 59 yields 29, not 28.
    r.degrees = static_cast<int>(std::floor(Round2((i / 30 - q) * 30)));
    r.whole = i;
    return r;
}
}  // namespace

ZodiacDM SplitZodiacDegMin(double v) {
    SignDeg sd = SplitSignDegrees(v);
    ZodiacDM r;
    r.sign = sd.sign;
    r.degrees = sd.degrees;
    int m = static_cast<int>(std::floor((v - sd.whole) * 60 + 0.5));
    r.minutes = m >= 60 ? 59 : m;
    return r;
}

ZodiacDMS SplitZodiacDegMinSec(double v) {
    SignDeg sd = SplitSignDegrees(v);
    ZodiacDMS r;
    r.sign = sd.sign;
    r.degrees = sd.degrees;
    double m = (v - sd.whole) * 60;
    double fm = std::floor(m);
    r.minutes = static_cast<int>(fm);
    r.seconds = static_cast<int>(std::floor((m - fm) * 60));
    return r;
}

}  // namespace korventa
