/*
 * Lets the output code write to the Data window without holding a pointer to it: each call goes
 * through Window(), which finds the window in the registry or creates and loads it.
 */
#include "app/datawindowlink.h"

#include <QString>

#include "app/application.h"
#include "output/ui/datawindow.h"

namespace korventa {

DataWindow* DataWindowLink::Window() {
    DataWindow* w = app_.Windows().GetOrCreate<DataWindow>([this] {
        ProgramState& s = app_.State();
        auto* made = new DataWindow(app_, {s.Config, s.Output, s.Paths, s.Options, s.Chart, s.Geometry, s.DataFontName});
        made->Load();
        return made;
    });
    // InputDataChosen retires an open window instead of unloading it; the next output request
    // brings that same window back into use here.
    if (w->IsRetired()) w->Reuse();
    return w;
}

void DataWindowLink::EnsureLoaded() { Window(); }

void DataWindowLink::SetText(const std::string& text) { Window()->SetText(text); }

void DataWindowLink::ShowWindow() {
    DataWindow* w = Window();
    if (w->isMinimized()) return;  // it keeps its new text and stays minimised
    w->show();
    w->raise();
    w->activateWindow();
}

void DataWindowLink::SetCaption(const std::string& caption) {
    Window()->setWindowTitle(QString::fromStdString(caption));
}

}  // namespace korventa
