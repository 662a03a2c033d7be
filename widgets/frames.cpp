/*
 * Draws sunken borders by taking line positions in twips and converting them to pixels for the
 * painter. DrawControlFrame turns a control's geometry into such a rectangle and passes it to
 * DrawSunkenBorder.
 */
#include "widgets/frames.h"

#include <QColor>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "platform/screen.h"

namespace korventa {

void DrawSunkenBorder(QPainter& painter, FrameRect& rect) {
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    const auto px = static_cast<int32_t>(std::lround(tx));
    const auto py = static_cast<int32_t>(std::lround(ty));
    painter.save();
    // The lines are computed with whole twips per pixel but drawn with the exact ratio: at 15
    // twips per pixel, x = 150 lands on pixel 10.
    for (const FrameLine& l : SunkenBorderLines(rect, px, py)) {
        painter.setPen(QColor::fromRgb(static_cast<QRgb>(l.color)));
        painter.drawLine(QPointF(l.x1 / tx, l.y1 / ty), QPointF(l.x2 / tx, l.y2 / ty));
    }
    painter.restore();
}

void DrawControlFrame(QPainter& painter, const QWidget* control) {
    const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
    // The geometry is relative to the parent, so the painter must be one for the parent's surface.
    const QRect g = control->geometry();
    FrameRect rect = ControlFrameRect(static_cast<int32_t>(std::lround(g.x() * tx)),
                                      static_cast<int32_t>(std::lround(g.y() * ty)),
                                      static_cast<int32_t>(std::lround(g.width() * tx)),
                                      static_cast<int32_t>(std::lround(g.height() * ty)));
    DrawSunkenBorder(painter, rect);
}

}  // namespace korventa
