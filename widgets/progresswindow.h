// The progress window "% Completed": a low strip in which a bar grows from
// the left while the natal report is built.
#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/oneinstancewindow.h"

namespace korventa {

// The strip the bar is drawn in. Bars drawn earlier are not erased, so the
// filled part is the widest bar since the last clear.
class ProgressStrip : public QWidget {
public:
    explicit ProgressStrip(QWidget* parent = nullptr);
    void FillTo(double width);  // pixels from the left
    void Clear();
    double Filled() const { return filled_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double filled_ = 0;
};

class ProgressWindow : public OneInstanceWindow<QDialog> {
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // Shows the window, not modal.
    void Load();
    // Draws the bar for done of total (total more than 0); done beyond total
    // fills the whole strip.
    void ShowProgress(int16_t done, int16_t total);
    void ClearBar();

private:
    ProgressStrip* progressBar = nullptr;
};

// The report build's use: open (and show) the window with an empty strip,
// advance the bar, close the window at the end.
ProgressWindow* OpenStatusDlg(WindowRegistry& windows);
void ShowProgress(WindowRegistry& windows, int16_t done, int16_t total);
void CloseStatusDlg(WindowRegistry& windows);

}  // namespace korventa
