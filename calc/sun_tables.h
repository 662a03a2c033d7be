// Coefficients of the Sun's perturbation series. Rows are added in the
// order given here.
#pragma once

namespace korventa {

// amplitude (arcseconds) x cos(phase + x * X + m * M), X the perturbing
// planet's mean anomaly and M the Sun's mean anomaly, degrees.
struct SunPlanetTerm {
    double amplitude;  // arcseconds
    double phase;      // degrees
    int x;             // multiple of the planet's mean anomaly
    int m;             // multiple of the Sun's mean anomaly
};

// Perturbations by Venus (X = V).
inline constexpr SunPlanetTerm SunVenusTerms[] = {
    {4.838, 299.102, 1, -1},
    {0.116,   148.9, 2, -1},
    {5.526, 148.313, 2, -2},
    {2.497, 315.943, 2, -3},
    {0.666,  177.71, 3, -3},
    {1.559, 345.253, 3, -4},
    {1.024,  318.15, 3, -5},
    { 0.21,   206.2, 4, -4},
    {0.144,   195.4, 4, -5},
    {0.152,   343.8, 4, -6},
    {0.123,   195.3, 5, -7},
    {0.154,   359.6, 5, -8},
};

// Perturbations by Mars (X = R).
inline constexpr SunPlanetTerm SunMarsTerms[] = {
    {0.273,   217.7, -1, 1},
    {2.043, 343.888, -2, 2},
    { 1.77, 200.402, -2, 1},
    {0.129,   294.2, -3, 3},
    {0.425,  338.88, -3, 2},
    {  0.5,  105.18, -4, 3},
    {0.585,  334.06, -4, 2},
    {0.204,   100.8, -5, 3},
    {0.154,   227.4, -6, 4},
    {0.101,    96.3, -6, 3},
    {0.106,   222.7, -7, 4},
};

// Perturbations by Jupiter (X = J).
inline constexpr SunPlanetTerm SunJupiterTerms[] = {
    {0.163,   198.6, -1, 2},
    {7.208, 179.532, -1, 1},
    {  2.6, 263.217, -1, 0},
    {2.731,  87.145, -2, 2},
    { 1.61, 109.493, -2, 1},
    {0.164,   170.5, -3, 3},
    {0.556,   82.65, -3, 2},
    { 0.21,    98.5, -3, 1},
};

// Perturbations by Saturn (X = S).
inline constexpr SunPlanetTerm SunSaturnTerms[] = {
    {0.419, 100.58, -1, 1},
    { 0.32, 269.46, -1, 0},
    {0.108,  290.6, -2, 2},
    {0.112,  293.6, -2, 1},
};

// amplitude (arcseconds) x sin(d * D + l * l + m * M): D the Moon's mean
// elongation, l the Moon's mean anomaly, M the Sun's mean anomaly.
struct SunMoonTerm {
    double amplitude;  // arcseconds, signed
    int d;
    int l;
    int m;
};

// Perturbations by the Moon.
inline constexpr SunMoonTerm SunMoonTerms[] = {
    { 6.454, 1,  0,  0},
    { 0.177, 1,  1,  0},
    {-0.424, 1, -1,  0},
    { 0.172, 1,  0, -1},
};

}  // namespace korventa
