/*
 * Edits the personal heading file in a text editor window. Load finds and reads the file, and the
 * base class's save goes through SaveText to the same path.
 */
#include "output/ui/headingeditor.h"

#include <QPlainTextEdit>
#include <optional>

#include "common/paths.h"
#include "output/reportstore.h"
#include "platform/messagebox.h"
#include "common/editorfile.h"

namespace korventa {

HeadingEditor::HeadingEditor(WindowServices& services, const FilePaths& paths, QWidget* parent)
    : TextEditorWindow(services, "P_Name", false, parent), paths_(paths) {}

void HeadingEditor::Load() {
    // The path is kept because SaveText writes to it, so Load must run before a save.
    path_ = FindFileNoCase(paths_.AppDir, PersonalFileName);
    std::optional<std::string> text = LoadEditorText(path_);
    textBox->setPlainText(QString::fromStdString(text.value_or(std::string())));
    setWindowTitle(QStringLiteral("Edit: PERSONAL.NAM"));
}

// False tells the base class that the text was not saved.
bool HeadingEditor::SaveText(const std::string& text) {
    std::string error;
    if (SaveEditorText(path_, text, &error)) return true;
    services_.Messages().Show("The file " + path_ + " was not saved and is unchanged: " + error + ".", MsgIcon::Critical,
                    MsgButtons::Ok, "Error!");
    return false;
}

void ShowPersonalNamesEditor(WindowServices& services, const FilePaths& paths) {
    // Load runs only for a new editor, so choosing the command again raises the open one with its
    // unsaved text intact.
    HeadingEditor* w = services.Windows().GetOrCreate<HeadingEditor>([&] {
        auto* e = new HeadingEditor(services, paths);
        e->Load();
        return e;
    });
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace korventa
