// The wheel's seven heading lines, the text-only chart that repeats them,
// and their places on the window and the printed page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/chartstate.h"
#include "common/records.h"
#include "output/outputbuffers.h"
#include "wheel/drawitems.h"
#include "wheel/wheelsnapshot.h"

namespace korventa {

// Lines 1..7; index 0 stays empty.
using WheelTitleLines = std::array<std::string, 8>;

// The heading of the last calculated chart, one item per line: the name, the
// birth date, the clock time with its zone, the longitude, the latitude, the
// sidereal time and the house system's name (empty for an unknown code).
WheelTitleLines BuildWheelTitle(const BirthData& birth, const NatalSnapshot& snapshot);

// The user scale of the drawing area, as the surface reports it.
struct WheelScale {
    double left = 0;    // x of the left edge
    double top = 0;     // y of the top edge
    double width = 0;   // positive
    double height = 0;  // negative on the wheel scales (y grows upward)
};

// Window heading: lines 1..7 from (left + 10, top), one line height apart,
// in the screen heading's font size and colour.
std::vector<WheelText> DrawWheelTitle(const WheelTitleLines& title, const WheelScale& scale,
                                      const OptionValues& opt, const WheelTextMetrics& metrics);

// Printed heading: lines 1..7 from (left + 30, top - PrintedHeadingTop), in
// the printer heading's size and colour. Then, when PrintPersonalLines is not
// 0, the personal lines from top - PersonalLinesTop, each ending at
// width / 2 - PersonalLinesMargin, in PersonalLinesFontSize and
// PersonalLinesColour; an empty personal line still takes its line. (The
// names are option lines, common/optionlines.h.)
std::vector<WheelText> DrawWheelTitleP(const WheelTitleLines& title, const WheelScale& scale,
                                       const std::vector<std::string>& personalLines,
                                       const OptionValues& opt, const WheelTextMetrics& metrics);

// The lines of PERSONAL.NAM in the program folder; none when it is missing.
std::vector<std::string> ReadPersonalLines(const std::string& appDir);

// The text-only chart: the seven heading lines (each after five blanks) and
// the 25 chart lines of 79 characters.
std::vector<std::string> BuildAsciiChartLines(const WheelTitleLines& title, const WheelSnapshot& snap,
                                              const WheelPointResults& results);

// The wheel window's "AS&CII" command: a new output block, an empty line,
// the text-only chart, and the Data window shown.
void ShowAsciiChart(const WheelTitleLines& title, const WheelSnapshot& snap,
                    const WheelPointResults& results, DataOutput& out);

}  // namespace korventa
