// The wheel's drawing tables: HCDATA.DAT (fixed places of the cusp labels)
// and RADIUS.DAT (the radius of a point's glyph by display angle).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korventa {

inline constexpr int HcDataCount = 121;      // indexes 0..120
inline constexpr int RadiusDataCount = 361;  // indexes 0..360

struct WheelDrawingTables {
    // For display slot I (1..12) and label item j (1..5): x at
    // 10 (I - 1) + 2 (j - 1), y at the element after it; 120 is unused.
    std::array<int16_t, HcDataCount> HcData{};
    // Radius in wheel units by whole display angle 0..360.
    std::array<int16_t, RadiusDataCount> RadiusData{};
};

// One reading of a table file.
struct TableReadResult {
    bool ok = true;            // the file was read and every value was good
    int valuesRead = 0;        // values stored
    std::string message;       // what went wrong, naming the file; empty when ok
};

// Reads the file's whole numbers, split at commas and at line ends, into
// `table` in file order, from index 0. A field that is not a whole number is reported and
// skipped; values beyond the table are reported and dropped; entries the
// file does not reach keep their values. A missing file changes nothing.
TableReadResult ReadIntegerTable(const std::string& path, int16_t* table, int size);

// Reads appDir\HCDATA.DAT into HcData and then appDir\RADIUS.DAT into
// RadiusData (the file names matched without regard to case). Returns the
// messages of the files that were not read cleanly.
std::vector<std::string> LoadWheelDataFiles(const std::string& appDir, WheelDrawingTables& tables);

// The radius for a display angle: the angle is reduced to [0, 360), rounded
// to the nearest whole degree (halves to even; 359.6 takes entry 360).
int16_t RadiusForAngle(const WheelDrawingTables& tables, double displayAngle);

}  // namespace korventa
