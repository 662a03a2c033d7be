// The fifteen chart points and the two orders they are kept in.
//
// Body (the chart's own order) indexes every per-point array of a chart, the
// listing's names and the house text: Sun, the planets Mercury to Pluto,
// then the Moon, the lunar nodes (north before south), the Part of Fortune,
// the Ascendant and the Midheaven.
// AspectOrder is the order of the aspect table and the report's aspects: the
// Moon comes second, right after the Sun, and Mercury to Pluto move up one
// place; the last five points keep their places. Both count from 1; element
// 0 of a per-point array is unused.
#pragma once

#include <cstddef>

namespace korventa {

inline constexpr int BodyCount = 15;

struct Body {
    enum : int {
        Sun = 1,
        Mercury,
        Venus,
        Mars,
        Jupiter,
        Saturn,
        Uranus,
        Neptune,
        Pluto,
        Moon,
        NorthNode,
        SouthNode,
        PartOfFortune,
        Ascendant,
        Midheaven,
    };
    // Mercury to Pluto: the bodies that can be retrograde.
    static constexpr int FirstPlanet = Mercury;
    static constexpr int LastPlanet = Pluto;
};

struct AspectOrder {
    enum : int {
        Sun = 1,
        Moon,
        Mercury,
        Venus,
        Mars,
        Jupiter,
        Saturn,
        Uranus,
        Neptune,
        Pluto,
        NorthNode,
        SouthNode,
        PartOfFortune,
        Ascendant,
        Midheaven,
    };
};

// The aspect-order place of a point given in body order (1..15), and back.
constexpr std::size_t AspectOrderOf(std::size_t body) {
    if (body == Body::Moon) return AspectOrder::Moon;
    if (body >= Body::Mercury && body <= Body::Pluto) return body + 1;
    return body;
}
constexpr std::size_t BodyOfAspectOrder(std::size_t place) {
    if (place == AspectOrder::Moon) return Body::Moon;
    if (place >= AspectOrder::Mercury && place <= AspectOrder::Pluto) return place - 1;
    return place;
}

}  // namespace korventa
