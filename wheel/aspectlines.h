// The aspect lines inside the wheel: sextiles, squares, trines, oppositions
// and quincunxes between the ten planets, judged with the option orbs and
// drawn between the places where the planets' labels stand, each marked at
// its middle with the aspect's glyph.
#pragma once

#include <vector>

#include "common/records.h"
#include "wheel/drawitems.h"
#include "wheel/surface.h"

namespace korventa {

inline constexpr double AspectLineRadius = 120;   // the inner circle, wheel units

// The kind of line two longitudes (degrees) form: 3 sextile, 4 square,
// 5 trine, 6 opposition, 11 quincunx, or 0 for none. The separation, folded
// into [0, 180], and the bounds (angle -/+ Opt(2), Opt(3), Opt(4), Opt(10);
// the opposition from 180 - Opt(5) on) are compared in single precision,
// inclusive, in that order; a later passing test replaces an earlier one.
int AspectLineKind(double lonA, double lonB, const OptionValues& opt);

struct AspectLine {
    int i = 0, j = 0;  // points, Body order, 1..10
    int kind = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // wheel units
};

// Every ordered pair (i, j) of points 1..10, a point with itself included,
// that forms a line; the ends at the given display angles (degrees; the
// wheel passes the points' true angles), on the inner circle of radius 120 as the device shows it
// (y scaled by yPerX, the surface's YUnitsPerXUnit).
std::vector<AspectLine> SelectAspectLines(const BodyArray& wheelLongitude, const BodyArray& displayAngle,
                                          const OptionValues& opt, double yPerX);

// Palette colour of a line kind: window Opt(97) sextile and trine (black in
// the half-page print), Opt(98) square and opposition, Opt(99) quincunx;
// printer Opt(112), Opt(113), Opt(114).
int AspectLineColor(int kind, const OptionValues& opt, bool printing, bool whitePrint);

// Draws the lines with their glyphs in the aspect-glyph size (Opt 77 on the
// window, Opt 87 on the printer). The caller has set the glyph font. The
// last colour set stays on the surface.
void DrawAspectLines(WheelSurface& s, const BodyArray& wheelLongitude, const BodyArray& displayAngle,
                     const OptionValues& opt, bool printing, bool whitePrint);

}  // namespace korventa
