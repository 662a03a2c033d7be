/*
 * Shows the cities of the current file and turns a clicked row into a fill for the input window.
 * The records stay in cities_ beside the visible rows, and the clicked text, not the row number,
 * leads back to a record. Other windows, the file choice and the fill are reached through links_,
 * while a newly chosen path goes into the shared paths_.
 */
#include "shell/ui/citieswindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "shell/listinput.h"
#include "shell/ui/inputwindow.h"
#include "shell/ui/listplacement.h"
#include "shell/ui/sortedlist.h"
#include "widgets/frames.h"

namespace korventa {

CitiesWindow::CitiesWindow(WindowServices& services, ListWindowLinks& links, FilePaths& paths, QWidget* parent)
    : ListFileWindow(services, links, paths,
                     {"Geograph", "Cities", "citiesFileLabel", "citiesList", "namesButton", "Click here for names"},
                     parent) {
    // The list and the buttons belong to the base class, which has to create them before these
    // connections are made.
    ConnectListClick(list, this, [this] { CityClicked(); });
    connect(otherListButton, &QPushButton::clicked, this, [this] { SwitchToNamesList(); });
    connect(editListButton, &QPushButton::clicked, this, [this] { EditListClicked(); });
    connect(changeListButton, &QPushButton::clicked, this, [this] { NewFileListClicked(); });
}

void CitiesWindow::Load() {
    ShowCitiesFileLabel();
    LoadCitiesList(links_.CurrentCitiesFile());
}

// Clears only the rows; cities_ keeps its records until the next LoadCitiesList.
void CitiesWindow::EmptyList() { list->clear(); }

void CitiesWindow::ShowCitiesFileLabel() {
    fileLabel->setText(QString::fromStdString(FileLabelText(links_.CurrentCitiesFile())));
}

void CitiesWindow::LoadCitiesList(const std::string& path) {
    CitiesFileData data = ReadCitiesFile(path);
    cities_ = data.Cities;
    // Filled before the checks below, so the cities that could be read are usable even when a
    // message about skipped lines follows.
    FillSortedList(list, cities_, [](const CityRecord& c) { return c.CityName; });
    if (!data.Readable)
        services_.Messages().Show(CitiesFileMissingText(path), MsgIcon::Critical, MsgButtons::Ok, "Error!");
    else if (!data.SkippedLines.empty())
        services_.Messages().Show(CitiesFileErrorText(path, data.SkippedLines), MsgIcon::Critical, MsgButtons::Ok,
                        "Error!");
}

void CitiesWindow::CityClicked() {
    QListWidgetItem* item = list->currentItem();
    if (!item) return;
    // Looked up by text because the sorted rows need not follow the order of cities_. Two rows
    // with the same text therefore lead to the same record.
    const int i = FindCity(cities_, item->text().toStdString());
    std::optional<InputFormFill> fill;
    if (i >= 0) fill = FillFromCity(cities_[static_cast<std::size_t>(i)]);
    if (!fill) {
        services_.Messages().Show(CitiesFillErrorText, MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return;
    }
    links_.FillInputWindow(*fill);
}

void CitiesWindow::EditListClicked() { links_.ShowCitiesEditor(); }

void CitiesWindow::NewFileListClicked() {
    std::string chosen = links_.ChooseCitiesFile("*.LL");
    if (chosen.empty()) return;
    // Stored before the label is refreshed, since the label asks links_ for the current file and
    // is not handed `chosen`.
    paths_.CitiesFilePath = chosen;
    ShowCitiesFileLabel();
    LoadCitiesList(chosen);
}

void CitiesWindow::SwitchToNamesList() {
    close();
    links_.ReloadNamesWindow();
}

void CitiesWindow::paintEvent(QPaintEvent* event) {
    OneInstanceWindow<QDialog>::paintEvent(event);
    QPainter painter(this);
    DrawControlFrame(painter, list);
}

}  // namespace korventa
