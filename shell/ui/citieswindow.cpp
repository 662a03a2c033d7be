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

    lblCitiesOnFile = new QLabel(this);
    lblCitiesOnFile->setObjectName(QStringLiteral("lblCitiesOnFile"));
    CitiesOnFile = new QListWidget(this);
    CitiesOnFile->setObjectName(QStringLiteral("CitiesOnFile"));
    CitiesOnFile->setSortingEnabled(true);
    Command1 = new QPushButton(QStringLiteral("Click here for names"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdEditList = new QPushButton(QStringLiteral("Edit this List"), this);
    cmdEditList->setObjectName(QStringLiteral("cmdEditList"));
    cmdNewFileList = new QPushButton(QStringLiteral("Change List"), this);
    cmdNewFileList->setObjectName(QStringLiteral("cmdNewFileList"));
    cmdNewFileList->setDefault(true);
    Command1->setAutoDefault(false);
    cmdEditList->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCitiesOnFile);
    layout->addWidget(CitiesOnFile);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(cmdEditList);
    buttons->addWidget(cmdNewFileList);
    layout->addLayout(buttons);

    ConnectListClick(CitiesOnFile, this, [this] { CitiesOnFile_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdEditList, &QPushButton::clicked, this, [this] { cmdEditList_Click(); });
    connect(cmdNewFileList, &QPushButton::clicked, this, [this] { cmdNewFileList_Click(); });
}

void CitiesWindow::Form_Load() {
    ShowCitiesFileLabel();
    LoadCitiesList(links_.CurrentCitiesFile());
}

void CitiesWindow::EmptyList() { CitiesOnFile->clear(); }

void CitiesWindow::ShowCitiesFileLabel() {
    lblCitiesOnFile->setText(QString::fromStdString(FileLabelText(links_.CurrentCitiesFile())));
}

void CitiesWindow::LoadCitiesList(const std::string& path) {
    CitiesFileData data = ReadCitiesFile(path);
    cities_ = data.Cities;
    FillSortedList(CitiesOnFile, cities_, [](const CityRecord& c) { return c.CityName; });
    if (!data.Readable)
        services_.Messages().Show(CitiesFileMissingText(path), MsgIcon::Critical, MsgButtons::Ok, "Error!");
    else if (!data.SkippedLines.empty())
        services_.Messages().Show(CitiesFileErrorText(path, data.SkippedLines), MsgIcon::Critical, MsgButtons::Ok,
                        "Error!");
}

void CitiesWindow::CitiesOnFile_Click() {
    QListWidgetItem* item = CitiesOnFile->currentItem();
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
    DrawControlFrame(painter, CitiesOnFile);
}

void CitiesWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    OneInstanceWindow<QDialog>::keyPressEvent(event);
}

void CitiesWindow::PlaceOnFirstShow() {
    if (!PlaceBesideInputWindow(services_.Windows(), this)) OneInstanceWindow<QDialog>::PlaceOnFirstShow();
}

}  // namespace korventa
