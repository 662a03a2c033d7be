// Angle helpers: the worked values of the helpers' own definitions, with the
// system's ten-decimal pi, and the wrap-around cases in both directions.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "common/angles.h"

namespace korventa {
namespace {

// Feeds the angle helpers tables of inputs with worked results, covering conversion, reduction to
// one turn, inverse functions, polar and spherical coordinates and the split into zodiac signs.
// Helpers taking and returning one double share this row type, whose function pointer lets a
// single loop call them all. Norm360 gets two further tests, one at the edges of a whole turn and
// one against a plain formula on generated numbers. The tests share no state and can run in any
// order.
struct UnaryCase {
    const char* name;
    double (*fn)(double);
    double x;
    double want;
    double tol;
};

TEST(AngleHelpers, UnaryFunctions) {
    // A tolerance of 0 demands an exact match. -1e-14 + 360 rounds to 360 in double precision,
    // hence the row that wants 0. ArcCosAtn lies pi below the true arc cosine for a negative
    // argument: for -0.5 it gives about -1.047 instead of 2.094.
    const UnaryCase cases[] = {
        // sin(30 deg) with pi = 3.1415926535 misses 0.5 by about 1e-11.
        {"SinD 30", SinD, 30, std::sin(30 * 3.1415926535 / 180), 0},
        {"CosD 90 is about 4.5e-11, not 0", CosD, 90, 4.48965921698e-11, 1e-20},
        {"DegToRad 180", DegToRad, 180, 3.1415926535, 0},
        {"RadToDeg pi", RadToDeg, 3.1415926535, 180, 0},
        {"Norm360 -30", Norm360, -30, 330, 0},
        {"Norm360 360", Norm360, 360, 0, 0},
        {"Norm360 725", Norm360, 725, 5, 0},
        {"Norm360 -720", Norm360, -720, 0, 0},
        {"Norm360 -1e-14 gives 0, not 360", Norm360, -1e-14, 0, 0},
        {"DMToDecimal 12.30", DMToDecimal, 12.30, 12.5, 1e-12},
        {"DMToDecimal 0.45", DMToDecimal, 0.45, 0.75, 1e-12},
        {"Round2 1.234", Round2, 1.234, 1.23, 0},
        {"Round2 1.236", Round2, 1.236, 1.24, 0},
        {"Round2 28.9999999", Round2, 28.9999999, 29, 0},
        {"ArcSin 0.5", ArcSin, 0.5, std::asin(0.5), 1e-15},
        {"ArcSin -0.5", ArcSin, -0.5, -std::asin(0.5), 1e-15},
        {"ArcCosAtn 0.5 is arccos", ArcCosAtn, 0.5, std::acos(0.5), 1e-15},
        {"ArcCosAtn -0.5 is arccos - pi", ArcCosAtn, -0.5, std::acos(-0.5) - M_PI, 1e-15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double got = c.fn(c.x);
        EXPECT_NEAR(got, c.want, c.tol) << "got " << got;
    }
}

TEST(AngleHelpers, ReductionNeverReaches360) {
    // Values just below a whole turn, from both sides of zero.
    for (double x : {-1e-14, -1e-300, -0.0, 360.0, -360.0, 719.9999999999999, -5e-15}) {
        SCOPED_TRACE(x);
        EXPECT_GE(Norm360(x), 0);
        EXPECT_LT(Norm360(x), 360);
    }
}

// The cusp code once reduced with the plain x - 360 floor(x / 360); Norm360's
// own order of operations for negative angles gives the same bits.
TEST(AngleHelpers, ReductionMatchesThePlainFormulaBitForBit) {
    const auto plain = [](double x) {
        double r = x - 360 * std::floor(x / 360);
        // The subtraction can round up to 360 for a tiny negative x, so a result outside the range
        // becomes 0.
        return r >= 360 || r < 0 ? 0.0 : r;
    };
    uint64_t state = 12345;
    for (int n = 0; n < 200000; ++n) {
        // Unsigned arithmetic wraps at 64 bits by definition, and with the fixed seed each run
        // tests the same numbers.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves 53 bits, as many as a double holds exactly, and the divisor is 2 to the
        // power 53, so the quotient stays below 1.
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;  // [0, 1)
        const double x = (unit - 0.5) * std::pow(10.0, n % 9);                       // up to 5e7 either side
        // Stops at the first difference instead of reporting up to 200000 of them.
        ASSERT_EQ(Norm360(x), plain(x)) << x;
    }
}

TEST(AngleHelpers, PolarAndRectangular) {
    Rect r = PolarToRect(0, 1);
    EXPECT_NEAR(r.x, 1, 1e-15);
    // An angle of 0 is expected to act as 1.74533e-09, so y is that tiny sine and not 0.
    EXPECT_DOUBLE_EQ(r.y, std::sin(1.74533e-09));

    Polar p = RectToPolar(-1, 0);
    EXPECT_DOUBLE_EQ(p.radius, 1);
    // A y of 0 likewise acts as 1.74533e-09, which puts the negative x axis just below pi instead
    // of at it.
    EXPECT_NEAR(p.angle, 3.1415926535 - 1.74533e-09, 1e-15);
    EXPECT_LT(p.angle, 3.1415926535);

    struct Case {
        const char* name;
        double x, y;
        double angle;
    };
    // Quadrants by the two corrections: the added pi is the system's pi.
    const Case cases[] = {
        {"first quadrant", 1, 1, std::atan(1.0)},
        {"second quadrant", -1, 1, std::atan(-1.0) + 3.1415926535},
        {"third quadrant", -1, -1, std::atan(1.0) + 3.1415926535},
        {"fourth quadrant", 1, -1, std::atan(-1.0) + 2 * 3.1415926535},
        {"x = 0 above", 0, 2, M_PI / 2},
        {"x = 0 below", 0, -2, -M_PI / 2 + 2 * 3.1415926535},
        {"x = -0 above is the same limit", -0.0, 2, M_PI / 2},
        {"x = -0 below is the same limit", -0.0, -2, -M_PI / 2 + 2 * 3.1415926535},
        {"y = 0 right: tiny positive angle", 2, 0, 1.74533e-09 / 2},
        {"tiny negative y: a whole turn is 0", 1, -1e-20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(RectToPolar(c.x, c.y).angle, c.angle, 1e-15);
        // The bound is twice the shortened pi. For y = -1e-20 the added turn would round to
        // exactly that value, so the angle must become 0.
        EXPECT_LT(RectToPolar(c.x, c.y).angle, 2 * 3.1415926535);
    }
}

TEST(AngleHelpers, RectToSpherical) {
    struct Case {
        const char* name;
        double x, y, z;
        double lon, lat, radius;
    };
    // An arc tangent carries the full pi but is converted with the shortened one, so 45 degrees
    // reads 45.0000000012862. In the second quadrant the added half turn converts to exactly 180,
    // giving 134.9999999987. The poles are exactly 90 and -90 with longitude 0, and the origin
    // gives zeros.
    const Case cases[] = {
        {"second quadrant", -1, 1, 0, 134.9999999987, 0, std::sqrt(2.0)},
        {"fourth quadrant", 1, -1, 0, 314.9999999987, 0, std::sqrt(2.0)},
        {"pole north", 0, 0, 2, 0, 90, 2},
        {"pole south", 0, 0, -3, 0, -90, 3},
        {"origin", 0, 0, 0, 0, 0, 0},
        {"negative x axis", -1, 0, 0, 180, 0, 1},
        {"positive y axis", 0, 1, 0, 90.0000000025724, 0, 1},
        {"latitude 45", 1, 0, 1, 0, 45.0000000012862, std::sqrt(2.0)},
        {"tiny negative y: 0, not 360", 1, -1e-17, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Spherical s = RectToSpherical(c.x, c.y, c.z);
        // This tolerance is still fine enough to tell 90.0000000025724 from 90.
        EXPECT_NEAR(s.longitude, c.lon, 1e-9);
        EXPECT_NEAR(s.latitude, c.lat, 1e-9);
        EXPECT_NEAR(s.radius, c.radius, 1e-15);
        EXPECT_GE(s.longitude, 0);
        EXPECT_LT(s.longitude, 360);
    }
}

TEST(AngleHelpers, ZodiacSplitting) {
    struct Case {
        const char* name;
        double v;
        ZodiacDM dm;
        ZodiacDMS dms;
    };
    // Signs count from 1, with 30 degrees each. 100.125 is 10 degrees 7.5 minutes into sign 4,
    // which gives 8 minutes when rounded but 7 minutes 30 seconds when truncated. 45.9999 has
    // 59.994 minutes, which would round to 60 and is held at 59 so that no degree is carried.
    const Case cases[] = {
        {"45.9999: minutes clamp, seconds truncate", 45.9999, {2, 15, 59}, {2, 15, 59, 59}},
        {"zero", 0, {1, 0, 0}, {1, 0, 0, 0}},
        {"359.5", 359.5, {12, 29, 30}, {12, 29, 30, 0}},
        {"59 degrees is 29 within Taurus", 59.25, {2, 29, 15}, {2, 29, 15, 0}},
        {"12.9999 does not carry", 12.9999, {1, 12, 59}, {1, 12, 59, 59}},
        {"exact sign start", 30, {2, 0, 0}, {2, 0, 0, 0}},
        {"half minute rounds up, truncates down", 100.125, {4, 10, 8}, {4, 10, 7, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZodiacDM a = SplitZodiacDegMin(c.v);
        EXPECT_EQ(a.sign, c.dm.sign);
        EXPECT_EQ(a.degrees, c.dm.degrees);
        EXPECT_EQ(a.minutes, c.dm.minutes);
        ZodiacDMS b = SplitZodiacDegMinSec(c.v);
        EXPECT_EQ(b.sign, c.dms.sign);
        EXPECT_EQ(b.degrees, c.dms.degrees);
        EXPECT_EQ(b.minutes, c.dms.minutes);
        EXPECT_EQ(b.seconds, c.dms.seconds);
    }
}

TEST(AngleHelpers, DegreesWithinSignOverEveryWholeDegree) {
    // Round2 must absorb the division error for every whole degree.
    for (int i = 0; i < 360; ++i) {
        SCOPED_TRACE(i);
        ZodiacDM a = SplitZodiacDegMin(i + 0.5);
        // Integer division and remainder give the expected sign and degree without rounding: 59
        // yields sign 2 and 29 degrees.
        EXPECT_EQ(a.sign, i / 30 + 1);
        EXPECT_EQ(a.degrees, i % 30);
    }
}

}  // namespace
}  // namespace korventa
