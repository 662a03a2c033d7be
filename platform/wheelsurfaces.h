// The wheel's drawing surface on Qt devices: any QPainter over a device
// rectangle (a window's paint), an image, and the printer page. User units
// are mapped to the device rectangle in one place; text is never mirrored,
// whatever the signs of the scale.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <memory>

#include "wheel/surface.h"

class QPrinter;

namespace korventa {

QColor PaletteColor(int index);

struct WheelFontMeasures;

class PainterWheelSurface : public WheelSurface {
public:
    // The painter must be active for the life of the surface; deviceRect is
    // the drawing area in the painter's device pixels.
    PainterWheelSurface(QPainter& painter, const QRectF& deviceRect);

    QPointF ToDevice(double x, double y) const;
    double YUnitsPerXUnit() const override;
    // Every font is drawn at this multiple of its point size (1 unless set):
    // a picture laid out for one size drawn at another keeps its proportions.
    void SetFontScale(double scale);

protected:
    void DrawText(double x, double y, const std::string& text) override;
    void DrawLine(double x1, double y1, double x2, double y2, int paletteIndex) override;
    void DrawCircle(double cx, double cy, double radius, int paletteIndex) override;
    void DrawClear(int paletteIndex) override;
    double MeasureWidth(const std::string& text) override;
    double MeasureHeight(const std::string& text) override;
    TextInk MeasureInk(const std::string& text) override;
    void FontChanged() override;

    QPainter& painter_;
    QRectF rect_;

private:
    QString Shown(const std::string& text) const;
    // The text in runs of one font each: the glyph font's letter glyphs in
    // their smaller size, everything else in the current font.
    void ForEachRun(const std::string& text, const std::function<void(const QString&, const QFont&)>& run) const;
    // The font of a run of letter glyphs: condensed and no wider than a symbol.
    QFont LetterFont(const QString& letters) const;
    double UnitsPerPixelX() const;
    double UnitsPerPixelY() const;
    QPen Pen(int paletteIndex) const;
    WheelFontMeasures& Current() const { return *current_; }

    QFont font_;
    double fontScale_ = 1;
    WheelFontMeasures* current_ = nullptr;  // the measures of font_
};

// How many sets of font measures (one per font and device resolution) the
// wheel surfaces have built since the program started; they are kept, so a
// repeated paint builds none.
int FontMeasureSetsBuilt();

// Draws on an image the caller keeps; the image's density (dots per meter)
// decides how large a point size is.
class ImageWheelSurface : public PainterWheelSurface {
public:
    explicit ImageWheelSurface(QImage& image);
    ~ImageWheelSurface() override;

private:
    std::unique_ptr<QPainter> owned_;
};

// The printed page(s) of a printer (or PDF file). The drawing area is the
// largest part of the printable area of the shape 8 by 10.5 (the shape the
// printed wheel is laid out for), centred at the top.
class PrinterWheelSurface : public PainterWheelSurface {
public:
    // `painter` must have begun on `printer`.
    PrinterWheelSurface(QPainter& painter, QPrinter& printer);
    void NewPage() override;
    bool EndDoc() override;

private:
    QPrinter& printer_;
    bool ended_ = false;
};

// The printable area of a printer in the coordinates of a painter on it.
QRectF PrinterPageRect(QPrinter& printer);
// The part of it the printed wheel uses.
QRectF WheelPageRect(QPrinter& printer);

}  // namespace korventa
