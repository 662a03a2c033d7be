/*
 * Ties the natal calculation to the windows: the input form is copied, then CalculateNatalChart
 * gets the chart, options and output of the shared program state together with an event object,
 * whose callbacks hold the busy state, hide open windows and bring up the chart menus.
 */
#include "shell/ui/calculation.h"

#include "output/ui/datawindowlink.h"
#include "platform/windowregistry.h"
#include "shell/programstate.h"
#include "shell/ui/geograph.h"
#include "shell/ui/inputd.h"
#include "shell/ui/listwindows.h"
#include "shell/ui/names.h"
#include "shell/ui/mainwindow.h"

namespace korventa {

void WindowDriverEvents::ChecksPassed() {
    busy_.emplace();
    // Only windows that are open are hidden; none is created for it.
    Windows().HideIfOpen<InputD>();
    Windows().HideIfOpen<Names>();
    Windows().HideIfOpen<Geograph>();
}

void WindowDriverEvents::ChartReady() {
    if (KORVENTA* main = KORVENTA::Instance()) main->ShowChartMenus();
}

void WindowDriverEvents::Finished() { busy_.reset(); }

bool RunNatalCalculation() {
    InputD* input = LoadInputWindow();
    // A copy of the texts, so hiding the input window in ChecksPassed cannot affect the
    // calculation.
    const InputForm fields = input->Form();
    const std::string code = KORVENTA::Instance() ? KORVENTA::Instance()->HouseSystemCode() : "P";
    ProgramState& p = Program();
    DataOutput out = ProgramDataOutput();
    WindowDriverEvents events;
    return CalculateNatalChart(fields, code, p.Chart, p.Options, out, events);
}

}  // namespace korventa
