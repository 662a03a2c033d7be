// The Names window: the current names file's persons, sorted. Choosing one
// fills the input window; choosing it with a double-click runs the chart
// as well. With "Lock list" checked, each reading of the list comes back to
// the same position.
#pragma once

#include <string>
#include <vector>

#include "common/records.h"
#include "shell/nameslock.h"
#include "shell/namesfile.h"
#include "shell/ui/listfilewindow.h"

class QCheckBox;

namespace korventa {

class NamesWindow : public ListFileWindow {
    Q_OBJECT

public:
    NamesWindow(WindowServices& services, ListWindowLinks& links, FilePaths& paths, NamesListLock& lock,
                QWidget* parent = nullptr);

    // Reads the current names file (the default file when it cannot be
    // read) and fills the list.
    void Load();
    void ShowNamesFileLabel();
    // Empties the list before it is read from a new file.
    void EmptyList();
    void LoadNamesList(const std::string& path);

    void LockListToggled();
    void NameClicked();
    void NameDoubleClicked();
    void EditListClicked();
    void NewFileListClicked();
    void SwitchToCitiesList();

    // The records of the list, in file order.
    const std::vector<NameRecord>& Records() const { return records_; }
    // The file the list was read from.
    const std::string& ListFile() const { return listFile_; }


private:
    QCheckBox* lockList = nullptr;
    NamesListLock& lock_;
    std::vector<NameRecord> records_;
    std::string listFile_;
};

}  // namespace korventa
