// The personal heading editor: PERSONAL.NAM in one text box, Save and Quit.
#pragma once

#include <string>

#include "common/records.h"
#include "widgets/texteditorwindow.h"

namespace korventa {

class HeadingEditor : public TextEditorWindow {
    Q_OBJECT

public:
    HeadingEditor(WindowServices& services, const FilePaths& paths, QWidget* parent = nullptr);

    // Loads PERSONAL.NAM from the program folder; a missing or unreadable
    // file gives an empty text box (Save then creates the file).
    void Load();

protected:
    bool SaveText(const std::string& text) override;

private:
    const FilePaths& paths_;
    std::string path_;
};

// The Header command's editor: shows P_Name, loading it when it is not open.
void ShowPersonalNamesEditor(WindowServices& services, const FilePaths& paths);

}  // namespace korventa
