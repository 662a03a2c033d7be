#include "common/windowplace.h"

#include <algorithm>

namespace korventa {

namespace {
int ClampSide(int size, int minimum, int available) {
    available = std::max(available, 1);
    return std::clamp(size, std::min(minimum, available), available);
}
}  // namespace

PixelRect KeepInsideArea(PixelRect w, PixelRect area, int minWidth, int minHeight) {
    PixelRect r;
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
