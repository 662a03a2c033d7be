// The report store's operations: empty it, append a line, fetch a line, and
// the personal heading lines of PERSONAL.NAM.
#pragma once

#include <cstdint>
#include <string>

#include "common/records.h"

namespace korventa {

inline constexpr int16_t ReportLineLimit = 32767;  // 16-bit count
inline constexpr const char* PersonalFileName = "PERSONAL.NAM";

// Where line n of the store lives: block n / 1000 below 15000, block 15 from
// 15000 on; index n - 1000 * block.
struct ReportSlot {
    int block;
    int index;
};
ReportSlot ReportLineSlot(int n);

// Count 0; block 0 re-made with two empty elements, blocks 1-15 with one.
void ClearReport(ReportStore& store);

// Stores `line` as line ReportLineCount (its block grows to keep one empty
// spare element after it) and counts it. A store that already holds 32767
// lines takes no more: false, nothing stored, so the report stops there.
bool AppendReportLine(ReportStore& store, const std::string& line);

// Appends an empty line.
bool AppendReportBlank(ReportStore& store);

// Line n; "" for n outside the lines stored (line ReportLineCount is the
// empty spare line).
std::string GetReportLine(const ReportStore& store, int n);

// Loads the user's heading lines from appDir/PERSONAL.NAM (name matched in
// any letter case), from PersonalLines[1] on, with PersonalCount. No file, or
// one that cannot be read, leaves no lines; the count stops at 32767.
void LoadPersonalNames(ReportStore& store, const std::string& appDir);

}  // namespace korventa
