// Periodic terms of the outer planets' element corrections, one row per term
// as tabulated: factor, then the coefficient c0 + c1 nu + c2 nu^2.
#pragma once

#include <array>

#include "calc/perturb_terms.h"

namespace korventa::series {

// Jupiter, A (degrees).
inline constexpr std::array<PerturbationTerm, 23> JupiterATerms{{
    {Sin(1, Arg::V), One(), 0.331364, -0.010281, -0.004692},  // sin V
    {Cos(1, Arg::V), One(), 0.003228, -0.064436, 0.002075},  // cos V
    {Sin(2, Arg::V), One(), -0.003083, -0.000275, 0.000489},  // sin 2V
    {Sin(1, Arg::W), One(), 0.002472, 0.0, 0.0},  // sin W
    {Sin(1, Arg::Zeta), One(), 0.013619, 0.0, 0.0},  // sin ζ
    {Sin(2, Arg::Zeta), One(), 0.018472, 0.0, 0.0},  // sin 2ζ
    {Sin(3, Arg::Zeta), One(), 0.006717, 0.0, 0.0},  // sin 3ζ
    {Sin(4, Arg::Zeta), One(), 0.002775, 0.0, 0.0},  // sin 4ζ
    {Sin(1, Arg::Zeta), Sin(1, Arg::Q), 0.007275, -0.001253, 0.0},  // sin ζ · sin Q
    {Sin(2, Arg::Zeta), Sin(1, Arg::Q), 0.006417, 0.0, 0.0},  // sin 2ζ · sin Q
    {Sin(3, Arg::Zeta), Sin(1, Arg::Q), 0.002439, 0.0, 0.0},  // sin 3ζ · sin Q
    {Cos(1, Arg::Zeta), Sin(1, Arg::Q), -0.033839, -0.001125, 0.0},  // cos ζ · sin Q
    {Cos(2, Arg::Zeta), Sin(1, Arg::Q), -0.003767, 0.0, 0.0},  // cos 2ζ · sin Q
    {Sin(1, Arg::Zeta), Cos(1, Arg::Q), -0.035681, -0.001208, 0.0},  // sin ζ · cos Q
    {Sin(2, Arg::Zeta), Cos(1, Arg::Q), -0.004261, 0.0, 0.0},  // sin 2ζ · cos Q
    {Cos(1, Arg::Q), One(), 0.002178, 0.0, 0.0},  // cos Q
    {Cos(1, Arg::Zeta), Cos(1, Arg::Q), -0.006333, 0.001161, 0.0},  // cos ζ · cos Q
    {Cos(2, Arg::Zeta), Cos(1, Arg::Q), -0.006675, 0.0, 0.0},  // cos 2ζ · cos Q
    {Cos(3, Arg::Zeta), Cos(1, Arg::Q), -0.002664, 0.0, 0.0},  // cos 3ζ · cos Q
    {Sin(1, Arg::Zeta), Sin(2, Arg::Q), -0.002572, 0.0, 0.0},  // sin ζ · sin 2Q
    {Sin(2, Arg::Zeta), Sin(2, Arg::Q), -0.003567, 0.0, 0.0},  // sin 2ζ · sin 2Q
    {Cos(1, Arg::Zeta), Cos(2, Arg::Q), 0.002094, 0.0, 0.0},  // cos ζ · cos 2Q
    {Cos(2, Arg::Zeta), Cos(2, Arg::Q), 0.003342, 0.0, 0.0},  // cos 2ζ · cos 2Q
}};

// Jupiter, B (degrees).
inline constexpr std::array<PerturbationTerm, 18> JupiterBTerms{{
    {Sin(1, Arg::V), One(), 0.007192, -0.003147, 0.0},  // sin V
    {Cos(1, Arg::V), One(), -0.020428, -0.000675, 0.000197},  // cos V
    {Sin(1, Arg::Zeta), Sin(1, Arg::Q), 0.007269, 0.000672, 0.0},  // sin ζ · sin Q
    {Sin(1, Arg::Q), One(), -0.004344, 0.0, 0.0},  // sin Q
    {Cos(1, Arg::Zeta), Sin(1, Arg::Q), 0.034036, 0.0, 0.0},  // cos ζ · sin Q
    {Cos(2, Arg::Zeta), Sin(1, Arg::Q), 0.005614, 0.0, 0.0},  // cos 2ζ · sin Q
    {Cos(3, Arg::Zeta), Sin(1, Arg::Q), 0.002964, 0.0, 0.0},  // cos 3ζ · sin Q
    {Sin(1, Arg::Zeta), Cos(1, Arg::Q), 0.037761, 0.0, 0.0},  // sin ζ · cos Q
    {Sin(2, Arg::Zeta), Cos(1, Arg::Q), 0.006158, 0.0, 0.0},  // sin 2ζ · cos Q
    {Cos(1, Arg::Zeta), Cos(1, Arg::Q), -0.006603, 0.0, 0.0},  // cos ζ · cos Q
    {Sin(1, Arg::Zeta), Sin(2, Arg::Q), -0.005356, 0.0, 0.0},  // sin ζ · sin 2Q
    {Sin(2, Arg::Zeta), Sin(2, Arg::Q), 0.002722, 0.0, 0.0},  // sin 2ζ · sin 2Q
    {Cos(1, Arg::Zeta), Sin(2, Arg::Q), 0.004483, 0.0, 0.0},  // cos ζ · sin 2Q
    {Sin(2, Arg::Zeta), Cos(2, Arg::Q), -0.002536, 0.0, 0.0},  // sin 2ζ · cos 2Q
    {Cos(2, Arg::Zeta), Sin(2, Arg::Q), -0.002642, 0.0, 0.0},  // cos 2ζ · sin 2Q
    {Cos(1, Arg::Zeta), Cos(2, Arg::Q), 0.005547, 0.0, 0.0},  // cos ζ · cos 2Q
    {Sin(1, Arg::Zeta), Cos(2, Arg::Q), 0.004403, 0.0, 0.0},  // sin ζ · cos 2Q
    {Cos(2, Arg::Zeta), Cos(2, Arg::Q), -0.002689, 0.0, 0.0},  // cos 2ζ · cos 2Q
}};

// Jupiter, DeltaE (units of 1e-7).
inline constexpr std::array<PerturbationTerm, 29> JupiterDeltaETerms{{
    {Sin(1, Arg::V), One(), 3606.0, 130.0, -43.0},  // sin V
    {Cos(1, Arg::V), One(), 1289.0, -580.0, 0.0},  // cos V
    {Sin(1, Arg::Zeta), Sin(1, Arg::Q), -6764.0, 0.0, 0.0},  // sin ζ · sin Q
    {Sin(2, Arg::Zeta), Sin(1, Arg::Q), -1110.0, 0.0, 0.0},  // sin 2ζ · sin Q
    {Sin(3, Arg::Zeta), Sin(1, Arg::Q), -224.0, 0.0, 0.0},  // sin 3ζ · sin Q
    {Sin(1, Arg::Q), One(), -204.0, 0.0, 0.0},  // sin Q
    {Cos(1, Arg::Zeta), Sin(1, Arg::Q), 1284.0, 116.0, 0.0},  // cos ζ · sin Q
    {Cos(2, Arg::Zeta), Sin(1, Arg::Q), 188.0, 0.0, 0.0},  // cos 2ζ · sin Q
    {Sin(1, Arg::Zeta), Cos(1, Arg::Q), 1460.0, 130.0, 0.0},  // sin ζ · cos Q
    {Sin(2, Arg::Zeta), Cos(1, Arg::Q), 224.0, 0.0, 0.0},  // sin 2ζ · cos Q
    {Cos(1, Arg::Q), One(), -817.0, 0.0, 0.0},  // cos Q
    {Cos(1, Arg::Zeta), Cos(1, Arg::Q), 6074.0, 0.0, 0.0},  // cos ζ · cos Q
    {Cos(2, Arg::Zeta), Cos(1, Arg::Q), 992.0, 0.0, 0.0},  // cos 2ζ · cos Q
    {Cos(3, Arg::Zeta), Cos(1, Arg::Q), 508.0, 0.0, 0.0},  // cos 3ζ · cos Q
    {Cos(4, Arg::Zeta), Cos(1, Arg::Q), 230.0, 0.0, 0.0},  // cos 4ζ · cos Q
    {Cos(5, Arg::Zeta), Cos(1, Arg::Q), 108.0, 0.0, 0.0},  // cos 5ζ · cos Q
    {Sin(1, Arg::Zeta), Sin(2, Arg::Q), -956.0, -73.0, 0.0},  // sin ζ · sin 2Q
    {Sin(2, Arg::Zeta), Sin(2, Arg::Q), 448.0, 0.0, 0.0},  // sin 2ζ · sin 2Q
    {Sin(3, Arg::Zeta), Sin(2, Arg::Q), 137.0, 0.0, 0.0},  // sin 3ζ · sin 2Q
    {Cos(1, Arg::Zeta), Sin(2, Arg::Q), -997.0, 108.0, 0.0},  // cos ζ · sin 2Q
    {Cos(2, Arg::Zeta), Sin(2, Arg::Q), 480.0, 0.0, 0.0},  // cos 2ζ · sin 2Q
    {Cos(3, Arg::Zeta), Sin(2, Arg::Q), 148.0, 0.0, 0.0},  // cos 3ζ · sin 2Q
    {Sin(1, Arg::Zeta), Cos(2, Arg::Q), -956.0, 99.0, 0.0},  // sin ζ · cos 2Q
    {Sin(2, Arg::Zeta), Cos(2, Arg::Q), 490.0, 0.0, 0.0},  // sin 2ζ · cos 2Q
    {Sin(3, Arg::Zeta), Cos(2, Arg::Q), 158.0, 0.0, 0.0},  // sin 3ζ · cos 2Q
    {Cos(2, Arg::Q), One(), 179.0, 0.0, 0.0},  // cos 2Q
    {Cos(1, Arg::Zeta), Cos(2, Arg::Q), 1024.0, 75.0, 0.0},  // cos ζ · cos 2Q
    {Cos(2, Arg::Zeta), Cos(2, Arg::Q), -437.0, 0.0, 0.0},  // cos 2ζ · cos 2Q
    {Cos(3, Arg::Zeta), Cos(2, Arg::Q), -132.0, 0.0, 0.0},  // cos 3ζ · cos 2Q
}};

// Jupiter, DeltaA (units of 1e-6 AU).
inline constexpr std::array<PerturbationTerm, 11> JupiterDeltaATerms{{
    {Cos(1, Arg::V), One(), -263.0, 0.0, 0.0},  // cos V
    {Cos(1, Arg::Zeta), One(), 205.0, 0.0, 0.0},  // cos ζ
    {Cos(2, Arg::Zeta), One(), 693.0, 0.0, 0.0},  // cos 2ζ
    {Cos(3, Arg::Zeta), One(), 312.0, 0.0, 0.0},  // cos 3ζ
    {Cos(4, Arg::Zeta), One(), 147.0, 0.0, 0.0},  // cos 4ζ
    {Sin(1, Arg::Zeta), Sin(1, Arg::Q), 299.0, 0.0, 0.0},  // sin ζ · sin Q
    {Cos(2, Arg::Zeta), Sin(1, Arg::Q), 181.0, 0.0, 0.0},  // cos 2ζ · sin Q
    {Sin(2, Arg::Zeta), Cos(1, Arg::Q), 204.0, 0.0, 0.0},  // sin 2ζ · cos Q
    {Sin(3, Arg::Zeta), Cos(1, Arg::Q), 111.0, 0.0, 0.0},  // sin 3ζ · cos Q
    {Cos(1, Arg::Zeta), Cos(1, Arg::Q), -337.0, 0.0, 0.0},  // cos ζ · cos Q
    {Cos(2, Arg::Zeta), Cos(1, Arg::Q), -111.0, 0.0, 0.0},  // cos 2ζ · cos Q
}};

// Saturn, A (degrees).
inline constexpr std::array<PerturbationTerm, 24> SaturnATerms{{
    {Sin(1, Arg::V), One(), -0.814181, 0.01815, 0.016714},  // sin V
    {Cos(1, Arg::V), One(), -0.010497, 0.160906, -0.0041},  // cos V
    {Sin(2, Arg::V), One(), 0.007581, 0.0, 0.0},  // sin 2V
    {Sin(1, Arg::W), One(), -0.007986, 0.0, 0.0},  // sin W
    {Sin(1, Arg::Zeta), One(), -0.148811, 0.0, 0.0},  // sin ζ
    {Sin(2, Arg::Zeta), One(), -0.040786, 0.0, 0.0},  // sin 2ζ
    {Sin(3, Arg::Zeta), One(), -0.015208, 0.0, 0.0},  // sin 3ζ
    {Sin(4, Arg::Zeta), One(), -0.006339, 0.0, 0.0},  // sin 4ζ
    {Sin(1, Arg::Q), One(), -0.006244, 0.0, 0.0},  // sin Q
    {Sin(1, Arg::Zeta), Sin(1, Arg::Q), 0.008931, 0.002728, 0.0},  // sin ζ · sin Q
    {Sin(2, Arg::Zeta), Sin(1, Arg::Q), -0.0165, 0.0, 0.0},  // sin 2ζ · sin Q
    {Sin(3, Arg::Zeta), Sin(1, Arg::Q), -0.005775, 0.0, 0.0},  // sin 3ζ · sin Q
    {Cos(1, Arg::Zeta), Sin(1, Arg::Q), 0.081344, 0.003206, 0.0},  // cos ζ · sin Q
    {Cos(2, Arg::Zeta), Sin(1, Arg::Q), 0.015019, 0.0, 0.0},  // cos 2ζ · sin Q
    {Sin(1, Arg::Zeta), Cos(1, Arg::Q), 0.085581, 0.002494, 0.0},  // sin ζ · cos Q
    {Cos(1, Arg::Zeta), Cos(1, Arg::Q), 0.025328, -0.003117, 0.0},  // cos ζ · cos Q
    {Cos(2, Arg::Zeta), Cos(1, Arg::Q), 0.014394, 0.0, 0.0},  // cos 2ζ · cos Q
    {Cos(3, Arg::Zeta), Cos(1, Arg::Q), 0.006319, 0.0, 0.0},  // cos 3ζ · cos Q
    {Sin(1, Arg::Zeta), Sin(2, Arg::Q), 0.006369, 0.0, 0.0},  // sin ζ · sin 2Q
    {Sin(2, Arg::Zeta), Sin(2, Arg::Q), 0.009156, 0.0, 0.0},  // sin 2ζ · sin 2Q
    {Sin(3, Arg::Psi), Sin(2, Arg::Q), 0.007525, 0.0, 0.0},  // sin 3ψ · sin 2Q
    {Cos(1, Arg::Zeta), Cos(2, Arg::Q), -0.005236, 0.0, 0.0},  // cos ζ · cos 2Q
    {Cos(2, Arg::Zeta), Cos(2, Arg::Q), -0.007736, 0.0, 0.0},  // cos 2ζ · cos 2Q
    {Cos(3, Arg::Psi), Cos(2, Arg::Q), -0.007528, 0.0, 0.0},  // cos 3ψ · cos 2Q
}};

// Saturn, B (degrees).
inline constexpr std::array<PerturbationTerm, 17> SaturnBTerms{{
    {Sin(1, Arg::V), One(), 0.077108, 0.007186, -0.001533},  // sin V
    {Cos(1, Arg::V), One(), 0.045803, -0.014766, -0.000536},  // cos V
    {Sin(1, Arg::Zeta), One(), -0.007075, 0.0, 0.0},  // sin ζ
    {Sin(1, Arg::Zeta), Sin(1, Arg::Q), -0.075825, 0.0, 0.0},  // sin ζ · sin Q
    {Sin(2, Arg::Zeta), Sin(1, Arg::Q), -0.024839, 0.0, 0.0},  // sin 2ζ · sin Q
    {Sin(3, Arg::Zeta), Sin(1, Arg::Q), -0.008631, 0.0, 0.0},  // sin 3ζ · sin Q
    {Cos(1, Arg::Q), One(), -0.072586, 0.0, 0.0},  // cos Q
    {Cos(1, Arg::Zeta), Cos(1, Arg::Q), -0.150383, 0.0, 0.0},  // cos ζ · cos Q
    {Cos(2, Arg::Zeta), Cos(1, Arg::Q), 0.026897, 0.0, 0.0},  // cos 2ζ · cos Q
    {Cos(3, Arg::Zeta), Cos(1, Arg::Q), 0.010053, 0.0, 0.0},  // cos 3ζ · cos Q
    {Sin(1, Arg::Zeta), Sin(2, Arg::Q), -0.013597, -0.001719, 0.0},  // sin ζ · sin 2Q
    {Cos(1, Arg::Zeta), Sin(2, Arg::Q), -0.007742, 0.001517, 0.0},  // cos ζ · sin 2Q
    {Cos(2, Arg::Zeta), Sin(2, Arg::Q), 0.013586, -0.001375, 0.0},  // cos 2ζ · sin 2Q
    {Sin(1, Arg::Zeta), Cos(2, Arg::Q), -0.013667, 0.001239, 0.0},  // sin ζ · cos 2Q
    {Sin(2, Arg::Zeta), Cos(2, Arg::Q), 0.011981, 0.0, 0.0},  // sin 2ζ · cos 2Q
    {Cos(1, Arg::Zeta), Cos(2, Arg::Q), 0.014861, 0.001136, 0.0},  // cos ζ · cos 2Q
    {Cos(2, Arg::Zeta), Cos(2, Arg::Q), -0.013064, -0.001628, 0.0},  // cos 2ζ · cos 2Q
}};

// Saturn, DeltaE (units of 1e-7).
inline constexpr std::array<PerturbationTerm, 49> SaturnDeltaETerms{{
    {Sin(1, Arg::V), One(), -7927.0, 2548.0, 91.0},  // sin V
    {Cos(1, Arg::V), One(), 13381.0, 1226.0, -253.0},  // cos V
    {Sin(2, Arg::V), One(), 248.0, -121.0, 0.0},  // sin 2V
    {Cos(2, Arg::V), One(), -305.0, -91.0, 0.0},  // cos 2V
    {Sin(2, Arg::Zeta), One(), 412.0, 0.0, 0.0},  // sin 2ζ
    {Sin(1, Arg::Q), One(), 12415.0, 0.0, 0.0},  // sin Q
    {Sin(1, Arg::Zeta), Sin(1, Arg::Q), 390.0, -617.0, 0.0},  // sin ζ · sin Q
    {Sin(2, Arg::Zeta), Sin(1, Arg::Q), 165.0, -204.0, 0.0},  // sin 2ζ · sin Q
    {Cos(1, Arg::Zeta), Sin(1, Arg::Q), 26599.0, 0.0, 0.0},  // cos ζ · sin Q
    {Cos(2, Arg::Zeta), Sin(1, Arg::Q), -4687.0, 0.0, 0.0},  // cos 2ζ · sin Q
    {Cos(3, Arg::Zeta), Sin(1, Arg::Q), -1870.0, 0.0, 0.0},  // cos 3ζ · sin Q
    {Cos(4, Arg::Zeta), Sin(1, Arg::Q), -821.0, 0.0, 0.0},  // cos 4ζ · sin Q
    {Cos(5, Arg::Zeta), Sin(1, Arg::Q), -377.0, 0.0, 0.0},  // cos 5ζ · sin Q
    {Cos(2, Arg::Psi), Sin(1, Arg::Q), 497.0, 0.0, 0.0},  // cos 2ψ · sin Q
    {Cos(1, Arg::Q), One(), 163.0, -611.0, 0.0},  // cos Q
    {Sin(1, Arg::Zeta), Cos(1, Arg::Q), -12696.0, 0.0, 0.0},  // sin ζ · cos Q
    {Sin(2, Arg::Zeta), Cos(1, Arg::Q), -4200.0, 0.0, 0.0},  // sin 2ζ · cos Q
    {Sin(3, Arg::Zeta), Cos(1, Arg::Q), -1503.0, 0.0, 0.0},  // sin 3ζ · cos Q
    {Sin(4, Arg::Zeta), Cos(1, Arg::Q), -619.0, 0.0, 0.0},  // sin 4ζ · cos Q
    {Sin(5, Arg::Zeta), Cos(1, Arg::Q), -268.0, 0.0, 0.0},  // sin 5ζ · cos Q
    {Cos(1, Arg::Zeta), Cos(1, Arg::Q), -282.0, -1306.0, 0.0},  // cos ζ · cos Q
    {Cos(2, Arg::Zeta), Cos(1, Arg::Q), -86.0, 230.0, 0.0},  // cos 2ζ · cos Q
    {Sin(2, Arg::Psi), Cos(1, Arg::Q), 461.0, 0.0, 0.0},  // sin 2ψ · cos Q
    {Sin(2, Arg::Q), One(), -350.0, 0.0, 0.0},  // sin 2Q
    {Sin(1, Arg::Zeta), Sin(2, Arg::Q), 2211.0, -286.0, 0.0},  // sin ζ · sin 2Q
    {Sin(2, Arg::Zeta), Sin(2, Arg::Q), -2208.0, 0.0, 0.0},  // sin 2ζ · sin 2Q
    {Sin(3, Arg::Zeta), Sin(2, Arg::Q), -568.0, 0.0, 0.0},  // sin 3ζ · sin 2Q
    {Sin(4, Arg::Zeta), Sin(2, Arg::Q), -346.0, 0.0, 0.0},  // sin 4ζ · sin 2Q
    {Cos(1, Arg::Zeta), Sin(2, Arg::Q), -2780.0, -222.0, 0.0},  // cos ζ · sin 2Q
    {Cos(2, Arg::Zeta), Sin(2, Arg::Q), 2022.0, 263.0, 0.0},  // cos 2ζ · sin 2Q
    {Cos(3, Arg::Zeta), Sin(2, Arg::Q), 248.0, 0.0, 0.0},  // cos 3ζ · sin 2Q
    {Sin(3, Arg::Psi), Sin(2, Arg::Q), 242.0, 0.0, 0.0},  // sin 3ψ · sin 2Q
    {Cos(3, Arg::Psi), Sin(2, Arg::Q), 467.0, 0.0, 0.0},  // cos 3ψ · sin 2Q
    {Cos(2, Arg::Q), One(), -490.0, 0.0, 0.0},  // cos 2Q
    {Sin(1, Arg::Zeta), Cos(2, Arg::Q), -2842.0, -279.0, 0.0},  // sin ζ · cos 2Q
    {Sin(2, Arg::Zeta), Cos(2, Arg::Q), 128.0, 226.0, 0.0},  // sin 2ζ · cos 2Q
    {Sin(3, Arg::Zeta), Cos(2, Arg::Q), 224.0, 0.0, 0.0},  // sin 3ζ · cos 2Q
    {Cos(1, Arg::Zeta), Cos(2, Arg::Q), -1594.0, 282.0, 0.0},  // cos ζ · cos 2Q
    {Cos(2, Arg::Zeta), Cos(2, Arg::Q), 2162.0, -207.0, 0.0},  // cos 2ζ · cos 2Q
    {Cos(3, Arg::Zeta), Cos(2, Arg::Q), 561.0, 0.0, 0.0},  // cos 3ζ · cos 2Q
    {Cos(4, Arg::Zeta), Cos(2, Arg::Q), 343.0, 0.0, 0.0},  // cos 4ζ · cos 2Q
    {Sin(3, Arg::Psi), Cos(2, Arg::Q), 469.0, 0.0, 0.0},  // sin 3ψ · cos 2Q
    {Cos(3, Arg::Psi), Cos(2, Arg::Q), -242.0, 0.0, 0.0},  // cos 3ψ · cos 2Q
    {Sin(1, Arg::Zeta), Sin(3, Arg::Q), -205.0, 0.0, 0.0},  // sin ζ · sin 3Q
    {Sin(3, Arg::Zeta), Sin(3, Arg::Q), 262.0, 0.0, 0.0},  // sin 3ζ · sin 3Q
    {Cos(1, Arg::Zeta), Cos(3, Arg::Q), 208.0, 0.0, 0.0},  // cos ζ · cos 3Q
    {Cos(3, Arg::Zeta), Cos(3, Arg::Q), -271.0, 0.0, 0.0},  // cos 3ζ · cos 3Q
    {Cos(3, Arg::Zeta), Sin(4, Arg::Q), -382.0, 0.0, 0.0},  // cos 3ζ · sin 4Q
    {Sin(3, Arg::Zeta), Cos(4, Arg::Q), -376.0, 0.0, 0.0},  // sin 3ζ · cos 4Q
}};

// Saturn, DeltaA (units of 1e-6 AU).
inline constexpr std::array<PerturbationTerm, 36> SaturnDeltaATerms{{
    {Sin(1, Arg::V), One(), 0.0, 572.0, 0.0},  // sin V
    {Cos(1, Arg::V), One(), 2933.0, 0.0, 0.0},  // cos V
    {Cos(1, Arg::Zeta), One(), 33629.0, 0.0, 0.0},  // cos ζ
    {Cos(2, Arg::Zeta), One(), -3081.0, 0.0, 0.0},  // cos 2ζ
    {Cos(3, Arg::Zeta), One(), -1423.0, 0.0, 0.0},  // cos 3ζ
    {Cos(4, Arg::Zeta), One(), -671.0, 0.0, 0.0},  // cos 4ζ
    {Cos(5, Arg::Zeta), One(), -320.0, 0.0, 0.0},  // cos 5ζ
    {Sin(1, Arg::Q), One(), 1098.0, 0.0, 0.0},  // sin Q
    {Sin(1, Arg::Zeta), Sin(1, Arg::Q), -2812.0, 0.0, 0.0},  // sin ζ · sin Q
    {Sin(2, Arg::Zeta), Sin(1, Arg::Q), 688.0, 0.0, 0.0},  // sin 2ζ · sin Q
    {Sin(3, Arg::Zeta), Sin(1, Arg::Q), -393.0, 0.0, 0.0},  // sin 3ζ · sin Q
    {Sin(4, Arg::Zeta), Sin(1, Arg::Q), -228.0, 0.0, 0.0},  // sin 4ζ · sin Q
    {Cos(1, Arg::Zeta), Sin(1, Arg::Q), 2138.0, 0.0, 0.0},  // cos ζ · sin Q
    {Cos(2, Arg::Zeta), Sin(1, Arg::Q), -999.0, 0.0, 0.0},  // cos 2ζ · sin Q
    {Cos(3, Arg::Zeta), Sin(1, Arg::Q), -642.0, 0.0, 0.0},  // cos 3ζ · sin Q
    {Cos(4, Arg::Zeta), Sin(1, Arg::Q), -325.0, 0.0, 0.0},  // cos 4ζ · sin Q
    {Cos(1, Arg::Q), One(), -890.0, 0.0, 0.0},  // cos Q
    {Sin(1, Arg::Zeta), Cos(1, Arg::Q), 2206.0, 0.0, 0.0},  // sin ζ · cos Q
    {Sin(2, Arg::Zeta), Cos(1, Arg::Q), -1590.0, 0.0, 0.0},  // sin 2ζ · cos Q
    {Sin(3, Arg::Zeta), Cos(1, Arg::Q), -647.0, 0.0, 0.0},  // sin 3ζ · cos Q
    {Sin(4, Arg::Zeta), Cos(1, Arg::Q), -344.0, 0.0, 0.0},  // sin 4ζ · cos Q
    {Cos(1, Arg::Zeta), Cos(1, Arg::Q), 2885.0, 0.0, 0.0},  // cos ζ · cos Q
    {Cos(2, Arg::Zeta), Cos(1, Arg::Q), 2172.0, 102.0, 0.0},  // cos 2ζ · cos Q
    {Cos(3, Arg::Zeta), Cos(1, Arg::Q), 296.0, 0.0, 0.0},  // cos 3ζ · cos Q
    {Sin(2, Arg::Zeta), Sin(2, Arg::Q), -267.0, 0.0, 0.0},  // sin 2ζ · sin 2Q
    {Cos(1, Arg::Zeta), Sin(2, Arg::Q), -778.0, 0.0, 0.0},  // cos ζ · sin 2Q
    {Cos(2, Arg::Zeta), Sin(2, Arg::Q), 495.0, 0.0, 0.0},  // cos 2ζ · sin 2Q
    {Cos(3, Arg::Zeta), Sin(2, Arg::Q), 250.0, 0.0, 0.0},  // cos 3ζ · sin 2Q
    {Sin(1, Arg::Zeta), Cos(2, Arg::Q), -856.0, 0.0, 0.0},  // sin ζ · cos 2Q
    {Sin(2, Arg::Zeta), Cos(2, Arg::Q), 441.0, 0.0, 0.0},  // sin 2ζ · cos 2Q
    {Cos(2, Arg::Zeta), Cos(2, Arg::Q), 296.0, 0.0, 0.0},  // cos 2ζ · cos 2Q
    {Cos(3, Arg::Zeta), Cos(2, Arg::Q), 211.0, 0.0, 0.0},  // cos 3ζ · cos 2Q
    {Sin(1, Arg::Zeta), Sin(3, Arg::Q), -427.0, 0.0, 0.0},  // sin ζ · sin 3Q
    {Sin(3, Arg::Zeta), Sin(3, Arg::Q), 398.0, 0.0, 0.0},  // sin 3ζ · sin 3Q
    {Cos(1, Arg::Zeta), Cos(3, Arg::Q), 344.0, 0.0, 0.0},  // cos ζ · cos 3Q
    {Cos(3, Arg::Zeta), Cos(3, Arg::Q), -427.0, 0.0, 0.0},  // cos 3ζ · cos 3Q
}};

// Uranus, A (degrees).
inline constexpr std::array<PerturbationTerm, 5> UranusATerms{{
    {Sin(1, Arg::H), One(), 0.864319, -0.001583, 0.0},  // sin H
    {Cos(1, Arg::H), One(), 0.082222, -0.006833, 0.0},  // cos H
    {Sin(2, Arg::H), One(), 0.036017, 0.0, 0.0},  // sin 2H
    {Cos(2, Arg::H), One(), -0.003019, 0.0, 0.0},  // cos 2H
    {Sin(1, Arg::W), One(), 0.008122, 0.0, 0.0},  // sin W
}};

// Uranus, B (degrees).
inline constexpr std::array<PerturbationTerm, 3> UranusBTerms{{
    {Sin(1, Arg::H), One(), 0.120303, 0.0, 0.0},  // sin H
    {Cos(1, Arg::H), One(), 0.019472, -0.000947, 0.0},  // cos H
    {Sin(2, Arg::H), One(), 0.006197, 0.0, 0.0},  // sin 2H
}};

// Uranus, DeltaE (units of 1e-7).
inline constexpr std::array<PerturbationTerm, 3> UranusDeltaETerms{{
    {Sin(1, Arg::H), One(), -3349.0, 163.0, 0.0},  // sin H
    {Cos(1, Arg::H), One(), 20981.0, 0.0, 0.0},  // cos H
    {Cos(2, Arg::H), One(), 1311.0, 0.0, 0.0},  // cos 2H
}};

// Uranus, DeltaA (astronomical units).
inline constexpr std::array<PerturbationTerm, 1> UranusDeltaATerms{{
    {Cos(1, Arg::H), One(), -0.003825, 0.0, 0.0},  // cos H
}};

// Uranus, LonCorrection (degrees).
inline constexpr std::array<PerturbationTerm, 10> UranusLonCorrectionTerms{{
    {Sin(1, Arg::S, 1, Arg::Eta), One(), 0.010122, -0.000988, 0.0},  // sin(S + η)
    {Cos(1, Arg::S, 1, Arg::Eta), One(), -0.038581, 0.002031, -0.00191},  // cos(S + η)
    {Cos(2, Arg::S, 1, Arg::Eta), One(), 0.034964, -0.001038, 0.000868},  // cos(2S + η)
    {Sin(1, Arg::S, 3, Arg::Theta), One(), 0.005594, 0.0, 0.0},  // sin(S + 3θ)
    {Sin(1, Arg::Zeta), One(), -0.014808, 0.0, 0.0},  // sin ζ
    {Sin(1, Arg::Eta), One(), -0.005794, 0.0, 0.0},  // sin η
    {Cos(1, Arg::Eta), One(), 0.002347, 0.0, 0.0},  // cos η
    {Sin(1, Arg::Theta), One(), 0.009872, 0.0, 0.0},  // sin θ
    {Sin(2, Arg::Theta), One(), 0.008803, 0.0, 0.0},  // sin 2θ
    {Sin(3, Arg::Theta), One(), -0.004308, 0.0, 0.0},  // sin 3θ
}};

// Neptune, A (degrees).
inline constexpr std::array<PerturbationTerm, 3> NeptuneATerms{{
    {Sin(1, Arg::H), One(), -0.589833, 0.001089, 0.0},  // sin H
    {Cos(1, Arg::H), One(), -0.056094, 0.004658, 0.0},  // cos H
    {Sin(2, Arg::H), One(), -0.024286, 0.0, 0.0},  // sin 2H
}};

// Neptune, B (degrees).
inline constexpr std::array<PerturbationTerm, 4> NeptuneBTerms{{
    {Sin(1, Arg::H), One(), 0.024039, 0.0, 0.0},  // sin H
    {Cos(1, Arg::H), One(), -0.025303, 0.0, 0.0},  // cos H
    {Sin(2, Arg::H), One(), 0.006206, 0.0, 0.0},  // sin 2H
    {Cos(2, Arg::H), One(), -0.005992, 0.0, 0.0},  // cos 2H
}};

// Neptune, DeltaE (units of 1e-7).
inline constexpr std::array<PerturbationTerm, 4> NeptuneDeltaETerms{{
    {Sin(1, Arg::H), One(), 4389.0, 0.0, 0.0},  // sin H
    {Sin(2, Arg::H), One(), 1129.0, 0.0, 0.0},  // sin 2H
    {Cos(1, Arg::H), One(), 4262.0, 0.0, 0.0},  // cos H
    {Cos(2, Arg::H), One(), 1089.0, 0.0, 0.0},  // cos 2H
}};

// Neptune, DeltaA (units of 1e-6 AU).
inline constexpr std::array<PerturbationTerm, 3> NeptuneDeltaATerms{{
    {Sin(1, Arg::H), One(), -817.0, 0.0, 0.0},  // sin H
    {Cos(1, Arg::H), One(), 8189.0, 0.0, 0.0},  // cos H
    {Cos(2, Arg::H), One(), 781.0, 0.0, 0.0},  // cos 2H
}};

// Neptune, LonCorrection (degrees).
inline constexpr std::array<PerturbationTerm, 5> NeptuneLonCorrectionTerms{{
    {Sin(1, Arg::Zeta), One(), -0.009556, 0.0, 0.0},  // sin ζ
    {Sin(1, Arg::Eta), One(), -0.005178, 0.0, 0.0},  // sin η
    {Sin(2, Arg::Theta), One(), 0.002572, 0.0, 0.0},  // sin 2θ
    {Cos(2, Arg::Theta), Sin(1, Arg::G), -0.002972, 0.0, 0.0},  // cos 2θ · sin G
    {Sin(2, Arg::Theta), Cos(1, Arg::G), -0.002833, 0.0, 0.0},  // sin 2θ · cos G
}};

}  // namespace korventa::series
