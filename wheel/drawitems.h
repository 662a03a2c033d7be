// What the wheel's core code hands to a drawing surface: lines, circles and
// texts in the wheel's user coordinates (origin at the wheel centre, x to the
// right, y upward), with palette colours 0 to 15 and font sizes in points.
// The surface draws them in list order; a text's top-left corner is at
// (x, y) and it extends right and down on the page.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

namespace korventa {

// Where a wheel is drawn: on the window, or on paper for the full-page
// print. Each target reads its own option lines for sizes and colours, and a
// few offsets differ.
enum class WheelTarget { Window, Printer };

// A straight line in a palette colour.
struct WheelLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // user units
    int colour = 0;                         // palette index 0..15
};

// A circle by centre and radius (x units, circular on the device).
struct WheelCircle {
    float cx = 0, cy = 0, radius = 0;
    int colour = 0;
};

// One text printed in the glyph font "HORARY". The text holds the font's
// character codes as bytes: point p is char(223 + p), sign s char(191 + s),
// aspect kind c char(159 + c), the retrograde mark char(156); digits,
// letters and blanks are plain.
struct WheelText {
    float x = 0, y = 0;     // top-left corner, user units
    std::string text;
    float fontSize = 0;     // points
    int colour = 0;         // palette index 0..15
    bool bold = false;
};

// The ink of a text as printed with its top-left corner at the anchor, in
// user units: left and right from the anchor's x (to the right positive),
// top and bottom below the anchor (downward on the device positive).
struct TextInk {
    double left = 0, right = 0, top = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

// Text measures of the glyph font on the target, in user units. The core
// asks for them where a layout depends on the font (point labels, the
// personal heading lines); the surface answers, a test gives fixed sizes.
class WheelTextMetrics {
public:
    virtual ~WheelTextMetrics() = default;
    // Width of the text, positive.
    virtual double TextWidth(const std::string& text, float fontSize) const = 0;
    // Absolute height of the text.
    virtual double TextHeight(const std::string& text, float fontSize) const = 0;
    // Distance one print moves the current position down, positive.
    virtual double LineHeight(float fontSize) const = 0;
    // How far the text moves the pen on, in the given weight; without a finer
    // measure, its width.
    virtual double Advance(const std::string& text, float fontSize, bool bold) const {
        (void)bold;
        return TextWidth(text, fontSize);
    }
    // The ink box of the text; without a finer measure, the whole text box.
    virtual TextInk Ink(const std::string& text, float fontSize, bool bold) const {
        (void)bold;
        return {0, TextWidth(text, fontSize), 0, std::fabs(TextHeight(text, fontSize))};
    }
};

// The palette index of an option value: rounded, halves to even, then kept
// inside 0..15 (an option outside the palette gives its nearest end).
int PaletteIndex(float optionValue);

// The glyph character of point p (1..15, Body order), sign s (1..12) and
// aspect kind c (2..17) of the "HORARY" font.
std::string PointGlyph(int p);
std::string SignGlyph(int s);
std::string AspectGlyph(int kind);
inline constexpr unsigned char RetrogradeMarkCode = 156;

// The digits of a whole value 0..99 as the digit printers write them: the
// tens truncated toward zero, the units rounded (halves to even) modulo 10.
// 7 gives "0" and "7".
std::string TensDigit(double v);
std::string UnitsDigit(double v);

}  // namespace korventa
