// The outer planets' element corrections: the term tables and the worked
// values at JD 2451545.0 (T = 1 from 1900 January 0.5), arguments, sums and
// the elements before and after.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "calc/orbits.h"
#include "calc/perturb.h"
#include "calc/perturb_tables.h"

namespace korventa {
namespace {

// (2451545 - 2415020) / 36525 is exactly 1, so no rounding enters through T.
constexpr double T1 = 1.0;

// What a term table must add up to. The plain sum finds a changed value, and the weighted one also
// a moved row: swapping rows 1 and 2 with values a and b leaves a + b as it was but turns a + 2b
// into b + 2a.
struct Pin {
    const char* name;
    std::size_t rows;
    std::array<double, 3> sums;      // of c0, c1, c2
    std::array<double, 3> weighted;  // row i weighs i, from 1
};

// N is deduced from the array's own type, so the size checked is the one the table was declared
// with.
template <std::size_t N>
void CheckTerms(const std::array<series::PerturbationTerm, N>& terms, const Pin& pin) {
    SCOPED_TRACE(pin.name);
    // A row of zeros changes neither sum, so the count has to be checked by itself.
    EXPECT_EQ(N, pin.rows);
    std::array<double, 3> s{}, w{};
    for (std::size_t i = 0; i < N; ++i) {
        // Copied into an array so that one loop over k serves the three columns.
        const double c[3] = {terms[i].c0, terms[i].c1, terms[i].c2};
        for (int k = 0; k < 3; ++k) {
            s[k] += c[k];
            // The weights start at 1; from 0 the first row would drop out of this sum.
            w[k] += static_cast<double>(i + 1) * c[k];
        }
    }
    for (int k = 0; k < 3; ++k) {
        // The tolerance grows with the sum: about 1.6e-5 for the 15983 of Saturn's de table, and
        // 1e-9 for a column that adds up to 0.
        EXPECT_NEAR(s[k], pin.sums[k], 1e-9 * (1 + std::fabs(pin.sums[k]))) << "column " << k;
        EXPECT_NEAR(w[k], pin.weighted[k], 1e-9 * (1 + std::fabs(pin.weighted[k]))) << "column " << k;
    }
}

// Counts and sums taken from the tabulated text.
TEST(PerturbationTables, PinnedByRowCountAndSums) {
    using namespace series;
    CheckTerms(JupiterATerms,
               {"Jupiter A", 23, {0.29995, -0.077417, -0.002128}, {-0.522401, -0.16193, 0.000925}});
    CheckTerms(JupiterBTerms,
               {"Jupiter B", 18, {0.073551, -0.00315, 0.000197}, {0.558953, -0.002481, 0.000394}});
    // The pins hold the numbers as tabulated, before any scaling: this table adds up to 6430 in
    // c0, while the worked correction of Jupiter's eccentricity below is just 0.000234813.
    CheckTerms(JupiterDeltaETerms, {"Jupiter de", 29, {6430, 5, -43}, {91838, 6173, -43}});
    CheckTerms(JupiterDeltaATerms, {"Jupiter da", 11, {1441, 0, 0}, {5310, 0, 0}});
    CheckTerms(SaturnATerms,
               {"Saturn A", 24, {-0.82528, 0.184367, 0.012614}, {1.095504, 0.396458, 0.008514}});
    CheckTerms(SaturnBTerms,
               {"Saturn B", 17, {-0.18712, -0.00841, -0.002069}, {-1.762143, -0.03308, -0.002605}});
    CheckTerms(SaturnDeltaETerms, {"Saturn de", 49, {15983, 831, -162}, {-145888, -37893, -415}});
    CheckTerms(SaturnDeltaATerms, {"Saturn da", 36, {33360, 674, 0}, {151962, 2918, 0}});
    CheckTerms(UranusATerms, {"Uranus A", 5, {0.987661, -0.008416, 0}, {1.165348, -0.015249, 0}});
    CheckTerms(UranusBTerms, {"Uranus B", 3, {0.145972, -0.000947, 0}, {0.177838, -0.001894, 0}});
    CheckTerms(UranusDeltaETerms, {"Uranus de", 3, {18943, 163, 0}, {42546, 163, 0}});
    // With a single row the plain and the weighted sums are the same. The number is a small
    // fraction, while the da tables of the other three planets add up to thousands, so one scale
    // does not fit all four.
    CheckTerms(UranusDeltaATerms, {"Uranus da", 1, {-0.003825, 0, 0}, {-0.003825, 0, 0}});
    CheckTerms(
        UranusLonCorrectionTerms,
        {"Uranus longitude correction", 10, {0.008211, 5e-06, -0.001042}, {0.082976, -4e-05, -0.001216}});
    CheckTerms(NeptuneATerms, {"Neptune A", 3, {-0.670213, 0.005747, 0}, {-0.774879, 0.010405, 0}});
    CheckTerms(NeptuneBTerms, {"Neptune B", 4, {-0.00105, 0, 0}, {-0.031917, 0, 0}});
    CheckTerms(NeptuneDeltaETerms, {"Neptune de", 4, {10869, 0, 0}, {23789, 0, 0}});
    CheckTerms(NeptuneDeltaATerms, {"Neptune da", 3, {8153, 0, 0}, {17904, 0, 0}});
    CheckTerms(NeptuneLonCorrectionTerms,
               {"Neptune longitude correction", 5, {-0.017967, 0, 0}, {-0.038249, 0, 0}});
}

TEST(PerturbationArguments, WorkedValuesAtJ2000) {
    PerturbationArgs a = PerturbationArguments(T1);
    struct Case {
        const char* name;
        double got, want;
    };
    // The wanted values are tied to each other: V is 5Q - 2P, W is 2P - 6Q + 3S, zeta is Q - P
    // (1488.0304 - 3272.38165 = -1784.35125) and psi is S - Q. An error in P, Q or S therefore
    // shows in several rows.
    const Case cases[] = {
        {"nu", a.nu, 0.3},
        {"P", a.P, 3272.38165},
        {"Q", a.Q, 1488.0304},
        {"S", a.S, 671.98491},
        {"V", a.V, 895.3887},
        {"W", a.W, -367.46437},
        {"zeta", a.zeta, -1784.35125},
        {"psi", a.psi, -816.04549},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.got, c.want, 1e-8);  // quoted exactly; not reduced
    }
}

TEST(PerturbationArguments, UranusAndNeptuneOwnArgumentsAtJ2000) {
    UranusNeptuneArgs u = UranusArguments(T1);
    UranusNeptuneArgs n = NeptuneArguments(T1);
    struct Case {
        const char* name;
        double got, want, tol;
    };
    // With P, Q and S from the test above, H is 2G - S and theta is G - S (302.25932 - 671.98491 =
    // -369.72559). Zeta and eta are S for Uranus, or G for Neptune, less P and less Q. The last
    // row has a tolerance of 0, so its differences must add up to exactly nothing.
    const Case cases[] = {
        {"G", u.G, 302.25932, 1e-8},
        {"H", u.H, -67.46627, 1e-8},
        {"theta", u.theta, -369.72559, 1e-8},
        {"Uranus M0", u.M0, 501.027969, 1e-9},
        {"Neptune M0", n.M0, 256.1919, 1e-9},
        {"Uranus zeta", u.zeta, -2600.39674, 1e-8},
        {"Uranus eta", u.eta, -816.04549, 1e-8},
        {"Neptune zeta", n.zeta, -2970.12233, 1e-8},
        {"Neptune eta", n.eta, -1185.77108, 1e-8},
        {"Neptune G, H, theta as Uranus", n.G - u.G + n.H - u.H + n.theta - u.theta, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.got, c.want, c.tol);
    }
}

// The worked sums and elements of the four planets at T = 1; each value to
// the digits it is quoted with (half a unit of the last digit).
TEST(Perturbations, WorkedValuesAtJ2000) {
    struct Case {
        const char* name;
        int K;
        double A, B, dE, dA, lonCorr;   // lonCorr NAN: not set by this planet
        // M is the mean anomaly, e the eccentricity and w the argument of perihelion. M0 is NAN
        // for Uranus and Neptune, whose functions put a mean anomaly of their own in its place.
        double M0, M1, e0, e1, w0, w1;  // before and after
        double growKm;
        // NAN where the ratio is not quoted; its check is then skipped.
        double BOverE;
    };
    // How the columns fit together, for Jupiter: B / e0 = 0.0551640 / 0.0484985, about 1.13744.
    // The perihelion gains this, from 273.877699 to 275.015137. The mean anomaly gains A and loses
    // the same ratio: 20.01959 + 0.02291 - 1.13744 = 18.90506. The eccentricity gains dE.
    const Case cases[] = {
        {"Jupiter", 5, 0.0229121, 0.0551640, 0.000234813, 0.00135199, NAN, 20.019590, 18.905063, 0.0484985,
         0.0487333, 273.877699, 275.015137, 202254.8, 1.1374384},
        {"Saturn", 6, -0.0667407, -0.191819, 0.000223478, 0.0278257, NAN, 317.017119, 320.403714, 0.0555461,
         0.0557696, 339.394009, 335.940674, 4162672.5, -3.4533356},
        {"Uranus", 7, -0.7915897, -0.1081521, 0.001016272, -0.001465844, 0.003314716, NAN, 502.571376,
         0.0463179, 0.0473342, 99.056271, 96.721274, -219287.1, NAN},
        {"Neptune", 8, 0.5407317, -0.0320620, -0.0003989, 0.003341274, 0.016555913, NAN, 260.293743,
         0.0090034, 0.0086045, 276.371759, 272.810648, 499847.5, NAN},
    };
    // The quoted changes of the semi-axis are the quoted (rounded) sums times
    // the kilometres of an AU, and B / e is quoted cut off, not rounded:
    // those take one unit of the last quoted digit.
    const OrbitTables t = InitOrbitTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacedBody b = OuterPlanetElements(t, c.K, T1);
        const OrbitElements& before = b.MeanElements;
        const OrbitElements& after = b.Elements;
        // The perturbation functions change the elements they are given, so they work on a copy
        // and the mean elements stay as they were for the comparisons. The direct call also
        // returns the sums A, B, DeltaE and DeltaA, which are checked below.
        OrbitElements again = before;
        PerturbationSums s;
        switch (c.K) {
            case 5: s = JupiterPerturbations(T1, again); break;
            case 6: s = SaturnPerturbations(T1, again); break;
            case 7: s = UranusPerturbations(T1, again); break;
            // Neptune is the default, so a row for another body would need a case of its own.
            default: s = NeptunePerturbations(T1, again); break;
        }
        EXPECT_NEAR(s.A, c.A, 5e-8);
        // Saturn's B is quoted to six decimals, one fewer than the others, so half a unit of its
        // last digit is 5e-7. The choices by K in the next two lines have the same reason:
        // Neptune's dE and Saturn's dA have seven decimals.
        EXPECT_NEAR(s.B, c.B, c.K == 6 ? 5e-7 : 5e-8);
        EXPECT_NEAR(s.DeltaE, c.dE, c.K == 8 ? 5e-8 : 5e-10);
        EXPECT_NEAR(s.DeltaA, c.dA, c.K == 6 ? 5e-8 : 5e-10);
        // NAN does not compare equal even to itself, so the marker has to be tested with isnan.
        if (std::isnan(c.lonCorr)) {
            EXPECT_EQ(s.LonCorrection, 0);
        } else {
            EXPECT_NEAR(s.LonCorrection, c.lonCorr, 5e-10);
            // The placed body must carry the correction along unchanged.
            EXPECT_EQ(b.LonCorrection, s.LonCorrection);
        }
        if (!std::isnan(c.M0)) {
            EXPECT_NEAR(before.MeanAnomaly, c.M0, 5e-7);
        }
        // For Uranus the start is its own 501.027969, not the table's value: 501.02797 - 0.79159 +
        // 2.33500 gives about 502.57138.
        EXPECT_NEAR(after.MeanAnomaly, c.M1, 5e-7);
        EXPECT_NEAR(before.Eccentricity, c.e0, 5e-8);
        EXPECT_NEAR(after.Eccentricity, c.e1, 5e-8);
        EXPECT_NEAR(before.ArgPerihelion, c.w0, 5e-7);
        EXPECT_NEAR(after.ArgPerihelion, c.w1, 5e-7);
        EXPECT_NEAR(after.SemiMajorKm - before.SemiMajorKm, c.growKm, 0.1);
        if (!std::isnan(c.BOverE)) {
            EXPECT_NEAR(s.B / before.Eccentricity, c.BOverE, 1e-7);
        }
        // The elements handed to Kepler's equation are the corrected ones.
        EXPECT_EQ(again.MeanAnomaly, after.MeanAnomaly);
        // Compared exactly, since the same correction applied to the same mean elements must give
        // the same bits.
        EXPECT_EQ(again.SemiMajorKm, after.SemiMajorKm);
        // Inclination and node are left alone.
        EXPECT_EQ(after.Inclination, before.Inclination);
        EXPECT_EQ(after.NodeLon, before.NodeLon);
    }
}

// The perihelion turns by B / e, so the division has to come before DeltaE is added to e. The
// divisor is 0.0484985 before that step and 0.0487333 after it.
TEST(Perturbations, PerihelionUsesTheEccentricityBeforeTheCorrection) {
    // With the corrected eccentricity Jupiter's B / e would be 1.1319578.
    const OrbitTables t = InitOrbitTables();
    PlacedBody b = OuterPlanetElements(t, 5, T1);
    double turn = b.Elements.ArgPerihelion - b.MeanElements.ArgPerihelion;
    EXPECT_NEAR(turn, 1.1374384, 5e-8);
    // The two possible turns lie 0.0054806 apart, so a distance above 0.005 rules out the wrong
    // one.
    EXPECT_GT(std::fabs(turn - 1.1319578), 0.005);
}

TEST(Perturbations, UranusAndNeptuneIgnoreTheTablesMeanAnomaly) {
    for (int K : {7, 8}) {
        SCOPED_TRACE(K);
        // The mean elements are taken, not the corrected ones, so the functions start from
        // uncorrected input.
        OrbitElements a = OuterPlanetElements(InitOrbitTables(), K, T1).MeanElements;
        OrbitElements b = a;
        // An offset far too large to pass for rounding: if the field were used, the two results
        // would differ by 123.456 degrees.
        b.MeanAnomaly = a.MeanAnomaly + 123.456;
        if (K == 7) {
            // The returned sums are dropped here; what counts is the mean anomaly written back
            // into a and b.
            UranusPerturbations(T1, a);
            UranusPerturbations(T1, b);
        } else {
            NeptunePerturbations(T1, a);
            NeptunePerturbations(T1, b);
        }
        // Both must hold the same number to the last bit; for Uranus that is the 502.571376 of the
        // worked case.
        EXPECT_EQ(a.MeanAnomaly, b.MeanAnomaly);
    }
}

}  // namespace
}  // namespace korventa
