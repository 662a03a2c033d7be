// Point placement around the wheel and the point labels. The American wheel
// puts each point into one of seven 4-degree slots of its house's sector;
// the European wheel puts it at its true angle from the 7th cusp and pushes
// crowded points apart. Placement always ends with every slot, radius and
// house index inside its table, whatever the chart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"
#include "wheel/drawitems.h"
#include "wheel/tables.h"
#include "wheel/wheelframe.h"
#include "wheel/wheelsnapshot.h"

namespace korventa {

inline constexpr int SlotsPerHouse = 7;
inline constexpr double SlotWidthDeg = 4;      // degrees from one slot to the next
inline constexpr int SlotTableSize = 116;      // WheelSlotUsed indexes 0..115

// The work lists of the placement: points sorted by descending longitude,
// then rotated so that every house's points stand together. Entries 1..count.
struct SortedPoints {
    int count = 0;
    std::array<double, BodyCount + 1> SortedLon{};
    std::array<int, BodyCount + 1> SortedPoint{};
    std::array<int, BodyCount + 1> SortedHouse{};
    std::array<int, 13> HouseCount{};  // points per house 1..12
};

// Entries 1..count (13 or 15) of the longitudes, in the exchange sort's
// descending order (equal longitudes are never exchanged).
SortedPoints SortPointsByLongitude(const BodyArray& longitudes, int count);

// Fills SortedHouse and HouseCount from the points' houses, then rotates the
// lists while the last entry's house equals the first's: at most one full
// turn, so a chart with every point in one house ends too. A point in no
// house 1..12 gets house 0 and is counted nowhere.
void CountPointsPerHouse(SortedPoints& sorted, const BodyHouses& houses);

// One point as the placement left it.
struct PlacedPoint {
    int point = 0;       // Body order
    double lon = 0;      // degrees
    int house = 0;       // 1..12
    int rank = 0;        // k: 1 for the first placed point of its house
    int count = 0;       // N: points in the house
    int slot = 0;        // s, 0..115 - (house - 1) * 7
    double angle = 0;    // display angle A, degrees (American: not reduced)
    int radius = 0;      // R from RadiusData
    double trueAngle = 0;    // display angle of the longitude itself, degrees
    double sectorStart = 0;  // display angles of the house: from its cusp's spoke
    double sectorSize = 30;  // counter-clockwise to the next one, degrees
};

struct PointPlacement {
    WheelPointResults results;          // WheelSlot, WheelDisplayAngle, WheelTrueAngle
    std::vector<PlacedPoint> placed;    // in placement order (ascending longitude)
    std::vector<double> spokeAngles;    // the frame's spokes, degrees
};

// Places the fifteen points. `previous` holds the results of the last
// placement; a point left out keeps them. A house crowded with eight points
// or more leaves out its South Node and Part of Fortune.
PointPlacement PlacePointsAroundWheel(const WheelSnapshot& snap, const WheelHouseSizes& sizes,
                                      int typeChart, const std::array<int16_t, 13>& houseStartAngle,
                                      const WheelDrawingTables& tables,
                                      const WheelPointResults& previous);

// The label of a placed point, read inward along its display angle A:
// point glyph, degrees (bold), sign glyph, minutes, and the retrograde mark
// for a retrograde body 1..10; in reversed order on the American wheel's
// houses 4 to 9 (3 to 8 when the American labels are swapped) and the European wheel's angles
// below 75 or from 255. Every item is centred on the ray at angle A and
// steps on by its own measured ink box, so no two items of a label touch;
// the glyph's outer edge is at the radius R, or further out when the label
// would otherwise reach the inner circle. yPerX is the surface's
// YUnitsPerXUnit.
std::vector<WheelText> DrawPointLabel(const PlacedPoint& point, int typeChart, WheelTarget target,
                                      const std::string& retroFlags, const OptionValues& opt,
                                      const WheelTextMetrics& metrics, double yPerX);

// All labels of a placement, one list of texts per placed point in
// placement order, and the marks that tie them to their points: a tick on
// the inner circle at every point's true angle, and a thin line from the
// tick to a label that stands more than 2 degrees away from it. Every label
// stays inside its house's sector, clear of the spokes and of the labels
// laid out before it: when its own place does not allow that it slides
// along its ray, nearest places first, as far as the ring allows, then
// turns a degree at a time. Ticks and lines take the point glyph's colour.
struct PointLabelLayout {
    std::vector<std::vector<WheelText>> labels;
    std::vector<WheelLine> marks;  // ticks and leader lines
};
inline constexpr double TickLength = 6;      // wheel units, out from the inner circle
inline constexpr double LeaderMinTurn = 2;   // degrees
PointLabelLayout LayOutPointLabels(const PointPlacement& placement, int typeChart, WheelTarget target,
                                   const std::string& retroFlags, const OptionValues& opt,
                                   const WheelTextMetrics& metrics, double yPerX);

// The same, as one list.
std::vector<WheelText> DrawPointLabels(const PointPlacement& placement, int typeChart, WheelTarget target,
                                       const std::string& retroFlags, const OptionValues& opt,
                                       const WheelTextMetrics& metrics, double yPerX);

// The label cursor and its steps. The vertical part of a step is shrunk by
// 4/3 on the window and 1.25 on the printer.
struct LabelCursor {
    double LabelX = 0, LabelY = 0;  // user units
    double LabelAngle = 0;          // degrees
    int16_t GlyphStepX = 0, GlyphStepY = 0;
    int16_t DigitStepX = 0, DigitStepY = 0;
};
void StepInwardByGlyph(LabelCursor& c, WheelTarget target);
void StepInwardByDigit(LabelCursor& c, WheelTarget target);
// The digit step is shortened for large point-minute fonts: on screen it is
// lowered by ScreenDigitStepLowering once the minutes' font reaches
// ScreenDigitStepFromSize (option lines, common/optionlines.h).
void AdjustDigitStepScreen(LabelCursor& c, const OptionValues& opt);
// The same on the printer with the printer's lines, and only for labels at
// angles up to 75 or from 310 degrees.
void AdjustDigitStepPrinter(LabelCursor& c, const OptionValues& opt);

}  // namespace korventa
