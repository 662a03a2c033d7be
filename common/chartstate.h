// The state of the current chart: everything a calculation writes and every
// later view of the chart reads, with the name tables filled at start-up.
#pragma once

#include "common/nametables.h"
#include "common/records.h"

namespace korventa {

struct ChartState {
    BirthData Birth;
    ChartPositions Pos;
    HouseData Houses;
    NatalSnapshot Snapshot;
    AspectTable Aspects;
    NameTables Names;
};

// A chart state as start-up leaves it: name tables filled,
// no point placed in a house yet, DateOrder and TimeFormat 1.
ChartState MakeStartupChartState();

}  // namespace korventa
