/*
 * Lists the time zones and hands the clicked one to the input window through the links object.
 * Load fills zones_ and the list from the same data, and ZoneClicked goes from the line's text
 * through its key back to the record. Services, links and paths are held by reference, so they
 * must outlive the window.
 */
#include "shell/ui/timezonewindow.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/paths.h"
#include "platform/messagebox.h"
#include "shell/ui/inputwindow.h"
#include "shell/ui/listplacement.h"
#include "shell/ui/sortedlist.h"

namespace korventa {

TimeZoneWindow::TimeZoneWindow(WindowServices& services, ListWindowLinks& links, const FilePaths& paths, QWidget* parent)
    : OneInstanceWindow<QDialog>(parent), services_(services), links_(links), paths_(paths) {
    setObjectName(QStringLiteral("TimeZone"));
    setWindowTitle(QStringLiteral("Time Zones"));
    zoneList = new QListWidget(this);
    zoneList->setObjectName(QStringLiteral("zoneList"));
    zoneList->setSortingEnabled(true);
    QFont mono(QStringLiteral("Courier New"));
    // The style hint asks for another typewriter font when Courier New is missing, which keeps the
    // columns aligned.
    mono.setStyleHint(QFont::TypeWriter);
    zoneList->setFont(mono);
    zoneList->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(46, QLatin1Char('M'))));
    quitButton = new QPushButton(QStringLiteral("Quit"), this);
    quitButton->setObjectName(QStringLiteral("quitButton"));
    quitButton->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(zoneList);
    layout->addWidget(quitButton);

    // Runs for every change of selection, so moving through the list with the arrow keys fills the
    // input window too.
    ConnectListClick(zoneList, this, [this] { ZoneClicked(); });
    connect(quitButton, &QPushButton::clicked, this, [this] { Quit(); });
}

void TimeZoneWindow::Load() {
    std::string path = FindFileNoCase(paths_.AppDir, "TZ.DAT");
    TimeZoneFileData data = ReadTimeZoneFile(path);
    zones_ = data.Zones;
    // The fill blocks the list's signals and leaves no row current, so loading again does not
    // write a zone into the input window.
    FillSortedList(zoneList, zones_, TimeZoneListLine);
    if (!data.Readable)
        services_.Messages().Show(TimeZoneFileMissingText(path), MsgIcon::Critical, MsgButtons::Ok, "Error!");
    else if (!data.SkippedLines.empty())
        services_.Messages().Show(TimeZoneFileErrorText(path, data.SkippedLines), MsgIcon::Critical, MsgButtons::Ok,
                        "Error!");
}

void TimeZoneWindow::ZoneClicked() {
    QListWidgetItem* item = zoneList->currentItem();
    if (!item) return;
    const int i = FindZone(zones_, ZoneKeyOfLine(item->text().toStdString()));
    if (i < 0) {
        services_.Messages().Show(TimeZoneCorruptText, MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return;
    }
    links_.FillInputWindow(FillFromZone(zones_[static_cast<std::size_t>(i)]));
}

void TimeZoneWindow::Quit() { close(); }

void TimeZoneWindow::PlaceOnFirstShow() {
    // Falls back on the base class's placement when the window could not be put beside the input
    // window.
    if (!PlaceBesideInputWindow(services_.Windows(), this)) OneInstanceWindow<QDialog>::PlaceOnFirstShow();
}

}  // namespace korventa
