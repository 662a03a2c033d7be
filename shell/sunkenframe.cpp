/*
 * Computes frame lines and bar widths without drawing. A FrameRect from ControlFrameRect can be
 * passed to SunkenBorderLines, which changes its thickness if needed.
 */
#include "shell/sunkenframe.h"

namespace korventa {

std::vector<FrameLine> SunkenBorderLines(FrameRect& r, int32_t px, int32_t py) {
    std::vector<FrameLine> lines;
    // A step of 0 would keep the loops below from ending.
    if (px < 1) px = 1;
    if (py < 1) py = 1;
    if (px > r.ThickX) r.ThickX = px;
    // With px 15 and ThickX 30, d is 15 and then 30, giving two lines a side.
    for (int32_t d = px; d <= r.ThickX; d += px) {
        lines.push_back({r.Left - d, r.Top - d, r.Left - d, r.Bottom + d, r.ShadowColor});
        lines.push_back({r.Right + d, r.Top - d, r.Right + d, r.Bottom + d, r.LightColor});
    }
    if (py > r.ThickY) r.ThickY = py;
    for (int32_t d = py; d <= r.ThickY; d += py) {
        lines.push_back({r.Left - d, r.Top - d, r.Right + d, r.Top - d, r.ShadowColor});
        lines.push_back({r.Left - d, r.Bottom + d, r.Right + d, r.Bottom + d, r.LightColor});
    }
    return lines;
}

FrameRect ControlFrameRect(int32_t left, int32_t top, int32_t width, int32_t height) {
    return FrameRect{left, top, left + width, top + height, 15, 15, 0x808080, 0xFFFFFF};
}

double ProgressBarWidth(int16_t done, int16_t total, double fullWidth) {
    if (total <= 0) return 0;
    // Worked as a percentage: 1 of 4 is 25, so a full width of 200 gives 50.
    float p = static_cast<float>(done) / static_cast<float>(total) * 100.0f;
    if (p > 100.0f) p = 100.0f;
    if (p < 0.0f) p = 0.0f;
    return fullWidth * static_cast<double>(p) / 100.0;
}

}  // namespace korventa
