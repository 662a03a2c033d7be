#include "platform/windowplacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace korventa {

namespace {

std::optional<ScreenRect>& AreaForTests() {
    static std::optional<ScreenRect> area;
    return area;
}

QPointer<QWidget>& MainWindow() {
    static QPointer<QWidget> main;
    return main;
}

FrameMargins MarginsOf(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.x() - outer.x(), inner.y() - outer.y(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A window not yet framed by the window manager reports no frame; the main
// window's frame is the best guess for the frame it will get.
FrameMargins ExpectedMargins(const QWidget* w) {
    FrameMargins m = MarginsOf(w);
    if (m.top > 0 || m.left > 0) return m;
    if (QWidget* main = MainWindow(); main && main != w && main->isVisible()) return MarginsOf(main);
    return m;
}

bool Framed(const QWidget* w) {
    const FrameMargins m = MarginsOf(w);
    return w->isVisible() && (m.top > 0 || m.left > 0);
}

void Apply(QWidget* w, const ScreenRect& outer) {
    const ScreenRect inner = InnerOf(outer, ExpectedMargins(w));
    if (Framed(w)) {
        // A framed window moves by its outer corner.
        if (inner.width != w->width() || inner.height != w->height()) w->resize(inner.width, inner.height);
        w->move(outer.x, outer.y);
    } else {
        // A window the window manager has not framed yet is placed by its
        // inner rectangle, inside the frame it is expected to get.
        w->setGeometry(inner.x, inner.y, inner.width, inner.height);
    }
}

// Before anything is framed the frames' widths are unknown; this many
// pixels are left beside a window for the borders both frames will get.
constexpr int UnknownBordersGap = 4;

ScreenRect AnchorRect(const QWidget* anchor) {
    ScreenRect r = OuterRect(anchor);
    if (ExpectedMargins(anchor).IsZero()) r.width += UnknownBordersGap;
    return r;
}

ScreenRect MainRect(const QWidget* except) {
    QWidget* main = MainWindow();
    if (!main || main == except || !main->isVisible()) return {};
    return OuterRect(main);
}

}  // namespace

ScreenRect AvailableScreenArea() {
    if (AreaForTests()) return *AreaForTests();
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {0, 0, 1024, 768};
    const QRect r = s->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void SetAvailableScreenAreaForTests(std::optional<ScreenRect> area) { AreaForTests() = area; }

void SetMainWindowForPlacement(QWidget* mainWindow) { MainWindow() = mainWindow; }

ScreenRect OuterRect(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    // Without a frame yet, the window stands where it was placed, inside the
    // frame it is expected to get.
    if (outer == inner) {
        const FrameMargins m = ExpectedMargins(w);
        // The main window is moved by its outer corner even before it has a
        // frame (FitMainWindowOnScreen); the others are placed by their
        // inner rectangle (Apply).
        const ScreenRect around = OuterAround({inner.x(), inner.y(), inner.width(), inner.height()}, m);
        if (w == MainWindow()) return {inner.x(), inner.y(), around.width, around.height};
        return around;
    }
    return {outer.x(), outer.y(), outer.width(), outer.height()};
}

void PlaceOnScreen(QWidget* w, int x, int y) {
    ScreenRect wanted = OuterRect(w);
    wanted.x = x;
    wanted.y = y;
    Apply(w, PlaceWindow(wanted, MainRect(w), AvailableScreenArea()));
}

void FitMainWindowOnScreen(QWidget* mainWindow) {
    // Placed by its outer corner, framed or not, as the stored settings are.
    const ScreenRect outer = OuterRect(mainWindow);
    const ScreenRect fitted = FitInside(outer, AvailableScreenArea());
    if (fitted.width != outer.width || fitted.height != outer.height)
        mainWindow->resize(mainWindow->width() - (outer.width - fitted.width),
                           mainWindow->height() - (outer.height - fitted.height));
    mainWindow->move(fitted.x, fitted.y);
}

void PlaceBesideWindow(QWidget* w, const QWidget* anchor) { PlaceBesideWindows(w, {anchor}); }

void PlaceBesideWindows(QWidget* w, const std::vector<const QWidget*>& anchors) {
    const ScreenRect size = OuterRect(w);
    const FrameMargins m = ExpectedMargins(w);
    const int minWidth = w->minimumSizeHint().width() + m.left + m.right;
    std::vector<ScreenRect> rects;
    for (const QWidget* a : anchors) rects.push_back(AnchorRect(a));
    Apply(w, PlaceBesideClearOf(size.width, size.height, std::min(minWidth, size.width), rects, MainRect(w),
                                AvailableScreenArea()));
}

void MoveToOuterRect(QWidget* w, const ScreenRect& outer) {
    const ScreenRect inner = InnerOf(outer, ExpectedMargins(w));
    w->resize(inner.width, inner.height);
    w->move(outer.x, outer.y);
}

}  // namespace korventa
