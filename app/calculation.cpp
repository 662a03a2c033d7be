#include "app/calculation.h"

#include "app/application.h"
#include "app/listwindows.h"
#include "app/mainwindow.h"
#include "output/outputbuffers.h"
#include "platform/windowsystem.h"
#include "shell/ui/citieswindow.h"
#include "shell/ui/inputwindow.h"
#include "shell/ui/nameswindow.h"

namespace korventa {

void WindowDriverEvents::ChecksPassed() {
    busy_.emplace();
    // The window manager takes milliseconds to put a window on the screen,
    // and longer when it must first take the input windows down. The Data
    // window, which the chart ends by showing, is asked for before they go,
    // and the requests leave at once, so that this work overlaps the
    // calculation and the listing.
    DataOutput out = app_.DataWindowOutput();
    const bool shownAhead = ShowDataWindowAhead(out, ChartListingLinesAtMost);
    // Only windows that are open are hidden; none is created for it.
    app_.Windows().HideIfOpen<InputWindow>();
    app_.Windows().HideIfOpen<NamesWindow>();
    app_.Windows().HideIfOpen<CitiesWindow>();
    if (shownAhead) SendWindowRequestsNow();
}

void WindowDriverEvents::ChartReady() {
    if (MainWindow* main = app_.Main()) main->ShowChartMenus();
}

void WindowDriverEvents::Finished() { busy_.reset(); }

bool RunNatalCalculation(Application& app) {
    InputWindow* input = LoadInputWindow(app);
    const InputForm fields = input->Form();
    const std::string code = app.Main() ? app.Main()->HouseSystemCode() : "P";
    ProgramState& p = app.State();
    DataOutput out = app.DataWindowOutput();
    WindowDriverEvents events(app);
    return CalculateNatalChart(fields, code, p.Chart, p.Options, out, events);
}

}  // namespace korventa
