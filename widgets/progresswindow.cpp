/*
 * Shows a growing bar in a non-modal window that the window registry keeps. A job opens it with
 * OpenStatusDlg, calls ShowProgress as it advances and ends with CloseStatusDlg. The strip
 * remembers only the widest bar so far, which each paint draws anew.
 */
#include "widgets/progresswindow.h"

#include <QPainter>
#include <QVBoxLayout>

#include "shell/sunkenframe.h"

namespace korventa {

namespace {
// Colour 12 of the classic sixteen-colour palette: light red.
const QColor BarColor(255, 0, 0);
constexpr int StripWidth = 360;
constexpr int StripHeight = 24;
}  // namespace

ProgressStrip::ProgressStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("progressBar"));
    setFixedSize(StripWidth, StripHeight);
    // Qt fills the background before each paint, which is what removes the old bar after Clear.
    setAutoFillBackground(true);
}

// The bar never shrinks: after 120, a call with 90 leaves it at 120 until Clear.
void ProgressStrip::FillTo(double width) {
    if (width > filled_) filled_ = width;
    // The report is built in one handler: draw now, not at the next idle time.
    repaint();
}

void ProgressStrip::Clear() {
    filled_ = 0;
    // Unlike repaint in FillTo, update only queues the paint, so the empty strip appears once
    // events are processed or the next FillTo draws.
    update();
}

void ProgressStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, filled_, height()), BarColor);
}

ProgressWindow::ProgressWindow(QWidget* parent) : OneInstanceWindow<QDialog>(parent) {
    setObjectName(QStringLiteral("StatusDlg"));
    setWindowTitle(QStringLiteral("% Completed"));
    progressBar = new ProgressStrip(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(progressBar);
    setModal(false);
}

void ProgressWindow::Load() { show(); }

void ProgressWindow::ClearBar() { progressBar->Clear(); }

void ProgressWindow::ShowProgress(int16_t done, int16_t total) {
    progressBar->FillTo(ProgressBarWidth(done, total, progressBar->width()));
}

ProgressWindow* OpenStatusDlg(WindowRegistry& windows) {
    ProgressWindow* dlg = windows.GetOrCreate<ProgressWindow>([] {
        auto* w = new ProgressWindow;
        w->Load();
        return w;
    });
    // The registry may return a window that is already open, whose bar still stands where the last
    // job left it.
    dlg->ClearBar();
    return dlg;
}

// Without an open progress window this does nothing, so callers need not check for one.
void ShowProgress(WindowRegistry& windows, int16_t done, int16_t total) {
    if (ProgressWindow* dlg = windows.Find<ProgressWindow>()) dlg->ShowProgress(done, total);
}

void CloseStatusDlg(WindowRegistry& windows) { windows.Unload<ProgressWindow>(); }

}  // namespace korventa
