// The Aspects window's list and the printed aspect grid. Both take their
// orbs from the orb file in use (not from the options) and read the wheel's
// own longitudes.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/records.h"
#include "wheel/orbs.h"
#include "wheel/surface.h"

namespace korventa {

inline constexpr int SeptileKind = 17;

// The aspect kind two longitudes (degrees) form with the orb table
// (orbs.Orbs[k] for kind k + 1), or 0 for none. The separation, folded into
// [0, 180] and held in single precision, is tested in this order against
// inclusive bounds (single-precision angle -/+ orb): sextile, square, trine,
// opposition (from 180 - orb on), semi-sextile, semi-square, sesquisquare,
// quincunx, semi-quintile, nonagen, quintile, trecile, bi-quintile, septile
// (360/7 in single precision), conjunction (up to the orb). Where several
// fit, the last one tried wins.
int OrbAspectKind(double lonA, double lonB, const OrbTable& orbs);

// The Aspects window's text: one empty line, then for every ordered pair of
// different points in aspect order that forms an aspect, "  " + point glyph
// + " " + aspect glyph + " " + point glyph, each line ending in CR LF.
std::string BuildAspectList(const BodyArray& wheelLongitude, const OrbTable& orbs);

// Measures of the printed grid, printer user units (y grows upward).
struct AspectGridLayout {
    double W = 0, H = 0;    // width and absolute height of the text " 224"
    double CW = 0, CH = 0;  // cell width and height: 1.25 W, 1.25 H
    double x0 = 0, y0 = 0;
    double XR = 0, YT = 0, YB = 0, XL = 0;
};

// The layout in the surface's current font (the grid font must be set):
// x0 = ScaleWidth / 2 - AspectGridOffsetX, y0 = ScaleHeight / 2 +
// (AspectGridRow - 1) CH, both option lines.
AspectGridLayout ComputeAspectGridLayout(WheelSurface& s, const OptionValues& opt);

// Palette colour of an aspect kind in the grid: the options give one colour
// to each of seven groups of kinds.
int AspectGridColor(int kind, const OptionValues& opt);

// Draws the grid on the printer surface: font "HORARY" in the grid's size, bold
// off; the 14-row triangle of lines and the point labels in the current
// foreground colour; then `loadOrbs` (which reads the current orb file
// again) and the 105 cells, each glyph in its group colour. The grid font
// and the last cell colour stay set.
void PrintAspectGrid(WheelSurface& s, const BodyArray& wheelLongitude, const OptionValues& opt,
                     const std::function<const OrbTable&()>& loadOrbs);

}  // namespace korventa
