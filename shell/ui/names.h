// The Names window: the persons of the current names file in a sorted list;
// a click copies one into the input window, a double-click also calculates
// the chart; "Lock list" re-selects a position whenever the list is loaded.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "platform/windowregistry.h"
#include "shell/namesfile.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace korventa {

class Names : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    explicit Names(QWidget* parent = nullptr);

    // Reads the current names file (the default file when it cannot be
    // read) and fills the list.
    void Form_Load();
    void ShowNamesFileLabel();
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

    QListWidget* NamesOnFile = nullptr;
    QLabel* lblNamesOnFile = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdEditList = nullptr;
    QPushButton* cmdNewFileList = nullptr;

protected:
    // Beside the input window when it is shown.
    void PlaceOnFirstShow() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<NameRecord> records_;
    std::string listFile_;
};

}  // namespace korventa
