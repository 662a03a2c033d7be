// The chart-wheel window "Chartwheels": draws the wheel of its own copy of
// the chart on every paint, in the American or European style, prints it
// full page (the printer copy with heading and aspect grid) or half page
// (the window's image on white), lets the user choose or edit the orb file
// and opens the Aspects window and the text-only chart.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QSize>
#include <cstdint>
#include <string>

#include "platform/windowregistry.h"
#include "wheel/wheelpaint.h"

class QAction;
class QMenu;

namespace korventa {

struct ProgramState;
class Wheels;

// The drawing area of the window.
class WheelCanvas : public QWidget {
    Q_OBJECT
public:
    explicit WheelCanvas(Wheels* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Wheels* owner_;
};

class Wheels : public OneInstanceWindow<QMainWindow> {
    Q_OBJECT

public:
    explicit Wheels(QWidget* parent = nullptr);

    // Takes the snapshot, sets the size and the Type marks, closes an
    // Aspects window left open.
    void Form_Load();
    // New StartScale from the drawing area; a repaint unless
    // NoRepaintOnResize.
    void Form_Resize();
    // Draws the window copy on a painter over the drawing area (the canvas
    // or an image of it). False when it stopped after the frame.
    bool Form_Paint(QPainter& painter, const QRectF& area, bool whitePrint);
    void Form_KeyPress(int keyAscii);
    void Form_MouseUp(Qt::MouseButton button);

    void mnuAsciiChart_Click();
    void mnuAspects_Click();
    void mnuCTAmerican_Click();
    void mnuCTEuropean_Click();
    void mnuHelp_Click();
    void mnuOrbsChange_Click();
    void mnuOrbsEdit_Click();
    void mnuPrintChartwheel_Click();

    // The window copy as an image of `size` pixels (the half-page print, and
    // tests). whitePrint: on white, black spokes, sextiles and trines.
    QImage RenderWindowImage(QSize size, bool whitePrint);
    // The same on any painter whose device area is `size` pixels.
    void RenderWindowOn(QPainter& painter, QSize size, bool whitePrint);
    // The half-page print on a painter over a printer page: the window's
    // picture on white, drawn as lines and text into the upper half of
    // `page`, its text scaled with the wheel as on the full page.
    void DrawHalfPage(QPainter& painter, const QRectF& page, const QRectF& fullPageWheel);

    // The drawing area's current scale, user units (width, height > 0).
    double AreaScaleWidth() const { return scaleW_; }
    double AreaScaleHeight() const { return scaleH_; }
    // StartScale during the last printer paint (265 or 272).
    int16_t LastPrinterStartScale() const { return lastPrinterScale_; }

    WheelCanvas* canvas = nullptr;
    QAction* mnuAsciiChart = nullptr;
    QAction* mnuAspects = nullptr;
    QMenu* mnuOrbs = nullptr;
    QAction* mnuOrbsChange = nullptr;
    QAction* mnuOrbsEdit = nullptr;
    QAction* mnuPrintChartwheel = nullptr;
    QMenu* mnuChartType = nullptr;
    QAction* mnuCTAmerican = nullptr;
    QAction* mnuCTEuropean = nullptr;
    QAction* mnuHelp = nullptr;

    int16_t WheelPrinting = 0;
    int16_t WheelWhitePrint = 0;
    int16_t NoRepaintOnResize = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class WheelCanvas;
    void CanvasResized(QSize size);
    void SetTypeMarks();
    WheelPaintInput PaintInput(bool whitePrint);
    void PrintFullPage();
    void PrintHalfPage();
    void ShowFileMessages(const std::vector<std::string>& messages);

    bool loadScalePending_ = true;
    double scaleW_ = 640;  // the drawing area's scale, user units
    double scaleH_ = 480;
    QSize areaPx_;         // the canvas size that scale belongs to
    int16_t lastPrinterScale_ = 0;
};

// The Wheel menu of the main window: makes the heading, points the orb file
// at NATAL.ORB in the program folder, closes any open wheel window and opens
// a new one on the chart's snapshot. Tells the user once, outside any paint, when the glyph font is
// missing. Returns the new window.
Wheels* OpenWheelWindow(ProgramState& p);

// The Input command's part: closes the chart-wheel and Aspects windows.
void CloseWheelWindows();

}  // namespace korventa
