#include "app/datawindowlink.h"

#include <QString>

#include "app/application.h"
#include "output/ui/outputd1.h"

namespace korventa {

OutputD1* DataWindowLink::DataWindow() {
    OutputD1* w = app_.Windows().GetOrCreate<OutputD1>([this] {
        ProgramState& s = app_.State();
        auto* made = new OutputD1(app_, {s.Config, s.Output, s.Paths, s.Options, s.Chart, s.Geometry, s.DataFontName});
        made->Form_Load();
        return made;
    });
    if (w->IsRetired()) w->Reuse();
    return w;
}

void DataWindowLink::EnsureLoaded() { DataWindow(); }

void DataWindowLink::SetText(const std::string& text) { DataWindow()->SetText(text); }

void DataWindowLink::ShowWindow() {
    OutputD1* w = DataWindow();
    if (w->isMinimized()) return;  // it keeps its new text and stays minimised
    w->show();
    w->raise();
    w->activateWindow();
}

void DataWindowLink::SetCaption(const std::string& caption) {
    DataWindow()->setWindowTitle(QString::fromStdString(caption));
}

}  // namespace korventa
