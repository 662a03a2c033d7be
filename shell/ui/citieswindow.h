// The Cities window: the cities of the current cities file in a sorted
// list; a click copies a city's place and zone into the input window.
#pragma once

#include <string>
#include <vector>

#include "common/records.h"
#include "shell/citiesfile.h"
#include "shell/ui/listfilewindow.h"

namespace korventa {

class CitiesWindow : public ListFileWindow {
    Q_OBJECT

public:
    CitiesWindow(WindowServices& services, ListWindowLinks& links, FilePaths& paths, QWidget* parent = nullptr);

    // Reads the current cities file; one that cannot be read gives a
    // message and an empty list.
    void Load();
    void ShowCitiesFileLabel();
    // Empties the list before it is read from a new file.
    void EmptyList();
    void LoadCitiesList(const std::string& path);

    void CityClicked();
    void EditListClicked();
    void NewFileListClicked();
    void SwitchToNamesList();

    const std::vector<CityRecord>& Cities() const { return cities_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<CityRecord> cities_;
};

}  // namespace korventa
