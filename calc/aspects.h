// Aspects and parallels between the fifteen chart points: FindAspects is the
// detection (orbs in, aspects out), AspectFlagsOf the flags the report reads.
// The table's text is written in output/aspecttable.
#pragma once

#include <array>
#include <string>

#include "common/aspectkinds.h"
#include "common/records.h"

namespace korventa {

enum class DeclAspect { None, Parallel, ContraParallel };

struct LonAspect {
    int kind = NoAspect;
    double separation = 0;  // degrees, [0, 180]
    double distance = 0;    // separation minus the exact angle, degrees; signed
};

// Finds the aspect formed by two longitudes (degrees). The separation is
// folded into [0, 180] and held against each exact angle in turn: the major
// and minor aspects first, the fifth-harmonic family only if the
// quintile-family option switches it on (value exactly 1), the conjunction
// last. When two orbs overlap the later test wins. The comparison runs in
// float, edges included; the orbs are the options' orb lines, degrees.
LonAspect TestLongitudeAspect(double lonA, double lonB, const OptionValues& opt);

// Parallel (both declinations >= 0 or both negative) or contra-parallel when
// the absolute declinations lie within the parallel orb (from the options,
// degrees) of each other; compared in float.
DeclAspect TestDeclinationAspect(double declA, double declB, const OptionValues& opt);

// All aspects between the points in aspect order, 1..15: lon[i][j] for i < j
// (the grid's cells left of the diagonal), decl[i][j] for j < i.
struct AspectFindings {
    std::array<std::array<LonAspect, BodyCount + 1>, BodyCount + 1> lon{};
    std::array<std::array<DeclAspect, BodyCount + 1>, BodyCount + 1> decl{};
};

// Per-point values in body order to the same values in aspect order.
BodyArray ToAspectOrder(const BodyArray& orderA);

// Finds every aspect between the points; longitudes and declinations in
// body order, degrees.
AspectFindings FindAspects(const BodyArray& lonA, const BodyArray& declA, const OptionValues& opt);

// The report's flags: 1 for every aspect found between points i < j
// (aspect order), at its kind; 0 elsewhere. Parallels set no flag.
decltype(AspectTable::AspectFlags) AspectFlagsOf(const AspectFindings& findings);

}  // namespace korventa
