#include "wheel/drawitems.h"

#include <cmath>

#include "common/numtext.h"

namespace korventa {

int PaletteIndex(float optionValue) {
    int v = RoundToInt16Clamped(optionValue);
    if (v < 0) return 0;
    if (v > 15) return 15;
    return v;
}

std::string PointGlyph(int p) { return std::string(1, static_cast<char>(223 + p)); }
std::string SignGlyph(int s) { return std::string(1, static_cast<char>(191 + s)); }
std::string AspectGlyph(int kind) { return std::string(1, static_cast<char>(159 + kind)); }

// Digits of a whole value 0..99 as the digit printers write them: the tens
// truncated, the units rounded (halves to even) modulo 10.
std::string TensDigit(double v) { return std::string(1, static_cast<char>('0' + static_cast<int>(std::trunc(v / 10)))); }
std::string UnitsDigit(double v) {
    int r = static_cast<int>(std::nearbyint(v)) % 10;
    if (r < 0) r += 10;
    return std::string(1, static_cast<char>('0' + r));
}

}  // namespace korventa
