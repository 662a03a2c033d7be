// The file picker "Select a File": the file-system roots, the folders and
// the files of one folder that match a pattern. It works on SelectedFile:
// the caller sets it before showing the picker modally, and afterwards it
// holds the path chosen, or nothing when the picker was cancelled or
// closed.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "common/records.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace korventa {

class FilePicker : public QDialog {
    Q_OBJECT

public:
    // The choice goes to paths.SelectedFile; beforeSelect runs just before
    // a Select hands a file back.
    explicit FilePicker(FilePaths& paths, std::function<void()> beforeSelect = {}, QWidget* parent = nullptr);

    // The drive and folder lists start at appDir.
    void Load(const std::string& appDir);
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

    void DriveChanged();
    void FolderChanged();  // the entry of the folder list that was opened
    void FileDoubleClicked();
    void SelectClicked();
    void CancelClicked();

public slots:
    void reject() override;  // Esc

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QComboBox* driveList = nullptr;
    QLabel* folderLabel = nullptr;
    QListWidget* folderList = nullptr;
    QListWidget* fileList = nullptr;
    QPushButton* selectButton = nullptr;
    QPushButton* cancelButton = nullptr;
    void FillFolderList();
    void FillFileList();

    FilePaths& paths_;
    std::function<void()> beforeSelect_;
    std::string folder_;
    std::string pattern_ = "*";
    bool closing_ = false;
};

}  // namespace korventa
