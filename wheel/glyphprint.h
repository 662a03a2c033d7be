// The bridge from the wheel's drawing items (lines, circles, texts) to a
// drawing surface, and the surface's text measures as the item builders ask
// for them.
#pragma once

#include <vector>

#include "wheel/drawitems.h"
#include "wheel/surface.h"
#include "wheel/wheelframe.h"

namespace korventa {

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
