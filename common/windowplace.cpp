#include "common/windowplace.h"

#include <algorithm>

namespace korventa {

bool ScreenRect::Intersects(const ScreenRect& other) const {
    return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom() && width > 0 &&
           height > 0 && other.width > 0 && other.height > 0;
}

bool ScreenRect::Contains(const ScreenRect& other) const {
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
}

ScreenRect FitInside(ScreenRect window, const ScreenRect& area) {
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
    if (roomRight < width) {
        if (anchor.x - width >= area.x)
            w.x = anchor.x - width;
        else if (roomRight >= minWidth)
            w.width = roomRight;
    }
    return PlaceWindow(w, mainWindow, area);
}

}  // namespace korventa
