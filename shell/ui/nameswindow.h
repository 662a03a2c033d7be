// The Names window: the current names file's persons, sorted. Choosing one
// fills the input window; choosing it with a double-click runs the chart
// as well. With "Lock list" checked, each reading of the list comes back to
// the same position.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "shell/nameslock.h"
#include "shell/namesfile.h"
#include "shell/ui/listlinks.h"
#include "widgets/windowservices.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace korventa {

class NamesWindow : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    NamesWindow(WindowServices& services, ListWindowLinks& links, FilePaths& paths, NamesListLock& lock,
          QWidget* parent = nullptr);

    // Reads the current names file (the default file when it cannot be
    // read) and fills the list.
    void Form_Load();
    void ShowNamesFileLabel();
    // Empties the list before it is read from a new file.
    void EmptyList();
    void LoadNamesList(const std::string& path);

    void Check1_Click();
    void NamesOnFile_Click();
    void NamesOnFile_DblClick();
    void cmdEditList_Click();
    void cmdNewFileList_Click();
    void Command1_Click();

    // The records of the list, in file order.
    const std::vector<NameRecord>& Records() const { return records_; }
    // The file the list was read from.
    const std::string& ListFile() const { return listFile_; }

protected:
    // Beside the input window when it is shown.
    void PlaceOnFirstShow() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* namesList = nullptr;
    QLabel* namesFileLabel = nullptr;
    QCheckBox* lockList = nullptr;
    QPushButton* citiesButton = nullptr;
    QPushButton* editListButton = nullptr;
    QPushButton* changeListButton = nullptr;
    WindowServices& services_;
    ListWindowLinks& links_;
    FilePaths& paths_;
    NamesListLock& lock_;
    std::vector<NameRecord> records_;
    std::string listFile_;
};

}  // namespace korventa
