// The calculation of a chart: from the texts and choices of the natal input
// window to the complete chart and its snapshot. output/chartrun adds the
// checks' messages and the listing.
#pragma once

#include <string>

#include "calc/natalinput.h"
#include "common/chartstate.h"
#include "common/records.h"

namespace korventa {

// The calculation steps after the checks: collection, time and angles, cusps,
// ephemeris, houses, Part of Fortune, declinations and the snapshot. No
// output.
void ComputeNatalChart(const InputForm& input, const std::string& houseSystemCode, ChartState& chart);

}  // namespace korventa
