// The natal input window: the birth data as texts and three pairs of
// choices, the key filters, the hour conversion, east/west, NOW and OK.
#pragma once

#include <QDialog>

#include "calc/natalinput.h"
#include "platform/windowregistry.h"
#include "common/inputform.h"
#include "shell/inputwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace korventa {

class InputD : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    explicit InputD(QWidget* parent = nullptr);

    // Fills the present moment and the default place, then shows the names
    // list.
    void Form_Load();

    void cmdNow_Click();
    void cmdOK_Click();

    // The present moment's date and time (0..23 hour) into the date and time
    // boxes; the zone and place are left alone.
    void FillDateTime(int year, int month, int day, int hour, int minute);
    // The whole present-moment fill for a given moment.
    void FillPresentMoment(int year, int month, int day, int hour, int minute);

    // What a calculation or a save reads: exactly what the controls show.
    InputForm Form() const;
    // Sets the fields present in the fill, in the order that keeps a stored
    // zone's sign (east/west before the zone text).
    void Apply(const InputFormFill& fill);

    QLineEdit* txtName = nullptr;
    QLineEdit* txtMonth = nullptr;
    QLineEdit* txtDay = nullptr;
    QLineEdit* txtYear = nullptr;
    QLineEdit* txtBirthHour = nullptr;
    QLineEdit* txtBirthMinute = nullptr;
    QLineEdit* txtTZ = nullptr;
    QLineEdit* txtLongDeg = nullptr;
    QLineEdit* txtLongMin = nullptr;
    QLineEdit* txtLatDeg = nullptr;
    QLineEdit* txtLatMin = nullptr;
    QRadioButton* optAM = nullptr;
    QRadioButton* optPM = nullptr;
    QRadioButton* optEast = nullptr;
    QRadioButton* optWest = nullptr;
    QRadioButton* optNorth = nullptr;
    QRadioButton* optSouth = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdNow = nullptr;
    QLabel* Label1 = nullptr;  // "TZ Help"
    QLabel* Label2 = nullptr;  // "Atlas"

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
    // Its own place, then the lists that opened before it go beside it.
    void PlaceOnFirstShow() override;

private:
    void txtBirthHour_Change();
    void optEast_Click();
    void optWest_Click();
    QLabel* AddLabel(const char* name, const QString& caption);

    QList<QLabel*> framedLabels_;
    QList<QLineEdit*> filtered_;
};

}  // namespace korventa
