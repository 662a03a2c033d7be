// Where windows open on the screen, worked out on plain rectangles (screen
// pixels, outer window rectangles with their frames) so that any screen
// size can be tried without a display.
#pragma once

#include <vector>

namespace korventa {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }    // one past the last column
    int Bottom() const { return y + height; }  // one past the last row
    bool Intersects(const ScreenRect& other) const;
    bool Contains(const ScreenRect& other) const;
    bool operator==(const ScreenRect&) const = default;
};

// The widths of a window's frame (title bar and borders) on each side, in
// pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool operator==(const FrameMargins&) const = default;
};

// The outer rectangle of a window whose inner (client) rectangle is given,
// and the inner rectangle inside a given outer one.
ScreenRect OuterAround(const ScreenRect& inner, const FrameMargins& frame);
ScreenRect InnerOf(const ScreenRect& outer, const FrameMargins& frame);

// The window shrunk to at most the area's size and moved the least
// distance that puts it wholly inside the area.
ScreenRect FitInside(ScreenRect window, const ScreenRect& area);

// The window at its wanted place, moved down below the main window when it
// would cover it (the main window is the program's menu bar), then fitted
// into the available area; on a screen too low for both it may shrink. An
// empty main window rectangle is ignored.
ScreenRect PlaceWindow(const ScreenRect& wanted, const ScreenRect& mainWindow, const ScreenRect& area);

// A window of the given size beside the anchor window, its top level with
// the anchor's: at the anchor's right; else at its left; else at its right,
// narrowed to the room there when that is at least minWidth; over the
// anchor's right part only when none of these fits. Then placed as
// PlaceWindow does.
ScreenRect PlaceBeside(int width, int height, int minWidth, const ScreenRect& anchor,
                       const ScreenRect& mainWindow, const ScreenRect& area);

// Like PlaceBeside with the first of `anchors`, but clear of all of them:
// the places beside each anchor are tried in turn and the first that covers
// none of the anchors is taken; when every place covers one, the place
// beside the first anchor.
ScreenRect PlaceBesideClearOf(int width, int height, int minWidth, const std::vector<ScreenRect>& anchors,
                              const ScreenRect& mainWindow, const ScreenRect& area);

// The window moved and sized to lie inside `area`: its width and height at
// least the minimum (or the whole area when that is smaller) and at most
// the area's, its top-left corner moved in so that all of it is visible.
// For places and sizes read from the settings, which may be anything.
ScreenRect KeepInsideArea(ScreenRect window, ScreenRect area, int minWidth, int minHeight);

}  // namespace korventa
