/*
 * Lets the output code reach the Data window without holding a pointer to it. Each call asks the
 * registry for the window, which is created and loaded on first use and brought back if retired,
 * so the caller need not prepare it.
 */
#include "output/ui/datawindowlink.h"

#include <QString>

#include "output/ui/outputd1.h"
#include "platform/messagebox.h"
#include "platform/windowregistry.h"
#include "shell/programstate.h"

namespace korventa {

namespace {
OutputD1* DataWindow() {
    OutputD1* w = Windows().GetOrCreate<OutputD1>([] {
        auto* made = new OutputD1;
        made->Form_Load();
        return made;
    });
    // A retired window is still registered, so it is reset here before use.
    if (w->IsRetired()) w->Reuse();
    return w;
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
    // One link can serve every caller, as it has no state of its own.
    static DataWindowLink link;
    ProgramState& p = Program();
    return DataOutput{p.Output, Messages(), link, p.TitlePrefix};
}

}  // namespace korventa
