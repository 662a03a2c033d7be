/*
 * Measures texts on a drawing surface and draws lists of items on it. Since the surface measures
 * in its current font state, each measure switches size, and where asked the weight, then switches
 * back, so measuring between two drawing steps leaves that state as it was. Drawing, in contrast,
 * leaves the last size and colour set.
 */
#include "wheel/glyphprint.h"

#include <cmath>

namespace korventa {

namespace {

// Measures at another font size and puts the surface's size back.
template <class F>
double AtSize(WheelSurface& s, float fontSize, F measure) {
    const double before = s.FontSize();
    if (before != fontSize) s.SetFontSize(fontSize);
    const double v = measure();
    if (before != fontSize) s.SetFontSize(before);
    return v;
}

}  // namespace

double SurfaceTextMetrics::TextWidth(const std::string& text, float fontSize) const {
    return AtSize(*s_, fontSize, [&] { return s_->TextWidth(text); });
}

double SurfaceTextMetrics::TextHeight(const std::string& text, float fontSize) const {
    return AtSize(*s_, fontSize, [&] { return std::fabs(s_->TextHeight(text)); });
}

double SurfaceTextMetrics::LineHeight(float fontSize) const {
    // The digit stands in for any text, so the line step depends on the font size alone.
    return AtSize(*s_, fontSize, [&] { return std::fabs(s_->TextHeight("0")); });
}

TextInk SurfaceTextMetrics::Ink(const std::string& text, float fontSize, bool bold) const {
    const bool boldBefore = s_->Bold();
    if (boldBefore != bold) s_->SetBold(bold);
    TextInk ink;
    // AtSize can only return a double, so the ink box leaves through the captured variable and the
    // 0.0 is ignored.
    AtSize(*s_, fontSize, [&] {
        ink = s_->Ink(text);
        return 0.0;
    });
    if (boldBefore != bold) s_->SetBold(boldBefore);
    return ink;
}

double SurfaceTextMetrics::Advance(const std::string& text, float fontSize, bool bold) const {
    const bool boldBefore = s_->Bold();
    if (boldBefore != bold) s_->SetBold(bold);
    const double w = AtSize(*s_, fontSize, [&] { return s_->TextWidth(text); });
    if (boldBefore != bold) s_->SetBold(boldBefore);
    return w;
}

void DrawItems(WheelSurface& s, const std::vector<WheelText>& texts) {
    for (const WheelText& t : texts) {
        if (s.FontSize() != t.fontSize) s.SetFontSize(t.fontSize);
        if (s.Bold() != t.bold) s.SetBold(t.bold);
        s.SetForeColor(t.colour);
        s.SetCurrentY(t.y);
        s.SetCurrentX(t.x);
        s.Print(t.text);
    }
    // Between items the comparison above already switches bold off; only a bold last text has no
    // successor to do it.
    if (!texts.empty() && texts.back().bold) s.SetBold(false);
}

void DrawItems(WheelSurface& s, const std::vector<WheelLine>& lines) {
    for (const WheelLine& l : lines) s.Line(l.x1, l.y1, l.x2, l.y2, l.colour);
}

void DrawItems(WheelSurface& s, const WheelFrame& frame) {
    auto circles = [&] {
        for (const WheelCircle& c : frame.circles) s.Circle(c.cx, c.cy, c.radius, c.colour);
    };
    // Where circles and spokes cross, the group drawn later lies on top, so the frame chooses the
    // order.
    if (frame.circlesFirst) circles();
    DrawItems(s, frame.spokes);
    if (!frame.circlesFirst) circles();
}

}  // namespace korventa
