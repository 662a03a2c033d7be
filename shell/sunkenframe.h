// Geometry of the sunken three-dimensional frame drawn around a control and
// of the progress bar; the windows draw what these return.
#pragma once

#include <cstdint>
#include <vector>

namespace korventa {

// The rectangle a frame surrounds and how it is drawn. Coordinates and
// thicknesses in twips, colours as 0xRRGGBB.
struct FrameRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    int32_t ThickX = 0;
    int32_t ThickY = 0;
    int32_t ShadowColor = 0x808080;
    int32_t LightColor = 0xFFFFFF;
};

// One line of a frame, in twips, from (x1, y1) to (x2, y2).
struct FrameLine {
    int32_t x1, y1, x2, y2;
    int32_t color;
};

// The lines of a sunken frame at px, py twips per pixel (whole numbers):
// grey on the left and top, light on the right and bottom, one line every
// pixel out to the thickness, which is raised to one pixel when thinner.
// `rect` receives the raised thickness.
std::vector<FrameLine> SunkenBorderLines(FrameRect& rect, int32_t px, int32_t py);

// The frame of a control at (left, top) of the given size, in twips:
// thickness 15 twips, grey shadow, white light.
FrameRect ControlFrameRect(int32_t left, int32_t top, int32_t width, int32_t height);

// The filled width of the progress bar for done of total, in the units of
// `fullWidth`: done / total of it, never more than all of it.
double ProgressBarWidth(int16_t done, int16_t total, double fullWidth);

}  // namespace korventa
