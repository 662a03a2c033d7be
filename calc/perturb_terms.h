// The shape of one periodic term of the outer planets' element corrections:
// (c0 + c1 nu + c2 nu^2) x f1 x f2, where each factor is the sine or the cosine
// of a small integer combination of the theory's arguments.
#pragma once

#include <array>
#include <cstdint>

namespace korventa::series {

// The arguments a factor may combine. Which value each stands for is set by
// the routine that evaluates the table (zeta differs between Jupiter and
// Saturn on one side and Uranus and Neptune on the other).
enum class Arg : uint8_t { V, W, Zeta, Psi, Q, S, G, H, Eta, Theta, P, Count };

enum class Fn : uint8_t { Sin, Cos, One };

// fn(m1 a1 + m2 a2), degrees; m2 = 0 for a single argument. Fn::One is the
// empty second factor of a single-factor term.
struct TrigFactor {
    Fn fn = Fn::One;
    int8_t m1 = 0;
    Arg a1 = Arg::V;
    int8_t m2 = 0;
    Arg a2 = Arg::V;
};

constexpr TrigFactor Sin(int m1, Arg a1, int m2 = 0, Arg a2 = Arg::V) {
    return {Fn::Sin, static_cast<int8_t>(m1), a1, static_cast<int8_t>(m2), a2};
}
constexpr TrigFactor Cos(int m1, Arg a1, int m2 = 0, Arg a2 = Arg::V) {
    return {Fn::Cos, static_cast<int8_t>(m1), a1, static_cast<int8_t>(m2), a2};
}
constexpr TrigFactor One() { return {}; }

struct PerturbationTerm {
    TrigFactor f1;
    TrigFactor f2;
    double c0, c1, c2;  // constant, x nu, x nu^2
};

using ArgValues = std::array<double, static_cast<int>(Arg::Count)>;

}  // namespace korventa::series
