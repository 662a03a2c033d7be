#include "wheel/placement.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"
#include "common/numtext.h"

namespace korventa {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }
float Opt(const OptionValues& o, int k) { return o.Opt[At(k)]; }

// The vertical squeeze of a label step: the window's area is 640 by 480
// units, the printer page 600 by 480.
double StepSqueeze(WheelTarget t) { return t == WheelTarget::Window ? 640.0 / 480.0 : 600.0 / 480.0; }

void Step(LabelCursor& c, int16_t sx, int16_t sy, WheelTarget target) {
    c.LabelX = c.LabelX - sx * CosD(c.LabelAngle);
    float q = static_cast<float>(sy / StepSqueeze(target));
    c.LabelY = c.LabelY - q * SinD(c.LabelAngle);
}

// The slot (h - 1) * 7 + s as an index of WheelSlotUsed, or -1 outside it.
int SlotIndex(int house, int slot) {
    int i = (house - 1) * SlotsPerHouse + slot;
    return i >= 0 && i < SlotTableSize ? i : -1;
}

}  // namespace

void StepInwardByGlyph(LabelCursor& c, WheelTarget target) { Step(c, c.GlyphStepX, c.GlyphStepY, target); }
void StepInwardByDigit(LabelCursor& c, WheelTarget target) { Step(c, c.DigitStepX, c.DigitStepY, target); }

void AdjustDigitStepScreen(LabelCursor& c, const OptionValues& opt) {
    if (Opt(opt, 75) >= Opt(opt, 193))
        c.DigitStepY = RoundToInt16Clamped(static_cast<float>(c.DigitStepY) - Opt(opt, 194));
}

void AdjustDigitStepPrinter(LabelCursor& c, const OptionValues& opt) {
    if ((c.LabelAngle <= 75 || c.LabelAngle >= 310) && Opt(opt, 85) >= Opt(opt, 195))
        c.DigitStepY = RoundToInt16Clamped(static_cast<float>(c.DigitStepY) - Opt(opt, 196));
}

SortedPoints SortPointsByLongitude(const BodyArray& longitudes, int count) {
    SortedPoints s;
    s.count = std::clamp(count, 0, BodyCount);
    for (int i = 1; i <= s.count; ++i) {
        s.SortedLon[At(i)] = longitudes[At(i)];
        s.SortedPoint[At(i)] = i;
    }
    // Exchange sort, descending; equal longitudes stay where this loop leaves them.
    for (int i = 1; i < s.count; ++i)
        for (int j = i + 1; j <= s.count; ++j)
            if (s.SortedLon[At(j)] > s.SortedLon[At(i)]) {
                std::swap(s.SortedLon[At(i)], s.SortedLon[At(j)]);
                std::swap(s.SortedPoint[At(i)], s.SortedPoint[At(j)]);
            }
    return s;
}

void CountPointsPerHouse(SortedPoints& s, const std::string& houseText) {
    s.HouseCount.fill(0);
    for (int i = 1; i <= s.count; ++i) {
        int h = HouseOfPoint(houseText, s.SortedPoint[At(i)]);
        if (h != 0) ++s.HouseCount[At(h)];
        s.SortedHouse[At(i)] = h;
    }
    // A house that holds 0 Aries has its points at both ends of the list:
    // rotate until they stand together. One full turn at most, so a chart
    // with every point in one house ends too.
    const int n = s.count;
    for (int turns = 0; n > 1 && turns < n && s.SortedHouse[At(n)] == s.SortedHouse[1]; ++turns) {
        std::rotate(s.SortedLon.begin() + 1, s.SortedLon.begin() + n, s.SortedLon.begin() + n + 1);
        std::rotate(s.SortedPoint.begin() + 1, s.SortedPoint.begin() + n, s.SortedPoint.begin() + n + 1);
        std::rotate(s.SortedHouse.begin() + 1, s.SortedHouse.begin() + n, s.SortedHouse.begin() + n + 1);
    }
}

PointPlacement PlacePointsAroundWheel(const WheelSnapshot& snap, const WheelHouseSizes& sizes, int typeChart,
                                      const std::array<int16_t, 13>& houseStartAngle,
                                      const WheelDrawingTables& tables, const WheelPointResults& previous) {
    PointPlacement out;
    out.results = previous;
    SortedPoints sorted = SortPointsByLongitude(snap.WheelLongitude, BodyCount);
    CountPointsPerHouse(sorted, snap.WheelHouseText);
    std::array<bool, SlotTableSize> used{};
    const std::string& houseText = snap.WheelHouseText;
    const CuspArray& cusps = snap.WheelCusps;

    double prevA = -100;
    int prevHouse = -1;
    int k = 1;
    for (int i = BodyCount; i >= 1; --i) {
        int p = sorted.SortedPoint[At(i)];
        double lon = sorted.SortedLon[At(i)];
        int h = HouseOfPoint(houseText, p);
        if (h == 0) continue;  // no house to place it in
        int n = sorted.HouseCount[At(h)];
        if (h != prevHouse) k = 1;
        prevHouse = h;
        if (n > SlotsPerHouse && (p == 12 || p == 13)) continue;

        int q = DisplaySlotOfHouse(h);
        double d = Norm360(lon - sizes.WheelCuspCopy[At(q)]);
        if (d >= 360 - 1.0 / 36000) d = 0;
        double share = SlotsPerHouse * d / sizes.HouseSize[At(q)];
        int maxSlot = SlotTableSize - 1 - (h - 1) * SlotsPerHouse;
        int s = share >= 0 ? static_cast<int>(std::min(share, static_cast<double>(maxSlot))) : 0;

        // Leave room for the points of this house still to come.
        if (s >= SlotsPerHouse - n + k) {
            int idx = SlotIndex(h, s);
            if (s - (n - k) >= 0 && idx >= 0 && !used[At(idx)])
                s = SlotsPerHouse - 1 - n + k;
            else
                s = SlotsPerHouse - n;
            if (s < 0) s = 0;
        }
        // Probe upward for a free slot; past slot 6 it runs into the next
        // house's slots, and it stops at the end of the table.
        while (s < maxSlot && used[At(SlotIndex(h, s))]) ++s;
        out.results.WheelSlot[At(p)] = static_cast<int16_t>(s);
        used[At(SlotIndex(h, s))] = true;

        double a = s * SlotWidthDeg + houseStartAngle[At(h)];
        if (typeChart == WheelTypeEuropean) {
            a = Norm360(lon - cusps[10]);
            double diff = a - prevA;
            if ((diff >= -16 && diff < 4) || (diff >= -360 && diff < -356)) {
                a = Norm360(prevA + 4);
                if (k == 1 && d < 2 && a >= 102.5 && a <= 137.5) a = a + 2 - d;
            } else {
                double nextCuspLon = h <= 8 ? cusps[At(h + 4)] : cusps[At(h - 8)];
                double nextCusp = Norm360(nextCuspLon - cusps[10]);
                double room = (n - k + 1) * SlotWidthDeg;
                double limit = Norm360(nextCusp - room);
                if (a > limit) a = limit;
                if (a <= 28 && limit >= 332) a = 0;
                if ((a >= 270 || a < 180) && a + 2 < nextCusp) a = a + 2;
            }
            prevA = a;
        }
        PlacedPoint pp;
        pp.point = p;
        pp.lon = lon;
        pp.house = h;
        pp.rank = k;
        pp.count = n;
        pp.slot = s;
        pp.angle = a;
        pp.radius = RadiusForAngle(tables, a);
        out.results.WheelDisplayAngle[At(p)] = a;
        ++k;
        out.placed.push_back(pp);
    }
    return out;
}

namespace {

// Options of one target for the point labels.
struct PointLabelStyle {
    float glyphSize, degreeSize, signSize, minuteSize, markSize;
    int glyphColour, degreeColour, signColour, minuteColour, markColour;
    float digitAdjX, digitAdjY, glyphAdjX, glyphAdjY;
};

PointLabelStyle LabelStyle(WheelTarget t, const OptionValues& o) {
    if (t == WheelTarget::Window)
        return {Opt(o, 72), Opt(o, 73), Opt(o, 74), Opt(o, 75), Opt(o, 76),
                PaletteIndex(Opt(o, 92)), PaletteIndex(Opt(o, 93)), PaletteIndex(Opt(o, 94)),
                PaletteIndex(Opt(o, 95)), PaletteIndex(Opt(o, 96)),
                Opt(o, 61), Opt(o, 63), Opt(o, 60), Opt(o, 62)};
    return {Opt(o, 82), Opt(o, 83), Opt(o, 84), Opt(o, 85), Opt(o, 86),
            PaletteIndex(Opt(o, 107)), PaletteIndex(Opt(o, 108)), PaletteIndex(Opt(o, 109)),
            PaletteIndex(Opt(o, 110)), PaletteIndex(Opt(o, 111)),
            Opt(o, 65), Opt(o, 67), Opt(o, 64), Opt(o, 66)};
}

// Writes texts at the label cursor in the current size, colour and weight.
struct LabelWriter {
    std::vector<WheelText>& out;
    LabelCursor& c;
    const WheelTextMetrics& metrics;
    WheelTarget target;
    float size = 0;
    int colour = 0;

    void Print(const std::string& text, bool bold = false) {
        out.push_back({static_cast<float>(c.LabelX), static_cast<float>(c.LabelY), text, size, colour, bold});
    }
    void SetDigitStep(const std::string& text, float ax, float ay) {
        c.DigitStepX = RoundToInt16Clamped(metrics.TextWidth(text, size) + ax);
        c.DigitStepY = RoundToInt16Clamped(std::fabs(metrics.TextHeight(text, size)) + ay);
    }
    void StepDigit() { StepInwardByDigit(c, target); }
};

}  // namespace

std::vector<WheelText> DrawPointLabel(const PlacedPoint& pt, int typeChart, WheelTarget target,
                                      const std::string& retroFlags, const OptionValues& opt,
                                      const WheelTextMetrics& metrics) {
    std::vector<WheelText> out;
    PointLabelStyle st = LabelStyle(target, opt);
    ZodiacDM z = SplitZodiacDegMin(pt.lon);
    const std::string zero = "0";

    LabelCursor c;
    c.LabelAngle = pt.angle;
    const std::string fortune = PointGlyph(13);
    c.GlyphStepX = RoundToInt16Clamped(metrics.TextWidth(fortune, st.glyphSize) + st.glyphAdjX);
    c.GlyphStepY = RoundToInt16Clamped(std::fabs(metrics.TextHeight(fortune, st.glyphSize)) + st.glyphAdjY);
    c.DigitStepX = RoundToInt16Clamped(metrics.TextWidth(zero, st.glyphSize) + st.digitAdjX);
    c.DigitStepY = RoundToInt16Clamped(std::fabs(metrics.TextHeight(zero, st.glyphSize)) + st.digitAdjY);
    c.LabelX = pt.radius * CosD(pt.angle);
    c.LabelY = pt.radius * SinD(pt.angle);

    LabelWriter w{out, c, metrics, target};
    w.size = st.glyphSize;
    w.colour = st.glyphColour;
    w.Print(PointGlyph(pt.point));

    bool reversed;
    if (typeChart == WheelTypeAmerican) {
        int split = Opt(opt, 28) == 1 ? 3 : 4;
        reversed = pt.house >= split && pt.house <= split + 5;
    } else {
        reversed = pt.angle < 75 || pt.angle >= 255;
    }
    auto tweak = [&] {
        if (target == WheelTarget::Window)
            AdjustDigitStepScreen(c, opt);
        else
            AdjustDigitStepPrinter(c, opt);
    };

    if (!reversed) {
        StepInwardByGlyph(c, target);
        w.size = st.degreeSize;
        w.SetDigitStep(zero, st.digitAdjX, st.digitAdjY);
        w.colour = st.degreeColour;
        w.Print(TensDigit(z.degrees), true);
        w.StepDigit();
        w.Print(UnitsDigit(z.degrees), true);
        w.StepDigit();
        w.size = st.signSize;
        w.colour = st.signColour;
        w.Print(SignGlyph(z.sign));
        w.SetDigitStep(SignGlyph(z.sign), st.glyphAdjX, st.glyphAdjY);
        w.StepDigit();
        w.size = st.minuteSize;
        w.colour = st.minuteColour;
        w.SetDigitStep(zero, st.digitAdjX, st.digitAdjY);
        w.Print(TensDigit(z.minutes));
        w.StepDigit();
        w.Print(UnitsDigit(z.minutes));
        w.StepDigit();
    } else {
        w.colour = st.minuteColour;
        w.SetDigitStep(zero, st.digitAdjX, st.digitAdjY);  // still at the point-glyph size
        tweak();
        w.StepDigit();
        w.size = st.minuteSize;
        w.SetDigitStep(zero, st.digitAdjX, st.digitAdjY);
        tweak();
        w.Print(UnitsDigit(z.minutes));
        w.StepDigit();
        w.Print(TensDigit(z.minutes));
        w.StepDigit();
        w.SetDigitStep(zero, st.digitAdjX, st.digitAdjY);
        w.StepDigit();
        w.size = st.signSize;
        w.colour = st.signColour;
        w.Print(SignGlyph(z.sign));
        w.size = st.degreeSize;
        w.colour = st.degreeColour;
        w.SetDigitStep(zero, st.digitAdjX, st.digitAdjY);
        w.StepDigit();
        w.Print(UnitsDigit(z.degrees), true);
        w.StepDigit();
        w.Print(TensDigit(z.degrees), true);
        w.StepDigit();
    }
    if (pt.point <= 10 && At(pt.point - 1) < retroFlags.size() && retroFlags[At(pt.point - 1)] == 'R') {
        int keep = w.colour;
        w.size = st.markSize;
        w.colour = st.markColour;
        w.Print(std::string(1, static_cast<char>(RetrogradeMarkCode)));
        w.colour = keep;
    }
    return out;
}

std::vector<WheelText> DrawPointLabels(const PointPlacement& placement, int typeChart, WheelTarget target,
                                       const std::string& retroFlags, const OptionValues& opt,
                                       const WheelTextMetrics& metrics) {
    std::vector<WheelText> out;
    for (const PlacedPoint& pt : placement.placed) {
        std::vector<WheelText> one = DrawPointLabel(pt, typeChart, target, retroFlags, opt, metrics);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

}  // namespace korventa
