/*
 * Shows the chart wheel in a window, prints it, and lets the user change its style and orb file.
 * Form_Load stores a snapshot of the chart in the shared program state; PaintInput combines it
 * with the options and orb path for each drawing. Canvas sizes go through CanvasResized, which
 * keeps scaleW_ and scaleH_ in step with areaPx_, to Form_Resize, which derives Config.StartScale
 * and asks for a repaint. Form_Load has to run before the first show, because the first canvas
 * size after it is paired with the load scale.
 */
#include "wheel/ui/wheels.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include "common/paths.h"
#include "common/textfile.h"
#include "output/outputbuffers.h"
#include "output/ui/datawindowlink.h"
#include "platform/busycursor.h"
#include "platform/glyphfont.h"
#include "platform/lineprinter.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "platform/wheelsurfaces.h"
#include "shell/programstate.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/selectfile.h"
#include "wheel/headings.h"
#include "wheel/orbs.h"
#include "wheel/ui/cwaspect.h"
#include "wheel/wheelsnapshot.h"

namespace korventa {

namespace {

// The owner becomes the Qt parent and so deletes the action. An & in the caption marks the
// mnemonic letter, C in "AS&CII". With a null key the item gets no shortcut.
QAction* NewItem(QObject* owner, const char* name, const char* caption, const char* key = nullptr) {
    auto* a = new QAction(QString::fromUtf8(caption), owner);
    a->setObjectName(QString::fromLatin1(name));
    if (key) a->setShortcut(QKeySequence(QString::fromLatin1(key)));
    return a;
}

// Does nothing when there is no main window. Raising changes only the stacking order, so
// activateWindow is needed as well to move the keyboard focus.
void FocusMainWindow() {
    if (KORVENTA* main = KORVENTA::Instance()) {
        main->raise();
        main->activateWindow();
    }
}

constexpr const char* PrintQuestion =
    "Click 'YES' for full page chartwheel. Click 'NO' for half page chartwheel.";
constexpr const char* PrintQuestionTitle = "Full page or half page chartwheel";

}  // namespace

// The owner must not be null: the event handlers call it without a check. As the Qt parent it also
// deletes the canvas.
WheelCanvas::WheelCanvas(Wheels* owner) : QWidget(owner), owner_(owner) {
    setObjectName(QStringLiteral("WheelCanvas"));
    // Qt no longer clears the background before a paint, so the painting itself has to cover the
    // whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The canvas keeps no picture of its own and draws from the window's current state. While
// WheelWhitePrint is set, a repaint of the screen uses the print colours too.
void WheelCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    owner_->Form_Paint(painter, QRectF(rect()), owner_->WheelWhitePrint != 0);
}

void WheelCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    owner_->CanvasResized(size());
}

void WheelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    owner_->Form_MouseUp(event->button());
}

// Builds and connects the menus but loads no chart; Form_Load does that. The American mark set
// here is only a starting state, which SetTypeMarks replaces from Config.TypeChart.
Wheels::Wheels(QWidget* parent) : OneInstanceWindow<QMainWindow>(parent) {
    setObjectName(QStringLiteral("Wheels"));
    setWindowTitle(QStringLiteral("Chartwheels"));
    canvas = new WheelCanvas(this);
    setCentralWidget(canvas);

    QMenuBar* bar = menuBar();
    mnuAsciiChart = NewItem(this, "mnuAsciiChart", "AS&CII");
    mnuAspects = NewItem(this, "mnuAspects", "&Aspects");
    bar->addAction(mnuAsciiChart);
    bar->addAction(mnuAspects);
    mnuOrbs = bar->addMenu(QStringLiteral("&Orbs"));
    mnuOrbs->setObjectName(QStringLiteral("mnuOrbs"));
    // The bar shows a submenu through its menuAction, a separate object, so the name is set on
    // both.
    mnuOrbs->menuAction()->setObjectName(QStringLiteral("mnuOrbs"));
    mnuOrbsChange = NewItem(this, "mnuOrbsChange", "&Select new orb file", "F11");
    mnuOrbsEdit = NewItem(this, "mnuOrbsEdit", "&Edit orb file", "F12");
    mnuOrbs->addAction(mnuOrbsChange);
    mnuOrbs->addAction(mnuOrbsEdit);
    mnuPrintChartwheel = NewItem(this, "mnuPrintChartwheel", "&Print");
    bar->addAction(mnuPrintChartwheel);
    mnuChartType = bar->addMenu(QStringLiteral("&Type"));
    mnuChartType->setObjectName(QStringLiteral("mnuChartType"));
    mnuChartType->menuAction()->setObjectName(QStringLiteral("mnuChartType"));
    mnuCTAmerican = NewItem(this, "mnuCTAmerican", "&American", "F7");
    mnuCTEuropean = NewItem(this, "mnuCTEuropean", "&European", "F8");
    mnuCTAmerican->setCheckable(true);
    mnuCTEuropean->setCheckable(true);
    mnuCTAmerican->setChecked(true);
    mnuChartType->addAction(mnuCTAmerican);
    mnuChartType->addAction(mnuCTEuropean);
    mnuHelp = NewItem(this, "mnuHelp", "&Help");
    bar->addAction(mnuHelp);
    // Shortcuts of items on the bar and in submenus work while the window
    // has the focus.
    for (QAction* a : {mnuOrbsChange, mnuOrbsEdit, mnuCTAmerican, mnuCTEuropean}) addAction(a);

    // setChecked does not emit triggered, so the handlers can set the Type marks without starting
    // each other.
    connect(mnuAsciiChart, &QAction::triggered, this, [this] { mnuAsciiChart_Click(); });
    connect(mnuAspects, &QAction::triggered, this, [this] { mnuAspects_Click(); });
    connect(mnuOrbsChange, &QAction::triggered, this, [this] { mnuOrbsChange_Click(); });
    connect(mnuOrbsEdit, &QAction::triggered, this, [this] { mnuOrbsEdit_Click(); });
    connect(mnuPrintChartwheel, &QAction::triggered, this, [this] { mnuPrintChartwheel_Click(); });
    connect(mnuCTAmerican, &QAction::triggered, this, [this] { mnuCTAmerican_Click(); });
    connect(mnuCTEuropean, &QAction::triggered, this, [this] { mnuCTEuropean_Click(); });
    connect(mnuHelp, &QAction::triggered, this, [this] { mnuHelp_Click(); });
}

void Wheels::Form_Load() {
    ProgramState& p = Program();
    // The window draws this snapshot, so a chart entered later does not change a wheel already
    // open.
    p.Wheel.Snapshot = TakeWheelSnapshot(p.Chart);
    move(x(), 0);
    WheelWhitePrint = 0;
    // A resize event delivered inside the resize call must not ask for a repaint, since the load
    // scale is set only further down.
    NoRepaintOnResize = 1;
    resize(TwipsToPixelsX(p.Geometry.WheelWinW), TwipsToPixelsY(p.Geometry.WheelWinH));
    NoRepaintOnResize = 0;
    // The drawing area takes the load scale once it has its size.
    loadScalePending_ = true;
    scaleW_ = p.Geometry.WheelScaleW > 0 ? p.Geometry.WheelScaleW : 640;
    scaleH_ = p.Geometry.WheelScaleH > 0 ? p.Geometry.WheelScaleH : 480;
    // A default QSize is invalid, which tells CanvasResized that no pixel size belongs to the
    // scale yet.
    areaPx_ = QSize();
    SetTypeMarks();
    Windows().Unload<CWAspect>();
}

// 0 means American and every other value European, so exactly one mark is set.
void Wheels::SetTypeMarks() {
    const bool american = Program().Config.TypeChart == 0;
    mnuCTAmerican->setChecked(american);
    mnuCTEuropean->setChecked(!american);
}

// The first size after Form_Load is only recorded; later ones stretch the scale in proportion. A
// scale of 640 by 480 on 800 by 600 pixels becomes 800 by 480 when the canvas grows to 1000 by
// 600. Empty sizes are dropped first, because areaPx_ is a divisor at the next resize.
void Wheels::CanvasResized(QSize size) {
    if (size.width() <= 0 || size.height() <= 0) return;
    if (loadScalePending_ || !areaPx_.isValid() || areaPx_.isEmpty()) {
        loadScalePending_ = false;
    } else {
        // The user unit keeps its size, so the scale follows the window's shape.
        scaleW_ *= static_cast<double>(size.width()) / areaPx_.width();
        scaleH_ *= static_cast<double>(size.height()) / areaPx_.height();
    }
    areaPx_ = size;
    Form_Resize();
}

void Wheels::Form_Resize() {
    Program().Config.StartScale = StartScaleForArea(scaleW_, scaleH_);
    if (NoRepaintOnResize != 1) canvas->update();
}

// An empty orb path stands for the default file in the program folder. The input is built anew for
// each drawing, so a changed style, option or orb path takes effect at the next paint.
WheelPaintInput Wheels::PaintInput(bool whitePrint) {
    ProgramState& p = Program();
    const std::string orbs = p.Paths.OrbFilePath.empty() ? DefaultOrbFilePath(p.Paths.AppDir) : p.Paths.OrbFilePath;
    WheelPaintInput in{p.Wheel,        p.Options, p.HouseStartAngle, p.Config.TypeChart, whitePrint,
                       IsGlyphFontInstalled(), p.Paths.AppDir, orbs, {}};
    return in;
}

bool Wheels::Form_Paint(QPainter& painter, const QRectF& area, bool whitePrint) {
    ProgramState& p = Program();
    PainterWheelSurface surface(painter, area);
    // Left, top, right, bottom: the origin lies in the centre and y grows upward, for example from
    // 240 at the top to -240 at the bottom for a height of 480.
    surface.SetScale(-scaleW_ / 2, scaleH_ / 2, scaleW_ / 2, -scaleH_ / 2);
    WheelPaintInput in = PaintInput(whitePrint);
    const bool done = PaintWheelWindow(surface, in, p.Config.StartScale);
    // The scale the surface ends with becomes the area's scale, and the next resize starts from
    // it. ScaleHeight is negative because y grows upward, while scaleH_ is kept positive.
    scaleW_ = surface.ScaleWidth();
    scaleH_ = -surface.ScaleHeight();
    if (done) {
        // The title is set from within a paint, so it is touched only when it differs. After a
        // paint that stopped early the old title stays.
        const QString caption = QString::fromStdString(p.TitlePrefix) + QString::fromLatin1(WheelCaptionText);
        if (windowTitle() != caption) setWindowTitle(caption);
    }
    return done;
}

QImage Wheels::RenderWindowImage(QSize size, bool whitePrint) {
    QImage image(size, QImage::Format_RGB32);
    // Point sizes as large as on the screen.
    const double dpi = canvas->logicalDpiX();
    // Qt wants dots per metre and an inch is 0.0254 m: 96 dpi gives 3779 after truncation.
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(canvas->logicalDpiY() / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    RenderWindowOn(painter, size, whitePrint);
    return image;
}

// Form_Paint works on the members and on Config.StartScale, so this borrows them for the picture
// and puts them back afterwards. With a window of 800 by 600 pixels on a scale of 640 by 480, a
// picture of 400 by 300 is drawn on 320 by 240.
void Wheels::RenderWindowOn(QPainter& painter, QSize size, bool whitePrint) {
    // The picture stands for the window at that size: the scale follows its
    // shape as a resize would.
    const double w0 = scaleW_, h0 = scaleH_;
    // Before the canvas has had a size, the picture's own size is used, which makes both ratios 1
    // and avoids a division by an invalid area.
    const QSize a0 = areaPx_.isValid() && !areaPx_.isEmpty() ? areaPx_ : size;
    scaleW_ = w0 * size.width() / a0.width();
    scaleH_ = h0 * size.height() / a0.height();
    ProgramState& p = Program();
    const int16_t keptScale = p.Config.StartScale;
    p.Config.StartScale = StartScaleForArea(scaleW_, scaleH_);
    Form_Paint(painter, QRectF(0, 0, size.width(), size.height()), whitePrint);
    scaleW_ = w0;
    scaleH_ = h0;
    p.Config.StartScale = keptScale;
}

// 27 is the character code of Escape; other codes are ignored.
void Wheels::Form_KeyPress(int keyAscii) {
    if (keyAscii == 27) FocusMainWindow();
}

void Wheels::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Form_KeyPress(27);
        event->accept();
        return;
    }
    OneInstanceWindow<QMainWindow>::keyPressEvent(event);
}

void Wheels::Form_MouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton) FocusMainWindow();
}

// Uses the wheel's stored snapshot and not p.Chart, so the text chart matches the wheel on the
// screen.
void Wheels::mnuAsciiChart_Click() {
    ProgramState& p = Program();
    DataOutput out = ProgramDataOutput();
    ShowAsciiChart(p.Wheel.WheelTitle, p.Wheel.Snapshot, p.Wheel.Points, out);
}

void Wheels::mnuAspects_Click() { ReopenAspectsWindow(); }

// Qt toggles a checkable item before it emits triggered, so choosing the style already in use
// would clear its mark. Setting both marks outright keeps one of them on.
void Wheels::mnuCTAmerican_Click() {
    BusyCursor busy;
    mnuCTEuropean->setChecked(false);
    mnuCTAmerican->setChecked(true);
    Program().Config.TypeChart = 0;
    // repaint draws before it returns, unlike update, so the busy cursor is still in scope while
    // the wheel is drawn.
    canvas->repaint();
}

void Wheels::mnuCTEuropean_Click() {
    BusyCursor busy;
    mnuCTAmerican->setChecked(false);
    mnuCTEuropean->setChecked(true);
    Program().Config.TypeChart = 1;
    canvas->repaint();
}

void Wheels::mnuHelp_Click() {
    DataOutput out = ProgramDataOutput();
    ShowTextFile(out, Program().Paths.AppDir, "\\WHEELS.HLP");
}

// An unreadable file changes only where the picker starts. The stored path is replaced only by a
// file the user picks, so an empty answer leaves it as it was, even when the warning has been
// shown.
void Wheels::mnuOrbsChange_Click() {
    ProgramState& p = Program();
    std::string current = p.Paths.OrbFilePath.empty() ? DefaultOrbFilePath(p.Paths.AppDir) : p.Paths.OrbFilePath;
    if (!ReadTextLines(current)) {
        Messages().Show("The orb file " + current + " cannot be read.", MsgIcon::Exclamation, MsgButtons::Ok,
                        "Warning!");
        current = DefaultOrbFilePath(p.Paths.AppDir);
    }
    const std::string chosen = RunFilePicker("*.ORB", current);
    if (chosen.empty()) return;
    p.Paths.OrbFilePath = chosen;
    ReopenAspectsWindow();
}

void Wheels::mnuOrbsEdit_Click() { ShowOrbsEditor(); }

void Wheels::ShowFileMessages(const std::vector<std::string>& messages) {
    for (const std::string& m : messages) Messages().Show(m, MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
}

// The printer is declared before the painter, so on each return the painter is destroyed first,
// while its device still exists. A null printer ends the call without a message.
void Wheels::PrintFullPage() {
    std::unique_ptr<QPrinter> printer = ChoosePrinter(this, QString::fromLatin1(WheelCaptionText));
    if (!printer) return;
    BusyCursor busy;
    QPainter painter;
    if (!painter.begin(printer.get())) {
        Messages().Show("The chart wheel cannot be printed: the printer did not start.", MsgIcon::Critical,
                        MsgButtons::Ok, "Error!");
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PrinterWheelSurface surface(painter, *printer);
    WheelPaintInput in = PaintInput(false);
    WheelPrinting = 1;
    PaintWheelPrinter(surface, in, Program().Config.StartScale);
    // Read after the paint, so it records the value the printer drawing left in Config.StartScale.
    lastPrinterScale_ = Program().Config.StartScale;
    surface.EndDoc();
    WheelPrinting = 0;
    // Messages gathered while drawing are shown only now, when the document has been ended and no
    // message box can hold up the print.
    ShowFileMessages(in.messages);
}

void Wheels::PrintHalfPage() {
    std::unique_ptr<QPrinter> printer = ChoosePrinter(this, QString::fromLatin1(WheelCaptionText));
    if (!printer) return;
    BusyCursor busy;
    QPainter painter;
    if (!painter.begin(printer.get())) {
        Messages().Show("The chart wheel cannot be printed: the printer did not start.", MsgIcon::Critical,
                        MsgButtons::Ok, "Error!");
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    WheelWhitePrint = 1;
    WheelPrinting = 0;
    // The second rectangle is only a measure for the text size; nothing is drawn by it.
    DrawHalfPage(painter, PrinterPageRect(*printer), WheelPageRect(*printer));
    WheelWhitePrint = 0;
    painter.end();
}

void Wheels::DrawHalfPage(QPainter& painter, const QRectF& page, const QRectF& fullPageWheel) {
    const QRectF half(page.left(), page.top(), page.width(), page.height() / 2);
    PainterWheelSurface surface(painter, half);
    // The area's own shape, as a window of that shape would have it.
    surface.SetScale(0, 0, half.width(), -half.height());
    const int16_t startScale = StartScaleForArea(half.width(), half.height());
    // Text keeps the size it has beside the wheel on the full page: the
    // full page spans 2 S units of the printer's scale over its width, the
    // half page 2 S units of this one over its own.
    const double S = startScale;
    const int16_t fullScale = Program().Config.TypeChart != 0 ? EuropeanPrintScale : AmericanPrintScale;
    const double fullUnitsPerPixel = 2.0 * fullScale / fullPageWheel.width();
    const double halfUnitsPerPixel = 2.0 * S / half.width();
    // With both widths at 2000 pixels, a full-page scale of 265 and S of 530, the units per pixel
    // are 0.265 and 0.53, and the font factor is 0.5.
    surface.SetFontScale(fullUnitsPerPixel / halfUnitsPerPixel);
    WheelPaintInput in = PaintInput(true);
    PaintWheelWindow(surface, in, startScale);
}

// Cancel prints nothing but still passes through the reset below, which does no harm as it only
// restores the window's state.
void Wheels::mnuPrintChartwheel_Click() {
    const MsgAnswer answer =
        Messages().Show(PrintQuestion, MsgIcon::Question, MsgButtons::YesNoCancel, PrintQuestionTitle, MsgAnswer::Cancel);
    if (answer == MsgAnswer::Yes)
        PrintFullPage();
    else if (answer == MsgAnswer::No)
        PrintHalfPage();
    // Back to the window's own size and colours.
    WheelPrinting = 0;
    WheelWhitePrint = 0;
    // Derives StartScale again from the window's own scale, replacing any value a print left in
    // the shared configuration.
    Form_Resize();
    canvas->update();
}

// The order matters: the title and orb path are stored first, the old window is unloaded so that
// GetOrCreate makes a new one, and Form_Load runs before show so that the first canvas size meets
// the load scale. An orb file chosen earlier is given up here.
Wheels* OpenWheelWindow(ProgramState& p) {
    p.Wheel.WheelTitle = BuildWheelTitle(p.Chart.Birth, p.Chart.Snapshot);
    p.Paths.OrbFilePath = DefaultOrbFilePath(p.Paths.AppDir);
    Windows().Unload<Wheels>();
    Wheels* w = Windows().GetOrCreate<Wheels>([] { return new Wheels; });
    w->Form_Load();
    w->show();
    w->raise();
    w->activateWindow();
    if (!IsGlyphFontInstalled())
        Messages().Show(GlyphFontMissingMessage, MsgIcon::Critical, MsgButtons::Ok, GlyphFontMissingTitle);
    return w;
}

void CloseWheelWindows() {
    Windows().Unload<Wheels>();
    Windows().Unload<CWAspect>();
}

}  // namespace korventa
