#include "calc/pluto.h"

#include <cstddef>
#include <cstdint>

#include "calc/pluto_tables.h"
#include "common/angles.h"

namespace korventa {

namespace {

// The three series share most of their arguments; each distinct argument's
// sine and cosine is evaluated once. The table of distinct multipliers and
// each row's place in it are built at compile time.
struct Multipliers {
    int j, s, p;
};

inline constexpr std::size_t MaxArguments = 64;

struct ArgumentList {
    std::array<Multipliers, MaxArguments> args{};
    std::size_t count = 0;

    constexpr uint8_t Place(const PlutoTerm& t) {
        for (std::size_t i = 0; i < count; ++i)
            if (args[i].j == t.j && args[i].s == t.s && args[i].p == t.p) return static_cast<uint8_t>(i);
        if (count == MaxArguments) throw "too many distinct arguments";  // stops the compile
        args[count] = {t.j, t.s, t.p};
        return static_cast<uint8_t>(count++);
    }
};

template <std::size_t N>
constexpr std::array<uint8_t, N> PlaceRows(ArgumentList& list, const std::array<PlutoTerm, N>& terms) {
    std::array<uint8_t, N> places{};
    for (std::size_t k = 0; k < N; ++k) places[k] = list.Place(terms[k]);
    return places;
}

struct PlutoArguments {
    ArgumentList list;
    std::array<uint8_t, PlutoLongitudeTerms.size()> lon{};
    std::array<uint8_t, PlutoLatitudeTerms.size()> lat{};
    std::array<uint8_t, PlutoRadiusTerms.size()> radius{};
};

constexpr PlutoArguments MakePlutoArguments() {
    PlutoArguments a;
    a.lon = PlaceRows(a.list, PlutoLongitudeTerms);
    a.lat = PlaceRows(a.list, PlutoLatitudeTerms);
    a.radius = PlaceRows(a.list, PlutoRadiusTerms);
    return a;
}

constexpr PlutoArguments Arguments = MakePlutoArguments();

struct SinCos {
    std::array<double, MaxArguments> sin{};
    std::array<double, MaxArguments> cos{};
};

// Each term's sine part before its cosine part, in the order of the table.
template <std::size_t N>
double SumSeries(const std::array<PlutoTerm, N>& terms, const std::array<uint8_t, N>& places, const SinCos& v) {
    double sum = 0;
    for (std::size_t k = 0; k < N; ++k) {
        sum = sum + terms[k].sinCoef * v.sin[places[k]];
        sum = sum + terms[k].cosCoef * v.cos[places[k]];
    }
    return sum;
}

}  // namespace

PlutoPosition PlutoSeries(double T) {
    PlutoPosition r;
    r.J = Norm360(238.74 + 3034.9057 * T);
    r.S = Norm360(267.26 + 1222.1138 * T);
    r.P = Norm360(93.48 + 144.96 * T);
    SinCos v;
    for (std::size_t i = 0; i < Arguments.list.count; ++i) {
        const Multipliers& m = Arguments.list.args[i];
        double a = m.j * r.J + m.s * r.S + m.p * r.P;
        v.sin[i] = SinD(a);
        v.cos[i] = CosD(a);
    }
    double sl = SumSeries(PlutoLongitudeTerms, Arguments.lon, v);
    double sb = SumSeries(PlutoLatitudeTerms, Arguments.lat, v);
    double sr = SumSeries(PlutoRadiusTerms, Arguments.radius, v);
    // The linear part takes T itself, so the longitude is not reduced.
    r.PlutoHelioLon = 93.297471 + 144.96 * T + sl / 1000000;
    r.PlutoHelioLat = sb / 1000000 - 3.909434;
    r.PlutoRadiusAU = sr / 1000000 + 40.724725;
    return r;
}

}  // namespace korventa
