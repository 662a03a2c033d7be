// A window opened at a stored place and size is kept on the screen.
#include <gtest/gtest.h>

#include "common/windowplace.h"

namespace korventa {
namespace {

TEST(WindowPlace, KeptInsideTheScreenArea) {
    const PixelRect screen{0, 0, 1280, 1024};
    struct Case {
        const char* name;
        PixelRect window;
        PixelRect want;
    };
    const Case cases[] = {
        {"inside stays", {60, 0, 724, 24}, {60, 0, 724, 24}},
        {"one pixel wide grows to the minimum", {60, 0, 1, 24}, {60, 0, 200, 24}},
        {"wider than the screen", {60, 0, 1000000000, 24}, {0, 0, 1280, 24}},
        {"far off to the right", {1000000000, 0, 724, 24}, {556, 0, 724, 24}},
        {"far off above and left", {-1000000000, -1000000000, 724, 24}, {0, 0, 724, 24}},
        {"below the bottom", {60, 2000, 724, 24}, {60, 1000, 724, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelRect r = KeepInsideArea(c.window, screen, 200, 20);
        EXPECT_EQ(r.x, c.want.x);
        EXPECT_EQ(r.y, c.want.y);
        EXPECT_EQ(r.width, c.want.width);
        EXPECT_EQ(r.height, c.want.height);
    }
    // An area that starts off the origin, as beside a task bar, and a minimum
    // larger than the area.
    PixelRect r = KeepInsideArea({0, 0, 50, 50}, {100, 30, 300, 200}, 400, 10);
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 30);
    EXPECT_EQ(r.width, 300);
    EXPECT_EQ(r.height, 50);
}

}  // namespace
}  // namespace korventa
