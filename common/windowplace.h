// Keeping a window that opens at a stored place and size on the screen.
// Everything is in pixels.
#pragma once

namespace korventa {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The window moved and sized to lie inside `area`: its width and height at
// least the minimum (or the whole area when that is smaller) and at most
// the area's, its top-left corner moved in so that all of it is visible.
PixelRect KeepInsideArea(PixelRect window, PixelRect area, int minWidth, int minHeight);

}  // namespace korventa
