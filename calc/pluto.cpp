#include "calc/pluto.h"

#include <cstddef>

#include "calc/pluto_tables.h"
#include "common/angles.h"

namespace korventa {

namespace {

// Each term's sine part before its cosine part, in the order of the table.
template <std::size_t N>
double SumSeries(const std::array<PlutoTerm, N>& terms, double J, double S, double P) {
    double sum = 0;
    for (const PlutoTerm& t : terms) {
        double a = t.j * J + t.s * S + t.p * P;
        sum = sum + t.sinCoef * SinD(a);
        sum = sum + t.cosCoef * CosD(a);
    }
    return sum;
}

}  // namespace

PlutoPosition PlutoSeries(double T) {
    PlutoPosition r;
    r.J = Norm360(238.74 + 3034.9057 * T);
    r.S = Norm360(267.26 + 1222.1138 * T);
    r.P = Norm360(93.48 + 144.96 * T);
    double sl = SumSeries(PlutoLongitudeTerms, r.J, r.S, r.P);
    double sb = SumSeries(PlutoLatitudeTerms, r.J, r.S, r.P);
    double sr = SumSeries(PlutoRadiusTerms, r.J, r.S, r.P);
    // The linear part takes T itself, so the longitude is not reduced.
    r.PlutoHelioLon = 93.297471 + 144.96 * T + sl / 1000000;
    r.PlutoHelioLat = sb / 1000000 - 3.909434;
    r.PlutoRadiusAU = sr / 1000000 + 40.724725;
    return r;
}

}  // namespace korventa
