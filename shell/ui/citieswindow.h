// The Cities window: the cities of the current cities file in a sorted
// list; a click copies a city's place and zone into the input window.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "shell/citiesfile.h"
#include "shell/ui/listlinks.h"
#include "widgets/windowservices.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace korventa {

class CitiesWindow : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    CitiesWindow(WindowServices& services, ListWindowLinks& links, FilePaths& paths, QWidget* parent = nullptr);

    // Reads the current cities file; one that cannot be read gives a
    // message and an empty list.
    void Form_Load();
    void ShowCitiesFileLabel();
    // Empties the list before it is read from a new file.
    void EmptyList();
    void LoadCitiesList(const std::string& path);

    void CitiesOnFile_Click();
    void cmdEditList_Click();
    void cmdNewFileList_Click();
    void Command1_Click();

    const std::vector<CityRecord>& Cities() const { return cities_; }

protected:
    // Beside the input window when it is shown.
    void PlaceOnFirstShow() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* citiesList = nullptr;
    QLabel* citiesFileLabel = nullptr;
    QPushButton* namesButton = nullptr;
    QPushButton* editListButton = nullptr;
    QPushButton* changeListButton = nullptr;
    WindowServices& services_;
    ListWindowLinks& links_;
    FilePaths& paths_;
    std::vector<CityRecord> cities_;
};

}  // namespace korventa
