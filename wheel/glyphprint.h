// The wheel's printing primitives on a drawing surface: point and sign
// glyphs and the tens and units digits of a degree or minute value, plain
// and bold. Each prints one character at the surface's current position in
// its current font, size and colour. The window and printer forms differ
// only in their target: pass the window or the printer surface.
//
// Also the bridge from the wheel's drawing items (lines, circles, texts) to a
// surface, and the surface's text measures as the item builders ask for them.
#pragma once

#include <vector>

#include "wheel/drawitems.h"
#include "wheel/surface.h"
#include "wheel/wheelframe.h"

namespace korventa {

// Character 223 + p (point p of body order A, 1..15).
void PrintPointGlyph(WheelSurface& s, int point);
// Character 191 + sign (1..12).
void PrintSignGlyph(WheelSurface& s, int sign);
// The digit of Fix(v / 10) (v a whole number 0..99).
void PrintTens(WheelSurface& s, double v);
// The digit of (v rounded, halves to even) modulo 10.
void PrintUnits(WheelSurface& s, double v);
// Bold on, the digit, bold off (whatever bold was before).
void PrintTensBold(WheelSurface& s, double v);
void PrintUnitsBold(WheelSurface& s, double v);

// The printer forms: the same on the printer surface.
inline void PrintPointGlyphP(WheelSurface& s, int point) { PrintPointGlyph(s, point); }
inline void PrintSignGlyphP(WheelSurface& s, int sign) { PrintSignGlyph(s, sign); }
inline void PrintTensP(WheelSurface& s, double v) { PrintTens(s, v); }
inline void PrintUnitsP(WheelSurface& s, double v) { PrintUnits(s, v); }
inline void PrintTensBoldP(WheelSurface& s, double v) { PrintTensBold(s, v); }
inline void PrintUnitsBoldP(WheelSurface& s, double v) { PrintUnitsBold(s, v); }

// Text measures of a surface's current font name at a given size; the
// surface's font size is put back after each measure.
class SurfaceTextMetrics : public WheelTextMetrics {
public:
    explicit SurfaceTextMetrics(WheelSurface& s) : s_(&s) {}
    double TextWidth(const std::string& text, float fontSize) const override;
    double TextHeight(const std::string& text, float fontSize) const override;
    double LineHeight(float fontSize) const override;
    TextInk Ink(const std::string& text, float fontSize, bool bold) const override;
    double Advance(const std::string& text, float fontSize, bool bold) const override;

private:
    WheelSurface* s_;
};

// Draws items in list order. A text sets the surface's font size, bold
// state, foreground colour and current position, then prints; the surface
// keeps the last item's size and colour, as the drawing steps leave them.
void DrawItems(WheelSurface& s, const std::vector<WheelText>& texts);
void DrawItems(WheelSurface& s, const std::vector<WheelLine>& lines);
void DrawItems(WheelSurface& s, const WheelFrame& frame);

}  // namespace korventa
