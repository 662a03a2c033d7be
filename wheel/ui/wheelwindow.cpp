/*
 * Shows and prints the chart wheel in a window that reaches the program only through the services
 * and parts handed to it. Load stores a snapshot of the chart, and PaintInput combines it with the
 * options and orb path for each drawing. A new canvas size passes through CanvasResized to
 * Resized, which derives Config.StartScale and sets scaleW_ and scaleH_ to match. Paint only reads
 * that scale, so pictures and prints can use one of their own without disturbing the window. Load
 * has to run before the first show, so that the first canvas size is paired with the load scale.
 */
#include "wheel/ui/wheelwindow.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <cmath>

#include "common/paths.h"
#include "common/textfile.h"
#include "output/outputbuffers.h"
#include "platform/busycursor.h"
#include "platform/glyphfont.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "platform/wheelsurfaces.h"
#include "widgets/menuitem.h"
#include "widgets/windowservices.h"
#include "wheel/headings.h"
#include "wheel/orbs.h"
#include "wheel/ui/aspectswindow.h"
#include "wheel/wheelsnapshot.h"

namespace korventa {

namespace {

constexpr const char* PrintQuestion =
    "Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel.";
constexpr const char* PrintQuestionTitle = "Full page or half page chartwheel";

}  // namespace

// The handlers below use the owner without a null check. It is the Qt parent too, so the canvas is
// deleted with the window.
WheelCanvas::WheelCanvas(WheelWindow* owner) : QWidget(owner), owner_(owner) {
    setObjectName(QStringLiteral("WheelCanvas"));
    // Tells Qt not to clear the background first; the painting must therefore fill the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WheelCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The screen uses the shared StartScale last set by Resized, while pictures and half-page
    // prints pass or compute their own value.
    owner_->Paint(painter, QRectF(rect()), owner_->whitePrint_, owner_->parts_.Config.StartScale);
}

void WheelCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    owner_->CanvasResized(size());
}

void WheelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    owner_->MouseReleased(event->button());
}

// Keeps hold of the services and parts for later menu choices, so what they refer to has to
// outlive the window. No chart is loaded here, and the American mark is provisional until Load
// calls SetTypeMarks.
WheelWindow::WheelWindow(WindowServices& services, const WheelWindowParts& parts, QWidget* parent)
    : OneInstanceWindow<QMainWindow>(parent), services_(services), parts_(parts) {
    setObjectName(QStringLiteral("Wheels"));
    setWindowTitle(QStringLiteral("Chartwheels"));
    canvas = new WheelCanvas(this);
    setCentralWidget(canvas);

    QMenuBar* bar = menuBar();
    mnuAsciiChart = NewMenuItem(this, "mnuAsciiChart", "AS&CII");
    mnuAspects = NewMenuItem(this, "mnuAspects", "&Aspects");
    bar->addAction(mnuAsciiChart);
    bar->addAction(mnuAspects);
    mnuOrbs = bar->addMenu(QStringLiteral("&Orbs"));
    mnuOrbs->setObjectName(QStringLiteral("mnuOrbs"));
    // The menu and the action that shows it on the bar are separate objects, so each gets the
    // name.
    mnuOrbs->menuAction()->setObjectName(QStringLiteral("mnuOrbs"));
    mnuOrbsChange = NewMenuItem(this, "mnuOrbsChange", "&Select new orb file", "F11");
    mnuOrbsEdit = NewMenuItem(this, "mnuOrbsEdit", "&Edit orb file", "F12");
    mnuOrbs->addAction(mnuOrbsChange);
    mnuOrbs->addAction(mnuOrbsEdit);
    mnuPrintChartwheel = NewMenuItem(this, "mnuPrintChartwheel", "&Print");
    bar->addAction(mnuPrintChartwheel);
    mnuChartType = bar->addMenu(QStringLiteral("&Type"));
    mnuChartType->setObjectName(QStringLiteral("mnuChartType"));
    mnuChartType->menuAction()->setObjectName(QStringLiteral("mnuChartType"));
    mnuCTAmerican = NewMenuItem(this, "mnuCTAmerican", "&American", "F7");
    mnuCTEuropean = NewMenuItem(this, "mnuCTEuropean", "&European", "F8");
    mnuCTAmerican->setCheckable(true);
    mnuCTEuropean->setCheckable(true);
    mnuCTAmerican->setChecked(true);
    mnuChartType->addAction(mnuCTAmerican);
    mnuChartType->addAction(mnuCTEuropean);
    mnuHelp = NewMenuItem(this, "mnuHelp", "&Help");
    bar->addAction(mnuHelp);
    // Shortcuts of items on the bar and in submenus work while the window
    // has the focus.
    for (QAction* a : {mnuOrbsChange, mnuOrbsEdit, mnuCTAmerican, mnuCTEuropean}) addAction(a);

    // These handlers run on a user's choice or shortcut. setChecked does not emit triggered, so
    // changing the Type marks in code starts no handler.
    connect(mnuAsciiChart, &QAction::triggered, this, [this] { AsciiChartChosen(); });
    connect(mnuAspects, &QAction::triggered, this, [this] { AspectsChosen(); });
    connect(mnuOrbsChange, &QAction::triggered, this, [this] { OrbsChangeChosen(); });
    connect(mnuOrbsEdit, &QAction::triggered, this, [this] { OrbsEditChosen(); });
    connect(mnuPrintChartwheel, &QAction::triggered, this, [this] { PrintChartwheelChosen(); });
    connect(mnuCTAmerican, &QAction::triggered, this, [this] { AmericanWheelChosen(); });
    connect(mnuCTEuropean, &QAction::triggered, this, [this] { EuropeanWheelChosen(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { HelpChosen(); });
}

void WheelWindow::Load() {
    auto& p = parts_;
    // The wheel is drawn from this snapshot, so later input to the chart leaves an open wheel
    // unchanged.
    p.Wheel.Snapshot = TakeWheelSnapshot(p.Chart);
    move(x(), 0);
    whitePrint_ = false;
    // Blocks the repaint for a resize event that arrives inside the resize call, before the load
    // scale below is in place.
    noRepaintOnResize_ = true;
    resize(TwipsToPixelsX(p.Geometry.WheelWinW), TwipsToPixelsY(p.Geometry.WheelWinH));
    noRepaintOnResize_ = false;
    // The drawing area takes the load scale once it has its size.
    loadScalePending_ = true;
    scaleW_ = p.Geometry.WheelScaleW > 0 ? p.Geometry.WheelScaleW : 640;
    scaleH_ = p.Geometry.WheelScaleH > 0 ? p.Geometry.WheelScaleH : 480;
    // Back to an invalid size: the next canvas size is then recorded without stretching the load
    // scale.
    areaPx_ = QSize();
    SetTypeMarks();
    RefreshCaption();
    // The snapshot has just been replaced, so an Aspects window left from before is closed.
    services_.Windows().Unload<AspectsWindow>();
}

// Any TypeChart other than 0 counts as European, so one mark, and not both, is set.
void WheelWindow::SetTypeMarks() {
    const bool american = parts_.Config.TypeChart == 0;
    mnuCTAmerican->setChecked(american);
    mnuCTEuropean->setChecked(!american);
}

// Stretches the scale by the ratio of new to old pixels. From 800 by 600 to 1000 by 600, a scale
// of 640 by 480 becomes 800 by 480, and Resized then brings it to the size StartScale asks for.
// Empty sizes are refused because the stored area is divided by next time.
void WheelWindow::CanvasResized(QSize size) {
    if (size.width() <= 0 || size.height() <= 0) return;
    if (loadScalePending_ || !areaPx_.isValid() || areaPx_.isEmpty()) {
        loadScalePending_ = false;
    } else {
        // The user unit keeps its size, so the scale follows the window's shape.
        scaleW_ *= static_cast<double>(size.width()) / areaPx_.width();
        scaleH_ *= static_cast<double>(size.height()) / areaPx_.height();
    }
    areaPx_ = size;
    Resized();
}

// Keeps the shape of the scale but changes its size to fit the start scale. With 800 by 480 the
// shape is 0.6, so a start scale of 300 gives 600 by 360. Because the scale is settled here, Paint
// has no need to read it back from the surface.
void WheelWindow::Resized() {
    const int16_t startScale = StartScaleForArea(scaleW_, scaleH_);
    parts_.Config.StartScale = startScale;
    // The wheel is drawn on the scale (-S, S r)-(S, -S r) of the area's
    // shape r; the area keeps that scale, so the next resize starts from it.
    const double shape = scaleW_ != 0 ? std::fabs(scaleH_ / scaleW_) : 0.75;
    scaleW_ = 2.0 * startScale;
    scaleH_ = 2.0 * startScale * shape;
    if (!noRepaintOnResize_) canvas->update();
}

// An empty orb path means the default file in the program folder. The values are collected at each
// drawing, so a menu choice needs only a repaint to take effect.
WheelPaintInput WheelWindow::PaintInput(bool whitePrint) {
    auto& p = parts_;
    const std::string orbs = p.Paths.OrbFilePath.empty() ? DefaultOrbFilePath(p.Paths.AppDir) : p.Paths.OrbFilePath;
    WheelPaintInput in{p.Wheel,        p.Options, p.HouseStartAngle, p.Config.TypeChart, whitePrint,
                       services_.GlyphFontInstalled(), p.Paths.AppDir, orbs, {}};
    return in;
}

// The start scale is a parameter, so RenderWindowOn can draw at another size without touching the
// shared configuration. False means the drawing stopped early.
bool WheelWindow::Paint(QPainter& painter, const QRectF& area, bool whitePrint, int16_t startScale) {
    PainterWheelSurface surface(painter, area);
    // Puts the origin in the centre with y growing upward: a scale of 600 by 360 runs from (-300,
    // 180) at the top left to (300, -180) at the bottom right.
    surface.SetScale(-scaleW_ / 2, scaleH_ / 2, scaleW_ / 2, -scaleH_ / 2);
    WheelPaintInput in = PaintInput(whitePrint);
    return PaintWheelWindow(surface, in, startScale);
}

// Called from Load, so the title is settled before the window is shown and painting never has to
// change it.
void WheelWindow::RefreshCaption() {
    // Without the glyph font the wheel stops after its frame, and the window
    // keeps its first caption.
    if (!services_.GlyphFontInstalled()) return;
    const QString caption = QString::fromStdString(parts_.TitlePrefix) + QString::fromLatin1(WheelCaptionText);
    if (windowTitle() != caption) setWindowTitle(caption);
}

QImage WheelWindow::RenderWindowImage(QSize size, bool whitePrint) {
    QImage image(size, QImage::Format_RGB32);
    // Point sizes as large as on the screen.
    const double dpi = canvas->logicalDpiX();
    // An inch is 0.0254 m, so 96 dpi becomes 3779 dots per metre after truncation. Without it,
    // font sizes in points would follow the image's default resolution.
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(canvas->logicalDpiY() / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    RenderWindowOn(painter, size, whitePrint);
    return image;
}

void WheelWindow::RenderWindowOn(QPainter& painter, QSize size, bool whitePrint) {
    // The picture stands for the window at that size: the scale follows its
    // shape as a resize would. The window's own scale is left as it is.
    const double w0 = scaleW_, h0 = scaleH_;
    // With no canvas size yet, the picture's size stands in, so both ratios are 1 and the load
    // scale is used unchanged.
    const QSize a0 = areaPx_.isValid() && !areaPx_.isEmpty() ? areaPx_ : size;
    // Paint reads the members, so they hold the picture's scale only for that call. On a window
    // area of 800 by 600 with a scale of 600 by 450, a picture of 400 by 300 gets 300 by 225.
    scaleW_ = w0 * size.width() / a0.width();
    scaleH_ = h0 * size.height() / a0.height();
    Paint(painter, QRectF(0, 0, size.width(), size.height()), whitePrint, StartScaleForArea(scaleW_, scaleH_));
    scaleW_ = w0;
    scaleH_ = h0;
}

void WheelWindow::KeyTyped(int keyAscii) {
    if (keyAscii == 27) services_.FocusMainWindow();
}

void WheelWindow::keyPressEvent(QKeyEvent* event) {
    // Escape, character code 27, is accepted here so that it goes no further; other keys keep the
    // base class handling.
    if (event->key() == Qt::Key_Escape) {
        KeyTyped(27);
        event->accept();
        return;
    }
    OneInstanceWindow<QMainWindow>::keyPressEvent(event);
}

void WheelWindow::MouseReleased(Qt::MouseButton button) {
    if (button == Qt::RightButton) services_.FocusMainWindow();
}

void WheelWindow::AsciiChartChosen() {
    auto& p = parts_;
    DataOutput out = services_.DataWindowOutput();
    // Takes the stored snapshot and not the current chart, so text and wheel show the same data.
    ShowAsciiChart(p.Wheel.WheelTitle, p.Wheel.Snapshot, p.Wheel.Points, out);
}

void WheelWindow::AspectsChosen() { ReopenAspectsWindow(services_, AspectsParts()); }

// A checkable item has already been toggled by Qt when this runs, so a second choice of the same
// style would clear its mark. Both marks are set explicitly for that reason.
void WheelWindow::AmericanWheelChosen() {
    BusyCursor busy;
    mnuCTEuropean->setChecked(false);
    mnuCTAmerican->setChecked(true);
    parts_.Config.TypeChart = 0;
    // update only queues a paint event; the new style appears once control is back in the event
    // loop.
    canvas->update();
}

void WheelWindow::EuropeanWheelChosen() {
    BusyCursor busy;
    mnuCTAmerican->setChecked(false);
    mnuCTEuropean->setChecked(true);
    parts_.Config.TypeChart = 1;
    canvas->update();
}

void WheelWindow::HelpChosen() {
    DataOutput out = services_.DataWindowOutput();
    ShowTextFile(out, parts_.Paths.AppDir, "\\WHEELS.HLP");
}

void WheelWindow::OrbsChangeChosen() {
    auto& p = parts_;
    std::string current = p.Paths.OrbFilePath.empty() ? DefaultOrbFilePath(p.Paths.AppDir) : p.Paths.OrbFilePath;
    if (!ReadTextLines(current)) {
        services_.Messages().Show("The orb file " + current + " cannot be read.", MsgIcon::Exclamation, MsgButtons::Ok,
                        "Warning!");
        // Changes only the picker's starting point. The stored path stays as it is unless the user
        // picks a file.
        current = DefaultOrbFilePath(p.Paths.AppDir);
    }
    const std::string chosen = services_.ChooseFile("*.ORB", current);
    if (chosen.empty()) return;
    p.Paths.OrbFilePath = chosen;
    ReopenAspectsWindow(services_, AspectsParts());
}

void WheelWindow::OrbsEditChosen() { ShowOrbsEditor(services_, parts_.Paths); }

void WheelWindow::ShowFileMessages(const std::vector<std::string>& messages) {
    for (const std::string& m : messages) services_.Messages().Show(m, MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
}

// On true the painter is active on the printer with its hints set. On false the caller just
// returns: either no printer was chosen, or the message about the failed start has been shown. The
// caller must declare the printer before the painter, so that the painter is destroyed first.
bool WheelWindow::BeginPrint(std::unique_ptr<QPrinter>& printer, QPainter& painter) {
    printer = services_.ChoosePrinter(this, QString::fromLatin1(WheelCaptionText));
    if (!printer) return false;
    if (!painter.begin(printer.get())) {
        services_.Messages().Show("The chart wheel cannot be printed: the printer did not start.", MsgIcon::Critical,
                                  MsgButtons::Ok, "Error!");
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    return true;
}

void WheelWindow::PrintFullPage() {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    if (!BeginPrint(printer, painter)) return;
    BusyCursor busy;
    PrinterWheelSurface surface(painter, *printer);
    WheelPaintInput in = PaintInput(false);
    printing_ = true;
    PaintWheelPrinter(surface, in, parts_.Config.StartScale);
    // Read after the drawing, so it keeps the value the printer paint left in the shared
    // configuration.
    lastPrinterScale_ = parts_.Config.StartScale;
    surface.EndDoc();
    printing_ = false;
    // Comes after EndDoc, so the print is finished before a message box waits for the user.
    ShowFileMessages(in.messages);
}

void WheelWindow::PrintHalfPage() {
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    if (!BeginPrint(printer, painter)) return;
    BusyCursor busy;
    whitePrint_ = true;
    printing_ = false;
    // WheelPageRect serves only to measure the full page, so that text and proportions can be
    // matched to it; the drawing goes into the upper half of the first rectangle.
    DrawHalfPage(painter, PrinterPageRect(*printer), WheelPageRect(*printer));
    whitePrint_ = false;
    painter.end();
}

void WheelWindow::DrawHalfPage(QPainter& painter, const QRectF& page, const QRectF& fullPageWheel) {
    const QRectF half(page.left(), page.top(), page.width(), page.height() / 2);
    PainterWheelSurface surface(painter, half);
    // Text is as large beside the wheel as on the full page (below), and the
    // labels' fixed places keep clear of the rim only with a y unit as long
    // beside an x unit as there: the full page has 2.5 S units of height
    // over the 2 S of its width.
    const int16_t fullScale = parts_.Config.TypeChart != 0 ? EuropeanPrintScale : AmericanPrintScale;
    // Units per pixel are 2 S / width across and 2.5 S / height down, and their ratio is 1.25
    // width / height. A full page of 2000 by 2500 pixels gives 1, so x and y units are equally
    // long; 2000 by 2000 gives 1.25, so y units are shorter.
    const double fullYPerX = 1.25 * fullPageWheel.width() / fullPageWheel.height();
    surface.SetScale(0, 0, half.width(), -half.height() * fullYPerX);
    // Gets the same stretched height as SetScale above; with the plain height, the start scale
    // would be worked out for a different shape.
    const int16_t startScale = StartScaleForArea(half.width(), half.height() * fullYPerX);
    // Text keeps the size it has beside the wheel on the full page: the
    // full page spans 2 S units of the printer's scale over its width, the
    // half page 2 S units of this one over its own.
    const double S = startScale;
    const double fullUnitsPerPixel = 2.0 * fullScale / fullPageWheel.width();
    const double halfUnitsPerPixel = 2.0 * S / half.width();
    // For equal widths the factor is simply fullScale / S: 265 against 530 halves the text in user
    // units.
    surface.SetFontScale(fullUnitsPerPixel / halfUnitsPerPixel);
    WheelPaintInput in = PaintInput(true);
    PaintWheelWindow(surface, in, startScale);
}

void WheelWindow::PrintChartwheelChosen() {
    const MsgAnswer answer =
        services_.Messages().Show(PrintQuestion, MsgIcon::Question, MsgButtons::YesNoCancel, PrintQuestionTitle, MsgAnswer::Cancel);
    if (answer == MsgAnswer::Yes)
        PrintFullPage();
    else if (answer == MsgAnswer::No)
        PrintHalfPage();
    // Back to the window's own size and colours.
    printing_ = false;
    whitePrint_ = false;
    // Computes StartScale from the window's scale again, in case a print changed the shared value.
    // This also runs after Cancel.
    Resized();
    // Asks for a repaint even if Resized was told not to; Qt merges both requests into one paint.
    canvas->update();
}

// The parts are const, yet the title and orb path are written through them, so the changes land in
// state shared with the caller. The old window is unloaded first, or GetOrCreate could hand it
// back, and Load comes before show so that the first canvas size meets the load scale.
WheelWindow* OpenWheelWindow(WindowServices& services, const WheelWindowParts& p) {
    p.Wheel.WheelTitle = BuildWheelTitle(p.Chart.Birth, p.Chart.Snapshot);
    p.Paths.OrbFilePath = DefaultOrbFilePath(p.Paths.AppDir);
    services.Windows().Unload<WheelWindow>();
    WheelWindow* w = services.Windows().GetOrCreate<WheelWindow>([&] { return new WheelWindow(services, p); });
    w->Load();
    w->show();
    w->raise();
    w->activateWindow();
    if (!services.GlyphFontInstalled())
        services.Messages().Show(GlyphFontMissingMessage, MsgIcon::Critical, MsgButtons::Ok, GlyphFontMissingTitle);
    return w;
}

// Passes on the same wheel and path state this window uses, so the Aspects window works from the
// current snapshot and orb file.
AspectsWindowParts WheelWindow::AspectsParts() const { return {parts_.Wheel, parts_.Paths}; }

void CloseWheelWindows(WindowRegistry& windows) {
    windows.Unload<WheelWindow>();
    windows.Unload<AspectsWindow>();
}

}  // namespace korventa
