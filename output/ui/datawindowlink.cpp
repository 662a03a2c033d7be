#include "output/ui/datawindowlink.h"

#include <QString>

#include "output/ui/outputd1.h"
#include "platform/messagebox.h"
#include "platform/windowregistry.h"
#include "shell/programstate.h"

namespace korventa {

namespace {
OutputD1* DataWindow() {
    return Windows().GetOrCreate<OutputD1>([] {
        auto* w = new OutputD1;
        w->Form_Load();
        return w;
    });
}
}  // namespace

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

DataOutput ProgramDataOutput() {
    static DataWindowLink link;
    ProgramState& p = Program();
    return DataOutput{p.Output, Messages(), link, p.TitlePrefix};
}

}  // namespace korventa
