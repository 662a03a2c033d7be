#include "platform/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace korventa {

namespace {

FrameMargins MarginsOf(const QWidget* w) {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return {inner.x() - outer.x(), inner.y() - outer.y(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

bool Framed(const QWidget* w) {
    const FrameMargins m = MarginsOf(w);
    return w->isVisible() && (m.top > 0 || m.left > 0);
}

// Before anything is framed the frames' widths are unknown; this many
// pixels are left beside a window for the borders both frames will get.
constexpr int UnknownBordersGap = 4;

}  // namespace

ScreenRect ScreenPlacement::AvailableArea() const {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {0, 0, 1024, 768};
    const QRect r = s->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// A window not yet framed by the window manager reports no frame; the main
// window's frame is the best guess for the frame it will get.
FrameMargins ScreenPlacement::ExpectedMargins(const QWidget* w) const {
    FrameMargins m = MarginsOf(w);
    if (m.top > 0 || m.left > 0) return m;
    if (QWidget* main = main_; main && main != w && main->isVisible()) return MarginsOf(main);
    return m;
}

void ScreenPlacement::Apply(QWidget* w, const ScreenRect& outer) const {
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

ScreenRect ScreenPlacement::AnchorRect(const QWidget* anchor) const {
    ScreenRect r = OuterRect(anchor);
    if (ExpectedMargins(anchor).IsZero()) r.width += UnknownBordersGap;
    return r;
}

ScreenRect ScreenPlacement::MainRect(const QWidget* except) const {
    QWidget* main = main_;
    if (!main || main == except || !main->isVisible()) return {};
    return OuterRect(main);
}

ScreenRect ScreenPlacement::OuterRect(const QWidget* w) const {
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    // Without a frame yet, the window stands where it was placed, inside the
    // frame it is expected to get.
    if (outer == inner) {
        const FrameMargins m = ExpectedMargins(w);
        // The main window is moved by its outer corner even before it has a
        // frame (FitMainWindowOnScreen); the others are placed by their
        // inner rectangle (Apply).
        const ScreenRect around = OuterAround({inner.x(), inner.y(), inner.width(), inner.height()}, m);
        if (w == main_) return {inner.x(), inner.y(), around.width, around.height};
        return around;
    }
    return {outer.x(), outer.y(), outer.width(), outer.height()};
}

void ScreenPlacement::PlaceOnScreen(QWidget* w, int x, int y) const {
    ScreenRect wanted = OuterRect(w);
    wanted.x = x;
    wanted.y = y;
    Apply(w, PlaceWindow(wanted, MainRect(w), AvailableArea()));
}

void ScreenPlacement::CentreOnScreen(QWidget* w) const {
    const ScreenRect area = AvailableArea(), outer = OuterRect(w);
    PlaceOnScreen(w, area.x + (area.width - outer.width) / 2, area.y + (area.height - outer.height) / 2);
}

void ScreenPlacement::FitMainWindowOnScreen(QWidget* mainWindow) const {
    // Placed by its outer corner, framed or not, as the stored settings are.
    const ScreenRect outer = OuterRect(mainWindow);
    const ScreenRect fitted = FitInside(outer, AvailableArea());
    if (fitted.width != outer.width || fitted.height != outer.height)
        mainWindow->resize(mainWindow->width() - (outer.width - fitted.width),
                           mainWindow->height() - (outer.height - fitted.height));
    mainWindow->move(fitted.x, fitted.y);
}

void ScreenPlacement::PlaceBesideWindow(QWidget* w, const QWidget* anchor) const { PlaceBesideWindows(w, {anchor}); }

void ScreenPlacement::PlaceBesideWindows(QWidget* w, const std::vector<const QWidget*>& anchors) const {
    const ScreenRect size = OuterRect(w);
    const FrameMargins m = ExpectedMargins(w);
    const int minWidth = w->minimumSizeHint().width() + m.left + m.right;
    std::vector<ScreenRect> rects;
    for (const QWidget* a : anchors) rects.push_back(AnchorRect(a));
    Apply(w, PlaceBesideClearOf(size.width, size.height, std::min(minWidth, size.width), rects, MainRect(w),
                                AvailableArea()));
}

void ScreenPlacement::MoveToOuterRect(QWidget* w, const ScreenRect& outer) const {
    const ScreenRect inner = InnerOf(outer, ExpectedMargins(w));
    w->resize(inner.width, inner.height);
    w->move(outer.x, outer.y);
}

void ScreenPlacement::KeepFrameOnScreen(QWidget* window) const {
    QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // A window manager frames a new window a moment after it is shown; until
    // then the frame is taken to be a title bar and thin borders, so that a
    // window moved to the bottom edge keeps its menu on the screen.
    if (frame == inner) {
        const int title = std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 24) + 8;
        const int border = 4;
        frame = inner.adjusted(-border, -title, border, border);
        frame.moveTopLeft(window->pos());
    }
    const ScreenRect area = AvailableArea();
    const int extraWidth = frame.width() - inner.width();
    const int extraHeight = frame.height() - inner.height();
    const ScreenRect kept = KeepInsideArea({frame.x(), frame.y(), frame.width(), frame.height()}, area,
                                          frame.width(), frame.height());
    if (kept.width != frame.width() || kept.height != frame.height())
        window->resize(std::max(1, kept.width - extraWidth), std::max(1, kept.height - extraHeight));
    if (kept.x != frame.x() || kept.y != frame.y()) window->move(kept.x, kept.y);
}

}  // namespace korventa
