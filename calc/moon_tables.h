// Coefficients of the Moon's series, the nutation in longitude and the true
// node. Rows are added in the order given here.
//
// Symbols, all degrees. Moon: l mean anomaly, Lm mean longitude (L'), F
// argument of latitude (L' - Omega), D elongation from the Sun (L' - L).
// Sun: lp mean anomaly (l'), L mean longitude. Omega is the mean node's
// longitude; lambda the Moon's longitude reduced to [0, 360).
#pragma once

namespace korventa {

// amplitude (arcseconds) x sin(l*l + lp*l' + F*F + D*D + Omega*Omega + L*L +
// Lm*L').
struct MoonElementTerm {
    double amplitude;  // arcseconds, signed
    int l;
    int lp;
    int F;
    int D;
    int Omega;
    int L;
    int Lm;
};

// True node = mean node + these terms, evaluated on the unreduced elements.
// The first row's argument 2F - 2D is formed as 2 (L - Omega).
inline constexpr MoonElementTerm TrueNodeTerms[] = {
    {5392, 0, 0,  0, 0, -2, 2, 0},
    {-541, 0, 1,  0, 0,  0, 0, 0},
    {-442, 0, 0,  0, 2,  0, 0, 0},
    { 423, 0, 0,  2, 0,  0, 0, 0},
    {-291, 2, 0, -2, 0,  0, 0, 0},
};

// Nutation in longitude, on the reduced elements.
inline constexpr MoonElementTerm NutationTerms[] = {
    { -17.2, 0, 0, 0, 0, 1, 0, 0},
    { 0.206, 0, 0, 0, 0, 2, 0, 0},
    {-1.319, 0, 0, 0, 0, 0, 2, 0},
    { 0.143, 0, 1, 0, 0, 0, 0, 0},
    {-0.227, 0, 0, 0, 0, 0, 0, 2},
    { 0.071, 1, 0, 0, 0, 0, 0, 0},
};

// amplitude (arcseconds) x sin(l*l + lp*l' + F*F + D*D).
struct MoonLongitudeTerm {
    double amplitude;  // arcseconds, signed
    int l;
    int lp;
    int F;
    int D;
};

// Periodic terms of the Moon's longitude. The argument l - 4D appears in
// rows 17, 47 and 64: three separate terms, not duplicates; all are added.
inline constexpr MoonLongitudeTerm MoonLongitudeTerms[] = {
    {22639.55,  1,  0,  0,  0},
    {  769.02,  2,  0,  0,  0},
    { -125.15,  0,  0,  0,  1},
    {2369.912,  0,  0,  0,  2},
    { -668.15,  0,  1,  0,  0},
    { -411.61,  0,  0,  2,  0},
    {  211.66, -2,  0,  0,  2},
    { 4586.47, -1,  0,  0,  2},
    {  191.95,  1,  0,  0,  2},
    {  165.15,  0, -1,  0,  2},
    {  205.96, -1, -1,  0,  2},
    { -109.67,  1,  1,  0,  0},
    {  147.69,  1, -1,  0,  0},
    {  -55.17,  0,  0,  2, -2},
    { -45.099,  1,  0,  2,  0},
    {   39.53,  1,  0, -2,  0},
    {  -38.43,  1,  0,  0, -4},
    {   36.12,  3,  0,  0,  0},
    {  -30.77,  2,  0,  0, -4},
    {   28.48,  1, -1,  0, -2},
    {  -24.42,  0,  1,  0,  2},
    {   18.61,  1,  0,  0, -1},
    {   18.02,  0,  1,  0,  1},
    {   14.58,  1, -1,  0,  2},
    {   14.39,  2,  0,  0,  2},
    {    13.9,  0,  0,  0,  4},
    {  -13.19,  3,  0,  0, -2},
    {     9.7,  2, -1,  0,  0},
    {    9.37,  1,  0, -2, -2},
    {   -8.63,  2,  1,  0, -2},
    {   -8.47,  1,  0,  0,  1},
    {  -8.096,  0,  2,  0, -2},
    {   -7.65,  2,  1,  0,  0},
    {   -7.49,  0,  2,  0,  0},
    {   -7.41,  1,  2,  0, -2},
    {   -6.38,  1,  0, -2,  2},
    {   -5.74,  0,  0,  2,  2},
    {   -4.39,  1,  1,  0, -4},
    {   -3.99,  2,  0,  2,  0},
    {    3.22,  1,  0,  0, -3},
    {   -2.92,  1,  1,  0,  2},
    {   -2.74,  2,  1,  0, -4},
    {   -2.49,  2, -1,  0, -2},
    {    2.58,  1, -2,  0,  0},
    {    2.53,  1, -2,  0, -2},
    {   -2.15,  0,  1,  2, -2},
    {    1.98,  1,  0,  0, -4},
    {    1.94,  4,  0,  0,  0},
    {   -1.88,  0,  1,  0, -4},
    {    1.75,  2,  0,  0, -1},
    {   -1.44,  0,  1, -2,  2},
    {  -1.298,  2,  0, -2,  0},
    {    1.27,  1,  1,  0,  1},
    {    1.23,  2,  0,  0, -3},
    {   -1.19,  3,  0,  0, -4},
    {    1.18,  2, -1,  0,  2},
    {   -1.17,  1,  2,  0,  0},
    {   -1.09,  1, -1,  0, -1},
    {    1.06,  3,  0,  0,  2},
    {   -0.59,  2,  0,  0,  1},
    {   -0.99,  1,  0,  2,  2},
    {   -0.95,  4,  0,  0, -2},
    {   -0.57,  2,  0,  0, -6},
    {    0.64,  1,  0,  0, -4},
    {    0.56,  0,  1,  0, -1},
    {    0.76,  1, -2,  0,  2},
    {    0.58,  0,  0,  2, -1},
    {   -0.55,  3,  1,  0,  0},
    {    0.68,  3, -1,  0,  0},
    {   0.557,  2,  0,  2, -2},
    {   0.538,  2,  0, -2, -2},
};

// amplitude (arcseconds) x sin(lambda*lambda + Omega*Omega + l*l + lp*l' +
// F*F + D*D), plus MoonLatitudeArgumentTerms in the argument of every row
// that takes the Moon's longitude.
struct MoonLatitudeTerm {
    double amplitude;  // arcseconds, signed
    int lambda;
    int Omega;
    int l;
    int lp;
    int F;
    int D;
};

inline constexpr MoonLatitudeTerm MoonLatitudeTerms[] = {
    {18519.7, 1, -1,  0,  0, 0,  0},
    { -526.1, 0,  0,  0,  0, 1, -2},
    {   44.3, 0,  0,  1,  0, 1, -2},
    {  -30.6, 0,  0, -1,  0, 1, -2},
    {  -22.6, 0,  0,  0,  1, 1, -2},
    {     11, 0,  0,  0, -1, 1, -2},
    {  -24.6, 0,  0, -2,  0, 1,  0},
    {   20.6, 0,  0, -1,  0, 1,  0},
};

// Added to the argument of the latitude row on the Moon's longitude:
// amplitude (degrees) x sin(l*l + lp*l' + F*F + D*D).
inline constexpr MoonLongitudeTerm MoonLatitudeArgumentTerms[] = {
    {0.114, 0, 0, 2, 0},
    { 0.15, 0, 1, 0, 0},
};

}  // namespace korventa
