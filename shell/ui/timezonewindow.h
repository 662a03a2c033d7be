// The time-zone window: the zones of TZ.DAT in a sorted, fixed-pitch list; a
// click writes the zone into the input window and selects east or west.
#pragma once

#include <QDialog>
#include <vector>

#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "shell/timezonefile.h"
#include "shell/ui/listlinks.h"
#include "widgets/windowservices.h"

class QListWidget;
class QPushButton;

namespace korventa {

class TimeZoneWindow : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    TimeZoneWindow(WindowServices& services, ListWindowLinks& links, const FilePaths& paths, QWidget* parent = nullptr);

    // Fills the list from TZ.DAT in the program folder; a missing file gives
    // a message and an empty list.
    void Load();
    void ZoneClicked();
    void Quit();

    const std::vector<ZoneRecord>& Zones() const { return zones_; }

protected:
    // Beside the input window when it is shown.
    void PlaceOnFirstShow() override;

private:
    QListWidget* zoneList = nullptr;
    QPushButton* quitButton = nullptr;
    WindowServices& services_;
    ListWindowLinks& links_;
    const FilePaths& paths_;
    std::vector<ZoneRecord> zones_;
};

}  // namespace korventa
