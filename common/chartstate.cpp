/*
 * Builds the start-up chart state; fields not set here keep their own defaults.
 */
#include "common/chartstate.h"

namespace korventa {

ChartState MakeStartupChartState() {
    ChartState s;
    s.Names = FillNameTables();
    s.Pos.RetroFlags = std::string(15, ' ');
    s.Birth.DateOrder = 1;
    s.Birth.TimeFormat = 1;
    return s;
}

}  // namespace korventa
