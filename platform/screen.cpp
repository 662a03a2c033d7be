/*
 * Converts between pixels and twips by the primary screen's logical DPI, which is read again on
 * each call, so results follow a change of density.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace korventa {

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double FallbackDpi = 96.0;

double DpiX() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInchX() : FallbackDpi;
    // A density of zero would make the twips per pixel infinite, so it is replaced as a missing
    // screen is.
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
    // Written as a negated test because NaN fails every comparison and so lands here, giving
    // -1000000000. Both limits fit a 32-bit int.
    if (!(pixels > -Limit)) return -static_cast<int>(Limit);  // NaN too
    if (pixels > Limit) return static_cast<int>(Limit);
    return static_cast<int>(std::lround(pixels));
}
}  // namespace

int TwipsToPixelsX(double twips) { return SaturatedPixels(twips / TwipsPerPixelX()); }
int TwipsToPixelsY(double twips) { return SaturatedPixels(twips / TwipsPerPixelY()); }
// At 96 DPI 10 pixels give 150 twips; at 120 DPI they give 120.
double PixelsToTwipsX(int pixels) { return std::round(pixels * TwipsPerPixelX()); }
double PixelsToTwipsY(int pixels) { return std::round(pixels * TwipsPerPixelY()); }

}  // namespace korventa
