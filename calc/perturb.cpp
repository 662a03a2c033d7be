#include "calc/perturb.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The series repeat a few factors many times (Jupiter and Saturn use 27
// distinct ones in 361 places). The tables below are built at compile time:
// the distinct factors of a group of series, and for every term the places
// of its two factors in that list, so each factor is evaluated once.
constexpr bool SameFactor(const TrigFactor& x, const TrigFactor& y) {
    if (x.fn != y.fn) return false;
    if (x.fn == Fn::One) return true;
    return x.m1 == y.m1 && x.a1 == y.a1 && x.m2 == y.m2 && (x.m2 == 0 || x.a2 == y.a2);
}

inline constexpr std::size_t MaxFactors = 48;

struct FactorList {
    std::array<TrigFactor, MaxFactors> factors{};
    std::size_t count = 0;

    constexpr uint8_t Place(const TrigFactor& f) {
        for (std::size_t i = 0; i < count; ++i)
            if (SameFactor(factors[i], f)) return static_cast<uint8_t>(i);
        if (count == MaxFactors) throw "too many distinct factors";  // stops the compile
        factors[count] = f;
        return static_cast<uint8_t>(count++);
    }
};

using FactorValues = std::array<double, MaxFactors>;

FactorValues EvaluateFactors(const FactorList& list, const ArgValues& v) {
    FactorValues values{};
    for (std::size_t i = 0; i < list.count; ++i) values[i] = Value(list.factors[i], v);
    return values;
}

template <std::size_t N>
struct TermPlaces {
    std::array<uint8_t, N> f1{};
    std::array<uint8_t, N> f2{};
};

template <std::size_t N>
constexpr TermPlaces<N> PlaceTerms(FactorList& list, const std::array<PerturbationTerm, N>& terms) {
    TermPlaces<N> p;
    for (std::size_t k = 0; k < N; ++k) {
        p.f1[k] = list.Place(terms[k].f1);
        p.f2[k] = list.Place(terms[k].f2);
    }
    return p;
}

// The same sum, term by term in table order, as evaluating each factor in
// place would give.
template <std::size_t N>
double SumTerms(const std::array<PerturbationTerm, N>& terms, const TermPlaces<N>& places, double nu,
                const FactorValues& values) {
    double sum = 0;
    for (std::size_t k = 0; k < N; ++k) {
        const PerturbationTerm& t = terms[k];
        double coef = t.c0 + t.c1 * nu + t.c2 * nu * nu;
        sum = sum + coef * values[places.f1[k]] * values[places.f2[k]];
    }
    return sum;
}

// One planet's four element series, and the longitude correction for
// Uranus and Neptune (none for Jupiter and Saturn).
template <std::size_t NA, std::size_t NB, std::size_t NE, std::size_t ND, std::size_t NL>
struct PlanetSeries {
    const std::array<PerturbationTerm, NA>& a;
    const std::array<PerturbationTerm, NB>& b;
    const std::array<PerturbationTerm, NE>& e;
    const std::array<PerturbationTerm, ND>& da;
    const std::array<PerturbationTerm, NL>& lon;
    TermPlaces<NA> aPlaces;
    TermPlaces<NB> bPlaces;
    TermPlaces<NE> ePlaces;
    TermPlaces<ND> daPlaces;
    TermPlaces<NL> lonPlaces;
};

template <std::size_t NA, std::size_t NB, std::size_t NE, std::size_t ND, std::size_t NL>
constexpr PlanetSeries<NA, NB, NE, ND, NL> MakeSeries(FactorList& list, const std::array<PerturbationTerm, NA>& a,
                                                      const std::array<PerturbationTerm, NB>& b,
                                                      const std::array<PerturbationTerm, NE>& e,
                                                      const std::array<PerturbationTerm, ND>& da,
                                                      const std::array<PerturbationTerm, NL>& lon) {
    return {a,
            b,
            e,
            da,
            lon,
            PlaceTerms(list, a),
            PlaceTerms(list, b),
            PlaceTerms(list, e),
            PlaceTerms(list, da),
            PlaceTerms(list, lon)};
}

inline constexpr std::array<PerturbationTerm, 0> NoTerms{};

// Jupiter and Saturn share their arguments, so one list serves both.
struct JupiterSaturnSeries {
    FactorList factors;
    decltype(MakeSeries(factors, series::JupiterATerms, series::JupiterBTerms, series::JupiterDeltaETerms,
                        series::JupiterDeltaATerms, NoTerms)) jupiter;
    decltype(MakeSeries(factors, series::SaturnATerms, series::SaturnBTerms, series::SaturnDeltaETerms,
                        series::SaturnDeltaATerms, NoTerms)) saturn;
};

constexpr JupiterSaturnSeries MakeJupiterSaturnSeries() {
    FactorList list;
    auto jupiter = MakeSeries(list, series::JupiterATerms, series::JupiterBTerms, series::JupiterDeltaETerms,
                              series::JupiterDeltaATerms, NoTerms);
    auto saturn = MakeSeries(list, series::SaturnATerms, series::SaturnBTerms, series::SaturnDeltaETerms,
                             series::SaturnDeltaATerms, NoTerms);
    return {list, jupiter, saturn};
}

constexpr auto JupiterSaturn = MakeJupiterSaturnSeries();

template <typename Series>
struct OwnFactorSeries {
    FactorList factors;
    Series series;
};

constexpr auto MakeUranusSeries() {
    FactorList list;
    auto s = MakeSeries(list, series::UranusATerms, series::UranusBTerms, series::UranusDeltaETerms,
                        series::UranusDeltaATerms, series::UranusLonCorrectionTerms);
    return OwnFactorSeries<decltype(s)>{list, s};
}

constexpr auto MakeNeptuneSeries() {
    FactorList list;
    auto s = MakeSeries(list, series::NeptuneATerms, series::NeptuneBTerms, series::NeptuneDeltaETerms,
                        series::NeptuneDeltaATerms, series::NeptuneLonCorrectionTerms);
    return OwnFactorSeries<decltype(s)>{list, s};
}

constexpr auto Uranus = MakeUranusSeries();
constexpr auto Neptune = MakeNeptuneSeries();

// A and B of a planet's series, and the changes of eccentricity (series in
// units of 1e-7) and of the semi-major axis (series in AU / aDivisor).
template <typename Series>
PerturbationSums ElementSums(const Series& s, double aDivisor, double nu, const FactorValues& values) {
    PerturbationSums sums;
    sums.A = SumTerms(s.a, s.aPlaces, nu, values);
    sums.B = SumTerms(s.b, s.bPlaces, nu, values);
    sums.DeltaE = SumTerms(s.e, s.ePlaces, nu, values) / 10000000;
    sums.DeltaA = SumTerms(s.da, s.daPlaces, nu, values) / aDivisor;
    return sums;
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

// The factors of Jupiter's and Saturn's series for the instant T (whose
// arguments are p). A chart asks for both planets at the same instant in
// turn, so the values of the last instant are kept and used again.
const FactorValues& JupiterSaturnFactors(double T, const PerturbationArgs& p) {
    struct Cache {
        bool valid = false;
        uint64_t tBits = 0;
        FactorValues values{};
    };
    thread_local Cache cache;
    uint64_t bits;
    std::memcpy(&bits, &T, sizeof bits);
    if (!cache.valid || cache.tBits != bits) {
        cache.values = EvaluateFactors(JupiterSaturn.factors, JupiterSaturnArgs(p));
        cache.tBits = bits;
        cache.valid = true;
    }
    return cache.values;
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
    const FactorValues& values = JupiterSaturnFactors(T, p);
    PerturbationSums s = ElementSums(JupiterSaturn.jupiter, 1000000, p.nu, values);
    ApplySums(s, el.MeanAnomaly, el);
    return s;
}

PerturbationSums SaturnPerturbations(double T, OrbitElements& el) {
    PerturbationArgs p = PerturbationArguments(T);
    const FactorValues& values = JupiterSaturnFactors(T, p);
    PerturbationSums s = ElementSums(JupiterSaturn.saturn, 1000000, p.nu, values);
    ApplySums(s, el.MeanAnomaly, el);
    return s;
}

PerturbationSums UranusPerturbations(double T, OrbitElements& el) {
    PerturbationArgs p = PerturbationArguments(T);
    UranusNeptuneArgs u = OwnArguments(p, T, UranusMeanAnomaly(T), false);
    const FactorValues values = EvaluateFactors(Uranus.factors, UranusNeptuneValues(p, u));
    // Its semi-major axis series is in AU.
    PerturbationSums s = ElementSums(Uranus.series, 1, p.nu, values);
    s.LonCorrection = SumTerms(Uranus.series.lon, Uranus.series.lonPlaces, p.nu, values);
    ApplySums(s, u.M0, el);
    return s;
}

PerturbationSums NeptunePerturbations(double T, OrbitElements& el) {
    PerturbationArgs p = PerturbationArguments(T);
    UranusNeptuneArgs u = OwnArguments(p, T, NeptuneMeanAnomaly(T), true);
    const FactorValues values = EvaluateFactors(Neptune.factors, UranusNeptuneValues(p, u));
    PerturbationSums s = ElementSums(Neptune.series, 1000000, p.nu, values);
    s.LonCorrection = SumTerms(Neptune.series.lon, Neptune.series.lonPlaces, p.nu, values);
    ApplySums(s, u.M0, el);
    return s;
}

}  // namespace korventa
