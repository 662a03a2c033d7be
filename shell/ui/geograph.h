// The Cities window: the cities of the current cities file in a sorted
// list; a click copies a city's place and zone into the input window.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "platform/windowregistry.h"
#include "shell/citiesfile.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace korventa {

class Geograph : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    explicit Geograph(QWidget* parent = nullptr);

    // Reads the current cities file; one that cannot be read gives a
    // message and an empty list.
    void Form_Load();
    void ShowCitiesFileLabel();
    void LoadCitiesList(const std::string& path);

    void CitiesOnFile_Click();
    void cmdEditList_Click();
    void cmdNewFileList_Click();
    void Command1_Click();

    const std::vector<CityRecord>& Cities() const { return cities_; }

    QListWidget* CitiesOnFile = nullptr;
    QLabel* lblCitiesOnFile = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdEditList = nullptr;
    QPushButton* cmdNewFileList = nullptr;

protected:
    // Beside the input window when it is shown.
    void PlaceOnFirstShow() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<CityRecord> cities_;
};

}  // namespace korventa
