/*
 * Turns each drawing call the base class passes down into one Op appended to `ops`, so a test can
 * read back what was drawn and in which order. Base takes a copy of the current font and colour
 * state, and the drawing methods then add their own coordinates, text or colour. Coordinates are
 * kept in user units exactly as received.
 */
#include "wheel/recordingsurface.h"

namespace korventa {

// The colour starts as the foreground colour. Text, page and document ops keep it, while lines,
// circles and clears overwrite it with the palette index they were given.
RecordingSurface::Op RecordingSurface::Base(Kind kind) const {
    Op op;
    op.kind = kind;
    op.fontName = FontName();
    op.fontSize = FontSize();
    op.bold = Bold();
    op.color = ForeColor();
    return op;
}

// `pages` starts at 1, so the first page is counted without a NewPage op.
void RecordingSurface::NewPage() {
    ops.push_back(Base(Kind::NewPage));
    ++pages;
}

bool RecordingSurface::EndDoc() {
    ops.push_back(Base(Kind::EndDoc));
    ended = true;
    return true;
}

std::vector<RecordingSurface::Op> RecordingSurface::OfKind(Kind kind) const {
    std::vector<Op> out;
    for (const Op& op : ops)
        if (op.kind == kind) out.push_back(op);
    return out;
}

std::vector<RecordingSurface::Op> RecordingSurface::TextsOf(const std::string& text) const {
    std::vector<Op> out;
    for (const Op& op : ops)
        if (op.kind == Kind::Text && op.text == text) out.push_back(op);
    return out;
}

void RecordingSurface::DrawText(double x, double y, const std::string& text) {
    Op op = Base(Kind::Text);
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    ops.push_back(op);
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2, int paletteIndex) {
    Op op = Base(Kind::Line);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = paletteIndex;
    ops.push_back(op);
}

void RecordingSurface::DrawCircle(double cx, double cy, double radius, int paletteIndex) {
    Op op = Base(Kind::Circle);
    op.x1 = cx;
    op.y1 = cy;
    op.x2 = radius;
    op.color = paletteIndex;
    ops.push_back(op);
}

void RecordingSurface::DrawClear(int paletteIndex) {
    Op op = Base(Kind::Clear);
    op.color = paletteIndex;
    ops.push_back(op);
}

// Counts bytes and ignores the bold state: three bytes at size 10 with one unit per point measure
// 18.
double RecordingSurface::MeasureWidth(const std::string& text) {
    return 0.6 * FontSize() * unitsPerPoint_ * static_cast<double>(text.size());
}

double RecordingSurface::MeasureHeight(const std::string&) { return 1.2 * FontSize() * unitsPerPoint_; }

}  // namespace korventa
