// The aspect lines inside the wheel. Two of the ten planets (Sun to Moon in
// Body order) get a line when they form a sextile, square, trine,
// opposition or quincunx within the orbs of the options file; it runs
// between the places where their labels stand and carries the aspect's
// glyph at its middle.
#pragma once

#include <vector>

#include "common/records.h"
#include "wheel/drawitems.h"
#include "wheel/surface.h"

namespace korventa {

inline constexpr double AspectLineRadius = 120;   // the inner circle, wheel units

// The kind of line two longitudes (degrees) form: 3 sextile, 4 square,
// 5 trine, 6 opposition, 11 quincunx, or 0 for none. The separation is
// folded into [0, 180] and compared in single precision with inclusive
// bounds: the exact angle minus and plus the kind's orb from the options,
// and for the opposition everything from 180 minus its orb. The kinds are
// tried in the order above and the last one that fits decides.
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

// Palette colour of a line kind. The options hold three line colours for
// the window and three for the printer: sextile and trine, square and
// opposition, quincunx. The half-page print draws sextiles and trines black.
int AspectLineColor(int kind, const OptionValues& opt, bool printing, bool whitePrint);

// Draws the lines with their glyphs in the aspect-glyph font size of the
// window or of the printer. The caller has set the glyph font. The last
// colour set stays on the surface.
void DrawAspectLines(WheelSurface& s, const BodyArray& wheelLongitude, const BodyArray& displayAngle,
                     const OptionValues& opt, bool printing, bool whitePrint);

}  // namespace korventa
