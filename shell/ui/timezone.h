// The time-zone window: the zones of TZ.DAT in a sorted, fixed-pitch list; a
// click writes the zone into the input window and selects east or west.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/windowregistry.h"
#include "shell/timezonefile.h"

class QListWidget;
class QPushButton;

namespace korventa {

class TimeZone : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    explicit TimeZone(QWidget* parent = nullptr);

    // Fills the list from TZ.DAT in the program folder; a missing file gives
    // a message and an empty list.
    void Form_Load();
    void lstTimeZones_Click();
    void Command1_Click();

    const std::vector<ZoneRecord>& Zones() const { return zones_; }

    QListWidget* lstTimeZones = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    // Beside the input window when it is shown.
    void PlaceOnFirstShow() override;

private:
    std::vector<ZoneRecord> zones_;
};

}  // namespace korventa
