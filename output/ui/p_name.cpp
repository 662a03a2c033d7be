/*
 * Edits the personal names file in the program folder. Form_Load finds the file and keeps its path
 * for SaveText, so it has to run first; a file that cannot be loaded gives an empty editor.
 */
#include "output/ui/p_name.h"

#include <QPlainTextEdit>
#include <optional>

#include "common/paths.h"
#include "output/reportstore.h"
#include "platform/messagebox.h"
#include "common/editorfile.h"
#include "shell/programstate.h"

namespace korventa {

P_Name::P_Name(QWidget* parent) : TextEditorWindow("P_Name", false, parent) {}

void P_Name::Form_Load() {
    path_ = FindFileNoCase(Program().Paths.AppDir, PersonalFileName);
    std::optional<std::string> text = LoadEditorText(path_);
    txtContent->setPlainText(QString::fromStdString(text.value_or(std::string())));
    setWindowTitle(QStringLiteral("Edit: PERSONAL.NAM"));
}

bool P_Name::SaveText(const std::string& text) {
    std::string error;
    if (SaveEditorText(path_, text, &error)) return true;
    Messages().Show("The file " + path_ + " was not saved and is unchanged: " + error + ".", MsgIcon::Critical,
                    MsgButtons::Ok, "Error!");
    return false;
}

void ShowPersonalNamesEditor() {
    // An open editor is brought forward as it is, since loading anew would drop text not yet
    // saved.
    P_Name* w = Windows().GetOrCreate<P_Name>([] {
        auto* e = new P_Name;
        e->Form_Load();
        return e;
    });
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace korventa
