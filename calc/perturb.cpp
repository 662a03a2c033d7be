#include "calc/perturb.h"

#include <cstddef>

#include "calc/perturb_tables.h"
#include "common/angles.h"

namespace korventa {

namespace {

using series::Arg;
using series::ArgValues;
using series::Fn;
using series::PerturbationTerm;
using series::TrigFactor;

double Value(const TrigFactor& f, const ArgValues& v) {
    if (f.fn == Fn::One) return 1;
    double a = f.m1 * v[static_cast<int>(f.a1)];
    if (f.m2 != 0) a = a + f.m2 * v[static_cast<int>(f.a2)];
    return f.fn == Fn::Sin ? SinD(a) : CosD(a);
}

template <std::size_t N>
double SumTerms(const std::array<PerturbationTerm, N>& terms, double nu, const ArgValues& v) {
    double sum = 0;
    for (const PerturbationTerm& t : terms) {
        double coef = t.c0 + t.c1 * nu + t.c2 * nu * nu;
        sum = sum + coef * Value(t.f1, v) * Value(t.f2, v);
    }
    return sum;
}

// A and B of a planet's series, and the changes of eccentricity (series in
// units of 1e-7) and of the semi-major axis (series in AU / aDivisor).
template <std::size_t NA, std::size_t NB, std::size_t NE, std::size_t ND>
PerturbationSums ElementSums(const std::array<PerturbationTerm, NA>& a, const std::array<PerturbationTerm, NB>& b,
                             const std::array<PerturbationTerm, NE>& e, const std::array<PerturbationTerm, ND>& da,
                             double aDivisor, double nu, const ArgValues& v) {
    PerturbationSums s;
    s.A = SumTerms(a, nu, v);
    s.B = SumTerms(b, nu, v);
    s.DeltaE = SumTerms(e, nu, v) / 10000000;
    s.DeltaA = SumTerms(da, nu, v) / aDivisor;
    return s;
}

void Set(ArgValues& v, Arg a, double x) { v[static_cast<int>(a)] = x; }

// The corrections common to all four planets; M is the mean anomaly the
// correction starts from.
void ApplySums(const PerturbationSums& s, double M, OrbitElements& el) {
    double e = el.Eccentricity;  // before the correction
    el.MeanAnomaly = M + s.A - s.B / e;
    el.ArgPerihelion = el.ArgPerihelion + s.B / e;
    el.Eccentricity = e + s.DeltaE;
    el.SemiMajorKm = el.SemiMajorKm + s.DeltaA * KmPerAU;
}

ArgValues JupiterSaturnArgs(const PerturbationArgs& p) {
    ArgValues v{};
    Set(v, Arg::V, p.V);
    Set(v, Arg::W, p.W);
    Set(v, Arg::Zeta, p.zeta);
    Set(v, Arg::Psi, p.psi);
    Set(v, Arg::Q, p.Q);
    Set(v, Arg::S, p.S);
    Set(v, Arg::P, p.P);
    return v;
}

ArgValues UranusNeptuneValues(const PerturbationArgs& p, const UranusNeptuneArgs& u) {
    ArgValues v{};
    Set(v, Arg::G, u.G);
    Set(v, Arg::H, u.H);
    Set(v, Arg::Zeta, u.zeta);
    Set(v, Arg::Eta, u.eta);
    Set(v, Arg::Theta, u.theta);
    Set(v, Arg::S, p.S);
    Set(v, Arg::W, p.W);
    Set(v, Arg::P, p.P);
    Set(v, Arg::Q, p.Q);
    return v;
}

// x is S for Uranus and G for Neptune.
UranusNeptuneArgs OwnArguments(const PerturbationArgs& p, double T, double M0, bool neptune) {
    UranusNeptuneArgs u;
    u.G = 83.76922 + 218.4901 * T;
    u.H = 2 * u.G - p.S;
    u.M0 = M0;
    double x = neptune ? u.G : p.S;
    u.zeta = x - p.P;
    u.eta = x - p.Q;
    u.theta = u.G - p.S;
    return u;
}

double UranusMeanAnomaly(double T) { return 72.64878 + 428.37911 * T + 0.000079 * T * T; }
double NeptuneMeanAnomaly(double T) { return 37.73063 + 218.46134 * T - 0.00007 * T * T; }

}  // namespace

PerturbationArgs PerturbationArguments(double T) {
    PerturbationArgs a;
    a.nu = T / 5 + 0.1;
    a.P = 237.47555 + 3034.9061 * T;
    a.Q = 265.9165 + 1222.1139 * T;
    a.S = 243.51721 + 428.4677 * T;
    a.V = 5 * a.Q - 2 * a.P;
    a.W = 2 * a.P - 6 * a.Q + 3 * a.S;
    a.zeta = a.Q - a.P;
    a.psi = a.S - a.Q;
    return a;
}

UranusNeptuneArgs UranusArguments(double T) {
    return OwnArguments(PerturbationArguments(T), T, UranusMeanAnomaly(T), false);
}

UranusNeptuneArgs NeptuneArguments(double T) {
    return OwnArguments(PerturbationArguments(T), T, NeptuneMeanAnomaly(T), true);
}

PerturbationSums JupiterPerturbations(double T, OrbitElements& el) {
    PerturbationArgs p = PerturbationArguments(T);
    PerturbationSums s = ElementSums(series::JupiterATerms, series::JupiterBTerms, series::JupiterDeltaETerms,
                                     series::JupiterDeltaATerms, 1000000, p.nu, JupiterSaturnArgs(p));
    ApplySums(s, el.MeanAnomaly, el);
    return s;
}

PerturbationSums SaturnPerturbations(double T, OrbitElements& el) {
    PerturbationArgs p = PerturbationArguments(T);
    PerturbationSums s = ElementSums(series::SaturnATerms, series::SaturnBTerms, series::SaturnDeltaETerms,
                                     series::SaturnDeltaATerms, 1000000, p.nu, JupiterSaturnArgs(p));
    ApplySums(s, el.MeanAnomaly, el);
    return s;
}

PerturbationSums UranusPerturbations(double T, OrbitElements& el) {
    PerturbationArgs p = PerturbationArguments(T);
    UranusNeptuneArgs u = OwnArguments(p, T, UranusMeanAnomaly(T), false);
    ArgValues v = UranusNeptuneValues(p, u);
    PerturbationSums s = ElementSums(series::UranusATerms, series::UranusBTerms, series::UranusDeltaETerms,
                                     series::UranusDeltaATerms, 1, p.nu, v);  // its semi-major axis series is in AU
    s.LonCorrection = SumTerms(series::UranusLonCorrectionTerms, p.nu, v);
    ApplySums(s, u.M0, el);
    return s;
}

PerturbationSums NeptunePerturbations(double T, OrbitElements& el) {
    PerturbationArgs p = PerturbationArguments(T);
    UranusNeptuneArgs u = OwnArguments(p, T, NeptuneMeanAnomaly(T), true);
    ArgValues v = UranusNeptuneValues(p, u);
    PerturbationSums s = ElementSums(series::NeptuneATerms, series::NeptuneBTerms, series::NeptuneDeltaETerms,
                                     series::NeptuneDeltaATerms, 1000000, p.nu, v);
    s.LonCorrection = SumTerms(series::NeptuneLonCorrectionTerms, p.nu, v);
    ApplySums(s, u.M0, el);
    return s;
}

}  // namespace korventa
