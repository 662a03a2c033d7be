// One whole calculation as the windows run it: the checks with their
// messages, the chart and its snapshot, and the listing with the aspect
// table in the Data window.
#pragma once

#include <string>

#include "calc/driver.h"
#include "common/housesystems.h"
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
// calculates the chart in the house system `houseSystemCode` (a code of
// common/housesystems.h), fills chart.Birth, Pos, Houses, Snapshot and
// Aspects, then appends the listing and the aspect table to the output and
// shows them. When the options ask to empty the output after every chart,
// OutputAll is cleared after it (the window still shows it). Returns false,
// changing nothing, when a check failed. Meridian ("M") and Morinus ("I") lift the 66-degree latitude limit.
bool CalculateNatalChart(const InputForm& input, const std::string& houseSystemCode, ChartState& chart,
                         const OptionValues& opt, DataOutput& out, ChartDriverEvents& events,
                         const ChartDriverOptions& options = {});

// The listing and the aspect table of the chart in the snapshot, as one new
// block, shown in the Data window (the Data menu's "Natal &Data and Aspects").
// The aspects are found again with the options of now, and the report's
// flags set from them.
void ListNatalDataAndAspects(ChartState& chart, const OptionValues& opt, DataOutput& out);

}  // namespace korventa
