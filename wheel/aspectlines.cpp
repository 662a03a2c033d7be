#include "wheel/aspectlines.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"

namespace korventa {

namespace {

bool InBand(float s, float angle, float orb) { return angle - orb <= s && s <= angle + orb; }

}  // namespace

int AspectLineKind(double lonA, double lonB, const OptionValues& opt) {
    const auto& o = opt.Opt;
    double sep = std::fabs(lonA - lonB);
    if (sep > 180) sep = 360 - sep;
    const float s = static_cast<float>(sep);
    int kind = 0;
    if (InBand(s, 60.0f, o[2])) kind = 3;
    if (InBand(s, 90.0f, o[3])) kind = 4;
    if (InBand(s, 120.0f, o[4])) kind = 5;
    if (s >= 180.0f - o[5]) kind = 6;
    if (InBand(s, 150.0f, o[10])) kind = 11;
    return kind;
}

std::vector<AspectLine> SelectAspectLines(const BodyArray& lon, const BodyArray& angle, const OptionValues& opt,
                                          double yPerX) {
    std::vector<AspectLine> lines;
    for (int i = 1; i <= 10; ++i) {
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
        case 3:
        case 5:
            if (printing) return PaletteIndex(o[112]);
            return whitePrint ? PaletteBlack : PaletteIndex(o[97]);
        case 4:
        case 6:
            return PaletteIndex(printing ? o[113] : o[98]);
        default:
            return PaletteIndex(printing ? o[114] : o[99]);
    }
}

void DrawAspectLines(WheelSurface& s, const BodyArray& lon, const BodyArray& angle, const OptionValues& opt,
                     bool printing, bool whitePrint) {
    s.SetFontSize(printing ? opt.Opt[87] : opt.Opt[77]);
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
        const double reach = std::hypot(ink.Width() / 2, ink.Height() / k / 2);
        const double r = std::hypot(mx, my / k);
        const double room = AspectLineRadius - 1 - reach;
        if (r > room && r > 0) {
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
