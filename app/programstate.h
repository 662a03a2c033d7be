// The program's state: everything start-up sets and the windows share. The
// application owns it; each window is given the parts it works on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/chartstate.h"
#include "common/records.h"
#include "common/windowplace.h"
#include "shell/nameslock.h"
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
    NamesListLock NamesLock;   // the Names window's lock
    std::optional<ScreenRect> InputWindowPlace;  // outer rectangle where the user last closed it
};

}  // namespace korventa
