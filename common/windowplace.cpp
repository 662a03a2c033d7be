/*
 * Works out window rectangles by plain arithmetic and keeps no state between calls. Placement
 * narrows down in stages: PlaceBesideClearOf tries PlaceBeside for each anchor, PlaceBeside picks
 * a side and hands over to PlaceWindow, and PlaceWindow relies on FitInside for the limits of the
 * area. KeepInsideArea stands apart, with its own minimum sizes and wider sums.
 */
#include "common/windowplace.h"

#include <algorithm>

namespace korventa {

bool ScreenRect::Intersects(const ScreenRect& other) const {
    // Edges that only touch do not intersect: a window at x 100 is clear of one whose Right() is
    // 100. An empty rectangle intersects nothing.
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom() && width > 0 &&
           height > 0 && other.width > 0 && other.height > 0;
}

bool ScreenRect::Contains(const ScreenRect& other) const {
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
}

ScreenRect OuterAround(const ScreenRect& inner, const FrameMargins& f) {
    return {inner.x - f.left, inner.y - f.top, inner.width + f.left + f.right, inner.height + f.top + f.bottom};
}

ScreenRect InnerOf(const ScreenRect& outer, const FrameMargins& f) {
    return {outer.x + f.left, outer.y + f.top, std::max(outer.width - f.left - f.right, 1),
            std::max(outer.height - f.top - f.bottom, 1)};
}

ScreenRect FitInside(ScreenRect window, const ScreenRect& area) {
    // The size is cut before the position, because std::clamp needs a lower bound that is not
    // above the upper one. With the width at most area.width, area.Right() - width cannot fall
    // below area.x.
    window.width = std::min(window.width, area.width);
    window.height = std::min(window.height, area.height);
    window.x = std::clamp(window.x, area.x, area.Right() - window.width);
    window.y = std::clamp(window.y, area.y, area.Bottom() - window.height);
    return window;
}

ScreenRect PlaceWindow(const ScreenRect& wanted, const ScreenRect& mainWindow, const ScreenRect& area) {
    ScreenRect w = FitInside(wanted, area);
    if (!w.Intersects(mainWindow)) return w;
    // Below the menu bar, shrunk to the height left under it.
    w.y = mainWindow.Bottom();
    // With the area's bottom at 768 and the main window's at 100, a window 700 high shrinks to
    // 668.
    const int roomBelow = area.Bottom() - w.y;
    if (roomBelow > 0) {
        w.height = std::min(w.height, roomBelow);
        return w;
    }
    return FitInside(w, area);
}

ScreenRect PlaceBeside(int width, int height, int minWidth, const ScreenRect& anchor,
                       const ScreenRect& mainWindow, const ScreenRect& area) {
    ScreenRect w{anchor.Right(), anchor.y, width, height};
    const int roomRight = area.Right() - anchor.Right();
    // In an area from 0 to 1000 with an anchor from 300 to 700, a width of 400 fits on neither
    // side; a minWidth of 250 then gives a width of 300 at the right.
    if (roomRight < width) {
        if (anchor.x - width >= area.x)
            w.x = anchor.x - width;
        else if (roomRight >= minWidth)
            w.width = roomRight;
    }
    return PlaceWindow(w, mainWindow, area);
}

ScreenRect PlaceBesideClearOf(int width, int height, int minWidth, const std::vector<ScreenRect>& anchors,
                              const ScreenRect& mainWindow, const ScreenRect& area) {
    if (anchors.empty()) return PlaceWindow({area.x, area.y, width, height}, mainWindow, area);
    for (const ScreenRect& anchor : anchors) {
        const ScreenRect w = PlaceBeside(width, height, minWidth, anchor, mainWindow, area);
        // Tested on the final place, since PlaceWindow may have moved the window onto an anchor.
        if (std::none_of(anchors.begin(), anchors.end(), [&](const ScreenRect& a) { return w.Intersects(a); }))
            return w;
    }
    return PlaceBeside(width, height, minWidth, anchors.front(), mainWindow, area);
}

namespace {
int ClampSide(int size, int minimum, int available) {
    available = std::max(available, 1);
    // The minimum gives way to the room there is: size 50, minimum 200 and 150 available give 150.
    return std::clamp(size, std::min(minimum, available), available);
}
}  // namespace

ScreenRect KeepInsideArea(ScreenRect w, ScreenRect area, int minWidth, int minHeight) {
    ScreenRect r;
    r.width = ClampSide(w.width, minWidth, area.width);
    r.height = ClampSide(w.height, minHeight, area.height);
    // The area's far edges as 64-bit sums: a stored place may be far out.
    const long long maxX = static_cast<long long>(area.x) + std::max(area.width, 1) - r.width;
    const long long maxY = static_cast<long long>(area.y) + std::max(area.height, 1) - r.height;
    r.x = static_cast<int>(std::clamp<long long>(w.x, area.x, std::max<long long>(maxX, area.x)));
    r.y = static_cast<int>(std::clamp<long long>(w.y, area.y, std::max<long long>(maxY, area.y)));
    return r;
}

}  // namespace korventa
