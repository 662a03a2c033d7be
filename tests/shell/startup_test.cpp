// Start-up choices made without a window: the wheel geometry for the
// screen, the house system ticked at start-up, the American house start angles
// and the caption clock's text.
#include <gtest/gtest.h>

#include "shell/startup.h"

namespace korventa {
namespace {

// Checks functions that turn plain numbers and text into start-up values, so no window has to
// exist. Each test calls its function directly and shares no state with the others, so their order
// is free. The geometry rows show that at 640 wide the pixel density makes no difference, that
// widths from 1024 up share one wheel scale, and that 10 twips per pixel gives the same result as
// 12.
TEST(WindowGeometryForScreen, TableRows) {
    struct Case {
        const char* name;
        int width;
        double twipsPerPixel;
        WindowGeometry want;
    };
    const Case cases[] = {
        {"640 at 15", 640, 15, {640, 480, 8490, 7200, 1.5}},
        {"640 at 12", 640, 12, {640, 480, 8490, 7200, 1.5}},
        {"800 at 12", 800, 12, {800, 600, 8400, 7200, 1.2}},
        {"800 at 15", 800, 15, {800, 600, 10725, 8940, 1.5}},
        {"1280 at 15", 1280, 15, {1024, 768, 14050, 11505, 1.5}},
        {"1280 at 12", 1280, 12, {1024, 768, 10970, 9204, 1.2}},
        {"1024 at 15", 1024, 15, {1024, 768, 14050, 11505, 1.5}},
        {"1920 at 10 (144 DPI)", 1920, 10, {1024, 768, 10970, 9204, 1.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowGeometry g = ChooseWindowGeometry(c.width, c.twipsPerPixel);
        EXPECT_EQ(g.WheelScaleW, c.want.WheelScaleW);
        EXPECT_EQ(g.WheelScaleH, c.want.WheelScaleH);
        EXPECT_EQ(g.WheelWinW, c.want.WheelWinW);
        EXPECT_EQ(g.WheelWinH, c.want.WheelWinH);
        EXPECT_EQ(g.FontStep, c.want.FontStep);
    }
}

TEST(HouseSystemAtStartUp, OnlyExactValuesPickAnotherSystem) {
    struct Case {
        float opt27;
        HouseMenuItem want;
    };
    // The float must match exactly: 2.5 is neither cut to 2 nor rounded to 3, and 10 or -3 fall
    // outside the list, so all three end at Placidus.
    const Case cases[] = {{0, HousePlacidus},       {1, HousePlacidus},     {2, HouseRegiomontanus},
                          {3, HouseKoch},           {4, HouseCampanus},     {5, HousePorphyry},
                          {6, HouseEqualAsc},       {7, HouseEqualMC},      {8, HouseMeridian},
                          {9, HouseMorinus},        {2.5f, HousePlacidus},  {10, HousePlacidus},
                          {-3, HousePlacidus}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opt27);
        EXPECT_EQ(HouseMenuItemForOption(c.opt27), c.want);
    }
}

TEST(StartUpTables, AmericanHouseStartAngles) {
    auto a = AmericanHouseStartAngles();
    // Houses 1 to 12 stand at their own index behind a leading 0. The angles wrap at the full
    // circle: house 6 starts at 335 and house 7 at 4, which is 29 degrees further.
    const int16_t want[] = {0, 180, 209, 240, 272, 304, 335, 4, 34, 65, 95, 124, 153};
    for (int h = 0; h <= 12; ++h) EXPECT_EQ(a[h], want[h]) << "house " << h;
}

TEST(StartUpTables, TrailingSeparator) {
    EXPECT_EQ(WithTrailingSeparator("/a/b"), "/a/b/");
    EXPECT_EQ(WithTrailingSeparator("/a/b/"), "/a/b/") << "kept unchanged";
    // An empty path becomes the separator alone.
    EXPECT_EQ(WithTrailingSeparator(""), "/");
}

TEST(CaptionClock, DateFiveBlanksTime) {
    // Day, hour, minute and second are padded to two digits, and the prefix is taken over as
    // given.
    EXPECT_EQ(ClockCaption("Korventa - ", 2026, 7, 5, 9, 3, 7), "Korventa - 05 Jul 2026     09:03:07");
    EXPECT_EQ(ClockCaption("KORVENTA - ", 1999, 12, 31, 23, 59, 59), "KORVENTA - 31 Dec 1999     23:59:59");
}

}  // namespace
}  // namespace korventa
