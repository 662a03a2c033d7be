// The small text-file editors: the whole file in one text box, Save and
// Quit. Save writes the file the editor loaded, through a temporary file,
// dropping only the line break that loading added at the end.
#pragma once

#include <QDialog>
#include <string>

#include "platform/oneinstancewindow.h"
#include "widgets/windowservices.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace korventa {

class TextEditorWindow : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    // `hint`: show the copy/cut/paste label.
    TextEditorWindow(WindowServices& services, const char* objectName, bool hint, QWidget* parent = nullptr);

    // Loads `path` into the text box and sets the caption. False, after a
    // message, when the file cannot be read; the caller then unloads the
    // window rather than offer an empty text for saving.
    bool LoadFile(const std::string& path, const std::string& caption, bool hourglass);

    void SaveClicked();
    void QuitClicked();

    // The file loaded, the only one Save writes.
    const std::string& FilePath() const { return path_; }

protected:
    WindowServices& services_;

    // Writes the text to the loaded file; false after a message.
    virtual bool SaveText(const std::string& text);
    virtual void AfterSave() {}
    virtual void Quit() { close(); }
    void keyPressEvent(QKeyEvent* event) override;

    // The text box, for the editors that fill it their own way.
    QPlainTextEdit* textBox = nullptr;

private:
    QPushButton* saveButton = nullptr;
    QPushButton* quitButton = nullptr;
    QLabel* clipboardHint = nullptr;
    std::string path_;
};

}  // namespace korventa
