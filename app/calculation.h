// The calculation as the windows run it: the input window's fields, the
// house system of the main menu's check marks, the hourglass, the windows
// hidden while it runs and the chart menus shown when it is done.
#pragma once

#include <optional>

#include "output/chartrun.h"
#include "platform/busycursor.h"

namespace korventa {

class Application;

class WindowDriverEvents : public ChartDriverEvents {
public:
    explicit WindowDriverEvents(Application& app) : app_(app) {}
    void ChecksPassed() override;
    void ChartReady() override;
    void Finished() override;

private:
    Application& app_;
    std::optional<BusyCursor> busy_;
};

// Calculates the chart from the open input window (created and filled with
// the present moment if none is open) and lists it in the Data window. The
// output buffers are emptied only once the checks have passed. False when a
// check failed; then nothing has changed.
bool RunNatalCalculation(Application& app);

}  // namespace korventa
