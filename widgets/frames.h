// The sunken frame drawn around a control on its window's surface.
#pragma once

#include "shell/sunkenframe.h"

class QPainter;
class QWidget;

namespace korventa {

// Draws the frame of `rect` (twips, in the painted window's coordinates) with
// the screen's twips per pixel; the thickness may be raised to one pixel.
void DrawSunkenBorder(QPainter& painter, FrameRect& rect);

// The frame around `control`, 15 twips thick, grey and white, drawn on the
// surface of the control's parent window.
void DrawControlFrame(QPainter& painter, const QWidget* control);

}  // namespace korventa
