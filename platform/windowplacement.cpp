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

struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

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
    const FrameMargins m = ExpectedMargins(w);
    const int width = std::max(outer.width - m.left - m.right, 1);
    const int height = std::max(outer.height - m.top - m.bottom, 1);
    if (Framed(w)) {
        // A framed window moves by its outer corner.
        if (width != w->width() || height != w->height()) w->resize(width, height);
        w->move(outer.x, outer.y);
    } else {
        // A window the window manager has not framed yet is placed by its
        // inner rectangle, inside the frame it is expected to get.
        w->setGeometry(outer.x + m.left, outer.y + m.top, width, height);
    }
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
    const FrameMargins m = ExpectedMargins(w);
    const QRect outer = w->frameGeometry();
    // Without a frame yet, the outer rectangle grows by the expected frame.
    if (outer == w->geometry() && (m.left > 0 || m.top > 0))
        return {outer.x(), outer.y(), outer.width() + m.left + m.right, outer.height() + m.top + m.bottom};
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

void PlaceBesideWindow(QWidget* w, const QWidget* anchor) {
    const ScreenRect size = OuterRect(w);
    const FrameMargins m = ExpectedMargins(w);
    const int minWidth = w->minimumSizeHint().width() + m.left + m.right;
    Apply(w, PlaceBeside(size.width, size.height, std::min(minWidth, size.width), OuterRect(anchor), MainRect(w),
                         AvailableScreenArea()));
}

}  // namespace korventa
