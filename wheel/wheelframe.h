// The wheel frame (two circles and twelve spokes), the house sizes that the
// point placement reads, the intercepted signs, and the cusp labels, all as
// geometry in wheel units around the centre (0, 0).
#pragma once

#include <array>
#include <vector>

#include "common/records.h"
#include "wheel/drawitems.h"
#include "wheel/tables.h"
#include "wheel/wheelsnapshot.h"

namespace korventa {

inline constexpr double WheelInnerRadius = 120;      // wheel units
inline constexpr double WheelOuterRadius = 217;      // wheel units
inline constexpr double RimLabelRadius = 236 * 0.91984662;  // about 217.08, outside the rim
inline constexpr double RimLabelShift = 4;           // x and y shift of rim labels

// The frame in drawing order: the window draws the spokes, then the circles
// over them; the printer the circles first.
struct WheelFrame {
    std::vector<WheelLine> spokes;
    std::array<WheelCircle, 2> circles{};  // outer (217), then inner (120)
    bool circlesFirst = false;
};

// Spoke angles, degrees: American 0, 30, ..., 330; European 180 for the
// Ascendant, then each cusp's angle from it.
std::vector<double> SpokeAngles(const CuspArray& wheelCusps, int typeChart);

// The frame for the target; yPerX is the surface's YUnitsPerXUnit, so that
// the spokes run from circle to circle on the device. Spokes and circles
// take the spoke and circle colours of the window or of the printer; the
// window's spokes are black while the half-page print redraws the window
// (whitePrint).
WheelFrame DrawWheelFrame(const CuspArray& wheelCusps, int typeChart, WheelTarget target,
                          bool whitePrint, const OptionValues& opt, double yPerX);

// The cusp working copy and the size of every house, both display order.
struct WheelHouseSizes {
    CuspArray WheelCuspCopy{};  // degrees
    CuspArray HouseSize{};      // degrees, from slot i's cusp to the next one
};

// HouseSize(i) = Norm360(cusp(i + 1) - cusp(i)) for i = 1..11, where exactly
// 277.5 is stored as 7.5; HouseSize(12) = Norm360(cusp(1) - cusp(12)).
WheelHouseSizes ComputeHouseSizes(const CuspArray& wheelCusps);

// The intercepted sign of each house h (1..12): the one sign a house holds
// whole, or 0 when it holds none or more than one.
std::array<int, 13> InterceptedSigns(const CuspArray& wheelCusps);

// Display angle, degrees [0, 360), of the middle of house h.
double HouseMiddleAngle(const CuspArray& wheelCusps, int house, int typeChart);

// The intercepted sign glyphs in house order, just outside the rim at the
// middle of their houses, in the font size and colour of the cusp signs
// (window or printer).
std::vector<WheelText> DrawInterceptedSigns(const CuspArray& wheelCusps, int typeChart,
                                            WheelTarget target, const OptionValues& opt);

// The twelve cusp labels (degree tens and units bold, sign glyph, minute
// tens and units), five texts per cusp in slot order. All American labels,
// and the European ones of the Ascendant and the Descendant, stand at the
// HcData places; the other European labels beside their cusps. Each line of a label is
// set from its first item's place: the next item of the same line follows
// at the advance of the one before (a small space between the degrees, the
// sign and the minutes), so a number's digits stand together. wheelCusps
// gives the angle, cuspCopy the text.
inline constexpr double CuspLabelPartSpace = 2;  // wheel units
std::vector<WheelText> DrawCuspLabels(const CuspArray& wheelCusps, const CuspArray& cuspCopy,
                                      int typeChart, WheelTarget target, const WheelDrawingTables& tables,
                                      const OptionValues& opt, const WheelTextMetrics& metrics);

}  // namespace korventa
