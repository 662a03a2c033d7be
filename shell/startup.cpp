/*
 * Works out start-up values and the caption text from the arguments alone; the functions share no
 * state and can be called in any order.
 */
#include "shell/startup.h"

#include <cmath>
#include <cstdio>

#include "common/numtext.h"

namespace korventa {

WindowGeometry ChooseWindowGeometry(int w, double twipsPerPixel) {
    const long p = std::lround(twipsPerPixel);
    // scale W, scale H, window W, window H (twips), font step
    if (w == 640) return {640, 480, 8490, 7200, 1.5};
    if (w == 800) {
        if (p == 12) return {800, 600, 8400, 7200, 1.2};
        return {800, 600, 10725, 8940, 1.5};
    }
    // Every width other than 640 and 800 lands here, so a 1920 pixel screen also gets the 1024 by
    // 768 scale.
    if (p == 15) return {1024, 768, 14050, 11505, 1.5};
    return {1024, 768, 10970, 9204, 1.2};
}

// The comparison is exact: 2 gives the second item, while 2.5 matches none and falls back to
// Placidus.
HouseMenuItem HouseMenuItemForOption(float opt27) {
    // The option counts the menu's items from 1.
    for (int k = HousePlacidus + 1; k < HouseSystemCount; ++k)
        if (opt27 == static_cast<float>(k + 1)) return static_cast<HouseMenuItem>(k);
    return HousePlacidus;
}

std::array<int16_t, 13> AmericanHouseStartAngles() {
    // Element 0 is a filler, so the house number is the index: house 1 starts at 180.
    return {0, 180, 209, 240, 272, 304, 335, 4, 34, 65, 95, 124, 153};
}

std::string WithTrailingSeparator(const std::string& folder) {
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder;
    return folder + '/';
}

std::string ClockCaption(const std::string& prefix, int year, int month, int day, int hour,
                         int minute, int second) {
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", hour, minute, second);
    return prefix + FormatDateDMY(year, month, day) + "     " + time;
}

}  // namespace korventa
