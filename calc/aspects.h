// The aspect table: aspects and parallels between the fifteen chart points.
// FindAspects is the pure detection (orbs in, aspects out); ListAspects
// writes the grid, the legend and the separation list, and sets the flags
// the report reads.
#pragma once

#include <array>
#include <string>

#include "common/chartstate.h"
#include "common/records.h"
#include "output/outputbuffers.h"

namespace korventa {

// Aspect kinds as the aspect table numbers them.
enum AspectKind : int {
    NoAspect = 0,
    Conjunction = 2,
    Sextile = 3,
    Square = 4,
    Trine = 5,
    Opposition = 6,
    Parallel = 7,
    SemiSextile = 8,
    SemiSquare = 9,
    Sesquisquare = 10,
    Quincunx = 11,
    SemiQuintile = 12,
    Nonagen = 13,
    Quintile = 14,
    Trecile = 15,
    BiQuintile = 16,
};

enum class DeclAspect { None, Parallel, ContraParallel };

struct LonAspect {
    int kind = NoAspect;
    double separation = 0;  // degrees, [0, 180]
    double distance = 0;    // separation minus the exact angle, degrees; signed
};

// Finds the aspect formed by two longitudes (degrees). The separation is
// folded into [0, 180] and held against each exact angle in turn: the major
// and minor aspects first, the fifth-harmonic family only if option line 16
// switches it on (value exactly 1), the conjunction last. When two orbs
// overlap the later test wins. The comparison runs in float, edges included;
// orbs are option lines 1 to 15, degrees.
LonAspect TestLongitudeAspect(double lonA, double lonB, const OptionValues& opt);

// Parallel (both declinations >= 0 or both negative) or contra-parallel when
// the absolute declinations lie within the parallel orb (option line 6,
// degrees) of each other; compared in float.
DeclAspect TestDeclinationAspect(double declA, double declB, const OptionValues& opt);

// All aspects between the points of body order B, 1..15: lon[i][j] for i < j
// (the grid's cells left of the diagonal), decl[i][j] for j < i.
struct AspectFindings {
    std::array<std::array<LonAspect, BodyCount + 1>, BodyCount + 1> lon{};
    std::array<std::array<DeclAspect, BodyCount + 1>, BodyCount + 1> decl{};
};

// Body order A (1 Sun, 2 Mercury ... 10 Moon ...) to order B (1 Sun, 2 Moon,
// 3 Mercury ...): the Moon moves to place 2, Mercury to Pluto up one place.
BodyArray ToBodyOrderB(const BodyArray& orderA);

// Finds every aspect between the points; longitudes and declinations in
// body order A, degrees.
AspectFindings FindAspects(const BodyArray& lonA, const BodyArray& declA, const OptionValues& opt);

// One entry of the separation list, ending in CR LF. The separation and the
// distance from exact are rounded to whole minutes before they are split.
std::string SeparationEntry(const std::string& nameI, const std::string& nameJ, const LonAspect& a);
// The same entry appended to `list`.
void AppendSeparationEntry(std::string& list, const std::string& nameI, const std::string& nameJ,
                           const LonAspect& a);

// Writes the aspect grid (rows of 82 characters), the legend and the
// separation list (one buffer line) from chart.Pos.PlanetLon and PlanetDecl,
// and re-creates chart.Aspects.AspectFlags with every aspect found set to 1.
void ListAspects(ChartState& chart, const OptionValues& opt, DataOutput& out);

}  // namespace korventa
