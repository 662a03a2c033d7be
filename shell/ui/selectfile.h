// The file picker "Select a File": a drive list (the file-system roots), a
// folder list and the list of the folder's files that match a pattern. The
// caller presets SelectedFile, shows the picker modally and reads the
// choice back: the full path, or empty text when the user cancelled (also
// by the close box).
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace korventa {

class SelectFIle : public QDialog {
    Q_OBJECT

public:
    explicit SelectFIle(QWidget* parent = nullptr);

    // The drive and folder lists start at appDir.
    void Form_Load(const std::string& appDir);
    // The file list's pattern ("*.FIL"), matched in either letter case.
    void SetPattern(const std::string& pattern);
    // Moves the folder list to a folder (the file list follows).
    void SetFolder(const std::string& folder);
    std::string Folder() const { return folder_; }
    // Positions the file list on its first entry, then on the entry whose
    // name equals the preset path's file name without regard to case.
    void PositionOn(const std::string& presetPath);
    // Opens the lists in the preset file's folder (the program folder when
    // the preset names no folder that exists), with the preset file chosen.
    void Prepare(const std::string& pattern, const std::string& presetPath);

    void drvList_Change();
    void dirList_Change();  // the entry of the folder list that was opened
    void filList_DblClick();
    void cmdSelect_Click();
    void cmdCancel_Click();

    QComboBox* drvList = nullptr;
    QLabel* lblFolder = nullptr;
    QListWidget* dirList = nullptr;
    QListWidget* filList = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void reject() override;  // Esc

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FillFolderList();
    void FillFileList();

    std::string folder_;
    std::string pattern_ = "*";
    bool closing_ = false;
};

// Shows the picker with the pattern and SelectedFile preset to `preset`;
// returns SelectedFile afterwards (empty: cancelled).
std::string RunFilePicker(const std::string& pattern, const std::string& preset);

// The names and cities pickers, preset with the current file.
std::string ChooseNamesFile(const std::string& pattern);
std::string ChooseCitiesFile(const std::string& pattern);

// Answers every following picker without showing it (tests); an empty
// function brings the window back.
void SetFilePickerAnswerForTests(
    std::function<std::string(const std::string& pattern, const std::string& preset)> answer);

}  // namespace korventa
