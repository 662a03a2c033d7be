/*
 * Finds which aspect, if any, two longitudes form under an orb table, and shows the results as a
 * text list or as a triangular grid on a surface. Both outputs go through OrbAspectKind, so they
 * agree on the kind of a pair, and both walk the points in aspect order rather than by body
 * number. The grid takes its measures from the font in force, so the font has to be set before the
 * layout is computed.
 */
#include "wheel/wheelaspects.h"

#include <cmath>

#include "common/numtext.h"
#include "output/outputbuffers.h"
#include "wheel/drawitems.h"

namespace korventa {

namespace {

struct OrbTest {
    int kind;
    float angle;
    int orbIndex;
};

// In the order of testing; the opposition and the conjunction are one-sided.
// Line k of an orb file holds the orb of kind k + 1; the septile is the
// orb files' own kind.
constexpr OrbTest Kind(int kind) { return {kind, static_cast<float>(ExactAngle(kind)), kind - 1}; }
// The position in this table settles overlaps, since a later hit replaces an earlier one. With an
// orb of 6 for the sextile and 7 for the quintile, a separation of 65.5 fits both 54..66 and
// 65..79 and comes out as a quintile. Reordering the rows changes results.
const OrbTest OrbTests[] = {
    Kind(Sextile),      Kind(Square),  Kind(Trine),    Kind(Opposition), Kind(SemiSextile),
    Kind(SemiSquare),   Kind(Sesquisquare), Kind(Quincunx), Kind(SemiQuintile), Kind(Nonagen),
    Kind(Quintile),     Kind(Trecile), Kind(BiQuintile), {SeptileKind, 360.0f / 7.0f, SeptileKind - 1},
    Kind(Conjunction),
};

}  // namespace

int OrbAspectKind(double lonA, double lonB, const OrbTable& orbs) {
    double sep = std::fabs(lonA - lonB);
    // Takes the shorter way round: 350 and 10 differ by 340, which folds to 20. One fold is enough
    // as long as both longitudes lie in the same 0 to 360 range.
    if (sep > 180) sep = 360 - sep;
    const float s = static_cast<float>(sep);
    int kind = 0;
    for (const OrbTest& t : OrbTests) {
        const float orb = orbs.Orbs[static_cast<std::size_t>(t.orbIndex)];
        bool hit;
        if (t.kind == Opposition)
            hit = s >= t.angle - orb;
        else if (t.kind == Conjunction)
            hit = s <= orb;
        else
            hit = t.angle - orb <= s && s <= t.angle + orb;
        if (hit) kind = t.kind;
    }
    return kind;
}

std::string BuildAspectList(const BodyArray& lon, const OrbTable& orbs) {
    std::string text = CrLf;
    for (int i = 1; i <= BodyCount; ++i) {
        // j starts at 1 and not at i + 1, so an aspect is listed twice, once from either point's
        // side. Without aspects the text is the opening CR LF alone.
        for (int j = 1; j <= BodyCount; ++j) {
            if (j == i) continue;
            const int a = static_cast<int>(BodyOfAspectOrder(static_cast<std::size_t>(i)));
            const int b = static_cast<int>(BodyOfAspectOrder(static_cast<std::size_t>(j)));
            const int kind = OrbAspectKind(lon[static_cast<std::size_t>(a)], lon[static_cast<std::size_t>(b)], orbs);
            if (kind == 0) continue;
            text += "  " + PointGlyph(a) + " " + AspectGlyph(kind) + " " + PointGlyph(b) + CrLf;
        }
    }
    return text;
}

AspectGridLayout ComputeAspectGridLayout(WheelSurface& s, const OptionValues& opt) {
    AspectGridLayout g;
    const std::string ref = PlainNumberText(224.0);
    g.W = s.TextWidth(ref);
    g.H = std::fabs(s.TextHeight(ref));
    // Cells are a quarter larger than the reference text. With W = 10 and H = 12 a cell is 12.5 by
    // 15, XL lies 200 left of XR, and YB lies 210 below YT, which is room for 14 rows.
    g.CW = 1.25 * g.W;
    g.CH = 1.25 * g.H;
    g.x0 = s.ScaleWidth() / 2 - opt.Opt[OptionLine::AspectGridOffsetX];
    g.y0 = s.ScaleHeight() / 2 + (opt.Opt[OptionLine::AspectGridRow] - 1) * g.CH;
    g.XR = g.x0 - g.W;
    g.YT = g.y0 - g.CH;
    g.YB = g.y0 - 15 * g.CH;
    g.XL = g.XR - 16 * g.CW;
    return g;
}

int AspectGridColor(int kind, const OptionValues& opt) {
    const auto& o = opt.Opt;
    switch (kind) {
        case Conjunction: return PaletteIndex(o[OptionLine::AspectGridConjunctionColour]);
        case Sextile:
        case Trine: return PaletteIndex(o[OptionLine::AspectGridSextileTrineColour]);
        case Square:
        case Opposition: return PaletteIndex(o[OptionLine::AspectGridSquareOppositionColour]);
        case Quincunx: return PaletteIndex(o[OptionLine::AspectGridQuincunxColour]);
        case SemiSquare:
        case Sesquisquare: return PaletteIndex(o[OptionLine::AspectGridSemiSquareSesquisquareColour]);
        case Quintile:
        case BiQuintile: return PaletteIndex(o[OptionLine::AspectGridQuintileBiQuintileColour]);
        default: return PaletteIndex(o[OptionLine::AspectGridOtherMinorColour]);
    }
}

void PrintAspectGrid(WheelSurface& s, const BodyArray& lon, const OptionValues& opt,
                     const std::function<const OrbTable&()>& loadOrbs) {
    s.SetFontName(GlyphFontName);
    s.SetFontSize(opt.Opt[OptionLine::AspectGridFontSize]);
    s.SetBold(false);
    const AspectGridLayout g = ComputeAspectGridLayout(s, opt);

    // Row line i is i cells long and column line j starts at the height of row line j, so the
    // cells form a staircase that is one cell wide at the top and 14 at the bottom, flush with XR.
    for (int i = 1; i <= 14; ++i) s.Line(g.XR - i * g.CW, g.y0 - i * g.CH, g.XR, g.y0 - i * g.CH);
    s.Line(g.XR - 14 * g.CW, g.YB, g.XR, g.YB);
    s.Line(g.XR, g.YT, g.XR, g.YB);
    for (int j = 1; j <= 14; ++j) s.Line(g.XR - j * g.CW, g.y0 - j * g.CH, g.XR - j * g.CW, g.YB);

    auto point = [](int k) { return static_cast<int>(BodyOfAspectOrder(static_cast<std::size_t>(k))); };
    // Column k begins at XR - (16 - k) cells when the number text is as wide as the reference: k =
    // 2 is the leftmost column and k = 15 the one beside XR. Point 1 needs no column, as it has no
    // earlier partner.
    for (int k = 2; k <= 15; ++k) {
        const double wk = s.TextWidth(PlainNumberText(223.0 + point(k)));
        s.SetCurrentX(g.XL + wk / 3 + k * 1.25 * wk);
        s.SetCurrentY(g.YB - 5);
        s.Print(PointGlyph(point(k)));
    }
    for (int k = 14; k >= 1; --k) {
        const double hk = std::fabs(s.TextHeight(PlainNumberText(223.0 + point(k))));
        s.SetCurrentX(g.XR + 5);
        s.SetCurrentY(g.YB - hk / 4 + k * 1.25 * hk);
        s.Print(PointGlyph(point(k)));
    }

    // The reference is used until the last cell is drawn, so the table behind it must outlive the
    // call that supplies it.
    const OrbTable& orbs = loadOrbs();
    const std::string ref175 = PlainNumberText(175.0);
    const double w175 = s.TextWidth(ref175);
    const double h175 = std::fabs(s.TextHeight(ref175));
    for (int i = 1; i <= BodyCount; ++i) {
        for (int j = 1; j < i; ++j) {
            const int kind = OrbAspectKind(lon[static_cast<std::size_t>(point(i))],
                                           lon[static_cast<std::size_t>(point(j))], orbs);
            if (kind == 0) continue;
            s.SetForeColor(AspectGridColor(kind, opt));
            // The same steps as for the labels put point i in column i and point j in row j,
            // counted up from the bottom. With j < i a pair is drawn once, inside the staircase.
            s.SetCurrentX(g.XL + w175 / 3 + i * 1.25 * w175);
            s.SetCurrentY(g.YB - h175 / 4 + j * 1.25 * h175);
            s.Print(AspectGlyph(kind));
        }
    }
}

}  // namespace korventa
