/*
 * Finds which pairs of ten points form an aspect and draws a chord with a glyph for each.
 * DrawAspectLines takes its list from SelectAspectLines, which classifies pairs through
 * AspectLineKind, and then colours each line through AspectLineColor. Longitudes alone decide
 * whether a line exists; the display angles only place its ends.
 */
#include "wheel/aspectlines.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"

namespace korventa {

namespace {

bool InBand(float s, int kind, float orb) {
    const float angle = static_cast<float>(ExactAngle(kind));
    return angle - orb <= s && s <= angle + orb;
}

}  // namespace

int AspectLineKind(double lonA, double lonB, const OptionValues& opt) {
    const auto& o = opt.Opt;
    double sep = std::fabs(lonA - lonB);
    // Takes the shorter way round: 350 and 10 differ by 340, which folds to 20. Both longitudes
    // must lie within one turn, since a difference of 400 would fold to -40.
    if (sep > 180) sep = 360 - sep;
    const float s = static_cast<float>(sep);
    int kind = 0;
    // The tests have no else, so overlapping bands resolve to the later kind. With orbs of 16, a
    // separation of 75 passes both 44..76 and 74..106 and ends as Square.
    if (InBand(s, Sextile, o[OptionLine::SextileOrb])) kind = Sextile;
    if (InBand(s, Square, o[OptionLine::SquareOrb])) kind = Square;
    if (InBand(s, Trine, o[OptionLine::TrineOrb])) kind = Trine;
    if (s >= 180.0f - o[OptionLine::OppositionOrb]) kind = Opposition;
    if (InBand(s, Quincunx, o[OptionLine::QuincunxOrb])) kind = Quincunx;
    return kind;
}

std::vector<AspectLine> SelectAspectLines(const BodyArray& lon, const BodyArray& angle, const OptionValues& opt,
                                          double yPerX) {
    std::vector<AspectLine> lines;
    for (int i = 1; i <= 10; ++i) {
        // j restarts at 1, so a matching pair yields two lines with swapped ends.
        for (int j = 1; j <= 10; ++j) {
            const int kind = AspectLineKind(lon[i], lon[j], opt);
            if (kind == 0) continue;
            AspectLine l;
            l.i = i;
            l.j = j;
            l.kind = kind;
            l.x1 = AspectLineRadius * CosD(angle[i]);
            l.y1 = AspectLineRadius * yPerX * SinD(angle[i]);
            l.x2 = AspectLineRadius * CosD(angle[j]);
            l.y2 = AspectLineRadius * yPerX * SinD(angle[j]);
            lines.push_back(l);
        }
    }
    return lines;
}

int AspectLineColor(int kind, const OptionValues& opt, bool printing, bool whitePrint) {
    const auto& o = opt.Opt;
    switch (kind) {
        case Sextile:
        case Trine:
            // Printing is tested first, so whitePrint matters only when printing is false.
            if (printing) return PaletteIndex(o[OptionLine::PrinterSextileTrineColour]);
            return whitePrint ? PaletteBlack : PaletteIndex(o[OptionLine::ScreenSextileTrineColour]);
        case Square:
        case Opposition:
            return PaletteIndex(printing ? o[OptionLine::PrinterSquareOppositionColour] : o[OptionLine::ScreenSquareOppositionColour]);
        default:
            return PaletteIndex(printing ? o[OptionLine::PrinterQuincunxColour] : o[OptionLine::ScreenQuincunxColour]);
    }
}

void DrawAspectLines(WheelSurface& s, const BodyArray& lon, const BodyArray& angle, const OptionValues& opt,
                     bool printing, bool whitePrint) {
    s.SetFontSize(printing ? opt.Opt[OptionLine::PrinterAspectGlyphFont] : opt.Opt[OptionLine::ScreenAspectGlyphFont]);
    for (const AspectLine& l : SelectAspectLines(lon, angle, opt, s.YUnitsPerXUnit())) {
        s.SetForeColor(AspectLineColor(l.kind, opt, printing, whitePrint));
        s.Line(l.x1, l.y1, l.x2, l.y2);
        const std::string g = AspectGlyph(l.kind);
        const double w = s.TextWidth(g);
        const double h = std::fabs(s.TextHeight(g));
        double mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
        // The middle of a short line lies near the inner circle: the glyph
        // moves toward the centre until its box is inside the circle.
        const double k = s.YUnitsPerXUnit() > 0 ? s.YUnitsPerXUnit() : 1;
        const TextInk ink = s.Ink(g);
        // Half the ink's diagonal in x units, hence the division by k. Ink of 6 by 8 gives a reach
        // of 5 and a room of 114, so a middle at 117 is scaled by 114/117.
        const double reach = std::hypot(ink.Width() / 2, ink.Height() / k / 2);
        const double r = std::hypot(mx, my / k);
        const double room = AspectLineRadius - 1 - reach;
        if (r > room && r > 0) {
            // Ink too large for the circle makes room negative; the clamp then centres the glyph
            // instead of throwing it to the opposite side.
            const double f = std::max(0.0, room) / r;
            mx *= f;
            my *= f;
        }
        s.SetCurrentX(mx - w / 2);
        s.SetCurrentY(my + h / 2);
        s.Print(g);
    }
}

}  // namespace korventa
