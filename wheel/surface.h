// The drawing surface of the chart wheel: the window, an image or the printer
// page, in user units. The user scale (x1, y1)-(x2, y2) names the x of the
// left edge, the y of the top edge, the x of the right edge and the y of the
// bottom edge; both wheel scales have y growing upward. Text strings are
// byte codes 0..255 of the named font; for the glyph font "HORARY" the codes
// are the point, sign and aspect glyphs (see GlyphFontName below).
#pragma once

#include <cstdint>
#include <string>

#include "wheel/drawitems.h"

namespace korventa {

// The wheel's glyph font; every wheel text is drawn in it. Its codes:
// point p of Body order is 223 + p, sign s is 191 + s, aspect kind c is
// 159 + c, the retrograde mark 156; digits, letters and blanks are plain.
inline constexpr const char* GlyphFontName = "HORARY";

// Palette indexes 0 to 15. The dark colours 0 to 7 are black, blue, green,
// cyan, red, magenta, yellow and light grey (called white); 8 is grey, 9 to
// 14 are the light forms of 1 to 6 and 15 is bright white.
inline constexpr int PaletteBlack = 0;
inline constexpr int PaletteBrightWhite = 15;

// 0xRRGGBB of a palette index; an index outside 0..15 gives black.
uint32_t PaletteRgb(int index);

class WheelSurface {
public:
    virtual ~WheelSurface() = default;

    // User scale: x1 left edge, y1 top edge, x2 right edge, y2 bottom edge.
    void SetScale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return x1_; }
    double ScaleTop() const { return y1_; }
    double ScaleWidth() const { return x2_ - x1_; }   // positive on every wheel scale
    double ScaleHeight() const { return y2_ - y1_; }  // negative on the wheel scales

    // Current text position, user units; x and y are set separately.
    void SetCurrentX(double x) { cx_ = x; }
    void SetCurrentY(double y) { cy_ = y; }

    void SetFontName(const std::string& name);
    const std::string& FontName() const { return fontName_; }
    void SetFontSize(double points);
    double FontSize() const { return fontSize_; }
    void SetBold(bool bold);
    bool Bold() const { return bold_; }

    void SetForeColor(int paletteIndex) { foreColor_ = paletteIndex; }
    int ForeColor() const { return foreColor_; }
    void SetBackColor(int paletteIndex) { backColor_ = paletteIndex; }

    // Draws the text so that its top-left corner sits at the current position,
    // reading right and down on the device whatever the signs of the scale,
    // in the current font, bold state and foreground colour. The current
    // position then moves one text line down; x stays.
    void Print(const std::string& text);

    // Width of the text, user units, positive.
    double TextWidth(const std::string& text);
    // Line height of the text in the current font, user units, with the sign
    // of the scale height (negative on the wheel scales).
    double TextHeight(const std::string& text);
    // The ink box of the text in the current font and bold state, printed at
    // the current position (see TextInk; distances are positive user units).
    TextInk Ink(const std::string& text) { return MeasureInk(text); }

    // A line in the foreground colour, or in the palette colour given.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, int paletteIndex);
    // A circle round (cx, cy); the radius is in x units and the circle is
    // round on the device.
    void Circle(double cx, double cy, double radius, int paletteIndex);

    // Fills the whole surface with the background colour.
    void Clear();

    // The y units that cover the same device length as one x unit, read
    // from the real shape of the device area under the scale. A circle is
    // round with it; a point at radius r and angle A is (r cos A, r k sin A).
    // A surface without a device answers 1.
    virtual double YUnitsPerXUnit() const { return 1; }

    // Paged surfaces: start a new page; end the document (true on success).
    // Other surfaces do nothing and report success.
    virtual void NewPage() {}
    virtual bool EndDoc() { return true; }

protected:
    // Device work in user units; the state above is already set.
    virtual void DrawText(double x, double y, const std::string& text) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, int paletteIndex) = 0;
    virtual void DrawCircle(double cx, double cy, double radius, int paletteIndex) = 0;
    virtual void DrawClear(int paletteIndex) = 0;
    // Width (positive) and line height (positive) of a text, user units.
    virtual double MeasureWidth(const std::string& text) = 0;
    virtual double MeasureHeight(const std::string& text) = 0;
    // The ink box; without a finer measure, the whole text box.
    virtual TextInk MeasureInk(const std::string& text) {
        return {0, MeasureWidth(text), 0, MeasureHeight(text)};
    }
    // The font name, size or bold state changed.
    virtual void FontChanged() {}
    virtual void ScaleChanged() {}

private:
    double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
    double cx_ = 0, cy_ = 0;
    std::string fontName_ = GlyphFontName;
    double fontSize_ = 10;
    bool bold_ = false;
    int foreColor_ = PaletteBlack;
    int backColor_ = PaletteBrightWhite;
};

}  // namespace korventa
