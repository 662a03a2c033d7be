// One whole calculation: from the texts and choices of the natal input window
// to the complete chart, its snapshot and its listing in the Data window.
#pragma once

#include <string>

#include "calc/natalinput.h"
#include "common/chartstate.h"
#include "common/records.h"
#include "output/outputbuffers.h"

namespace korventa {

// What the windows do at fixed points of a calculation. Every member has a
// do-nothing default, so tests and tools pass the base class.
class ChartDriverEvents {
public:
    virtual ~ChartDriverEvents() = default;
    // The checks have passed and the calculation starts: show the hourglass
    // and hide the input, names and cities windows that are open.
    virtual void ChecksPassed() {}
    // The chart and its snapshot are complete: make the chart menus visible.
    virtual void ChartReady() {}
    // The listing is shown: restore the normal pointer.
    virtual void Finished() {}
};

// How a calculation treats the output buffers.
struct ChartDriverOptions {
    // Empty both buffers once the checks have passed (what the input window's
    // OK, a double-click on a name and a house-system change ask for). A
    // rejected input then leaves the buffers as they were.
    bool emptyBuffersAfterChecks = true;
};

// Runs the checks (their messages through out.messages) and, when all pass,
// calculates the chart in the house system `houseSystemCode` ("P", "R", "K",
// "C", "O", "EA", "EM", "M", "I"), fills chart.Birth, Pos, Houses, Snapshot
// and Aspects, then appends the listing and the aspect table to the output
// and shows them. With option line 165 not 0, OutputAll is cleared after the
// chart (the window still shows it). Returns false, changing nothing, when a
// check failed. Meridian ("M") and Morinus ("I") lift the 66-degree latitude limit.
bool CalculateNatalChart(const InputForm& input, const std::string& houseSystemCode, ChartState& chart,
                         const OptionValues& opt, DataOutput& out, ChartDriverEvents& events,
                         const ChartDriverOptions& options = {});

// The calculation steps after the checks: collection, time and angles, cusps,
// ephemeris, houses, Part of Fortune, declinations and the snapshot. No
// output.
void ComputeNatalChart(const InputForm& input, const std::string& houseSystemCode, ChartState& chart);

// The listing and the aspect table of the chart in the snapshot, as one new
// block, shown in the Data window (the Data menu's "Natal &Data and Aspects").
void ListNatalDataAndAspects(ChartState& chart, const OptionValues& opt, DataOutput& out);

}  // namespace korventa
