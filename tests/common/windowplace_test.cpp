// Window placement on a small (800 x 600) and a large (1280 x 1024) screen:
// every window inside the available area, off the main window's menu bar,
// and the lists beside the input window.
#include "common/windowplace.h"

#include <vector>

#include <gtest/gtest.h>

namespace korventa {
namespace {

const ScreenRect SmallScreen{0, 0, 800, 600};
const ScreenRect LargeScreen{0, 0, 1280, 1024};
// The main window as it opens from the delivered settings: a caption and
// its menu bar at the top of the screen.
const ScreenRect MainWindow{60, 0, 726, 44};

TEST(WindowPlace, EveryWindowLiesInsideTheScreenAndOffTheMenuBar) {
    struct Case {
        const char* name;
        ScreenRect screen;
        ScreenRect wanted;
        ScreenRect placed;
    };
    const Case cases[] = {
        // The chart wheel window: 715 x 596 inside, with its frame.
        {"wheel, small screen: below the menu bar, shrunk", SmallScreen, {0, 0, 717, 621}, {0, 44, 717, 556}},
        {"wheel, large screen: below the menu bar, full size", LargeScreen, {0, 0, 717, 621}, {0, 44, 717, 621}},
        {"data window past the bottom, small screen", SmallScreen, {60, 63, 642, 575}, {60, 44, 642, 556}},
        {"data window, large screen: kept where it was", LargeScreen, {60, 63, 642, 575}, {60, 63, 642, 575}},
        {"input window below the menu bar: kept", SmallScreen, {0, 90, 486, 444}, {0, 90, 486, 444}},
        {"time zones window over the menus: moved down", LargeScreen, {486, 0, 420, 300}, {486, 44, 420, 300}},
        {"window from a larger screen's settings", SmallScreen, {900, 700, 300, 200}, {500, 400, 300, 200}},
        {"window larger than the screen", SmallScreen, {-50, -50, 1000, 900}, {0, 44, 800, 556}},
        {"beside the menu bar, not under it: kept", LargeScreen, {800, 0, 300, 200}, {800, 0, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect placed = PlaceWindow(c.wanted, MainWindow, c.screen);
        EXPECT_EQ(placed, c.placed) << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
        EXPECT_TRUE(c.screen.Contains(placed));
        EXPECT_FALSE(placed.Intersects(MainWindow));
    }
}

TEST(WindowPlace, WithoutAMainWindowOnlyTheScreenCounts) {
    EXPECT_EQ(PlaceWindow({0, 0, 717, 621}, {}, SmallScreen), (ScreenRect{0, 0, 717, 600}));
    EXPECT_EQ(FitInside({-10, 590, 100, 100}, SmallScreen), (ScreenRect{0, 500, 100, 100}));
}

TEST(WindowPlace, ListsOpenBesideTheInputWindowNotOverIt) {
    const ScreenRect input{0, 90, 486, 444};
    struct Case {
        const char* name;
        ScreenRect screen;
        ScreenRect anchor;
        int width, height, minWidth;
        ScreenRect placed;
    };
    const Case cases[] = {
        {"large screen: at the right", LargeScreen, input, 322, 313, 300, {486, 90, 322, 313}},
        {"small screen: at the right, narrowed", SmallScreen, input, 322, 313, 300, {486, 90, 314, 313}},
        {"input at the right edge: at its left", LargeScreen, {794, 90, 486, 444}, 322, 313, 300,
         {472, 90, 322, 313}},
        {"no room anywhere: over the input's right part", SmallScreen, input, 400, 313, 380,
         {400, 90, 400, 313}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect placed = PlaceBeside(c.width, c.height, c.minWidth, c.anchor, MainWindow, c.screen);
        EXPECT_EQ(placed, c.placed) << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
        EXPECT_TRUE(c.screen.Contains(placed));
        EXPECT_FALSE(placed.Intersects(MainWindow));
        if (c.placed.width <= c.screen.width - c.anchor.width) {
            EXPECT_FALSE(placed.Intersects(c.anchor));
        }
    }
}

// The Time Zones list opened with the Names list beside the input window.
TEST(WindowPlace, AListOpensClearOfTheInputWindowAndTheOtherLists) {
    const ScreenRect input{0, 90, 466, 444}, names{466, 90, 322, 313};
    struct Case {
        const char* name;
        ScreenRect screen;
        std::vector<ScreenRect> anchors;
        ScreenRect placed;
    };
    const Case cases[] = {
        {"only the input window: beside it", LargeScreen, {input}, {466, 90, 465, 267}},
        {"names beside the input: beside the names", LargeScreen, {input, names}, {788, 90, 465, 267}},
        {"no room beside either: beside the input", SmallScreen, {input, names}, {466, 90, 334, 267}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenRect placed = PlaceBesideClearOf(465, 267, 300, c.anchors, MainWindow, c.screen);
        EXPECT_EQ(placed, c.placed) << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
        EXPECT_TRUE(c.screen.Contains(placed));
    }
}

// A place and size read from the settings may be anything at all.
TEST(WindowPlace, KeptInsideTheScreenArea) {
    const ScreenRect screen{0, 0, 1280, 1024};
    struct Case {
        const char* name;
        ScreenRect window;
        ScreenRect want;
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
        ScreenRect r = KeepInsideArea(c.window, screen, 200, 20);
        EXPECT_EQ(r.x, c.want.x);
        EXPECT_EQ(r.y, c.want.y);
        EXPECT_EQ(r.width, c.want.width);
        EXPECT_EQ(r.height, c.want.height);
    }
    // An area that starts off the origin, as beside a task bar, and a minimum
    // larger than the area.
    ScreenRect r = KeepInsideArea({0, 0, 50, 50}, {100, 30, 300, 200}, 400, 10);
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 30);
    EXPECT_EQ(r.width, 300);
    EXPECT_EQ(r.height, 50);
}

}  // namespace
}  // namespace korventa
