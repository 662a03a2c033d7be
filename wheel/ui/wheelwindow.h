// The chart-wheel window "Chartwheels". It keeps a snapshot of the chart
// and paints the wheel from it, American or European; it prints a full
// page (with heading and aspect grid) or the window's picture on white on
// half a page; its menus pick or edit the orb file, open the Aspects window
// and list the text chart.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string>

#include <array>

#include "common/chartstate.h"
#include "common/records.h"
#include "platform/oneinstancewindow.h"
#include "shell/settings.h"
#include "wheel/ui/aspectswindow.h"
#include "wheel/wheelpaint.h"
#include "wheel/wheelstate.h"
#include "widgets/windowservices.h"

class QAction;
class QMenu;

class QPainter;
class QPrinter;

namespace korventa {

class WheelWindow;

// The parts of the program's state the chart-wheel window works on.
struct WheelWindowParts {
    Settings& Config;
    WheelState& Wheel;
    ChartState& Chart;
    FilePaths& Paths;
    const OptionValues& Options;
    const std::array<int16_t, 13>& HouseStartAngle;
    const WindowGeometry& Geometry;
    const std::string& TitlePrefix;
};

// The drawing area of the window.
class WheelCanvas : public QWidget {
    Q_OBJECT
public:
    explicit WheelCanvas(WheelWindow* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WheelWindow* owner_;
};

class WheelWindow : public OneInstanceWindow<QMainWindow> {
    Q_OBJECT

public:
    WheelWindow(WindowServices& services, const WheelWindowParts& parts, QWidget* parent = nullptr);

    // Takes the snapshot, sets the size and the Type marks, closes an
    // Aspects window left open.
    void Load();
    // New StartScale from the drawing area; a repaint unless
    // the load's own resize.
    void Resized();
    // Draws the window copy on a painter over the drawing area (the canvas
    // or an image of it). False when it stopped after the frame.
    bool Paint(QPainter& painter, const QRectF& area, bool whitePrint, int16_t startScale);
    // The caption: the title prefix and the wheel's name, once the glyph
    // font lets the wheel be drawn whole. The load sets it, and the
    // application calls it again when the title prefix changes.
    void RefreshCaption();
    void KeyTyped(int keyAscii);
    void MouseReleased(Qt::MouseButton button);

    void AsciiChartChosen();
    void AspectsChosen();
    void AmericanWheelChosen();
    void EuropeanWheelChosen();
    void HelpChosen();
    void OrbsChangeChosen();
    void OrbsEditChosen();
    void PrintChartwheelChosen();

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
    // A print is being drawn; the window draws on white for the half page.
    bool Printing() const { return printing_; }
    bool WhitePrint() const { return whitePrint_; }
    // StartScale during the last printer paint (265 or 272).
    int16_t LastPrinterStartScale() const { return lastPrinterScale_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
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
    friend class WheelCanvas;
    AspectsWindowParts AspectsParts() const;
    void CanvasResized(QSize size);
    void SetTypeMarks();
    WheelPaintInput PaintInput(bool whitePrint);
    // Asks for a printer and starts painting on it, with the print's render
    // hints. False, after saying so where the printer would not start, when
    // there is nothing to print on.
    bool BeginPrint(std::unique_ptr<QPrinter>& printer, QPainter& painter);
    void PrintFullPage();
    void PrintHalfPage();
    void ShowFileMessages(const std::vector<std::string>& messages);

    WindowServices& services_;
    WheelWindowParts parts_;
    bool printing_ = false;
    bool whitePrint_ = false;
    bool noRepaintOnResize_ = false;  // while the load sets the window's size
    bool loadScalePending_ = true;
    double scaleW_ = 640;  // the drawing area's scale, user units
    double scaleH_ = 480;
    QSize areaPx_;         // the canvas size that scale belongs to
    int16_t lastPrinterScale_ = 0;
};

// The main window's Wheel command. It makes the heading, goes back to
// NATAL.ORB of the program folder, and replaces an open wheel window with a
// new one on the chart's snapshot, which it returns. A missing glyph font is
// said once, here, never during a paint.
WheelWindow* OpenWheelWindow(WindowServices& services, const WheelWindowParts& parts);

// The Input command's part: closes the chart-wheel and Aspects windows.
void CloseWheelWindows(WindowRegistry& windows);

}  // namespace korventa
