#include "app/calculation.h"

#include "app/application.h"
#include "app/listwindows.h"
#include "app/mainwindow.h"
#include "shell/ui/geograph.h"
#include "shell/ui/inputd.h"
#include "shell/ui/names.h"

namespace korventa {

void WindowDriverEvents::ChecksPassed() {
    busy_.emplace();
    // Only windows that are open are hidden; none is created for it.
    app_.Windows().HideIfOpen<InputD>();
    app_.Windows().HideIfOpen<Names>();
    app_.Windows().HideIfOpen<Geograph>();
}

void WindowDriverEvents::ChartReady() {
    if (KORVENTA* main = app_.MainWindow()) main->ShowChartMenus();
}

void WindowDriverEvents::Finished() { busy_.reset(); }

bool RunNatalCalculation(Application& app) {
    InputD* input = LoadInputWindow(app);
    const NatalInputFields fields = input->Fields();
    const std::string code = app.MainWindow() ? app.MainWindow()->HouseSystemCode() : "P";
    ProgramState& p = app.State();
    DataOutput out = app.DataWindowOutput();
    WindowDriverEvents events(app);
    return CalculateNatalChart(fields, code, p.Chart, p.Options, out, events);
}

}  // namespace korventa
