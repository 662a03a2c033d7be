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
    : OneInstanceWindow<QDialog>(parent), services_(services), links_(links), paths_(paths) {
    setObjectName(QStringLiteral("Geograph"));
    setWindowTitle(QStringLiteral("Cities"));

    citiesFileLabel = new QLabel(this);
    citiesFileLabel->setObjectName(QStringLiteral("citiesFileLabel"));
    citiesList = new QListWidget(this);
    citiesList->setObjectName(QStringLiteral("citiesList"));
    citiesList->setSortingEnabled(true);
    namesButton = new QPushButton(QStringLiteral("Click here for names"), this);
    namesButton->setObjectName(QStringLiteral("namesButton"));
    editListButton = new QPushButton(QStringLiteral("Edit this List"), this);
    editListButton->setObjectName(QStringLiteral("editListButton"));
    changeListButton = new QPushButton(QStringLiteral("Change List"), this);
    changeListButton->setObjectName(QStringLiteral("changeListButton"));
    changeListButton->setDefault(true);
    namesButton->setAutoDefault(false);
    editListButton->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(citiesFileLabel);
    layout->addWidget(citiesList);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(namesButton);
    buttons->addWidget(editListButton);
    buttons->addWidget(changeListButton);
    layout->addLayout(buttons);

    ConnectListClick(citiesList, this, [this] { CitiesOnFile_Click(); });
    connect(namesButton, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(editListButton, &QPushButton::clicked, this, [this] { cmdEditList_Click(); });
    connect(changeListButton, &QPushButton::clicked, this, [this] { cmdNewFileList_Click(); });
}

void CitiesWindow::Form_Load() {
    ShowCitiesFileLabel();
    LoadCitiesList(links_.CurrentCitiesFile());
}

void CitiesWindow::EmptyList() { citiesList->clear(); }

void CitiesWindow::ShowCitiesFileLabel() {
    citiesFileLabel->setText(QString::fromStdString(FileLabelText(links_.CurrentCitiesFile())));
}

void CitiesWindow::LoadCitiesList(const std::string& path) {
    CitiesFileData data = ReadCitiesFile(path);
    cities_ = data.Cities;
    FillSortedList(citiesList, cities_, [](const CityRecord& c) { return c.CityName; });
    if (!data.Readable)
        services_.Messages().Show(CitiesFileMissingText(path), MsgIcon::Critical, MsgButtons::Ok, "Error!");
    else if (!data.SkippedLines.empty())
        services_.Messages().Show(CitiesFileErrorText(path, data.SkippedLines), MsgIcon::Critical, MsgButtons::Ok,
                        "Error!");
}

void CitiesWindow::CitiesOnFile_Click() {
    QListWidgetItem* item = citiesList->currentItem();
    if (!item) return;
    const int i = FindCity(cities_, item->text().toStdString());
    std::optional<InputFill> fill;
    if (i >= 0) fill = FillFromCity(cities_[static_cast<std::size_t>(i)]);
    if (!fill) {
        services_.Messages().Show(CitiesFillErrorText, MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return;
    }
    links_.FillInputWindow(*fill);
}

void CitiesWindow::cmdEditList_Click() { links_.ShowCitiesEditor(); }

void CitiesWindow::cmdNewFileList_Click() {
    std::string chosen = links_.ChooseCitiesFile("*.LL");
    if (chosen.empty()) return;
    paths_.CitiesFilePath = chosen;
    ShowCitiesFileLabel();
    LoadCitiesList(chosen);
}

void CitiesWindow::Command1_Click() {
    close();
    links_.ReloadNamesWindow();
}

void CitiesWindow::paintEvent(QPaintEvent* event) {
    OneInstanceWindow<QDialog>::paintEvent(event);
    QPainter painter(this);
    DrawControlFrame(painter, citiesList);
}

void CitiesWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    OneInstanceWindow<QDialog>::keyPressEvent(event);
}

void CitiesWindow::PlaceOnFirstShow() {
    if (!PlaceBesideInputWindow(services_.Windows(), this)) OneInstanceWindow<QDialog>::PlaceOnFirstShow();
}

}  // namespace korventa
