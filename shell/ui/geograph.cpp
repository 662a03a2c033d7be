/*
 * Builds the cities list window and copies the place of a clicked city into the input window.
 * Loading reads the current file into cities_ and fills the sorted list from it; a click goes the
 * other way, from the row's text to a record, then to a fill, then to the input window. The
 * current file path is part of the shared program state, so a changed list stays the current one
 * for other users of that state.
 */
#include "shell/ui/geograph.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messagebox.h"
#include "shell/listinput.h"
#include "shell/programstate.h"
#include "shell/ui/editors.h"
#include "shell/ui/frames.h"
#include "shell/ui/inputd.h"
#include "shell/ui/listwindows.h"
#include "shell/ui/sortedlist.h"
#include "shell/ui/selectfile.h"

namespace korventa {

Geograph::Geograph(QWidget* parent) : OneInstanceWindow<QDialog>(parent) {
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
    // Enter presses "Change List": it is the default button, and the two others are kept from
    // becoming the default when they have the focus.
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

void Geograph::Form_Load() {
    ShowCitiesFileLabel();
    LoadCitiesList(CurrentCitiesFile());
}

void Geograph::ShowCitiesFileLabel() {
    lblCitiesOnFile->setText(QString::fromStdString(FileLabelText(CurrentCitiesFile())));
}

void Geograph::LoadCitiesList(const std::string& path) {
    CitiesFileData data = ReadCitiesFile(path);
    // Replaced together with the rows, because a click searches cities_ for the text of a row; a
    // row without its record would end in the error message.
    cities_ = data.Cities;
    FillSortedList(CitiesOnFile, cities_, [](const CityRecord& c) { return c.CityName; });
    // At most one message appears. An unreadable file is reported as such, and skipped lines are
    // mentioned only for a file that was read.
    if (!data.Readable)
        Messages().Show(CitiesFileMissingText(path), MsgIcon::Critical, MsgButtons::Ok, "Error!");
    else if (!data.SkippedLines.empty())
        Messages().Show(CitiesFileErrorText(path, data.SkippedLines), MsgIcon::Critical, MsgButtons::Ok,
                        "Error!");
}

void Geograph::CitiesOnFile_Click() {
    QListWidgetItem* item = CitiesOnFile->currentItem();
    if (!item) return;
    const int i = FindCity(cities_, item->text().toStdString());
    std::optional<InputFormFill> fill;
    if (i >= 0) fill = FillFromCity(cities_[static_cast<std::size_t>(i)]);
    // Covers two cases: a text that is not found in cities_, and a record that FillFromCity cannot
    // turn into a fill. The input window is neither shown nor changed in either.
    if (!fill) {
        Messages().Show(CitiesFillErrorText, MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return;
    }
    ShowInputWindow()->Apply(*fill);
}

void Geograph::cmdEditList_Click() { ShowCitiesEditor(); }

void Geograph::cmdNewFileList_Click() {
    std::string chosen = ChooseCitiesFile("*.LL");
    if (chosen.empty()) return;
    // Has to precede the label, which reads the current file anew and is not given `chosen`. A
    // cancelled choice has returned already, leaving path, label and list as they were.
    Program().Paths.CitiesFilePath = chosen;
    ShowCitiesFileLabel();
    LoadCitiesList(chosen);
}

void Geograph::Command1_Click() {
    close();
    ReloadNamesWindow();
}

void Geograph::paintEvent(QPaintEvent* event) {
    OneInstanceWindow<QDialog>::paintEvent(event);
    QPainter painter(this);
    DrawControlFrame(painter, CitiesOnFile);
}

void Geograph::keyPressEvent(QKeyEvent* event) {
    // QDialog would close on Esc; returning before the base class is called keeps the list open.
    if (event->key() == Qt::Key_Escape) return;
    OneInstanceWindow<QDialog>::keyPressEvent(event);
}

void Geograph::PlaceOnFirstShow() {
    // The usual placement serves when the window could not be put beside the input window.
    if (!PlaceBesideInputWindow(this)) OneInstanceWindow<QDialog>::PlaceOnFirstShow();
}

}  // namespace korventa
