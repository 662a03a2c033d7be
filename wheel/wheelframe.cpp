/*
 * Computes the fixed parts of the wheel as lists of lines, circles and texts around (0, 0),
 * without drawing anything itself. Cusps arrive in display order; the functions that reason by
 * house first reorder them with CuspsByHouse, while the sizes and labels work on display slots
 * directly. In the European wheel angles are measured so that the Ascendant falls at 180 degrees,
 * on the left, and the Descendant at 0. The target selects the option lines for sizes and colours,
 * and in places the offsets too.
 */
#include "wheel/wheelframe.h"

#include <cmath>

#include "common/angles.h"
#include "common/numtext.h"

namespace korventa {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

float Opt(const OptionValues& o, std::size_t line) { return o.Opt[line]; }

bool IsWindow(WheelTarget t) { return t == WheelTarget::Window; }

// Only y is multiplied by yPerX, so that the ends meet the circles when a y unit and an x unit
// differ in length on the device. At 90 degrees with yPerX 1.1 the spoke runs from y = 132 to y =
// 238.7.
WheelLine Spoke(double radians, int colour, double yPerX) {
    double c = std::cos(radians), s = std::sin(radians) * yPerX;
    WheelLine l;
    l.x1 = static_cast<float>(WheelInnerRadius * c);
    l.y1 = static_cast<float>(WheelInnerRadius * s);
    l.x2 = static_cast<float>(WheelOuterRadius * c);
    l.y2 = static_cast<float>(WheelOuterRadius * s);
    l.colour = colour;
    return l;
}

// The sizes and colours of the three items of a cusp label on a target.
struct CuspLabelStyle {
    float degreeSize, signSize, minuteSize;
    int degreeColour, signColour, minuteColour;
};

// The braces fill the struct by position, three sizes and then three colours, each in the order
// degrees, sign, minutes. Two swapped sizes would still compile.
CuspLabelStyle CuspStyle(WheelTarget target, const OptionValues& o) {
    if (IsWindow(target))
        return {Opt(o, OptionLine::ScreenCuspDegreesFont), Opt(o, OptionLine::ScreenCuspSignFont), Opt(o, OptionLine::ScreenCuspMinutesFont), PaletteIndex(Opt(o, OptionLine::ScreenCuspDegreesColour)), PaletteIndex(Opt(o, OptionLine::ScreenCuspSignColour)),
                PaletteIndex(Opt(o, OptionLine::ScreenCuspMinutesColour))};
    return {Opt(o, OptionLine::PrinterCuspDegreesFont), Opt(o, OptionLine::PrinterCuspSignFont), Opt(o, OptionLine::PrinterCuspMinutesFont), PaletteIndex(Opt(o, OptionLine::PrinterCuspDegreesColour)), PaletteIndex(Opt(o, OptionLine::PrinterCuspSignColour)),
            PaletteIndex(Opt(o, OptionLine::PrinterCuspMinutesColour))};
}

}  // namespace

// The American angles do not depend on the cusps. For the European wheel, a first cusp at 350 and
// a second at 20 give -330, wrapped to 30, and so a spoke at 210.
std::vector<double> SpokeAngles(const CuspArray& wheelCusps, int typeChart) {
    std::vector<double> out;
    if (typeChart == WheelTypeAmerican) {
        // The angle runs in radians, each step added to the last; with the
        // system's pi this gives exactly twelve spokes.
        for (double a = 0; a <= 2 * PI - PI / 6; a += PI / 6) out.push_back(RadToDeg(a));
        return out;
    }
    CuspArray c = CuspsByHouse(wheelCusps);
    out.push_back(180);
    for (int h = 2; h <= 12; ++h) {
        double d = c[At(h)] - c[1];
        if (d < 0) d += 360;
        double e = d + 180;
        if (e >= 360) e -= 360;
        out.push_back(e);
    }
    return out;
}

WheelFrame DrawWheelFrame(const CuspArray& wheelCusps, int typeChart, WheelTarget target, bool whitePrint,
                          const OptionValues& opt, double yPerX) {
    WheelFrame f;
    int spokeColour = PaletteIndex(Opt(opt, IsWindow(target) ? 102 : 116));
    // Replaces the option colour for the window only; the printer target ignores whitePrint.
    if (IsWindow(target) && whitePrint) spokeColour = 0;
    int circleColour = PaletteIndex(Opt(opt, IsWindow(target) ? 101 : 115));
    if (typeChart == WheelTypeAmerican) {
        // The same stepping as in SpokeAngles, kept in radians to spare a conversion to degrees
        // and back. The start, step and end of the two loops have to stay alike, or the angles
        // reported there no longer match the spokes drawn here.
        for (double a = 0; a <= 2 * PI - PI / 6; a += PI / 6) f.spokes.push_back(Spoke(a, spokeColour, yPerX));
    } else {
        for (double deg : SpokeAngles(wheelCusps, typeChart)) f.spokes.push_back(Spoke(DegToRad(deg), spokeColour, yPerX));
    }
    f.circles[0] = {0, 0, static_cast<float>(WheelOuterRadius), circleColour};
    f.circles[1] = {0, 0, static_cast<float>(WheelInnerRadius), circleColour};
    f.circlesFirst = !IsWindow(target);
    return f;
}

WheelHouseSizes ComputeHouseSizes(const CuspArray& wheelCusps) {
    WheelHouseSizes s;
    // Slots run from 1 to 12; element 0 of both arrays stays zero.
    for (int i = 1; i <= 12; ++i) s.WheelCuspCopy[At(i)] = wheelCusps[At(i)];
    for (int i = 1; i <= 11; ++i) {
        double size = Norm360(s.WheelCuspCopy[At(i + 1)] - s.WheelCuspCopy[At(i)]);
        if (size == 277.5) size = 7.5;
        s.HouseSize[At(i)] = size;
    }
    // The last slot closes the circle back to slot 1, which the loop above cannot reach with i +
    // 1.
    s.HouseSize[12] = Norm360(s.WheelCuspCopy[1] - s.WheelCuspCopy[12]);
    return s;
}

// Compares the sign numbers of a house's two cusps; a difference of exactly 2 leaves one whole
// sign between them. Cusps at 25 and 65 lie in signs 1 and 3, so sign 2 is intercepted. Cusps at
// 340 and 35 lie in signs 12 and 2: the 2 becomes 14, and sign 13 wraps to 1. The cusps must be in
// [0, 360) for the division to give 1 to 12.
std::array<int, 13> InterceptedSigns(const CuspArray& wheelCusps) {
    CuspArray c = CuspsByHouse(wheelCusps);
    std::array<int, 13> out{};
    for (int h = 1; h <= 12; ++h) {
        int a = static_cast<int>(c[At(h)] / 30) + 1;
        int b = static_cast<int>(c[At(h == 12 ? 1 : h + 1)] / 30) + 1;
        if (b - a < 0) b += 12;
        if (b - a == 2) {
            int sign = a + 1;
            if (sign > 12) sign -= 12;
            out[At(h)] = sign;
        }
    }
    return out;
}

double HouseMiddleAngle(const CuspArray& wheelCusps, int house, int typeChart) {
    double a;
    if (typeChart == WheelTypeAmerican) {
        a = AmericanSectorStart(house) + 15;
    } else {
        CuspArray c = CuspsByHouse(wheelCusps);
        double w = c[At(house == 12 ? 1 : house + 1)] - c[At(house)];
        // A house across 0 degrees gives a large negative width. With cusp 12 at 350, cusp 1 at 20
        // and cusp 7 at 200, w goes from -330 to 30 and the middle is 350 - 200 + 15 = 165, just
        // past the Ascendant's 180.
        if (w < -180) w += 360;
        a = c[At(house)] - c[7] + w / 2;
    }
    if (a < 0) a += 360;
    if (a >= 360) a -= 360;
    return a;
}

std::vector<WheelText> DrawInterceptedSigns(const CuspArray& wheelCusps, int typeChart, WheelTarget target,
                                            const OptionValues& opt) {
    std::vector<WheelText> out;
    std::array<int, 13> signs = InterceptedSigns(wheelCusps);
    float size = Opt(opt, IsWindow(target) ? 70 : 80);
    int colour = PaletteIndex(Opt(opt, IsWindow(target) ? 90 : 105));
    for (int h = 1; h <= 12; ++h) {
        // Houses without an intercepted sign add nothing, so the result may be empty and its index
        // is not the house number.
        if (signs[At(h)] == 0) continue;
        double a = HouseMiddleAngle(wheelCusps, h, typeChart);
        float x = static_cast<float>(RimLabelShift + 236 * 0.91984662 * CosD(a));
        // x is where the text starts, so on the left half it moves further left to keep the glyph
        // off the rim. At 180 degrees x is 4 - 217.08 - 20, about -233.08. At exactly 90 and 270
        // there is no shift.
        if (a > 90 && a < 270) x -= 20;
        float y = static_cast<float>(RimLabelShift + 236 * 0.91984662 * SinD(a));
        out.push_back({x, y, SignGlyph(signs[At(h)]), size, colour, false});
    }
    return out;
}

std::vector<WheelText> DrawCuspLabels(const CuspArray& wheelCusps, const CuspArray& cuspCopy, int typeChart,
                                      WheelTarget target, const WheelDrawingTables& tables,
                                      const OptionValues& opt, const WheelTextMetrics& metrics) {
    std::vector<WheelText> out;
    CuspLabelStyle st = CuspStyle(target, opt);
    const bool window = IsWindow(target);
    // Offsets of the five items from the base x of a computed label.
    constexpr float dxWindow[5] = {-2, 6, 16, 33, 40};
    constexpr float dxPrinter[5] = {-2, 5, 12, 26, 30};
    for (int slot = 1; slot <= 12; ++slot) {
        ZodiacDM z = SplitZodiacDegMin(cuspCopy[At(slot)]);
        std::string items[5] = {TensDigit(z.degrees), UnitsDigit(z.degrees), SignGlyph(z.sign),
                                TensDigit(z.minutes), UnitsDigit(z.minutes)};
        float sizes[5] = {st.degreeSize, st.degreeSize, st.signSize, st.minuteSize, st.minuteSize};
        int colours[5] = {st.degreeColour, st.degreeColour, st.signColour, st.minuteColour, st.minuteColour};
        // Slots 4 and 10 are the Ascendant and the Descendant, which use the table places in the
        // European wheel too.
        bool fixed = typeChart == WheelTypeAmerican || slot == 4 || slot == 10;
        float x0 = 0, y0 = 0;
        if (!fixed) {
            // Slot 10, the Descendant, is the zero of the display angle. A cusp at 100 with slot
            // 10 at 130 gives -30, which wraps to 330.
            double a = wheelCusps[At(slot)] - wheelCusps[10];
            if (a < 0) a += 360;
            if (a >= 360) a -= 360;
            x0 = static_cast<float>(RimLabelShift + 236 * CosD(a) * 0.91984662);
            y0 = static_cast<float>(RimLabelShift + 236 * SinD(a) * 0.91984662);
            // The label extends to the right of x0, so it moves left by part of its width near the
            // top and bottom and by more on the left side. On the right side it needs no shift.
            if ((a > 80 && a < 100) || (a > 260 && a < 280))
                x0 -= window ? 23 : 21;
            else if (a >= 100 && a <= 260)
                x0 -= window ? 49 : 39;
        }
        for (int j = 0; j < 5; ++j) {
            WheelText t;
            if (fixed) {
                // The table holds five x, y pairs per slot: item 2 of slot 4 reads elements 34 and
                // 35, and the last item of slot 12 reads 118 and 119.
                int at = 10 * (slot - 1) + 2 * j;
                t.x = tables.HcData[At(at)];
                t.y = tables.HcData[At(at + 1)];
            } else {
                t.x = x0 + (window ? dxWindow[j] : dxPrinter[j]);
                t.y = y0;
            }
            t.text = items[j];
            t.fontSize = sizes[j];
            t.colour = colours[j];
            t.bold = j < 2;
            // The first item keeps its own place, and the test also stops out.back() from reaching
            // into the previous cusp's label. An item whose y differs from the one before starts a
            // new line at its own x.
            if (j > 0) {
                const WheelText& before = out.back();
                if (t.y == before.y) {
                    // On the line of the item before: right after it, with a
                    // space where a new part (sign, minutes) begins.
                    t.x = static_cast<float>(before.x + metrics.Advance(before.text, before.fontSize, before.bold) +
                                             (j == 2 || j == 3 ? CuspLabelPartSpace : 0));
                }
            }
            out.push_back(t);
        }
    }
    return out;
}

}  // namespace korventa
