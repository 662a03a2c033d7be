/*
 * Finds the aspects between chart points from their longitudes and declinations. FindAspects puts
 * both arrays into aspect order, then gives each pair of points once to the longitude test and
 * once to the declination test, which fill opposite halves of the grid. AspectFlagsOf reduces the
 * longitude half to flags. Nothing is kept between calls, and the orbs come from the options
 * passed in.
 */
#include "calc/aspects.h"

#include <cmath>

namespace korventa {

namespace {

struct Band {
    int kind;
    std::size_t orbOption;
};

// The tests in the order they run; a later match replaces an earlier one.
constexpr Band MajorBands[] = {
    {Sextile, OptionLine::SextileOrb},
    {Square, OptionLine::SquareOrb},
    {Trine, OptionLine::TrineOrb},
    {Opposition, OptionLine::OppositionOrb},
    {SemiSextile, OptionLine::SemiSextileOrb},
    {SemiSquare, OptionLine::SemiSquareOrb},
    {Sesquisquare, OptionLine::SesquisquareOrb},
    {Quincunx, OptionLine::QuincunxOrb},
};
constexpr Band QuintileBands[] = {
    {SemiQuintile, OptionLine::SemiQuintileOrb}, {Nonagen, OptionLine::NonagenOrb},
    {Quintile, OptionLine::QuintileOrb},         {Trecile, OptionLine::TrecileOrb},
    {BiQuintile, OptionLine::BiQuintileOrb},
};

bool InBand(float s, int angle, float orb) {
    float lo = static_cast<float>(angle) - orb;
    float hi = static_cast<float>(angle) + orb;
    return lo <= s && s <= hi;
}

}  // namespace

LonAspect TestLongitudeAspect(double lonA, double lonB, const OptionValues& opt) {
    const auto& o = opt.Opt;
    LonAspect r;
    double s = std::fabs(lonA - lonB);
    // One fold is enough only while both longitudes lie in [0, 360): 350 and 10 differ by 340,
    // which becomes 20.
    if (s > 180) s = 360 - s;
    r.separation = s;
    float sf = static_cast<float>(s);
    // Overwrites kind and distance together, so they stay a pair when orbs overlap. At separation
    // 67, a sextile orb of 7 first gives distance 7; a quintile orb of 5 then replaces it with -5.
    auto match = [&](int kind) {
        r.kind = kind;
        r.distance = s - ExactAngle(kind);
    };
    for (const Band& b : MajorBands) {
        // The opposition has no upper edge: the separation never passes 180.
        bool hit = b.kind == Opposition ? sf >= 180.0f - o[b.orbOption] : InBand(sf, ExactAngle(b.kind), o[b.orbOption]);
        if (hit) match(b.kind);
    }
    if (o[OptionLine::QuintileFamily] == 1.0f) {
        for (const Band& b : QuintileBands)
            if (InBand(sf, ExactAngle(b.kind), o[b.orbOption])) match(b.kind);
    }
    // No lower edge is needed, since the separation is never negative.
    if (sf <= o[OptionLine::ConjunctionOrb]) match(Conjunction);
    return r;
}

DeclAspect TestDeclinationAspect(double declA, double declB, const OptionValues& opt) {
    float p = static_cast<float>(std::fabs(std::fabs(declA) - std::fabs(declB)));
    if (p > opt.Opt[OptionLine::ParallelOrb]) return DeclAspect::None;
    // Zero counts as north, so 0 and -0.3 form a contra-parallel when the orb allows it.
    bool sameSide = (declA >= 0) == (declB >= 0);
    return sameSide ? DeclAspect::Parallel : DeclAspect::ContraParallel;
}

BodyArray ToAspectOrder(const BodyArray& a) {
    BodyArray b = a;
    // Reads from a, not b, because reordering in place would overwrite values still to be moved.
    for (std::size_t k = 1; k <= BodyCount; ++k) b[AspectOrderOf(k)] = a[k];
    return b;
}

AspectFindings FindAspects(const BodyArray& lonA, const BodyArray& declA, const OptionValues& opt) {
    BodyArray lon = ToAspectOrder(lonA);
    BodyArray decl = ToAspectOrder(declA);
    AspectFindings f;
    for (std::size_t i = 1; i <= BodyCount; ++i) {
        for (std::size_t j = 1; j <= BodyCount; ++j) {
            // The pair 2 and 5 gets its longitude result in lon[2][5] and its declination result
            // in decl[5][2]; the diagonal keeps its defaults.
            if (j > i) f.lon[i][j] = TestLongitudeAspect(lon[i], lon[j], opt);
            if (j < i) f.decl[i][j] = TestDeclinationAspect(decl[i], decl[j], opt);
        }
    }
    return f;
}

decltype(AspectTable::AspectFlags) AspectFlagsOf(const AspectFindings& f) {
    decltype(AspectTable::AspectFlags) flags{};
    for (std::size_t i = 1; i <= BodyCount; ++i)
        for (std::size_t j = i + 1; j <= BodyCount; ++j)
            if (f.lon[i][j].kind != NoAspect) flags[i][j][static_cast<std::size_t>(f.lon[i][j].kind)] = 1;
    return flags;
}

}  // namespace korventa
