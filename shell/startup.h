// What start-up and the main window compute without a window: the wheel
// window's geometry for the screen, the house system checked at start-up,
// the American wheel's house start angles and the caption clock's text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/housesystems.h"
#include "common/records.h"

namespace korventa {

inline constexpr const char* StartTitlePrefix = "Korventa - ";

// Picks the wheel window's scale and size (twips) and the Data window's font
// step for a screen of this width (pixels) and density (twips per pixel,
// compared as a whole number: 12 at 120 DPI, 15 at 96 DPI).
WindowGeometry ChooseWindowGeometry(int screenWidthPixels, double twipsPerPixel);

// The house-system menu items in menu order (common/housesystems.h).
using HouseMenuItem = HouseSystem;

// The item checked at start-up for the start-up house-system option:
// exactly 2 to 9 pick Regiomontanus to Morinus, any other value Placidus.
HouseMenuItem HouseMenuItemForOption(float opt27);

// Start angle of each house of the American wheel, degrees; houses 1..12.
std::array<int16_t, 13> AmericanHouseStartAngles();

// A folder with exactly one separator at its end.
std::string WithTrailingSeparator(const std::string& folder);

// The caption the clock sets: prefix, "dd mmm yyyy", five blanks, "hh:mm:ss".
std::string ClockCaption(const std::string& prefix, int year, int month, int day, int hour,
                         int minute, int second);

}  // namespace korventa
