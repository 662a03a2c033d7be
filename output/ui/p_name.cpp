#include "output/ui/p_name.h"

#include <QPlainTextEdit>
#include <optional>

#include "common/paths.h"
#include "output/reportstore.h"
#include "platform/messagebox.h"
#include "shell/editorfile.h"

namespace korventa {

P_Name::P_Name(WindowServices& services, const FilePaths& paths, QWidget* parent)
    : TextEditorWindow(services, "P_Name", false, parent), paths_(paths) {}

void P_Name::Form_Load() {
    path_ = FindFileNoCase(paths_.AppDir, PersonalFileName);
    std::optional<std::string> text = LoadEditorText(path_);
    txtContent->setPlainText(QString::fromStdString(text.value_or(std::string())));
    setWindowTitle(QStringLiteral("Edit: PERSONAL.NAM"));
}

bool P_Name::SaveText(const std::string& text) {
    std::string error;
    if (SaveEditorText(path_, text, &error)) return true;
    services_.Messages().Show("The file " + path_ + " was not saved and is unchanged: " + error + ".", MsgIcon::Critical,
                    MsgButtons::Ok, "Error!");
    return false;
}

void ShowPersonalNamesEditor(WindowServices& services, const FilePaths& paths) {
    P_Name* w = services.Windows().GetOrCreate<P_Name>([&] {
        auto* e = new P_Name(services, paths);
        e->Form_Load();
        return e;
    });
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace korventa
