#include "calc/moon.h"

#include "calc/moon_tables.h"
#include "common/angles.h"

namespace korventa {

namespace {

constexpr double ArcsecPerDegree = 3600.0;

// The five mean elements, degrees; D and F follow from them.
struct MeanElements {
    double Lm;     // L', mean longitude, Moon
    double l;      // mean anomaly, Moon
    double Omega;  // longitude of the mean node
    double L;      // mean longitude, Sun
    double lp;     // l', mean anomaly, Sun
    double D() const { return Lm - L; }
    double F() const { return Lm - Omega; }
};

// Unreduced, as polynomials in T.
MeanElements MeanElementsAt(double T) {
    const double T2 = T * T;
    const double T3 = T2 * T;
    MeanElements e;
    e.Lm = 270.434164 + 481267.883142 * T - 0.001133 * T2 + 0.0000019 * T3;
    e.l = 296.104608 + 477198.849108 * T + 0.009192 * T2 + 0.0000144 * T3;
    e.Omega = 259.183275 - 1934.142008 * T + 0.002078 * T2 + 0.0000022 * T3;
    e.L = 279.696678 + 36000.768925 * T + 0.000303 * T2;
    e.lp = 358.475833 + 35999.04975 * T - 0.00015 * T2 - 0.0000033 * T3;
    return e;
}

MeanElements Reduced(const MeanElements& e) {
    return {Norm360(e.Lm), Norm360(e.l), Norm360(e.Omega), Norm360(e.L), Norm360(e.lp)};
}

// Sum of amplitude x sin(argument) in row order, arcseconds.
template <typename Table>
double ElementSum(const Table& terms, const MeanElements& e) {
    const double D = e.D();
    const double F = e.F();
    double sum = 0;
    for (const MoonElementTerm& t : terms) {
        sum += t.amplitude * SinD(t.l * e.l + t.lp * e.lp + t.F * F + t.D * D + t.Omega * e.Omega +
                                  t.L * e.L + t.Lm * e.Lm);
    }
    return sum;
}

double LongitudeArgument(const MoonLongitudeTerm& t, double l, double lp, double F, double D) {
    return t.l * l + t.lp * lp + t.F * F + t.D * D;
}

}  // namespace

MoonSeriesTerms MoonSeries(double T) {
    const MeanElements raw = MeanElementsAt(T);

    // The true node is taken on the unreduced elements, in arcseconds.
    const double trueNodeArcsec = ArcsecPerDegree * raw.Omega + ElementSum(TrueNodeTerms, raw);

    const MeanElements e = Reduced(raw);
    const double D = e.D();
    const double F = e.F();

    const double nutation = ElementSum(NutationTerms, e) / ArcsecPerDegree;

    double lonSum = 0;
    for (const MoonLongitudeTerm& t : MoonLongitudeTerms) {
        lonSum += t.amplitude * SinD(LongitudeArgument(t, e.l, e.lp, F, D));
    }
    const double periodic = lonSum / ArcsecPerDegree;

    MoonResult r;
    r.MoonLongitude = (periodic + nutation) + e.Lm;
    r.MeanNode = e.Omega;
    r.TrueNodeWork = trueNodeArcsec / ArcsecPerDegree;

    // The latitude's main row is taken on the reduced true longitude.
    const double lambda = Norm360(r.MoonLongitude);
    double lambdaCorrection = 0;
    for (const MoonLongitudeTerm& t : MoonLatitudeArgumentTerms) {
        lambdaCorrection += t.amplitude * SinD(LongitudeArgument(t, e.l, e.lp, F, D));
    }
    double latSum = 0;
    for (const MoonLatitudeTerm& t : MoonLatitudeTerms) {
        double arg = t.Omega * e.Omega + t.l * e.l + t.lp * e.lp + t.F * F + t.D * D;
        if (t.lambda != 0) arg = t.lambda * lambda + arg + lambdaCorrection;
        latSum += t.amplitude * SinD(arg);
    }
    r.MoonLatitude = latSum / ArcsecPerDegree;

    MoonSeriesTerms s;
    s.MeanLongitude = e.Lm;
    s.MeanAnomaly = e.l;
    s.Node = e.Omega;
    s.SunMeanLongitude = e.L;
    s.SunMeanAnomaly = e.lp;
    s.Periodic = periodic;
    s.Nutation = nutation;
    s.result = r;
    return s;
}

MoonResult MoonPosition(double T) { return MoonSeries(T).result; }

}  // namespace korventa
