// The chart wheel's program-wide data: its snapshot and heading, the orbs of
// the current orb file, the drawing tables read at start-up and the results
// of the last point placement.
#pragma once

#include "wheel/headings.h"
#include "wheel/orbs.h"
#include "wheel/tables.h"
#include "wheel/wheelsnapshot.h"

namespace korventa {

struct WheelState {
    WheelSnapshot Snapshot;       // taken when the wheel window loads
    WheelTitleLines WheelTitle;   // built by the Wheel command
    OrbTable Orbs;                // refilled by every LoadOrbFile
    WheelDrawingTables Tables;    // HCDATA.DAT and RADIUS.DAT
    WheelPointResults Points;     // WheelSlot and WheelDisplayAngle
};

}  // namespace korventa
