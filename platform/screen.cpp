#include "platform/screen.h"

#include "platform/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace korventa {

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double FallbackDpi = 96.0;

double DpiX() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInchX() : FallbackDpi;
    return dpi > 0 ? dpi : FallbackDpi;
}
double DpiY() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInchY() : FallbackDpi;
    return dpi > 0 ? dpi : FallbackDpi;
}
}  // namespace

int ScreenWidthPixels() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}

double TwipsPerPixelX() { return TwipsPerInch / DpiX(); }
double TwipsPerPixelY() { return TwipsPerInch / DpiY(); }

namespace {
int SaturatedPixels(double pixels) {
    constexpr double Limit = 1e9;
    if (!(pixels > -Limit)) return -static_cast<int>(Limit);  // NaN too
    if (pixels > Limit) return static_cast<int>(Limit);
    return static_cast<int>(std::lround(pixels));
}
}  // namespace

void KeepFrameOnScreen(QWidget* window) {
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
    const ScreenRect area = AvailableScreenArea();
    const int extraWidth = frame.width() - inner.width();
    const int extraHeight = frame.height() - inner.height();
    const ScreenRect kept = KeepInsideArea({frame.x(), frame.y(), frame.width(), frame.height()}, area,
                                          frame.width(), frame.height());
    if (kept.width != frame.width() || kept.height != frame.height())
        window->resize(std::max(1, kept.width - extraWidth), std::max(1, kept.height - extraHeight));
    if (kept.x != frame.x() || kept.y != frame.y()) window->move(kept.x, kept.y);
}

int TwipsToPixelsX(double twips) { return SaturatedPixels(twips / TwipsPerPixelX()); }
int TwipsToPixelsY(double twips) { return SaturatedPixels(twips / TwipsPerPixelY()); }
double PixelsToTwipsX(int pixels) { return std::round(pixels * TwipsPerPixelX()); }
double PixelsToTwipsY(int pixels) { return std::round(pixels * TwipsPerPixelY()); }

}  // namespace korventa
