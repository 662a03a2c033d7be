// The chart wheel's paint: the order in which the frame, the house sizes,
// the cusp labels, the intercepted signs, the points, the aspect lines, the
// heading and (on paper) the aspect grid are drawn, on the window or on the
// printer page, and the scales of both.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"
#include "wheel/surface.h"
#include "wheel/wheelstate.h"

namespace korventa {

inline constexpr const char* WheelCaptionText = "Natal Chartwheel";
inline constexpr int16_t AmericanPrintScale = 265;
inline constexpr int16_t EuropeanPrintScale = 272;

// StartScale for a drawing area w wide and h high (user units, signs
// ignored): 225 / (h / w) rounded (halves to even), 300 for a 4 to 3 area,
// but never less than WheelLabelsHalfWidth, so that in a narrow or tall
// window the cusp labels beside the rim still lie inside it. An area of no
// height keeps 244.
inline constexpr int16_t WheelLabelsHalfWidth = 270;
int16_t StartScaleForArea(double w, double h);

// What one paint reads besides the surface.
struct WheelPaintInput {
    WheelState& wheel;                               // snapshot, heading, tables; placement results written
    const OptionValues& opt;
    const std::array<int16_t, 13>& houseStartAngle;  // American wheel, houses 1..12
    int typeChart = 0;                               // 0 American, 1 European
    bool whitePrint = false;                         // the half-page print's white copy of the window
    bool glyphFontAvailable = true;                  // checked once, outside the paint
    std::string appDir;                              // PERSONAL.NAM for the printed heading
    std::string orbFilePath;                         // read again by the printed grid
    std::vector<std::string> messages;               // file problems met, for the caller to show later
};

// The window branch. The surface holds the drawing area's current scale;
// r = |height / width| of it, and the scale becomes (-S, S r)-(S, -S r)
// with S = startScale. The background takes the screen background colour
// (bright white in the half-page print),
// then the frame; without the glyph font the paint stops after the frame
// and returns false.
bool PaintWheelWindow(WheelSurface& s, WheelPaintInput& in, int16_t startScale);

// The printer branch: StartScale 272 (European) or 265 (American), the page
// scale (16 - S, 1.25 S - 67)-(S + 16, -1.25 S - 67), then the same order
// with the printer options, the printed heading with the personal lines
// (when they are to be printed) and the aspect grid (when it is to be
// printed). Does not end the document.
void PaintWheelPrinter(WheelSurface& s, WheelPaintInput& in, int16_t& startScale);

}  // namespace korventa
