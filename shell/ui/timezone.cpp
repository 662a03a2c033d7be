/*
 * Lists the time zones and copies the chosen one into the input window. Form_Load keeps the
 * records in zones_ and builds each line from its record; a click takes the key back out of the
 * line's text and looks the record up, because the sorted rows need not match the order of zones_.
 */
#include "shell/ui/timezone.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/paths.h"
#include "platform/messagebox.h"
#include "shell/programstate.h"
#include "shell/ui/inputd.h"
#include "shell/ui/listwindows.h"
#include "shell/ui/sortedlist.h"

namespace korventa {

TimeZone::TimeZone(QWidget* parent) : OneInstanceWindow<QDialog>(parent) {
    setObjectName(QStringLiteral("TimeZone"));
    setWindowTitle(QStringLiteral("Time Zones"));
    lstTimeZones = new QListWidget(this);
    lstTimeZones->setObjectName(QStringLiteral("lstTimeZones"));
    lstTimeZones->setSortingEnabled(true);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    lstTimeZones->setFont(mono);
    // In a fixed-pitch font 46 times the width of "M" is room for 46 characters of a line.
    lstTimeZones->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(46, QLatin1Char('M'))));
    Command1 = new QPushButton(QStringLiteral("Quit"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstTimeZones);
    layout->addWidget(Command1);

    ConnectListClick(lstTimeZones, this, [this] { lstTimeZones_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void TimeZone::Form_Load() {
    std::string path = FindFileNoCase(Program().Paths.AppDir, "TZ.DAT");
    TimeZoneFileData data = ReadTimeZoneFile(path);
    zones_ = data.Zones;
    FillSortedList(lstTimeZones, zones_, TimeZoneListLine);
    // At most one message appears, and only after the list is filled; zones that were read stay
    // listed even when other lines were skipped.
    if (!data.Readable)
        Messages().Show(TimeZoneFileMissingText(path), MsgIcon::Critical, MsgButtons::Ok, "Error!");
    else if (!data.SkippedLines.empty())
        Messages().Show(TimeZoneFileErrorText(path, data.SkippedLines), MsgIcon::Critical, MsgButtons::Ok,
                        "Error!");
}

void TimeZone::lstTimeZones_Click() {
    QListWidgetItem* item = lstTimeZones->currentItem();
    if (!item) return;
    const int i = FindZone(zones_, ZoneKeyOfLine(item->text().toStdString()));
    // Tested before the cast below, which would turn a negative result into a huge index.
    if (i < 0) {
        Messages().Show(TimeZoneCorruptText, MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return;
    }
    ShowInputWindow()->Apply(FillFromZone(zones_[static_cast<std::size_t>(i)]));
}

void TimeZone::Command1_Click() { close(); }

void TimeZone::PlaceOnFirstShow() {
    if (!PlaceBesideInputWindow(this)) OneInstanceWindow<QDialog>::PlaceOnFirstShow();
}

}  // namespace korventa
