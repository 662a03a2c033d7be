// The natal input window: the birth data as texts and three pairs of
// choices, the key filters, the hour conversion, east/west, NOW and OK.
#pragma once

#include <QDialog>
#include <vector>

#include "calc/natalinput.h"
#include "common/inputform.h"
#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "shell/inputwindow.h"
#include "shell/ui/listlinks.h"
#include "widgets/windowservices.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace korventa {

class InputWindow : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    InputWindow(WindowServices& services, ListWindowLinks& links, const OptionValues& options, QWidget* parent = nullptr);

    // Fills the present moment and the default place, then shows the names
    // list.
    void Load();

    void NowClicked();
    void OkClicked();

    // The present moment's date and time (0..23 hour) into the date and time
    // boxes; the zone and place are left alone.
    void FillDateTime(int year, int month, int day, int hour, int minute);
    // For the person "Now": the clock's date and time into the boxes.
    void RefreshPresentMoment();
    // The whole present-moment fill for a given moment.
    void FillPresentMoment(int year, int month, int day, int hour, int minute);

    // What a calculation or a save reads: exactly what the controls show.
    InputForm Form() const;
    // Sets the fields present in the fill, in the order that keeps a stored
    // zone's sign (east/west before the zone text).
    void Apply(const InputFormFill& fill);
    // The "Atlas" link is off while an atlas exchange waits.
    void EnableAtlasLink(bool enabled);

signals:
    // The "Save to disk" button and the two links; the names, time-zone and
    // atlas windows connect to them.
    void saveToDiskClicked();
    void tzHelpClicked();
    void atlasClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Its own place, then the lists that its load opened go beside it.
    void PlaceOnFirstShow() override;

private:
    QLineEdit* nameBox = nullptr;
    QLineEdit* monthBox = nullptr;
    QLineEdit* dayBox = nullptr;
    QLineEdit* yearBox = nullptr;
    QLineEdit* hourBox = nullptr;
    QLineEdit* minuteBox = nullptr;
    QLineEdit* zoneBox = nullptr;
    QLineEdit* longitudeDegrees = nullptr;
    QLineEdit* longitudeMinutes = nullptr;
    QLineEdit* latitudeDegrees = nullptr;
    QLineEdit* latitudeMinutes = nullptr;
    QRadioButton* amButton = nullptr;
    QRadioButton* pmButton = nullptr;
    QRadioButton* eastButton = nullptr;
    QRadioButton* westButton = nullptr;
    QRadioButton* northButton = nullptr;
    QRadioButton* southButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* nowButton = nullptr;
    QLabel* zoneHelpLink = nullptr;  // "TZ Help"
    QLabel* atlasLink = nullptr;  // "Atlas"
    WindowServices& services_;
    ListWindowLinks& links_;
    const OptionValues& options_;

    void HourChanged();
    void EastClicked();
    void WestClicked();
    QLabel* AddLabel(const char* name, const QString& caption);

    QList<QLabel*> framedLabels_;
    QList<QLineEdit*> filtered_;
    // The lists shown before the load, which keep their places (compared
    // only, never used).
    std::vector<QWidget*> listsShownBeforeLoad_;
};

}  // namespace korventa
