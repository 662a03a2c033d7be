// The kinds of aspect, numbered as the aspect table and the report's flags
// number them, with the exact angle of each.
#pragma once

namespace korventa {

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

// Kinds 2..16 are used; the flag arrays keep one spare place.
inline constexpr int AspectKindCount = 17;

// The exact angle of a kind, whole degrees; 0 for the conjunction, the
// parallel and anything that is not a kind.
constexpr int ExactAngle(int kind) {
    constexpr int angles[] = {0, 0, 0, 60, 90, 120, 180, 0, 30, 45, 135, 150, 36, 40, 72, 108, 144};
    return kind >= 0 && kind < static_cast<int>(sizeof angles / sizeof angles[0]) ? angles[kind] : 0;
}

}  // namespace korventa
