/*
 * Carries out Save and Save As for a window described by SaveCommands. Save writes straight to the
 * remembered file or falls back to Save As, and both record the file's writer only after a
 * successful write.
 */
#include "widgets/savecommands.h"

#include "output/datawindow.h"

namespace korventa {

namespace {
bool RefuseWithoutData(const SaveCommands& c) {
    if (c.hasData) return false;
    c.services.Messages().Show(c.noDataMessage, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
    return true;
}
}  // namespace

void SaveToRememberedFile(const SaveCommands& c, const std::string& suggestion) {
    if (RefuseWithoutData(c)) return;
    if (c.paths.SaveFileName.empty()) {
        SaveToChosenFile(c, suggestion);
        return;
    }
    if (SaveNeedsSaveAs(c.paths, c.writer)) {
        // The remembered name replaces the caller's suggestion here, so the user confirms or
        // changes that very file.
        SaveToChosenFile(c, c.paths.SaveFileName);
        return;
    }
    if (c.write(c.paths.SaveFileName)) c.paths.SaveFileWrittenBy = c.writer;
}

void SaveToChosenFile(const SaveCommands& c, const std::string& suggestion) {
    if (RefuseWithoutData(c)) return;
    SaveAsSetup setup = c.setup;
    setup.fileName = suggestion;
    std::optional<std::string> chosen = c.services.AskSaveAs(c.window, setup);
    if (!chosen) return;
    // After a cancelled dialog or a failed write, the remembered name and writer stay as they
    // were, so the next Save still refers to the earlier file.
    if (c.write(*chosen)) {
        c.paths.SaveFileName = *chosen;
        c.paths.SaveFileWrittenBy = c.writer;
    }
}

}  // namespace korventa
