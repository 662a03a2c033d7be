#include "platform/wheelsurfaces.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/glyphfont.h"

namespace korventa {

// What the wheel measures of one font on one kind of device, kept for the
// life of the program: building font metrics is costly, and a wheel asks
// for the same few fonts and characters hundreds of times in every paint.
struct WheelFontMeasures {
    explicit WheelFontMeasures(const QFont& font, QPaintDevice* device) : metrics(font, device) {}
    QFontMetricsF metrics;
    std::unordered_map<QString, double> advance;
    std::unordered_map<QString, QRectF> ink;
    std::unordered_map<QString, QFont> letterFont;  // letter runs fitted to a symbol's room

    double Advance(const QString& text) {
        auto it = advance.find(text);
        if (it == advance.end()) it = advance.emplace(text, metrics.horizontalAdvance(text)).first;
        return it->second;
    }
    QRectF Ink(const QString& text) {
        auto it = ink.find(text);
        if (it == ink.end()) it = ink.emplace(text, metrics.tightBoundingRect(text)).first;
        return it->second;
    }
};

namespace {

int g_measureSetsBuilt = 0;

WheelFontMeasures& MeasuresOf(const QFont& font, QPaintDevice* device) {
    static std::unordered_map<QString, std::unique_ptr<WheelFontMeasures>> cache;
    const int dpiX = device ? device->logicalDpiX() : 96, dpiY = device ? device->logicalDpiY() : 96;
    const QString key = font.key() + QLatin1Char('@') + QString::number(dpiX) + QLatin1Char('x') + QString::number(dpiY);
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, std::make_unique<WheelFontMeasures>(font, device)).first;
        ++g_measureSetsBuilt;
    }
    return *it->second;
}

}  // namespace

int FontMeasureSetsBuilt() { return g_measureSetsBuilt; }

QColor PaletteColor(int index) {
    const uint32_t rgb = PaletteRgb(index);
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

PainterWheelSurface::PainterWheelSurface(QPainter& painter, const QRectF& deviceRect)
    : painter_(painter), rect_(deviceRect) {
    FontChanged();
}

QPointF PainterWheelSurface::ToDevice(double x, double y) const {
    const double fx = (x - ScaleLeft()) / ScaleWidth();
    const double fy = (y - ScaleTop()) / ScaleHeight();
    return {rect_.left() + fx * rect_.width(), rect_.top() + fy * rect_.height()};
}

double PainterWheelSurface::UnitsPerPixelX() const { return std::fabs(ScaleWidth()) / rect_.width(); }
double PainterWheelSurface::UnitsPerPixelY() const { return std::fabs(ScaleHeight()) / rect_.height(); }

double PainterWheelSurface::YUnitsPerXUnit() const {
    const double x = UnitsPerPixelX();
    return x > 0 && std::isfinite(UnitsPerPixelY()) ? UnitsPerPixelY() / x : 1;
}

QString PainterWheelSurface::Shown(const std::string& text) const {
    if (IsGlyphFontName(FontName())) return GlyphFontText(text);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void PainterWheelSurface::SetFontScale(double scale) {
    fontScale_ = scale > 0 ? scale : 1;
    FontChanged();
}

void PainterWheelSurface::FontChanged() {
    // A paint changes the size hundreds of times among a few fonts: each
    // font and its measures are made once and looked up by name, size and
    // weight.
    struct Made {
        QFont font;
        WheelFontMeasures* measures = nullptr;
    };
    static std::unordered_map<std::string, Made> made;
    const double points = FontSize() * fontScale_;
    QPaintDevice* device = painter_.device();
    std::string key = FontName();
    key += '|';
    key += std::to_string(std::llround(points * 1000));
    key += Bold() ? "|b|" : "|r|";
    key += std::to_string(device ? device->logicalDpiX() : 96);
    key += 'x';
    key += std::to_string(device ? device->logicalDpiY() : 96);
    auto it = made.find(key);
    if (it == made.end()) {
        Made m;
        if (IsGlyphFontName(FontName())) {
            m.font = GlyphFont(points, Bold());
        } else {
            m.font = QFont(QString::fromStdString(FontName()));
            m.font.setPointSizeF(points > 0 ? points : 1);
            m.font.setBold(Bold());
        }
        m.measures = &MeasuresOf(m.font, device);
        it = made.emplace(std::move(key), std::move(m)).first;
    }
    font_ = it->second.font;
    current_ = it->second.measures;
}

QPen PainterWheelSurface::Pen(int paletteIndex) const {
    QPen pen(PaletteColor(paletteIndex));
    // One screen pixel wide on every device.
    const double dpi = painter_.device() ? painter_.device()->logicalDpiX() : 96;
    pen.setWidthF(std::max(1.0, dpi / 96.0));
    return pen;
}

void PainterWheelSurface::DrawText(double x, double y, const std::string& text) {
    painter_.setPen(PaletteColor(ForeColor()));
    const QPointF p = ToDevice(x, y);
    const double ascent = Current().metrics.ascent();
    double px = p.x();
    ForEachRun(text, [&](const QString& shown, const QFont& font) {
        painter_.setFont(font);
        painter_.drawText(QPointF(px, p.y() + ascent), shown);
        px += MeasuresOf(font, painter_.device()).Advance(shown);
    });
}

void PainterWheelSurface::ForEachRun(const std::string& text,
                                     const std::function<void(const QString&, const QFont&)>& run) const {
    if (!IsGlyphFontName(FontName())) {
        run(Shown(text), font_);
        return;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const bool letters = IsLetterGlyph(static_cast<unsigned char>(text[at]));
        std::size_t end = at;
        while (end < text.size() && IsLetterGlyph(static_cast<unsigned char>(text[end])) == letters) ++end;
        const QString shown = GlyphFontText(text.substr(at, end - at));
        run(shown, letters ? LetterFont(shown) : font_);
        at = end;
    }
}

QFont PainterWheelSurface::LetterFont(const QString& letters) const {
    // Letters are condensed and, if need be, made smaller until they take no
    // more room than a symbol (the Part of Fortune's); else "AC" and "MC"
    // stand out of a label's row of symbols.
    WheelFontMeasures& base = Current();
    if (auto it = base.letterFont.find(letters); it != base.letterFont.end()) return it->second;
    QFont small = font_;
    small.setStretch(QFont::Condensed);
    small.setPointSizeF(font_.pointSizeF() * LetterGlyphScale);
    const double room = base.Advance(GlyphCodeText(236));
    // Widths do not shrink quite in step with the size (hinting), so a few
    // rounds may be needed.
    for (int round = 0; round < 8; ++round) {
        const double wide = QFontMetricsF(small, painter_.device()).horizontalAdvance(letters);
        if (wide <= room || wide <= 0 || small.pointSizeF() <= 1) break;
        small.setPointSizeF(std::max(1.0, small.pointSizeF() * std::min(room / wide, 0.97)));
    }
    base.letterFont.emplace(letters, small);
    return small;
}

void PainterWheelSurface::DrawLine(double x1, double y1, double x2, double y2, int paletteIndex) {
    painter_.setPen(Pen(paletteIndex));
    painter_.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void PainterWheelSurface::DrawCircle(double cx, double cy, double radius, int paletteIndex) {
    painter_.setPen(Pen(paletteIndex));
    painter_.setBrush(Qt::NoBrush);
    const double r = std::fabs(radius / UnitsPerPixelX());
    painter_.drawEllipse(ToDevice(cx, cy), r, r);
}

void PainterWheelSurface::DrawClear(int paletteIndex) { painter_.fillRect(rect_, PaletteColor(paletteIndex)); }

double PainterWheelSurface::MeasureWidth(const std::string& text) {
    double w = 0;
    ForEachRun(text, [&](const QString& shown, const QFont& font) {
        w += MeasuresOf(font, painter_.device()).Advance(shown);
    });
    return w * UnitsPerPixelX();
}

TextInk PainterWheelSurface::MeasureInk(const std::string& text) {
    // Each run's ink about the baseline where DrawText puts it.
    const double ascent = Current().metrics.ascent();
    double px = 0;
    QRectF all;
    ForEachRun(text, [&](const QString& shown, const QFont& font) {
        WheelFontMeasures& m = MeasuresOf(font, painter_.device());
        const QRectF ink = m.Ink(shown).translated(px, ascent);
        if (!ink.isEmpty()) all = all.isNull() ? ink : all.united(ink);
        px += m.Advance(shown);
    });
    if (all.isNull()) return {0, 0, 0, 0};
    // The raster sets each text's baseline on a whole pixel row and hints
    // its outline, so what it inks may reach a pixel above or below the
    // measured box: a pixel more each way keeps stacked items apart.
    all.adjust(0, -1, 0, 1);
    const double ux = UnitsPerPixelX(), uy = UnitsPerPixelY();
    return {all.left() * ux, all.right() * ux, all.top() * uy, all.bottom() * uy};
}

double PainterWheelSurface::MeasureHeight(const std::string&) {
    // The full line, leading included: labels step inward by three quarters
    // of this height, and without the leading the digits of a label read
    // along the vertical touch and overlap.
    return Current().metrics.lineSpacing() * UnitsPerPixelY();
}

namespace {
QPainter* BeginOn(QImage& image) {
    auto* p = new QPainter(&image);
    p->setRenderHint(QPainter::Antialiasing);
    p->setRenderHint(QPainter::TextAntialiasing);
    return p;
}
}  // namespace

ImageWheelSurface::ImageWheelSurface(QImage& image)
    : PainterWheelSurface(*BeginOn(image), QRectF(0, 0, image.width(), image.height())) {
    owned_.reset(&painter_);
}

ImageWheelSurface::~ImageWheelSurface() {
    if (owned_ && owned_->isActive()) owned_->end();
}

QRectF PrinterPageRect(QPrinter& printer) {
    const QRect r = printer.pageLayout().paintRectPixels(printer.resolution());
    return QRectF(0, 0, r.width(), r.height());
}

QRectF WheelPageRect(QPrinter& printer) {
    const QRectF page = PrinterPageRect(printer);
    // The printed wheel's scale and its spoke and line factors were laid out
    // for a printable area of 8 by 10.5 inches; keeping that shape keeps the
    // circles, spokes and lines together on any paper.
    constexpr double shape = 10.5 / 8.0;
    double w = page.width(), h = page.width() * shape;
    if (h > page.height()) {
        h = page.height();
        w = h / shape;
    }
    return QRectF(page.left() + (page.width() - w) / 2, page.top(), w, h);
}

PrinterWheelSurface::PrinterWheelSurface(QPainter& painter, QPrinter& printer)
    : PainterWheelSurface(painter, WheelPageRect(printer)), printer_(printer) {}

void PrinterWheelSurface::NewPage() { printer_.newPage(); }

bool PrinterWheelSurface::EndDoc() {
    if (ended_) return true;
    ended_ = true;
    return painter_.end();
}

}  // namespace korventa
