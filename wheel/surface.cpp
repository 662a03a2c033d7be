/*
 * Holds the state shared by all wheel surfaces (scale, font, colours, text position) and hands the
 * device work to the virtual methods of the derived class. The font and scale setters store the
 * new value before they call their change hook, so an override already reads the new state.
 */
#include "wheel/surface.h"

#include <cmath>

namespace korventa {

namespace {
constexpr uint32_t Palette[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};
}  // namespace

uint32_t PaletteRgb(int index) {
    if (index < 0 || index > 15) return Palette[0];
    return Palette[index];
}

void WheelSurface::SetScale(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    ScaleChanged();
}

void WheelSurface::SetFontName(const std::string& name) {
    fontName_ = name;
    FontChanged();
}

void WheelSurface::SetFontSize(double points) {
    fontSize_ = points;
    FontChanged();
}

void WheelSurface::SetBold(bool bold) {
    bold_ = bold;
    FontChanged();
}

// TextHeight carries the sign of the scale, so adding it moves down the device either way: with a
// line height of 12 on a wheel scale, y goes from 100 to 88.
void WheelSurface::Print(const std::string& text) {
    DrawText(cx_, cy_, text);
    cy_ += TextHeight(text);
}

double WheelSurface::TextWidth(const std::string& text) { return MeasureWidth(text); }

double WheelSurface::TextHeight(const std::string& text) {
    double h = MeasureHeight(text);
    return ScaleHeight() < 0 ? -h : h;
}

void WheelSurface::Line(double x1, double y1, double x2, double y2) { DrawLine(x1, y1, x2, y2, foreColor_); }

void WheelSurface::Line(double x1, double y1, double x2, double y2, int paletteIndex) {
    DrawLine(x1, y1, x2, y2, paletteIndex);
}

void WheelSurface::Circle(double cx, double cy, double radius, int paletteIndex) {
    DrawCircle(cx, cy, radius, paletteIndex);
}

// The text position returns to the user origin (0, 0), which need not be the top-left corner of
// the scale.
void WheelSurface::Clear() {
    DrawClear(backColor_);
    cx_ = 0;
    cy_ = 0;
}

}  // namespace korventa
