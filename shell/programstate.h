// The program-wide state: everything start-up sets and the windows share,
// alive from start-up to exit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/chartstate.h"
#include "common/records.h"
#include "shell/settings.h"
#include "wheel/wheelstate.h"

namespace korventa {

struct ProgramState {
    FilePaths Paths;           // AppDir and the current files
    OptionValues Options;      // OPTIONS.OPT
    Settings Config;           // Korventa.ini
    WindowGeometry Geometry;   // chosen for the screen at start-up
    ChartState Chart;          // the last calculated chart and the name tables
    OutputBuffers Output;      // the Data window's buffers
    ReportStore Report;        // the natal report and the Report window's paging
    std::string TitlePrefix;   // start of the main, Data, Report and wheel captions
    std::string DataFontName;  // the Data window's font
    std::array<int16_t, 13> HouseStartAngle{};  // American wheel, houses 1..12
    WheelState Wheel;          // the chart wheel's snapshot, heading, orbs and tables
    int16_t NamesLockIndex = 0;
    int16_t NamesSkipLock = 0;
    int16_t NamesLocked = 0;
    int16_t NamesSettingCheck = 0;
};

// The program's state.
ProgramState& Program();

// Back to a fresh, empty state (tests start from it).
void ResetProgram();

}  // namespace korventa
