// A drawing surface that only remembers what was drawn, for tests: every
// text, line, circle, clear and page with the state it was drawn in. Text
// metrics are fixed multiples of the font size, so positions can be checked
// by hand: a character is 0.6 font sizes wide and a line 1.2 font sizes high
// (user units per point given by unitsPerPoint).
#pragma once

#include <string>
#include <vector>

#include "wheel/surface.h"

namespace korventa {

class RecordingSurface : public WheelSurface {
public:
    enum class Kind { Text, Line, Circle, Clear, NewPage, EndDoc };
    struct Op {
        Kind kind = Kind::Text;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text: position; circle: centre and radius in x2
        int color = 0;                          // palette index
        std::string text;
        std::string fontName;
        double fontSize = 0;
        bool bold = false;
    };

    explicit RecordingSurface(double unitsPerPoint = 1.0) : unitsPerPoint_(unitsPerPoint) {}

    std::vector<Op> ops;
    int pages = 1;
    double yUnitsPerXUnit = 1;  // the device shape it stands for
    double YUnitsPerXUnit() const override { return yUnitsPerXUnit; }
    bool ended = false;

    void NewPage() override;
    bool EndDoc() override;

    // The ops of one kind, in drawing order.
    std::vector<Op> OfKind(Kind kind) const;
    // The text ops whose text is exactly `text`.
    std::vector<Op> TextsOf(const std::string& text) const;

protected:
    void DrawText(double x, double y, const std::string& text) override;
    void DrawLine(double x1, double y1, double x2, double y2, int paletteIndex) override;
    void DrawCircle(double cx, double cy, double radius, int paletteIndex) override;
    void DrawClear(int paletteIndex) override;
    double MeasureWidth(const std::string& text) override;
    double MeasureHeight(const std::string& text) override;

private:
    Op Base(Kind kind) const;
    double unitsPerPoint_;
};

}  // namespace korventa
