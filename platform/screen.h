// The screen as the program measures it: width in pixels and twips (1/1440
// inch) per pixel, from the primary screen's logical density.
#pragma once

namespace korventa {

// Width of the primary screen in pixels (device-independent).
int ScreenWidthPixels();

// Twips per pixel: 1440 / logical DPI of the primary screen (15 at 96 DPI).
double TwipsPerPixelX();
double TwipsPerPixelY();

// Conversions for window positions and sizes, rounded to whole units. A
// twips value beyond any screen gives a pixel value clamped far outside
// every screen, never an overflow.
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

}  // namespace korventa
