#include "wheel/placement.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"
#include "common/numtext.h"
#include "wheel/wheelframe.h"

namespace korventa {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }
float Opt(const OptionValues& o, std::size_t line) { return o.Opt[line]; }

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
    if (Opt(opt, OptionLine::ScreenPointMinutesFont) >= Opt(opt, OptionLine::ScreenDigitStepFromSize))
        c.DigitStepY = RoundToInt16Clamped(static_cast<float>(c.DigitStepY) -
                                           Opt(opt, OptionLine::ScreenDigitStepLowering));
}

void AdjustDigitStepPrinter(LabelCursor& c, const OptionValues& opt) {
    if ((c.LabelAngle <= 75 || c.LabelAngle >= 310) &&
        Opt(opt, OptionLine::PrinterPointMinutesFont) >= Opt(opt, OptionLine::PrinterDigitStepFromSize))
        c.DigitStepY = RoundToInt16Clamped(static_cast<float>(c.DigitStepY) -
                                           Opt(opt, OptionLine::PrinterDigitStepLowering));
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

void CountPointsPerHouse(SortedPoints& s, const BodyHouses& houses) {
    s.HouseCount.fill(0);
    for (int i = 1; i <= s.count; ++i) {
        int h = HouseOfPoint(houses, s.SortedPoint[At(i)]);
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
    out.spokeAngles = SpokeAngles(snap.WheelCusps, typeChart);
    SortedPoints sorted = SortPointsByLongitude(snap.WheelLongitude, BodyCount);
    CountPointsPerHouse(sorted, snap.WheelHouses);
    std::array<bool, SlotTableSize> used{};
    const CuspArray& cusps = snap.WheelCusps;

    double prevA = -100;
    int prevHouse = -1;
    int k = 1;
    for (int i = BodyCount; i >= 1; --i) {
        int p = sorted.SortedPoint[At(i)];
        double lon = sorted.SortedLon[At(i)];
        int h = HouseOfPoint(snap.WheelHouses, p);
        if (h == 0) continue;  // no house to place it in
        int n = sorted.HouseCount[At(h)];
        if (h != prevHouse) k = 1;
        prevHouse = h;
        if (n > SlotsPerHouse && (p == Body::SouthNode || p == Body::PartOfFortune)) continue;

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
        if (typeChart == WheelTypeEuropean) {
            pp.trueAngle = Norm360(lon - cusps[10]);
            pp.sectorStart = Norm360(sizes.WheelCuspCopy[At(q)] - cusps[10]);
            pp.sectorSize = sizes.HouseSize[At(q)];
        } else {
            pp.sectorStart = AmericanSectorStart(h);
            pp.sectorSize = 30;
            const double houseSize = sizes.HouseSize[At(q)];
            pp.trueAngle = Norm360(pp.sectorStart + (houseSize > 0 ? 30 * std::min(d, houseSize) / houseSize : 0));
        }
        // The Ascendant and the Midheaven standing on their cusps keep their
        // labels on the side of the 1st and the 10th house, whichever house
        // the placement gives them.
        const int ownHouse = p == Body::Ascendant ? 1 : p == Body::Midheaven ? 10 : 0;
        if (ownHouse != 0 && ownHouse != h) {
            const int slot = DisplaySlotOfHouse(ownHouse);
            const double off = Norm360(lon - sizes.WheelCuspCopy[At(slot)] + 180) - 180;
            if (std::fabs(off) < 1.0 / 3600) {
                if (typeChart == WheelTypeEuropean) {
                    pp.sectorStart = Norm360(sizes.WheelCuspCopy[At(slot)] - cusps[10]);
                    pp.sectorSize = sizes.HouseSize[At(slot)];
                } else {
                    pp.sectorStart = AmericanSectorStart(ownHouse);
                    pp.sectorSize = 30;
                    pp.trueAngle = pp.sectorStart;
                }
            }
        }
        out.results.WheelTrueAngle[At(p)] = pp.trueAngle;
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
        return {Opt(o, OptionLine::ScreenPointGlyphFont), Opt(o, OptionLine::ScreenPointDegreesFont), Opt(o, OptionLine::ScreenPointSignFont), Opt(o, OptionLine::ScreenPointMinutesFont), Opt(o, OptionLine::ScreenRetrogradeFont),
                PaletteIndex(Opt(o, OptionLine::ScreenPointGlyphColour)), PaletteIndex(Opt(o, OptionLine::ScreenPointDegreesColour)), PaletteIndex(Opt(o, OptionLine::ScreenPointSignColour)),
                PaletteIndex(Opt(o, OptionLine::ScreenPointMinutesColour)), PaletteIndex(Opt(o, OptionLine::ScreenRetrogradeColour)),
                Opt(o, OptionLine::ScreenDigitStepX), Opt(o, OptionLine::ScreenDigitStepY), Opt(o, OptionLine::ScreenGlyphStepX), Opt(o, OptionLine::ScreenGlyphStepY)};
    return {Opt(o, OptionLine::PrinterPointGlyphFont), Opt(o, OptionLine::PrinterPointDegreesFont), Opt(o, OptionLine::PrinterPointSignFont), Opt(o, OptionLine::PrinterPointMinutesFont), Opt(o, OptionLine::PrinterRetrogradeFont),
            PaletteIndex(Opt(o, OptionLine::PrinterPointGlyphColour)), PaletteIndex(Opt(o, OptionLine::PrinterPointDegreesColour)), PaletteIndex(Opt(o, OptionLine::PrinterPointSignColour)),
            PaletteIndex(Opt(o, OptionLine::PrinterPointMinutesColour)), PaletteIndex(Opt(o, OptionLine::PrinterRetrogradeColour)),
            Opt(o, OptionLine::PrinterDigitStepX), Opt(o, OptionLine::PrinterDigitStepY), Opt(o, OptionLine::PrinterGlyphStepX), Opt(o, OptionLine::PrinterGlyphStepY)};
}

// One printed item of a point label and the room it needs after it.
struct LabelItem {
    std::string text;
    float size = 0;
    int colour = 0;
    bool bold = false;
    double gapAfter = 0;  // wheel units along the label
};

// Gaps between the items of a label, wheel units: between the two digits
// of one number, between the parts of the label, and between a label and
// the circles.
constexpr double DigitGap = 0.3;
constexpr double PartGap = 1.2;
constexpr double RingGap = 2;
// Room kept between two labels, and the most a label turns away from its
// point's angle to find room, degrees.
constexpr double LabelGap = 0.5;
constexpr int MaxLabelTurn = 20;
// Room kept between a label and a spoke.
constexpr double SpokeGap = 1;

// A label laid out along its ray: the items, their ink, and where each
// item's centre lies, measured inward from the label's outer end. Lengths
// are in x units on the device (a y length of h user units is h / yPerX).
struct LabelShape {
    std::vector<LabelItem> items;
    std::vector<TextInk> ink;
    std::vector<double> offset;  // outer end to the item's centre
    double length = 0;
    double angle = 0;
    double yPerX = 1;
};

// An item's box on the device's round measure: x as in user units, y in x
// units (user y / yPerX).
struct RoundBox {
    double x0, y0, x1, y1;
    bool Meets(const RoundBox& o, double gap) const {
        return x0 < o.x1 + gap && o.x0 < x1 + gap && y0 < o.y1 + gap && o.y0 < y1 + gap;
    }
};

std::vector<LabelItem> LabelItems(const PlacedPoint& pt, int typeChart, WheelTarget target,
                                  const std::string& retroFlags, const OptionValues& opt, double cosA,
                                  double sinA, double yPerX) {
    const PointLabelStyle st = LabelStyle(target, opt);
    const ZodiacDM z = SplitZodiacDegMin(pt.lon);
    // The step adjustments of the options widen (or narrow) the gap after
    // an item by their part along the label's direction.
    auto along = [&](float ax, float ay) { return ax * std::fabs(cosA) + ay / yPerX * std::fabs(sinA); };
    const double afterGlyph = PartGap + along(st.glyphAdjX, st.glyphAdjY);
    const double afterDigit = DigitGap + along(st.digitAdjX, st.digitAdjY);
    const double afterNumber = PartGap + along(st.digitAdjX, st.digitAdjY);
    const double afterSign = PartGap + along(st.glyphAdjX, st.glyphAdjY);
    // The minutes' tweak of the reversed order lowers their vertical room.
    float tweak = 0;
    if (target == WheelTarget::Window) {
        if (Opt(opt, OptionLine::ScreenPointMinutesFont) >= Opt(opt, OptionLine::ScreenDigitStepFromSize)) tweak = Opt(opt, OptionLine::ScreenDigitStepLowering);
    } else if ((pt.angle <= 75 || pt.angle >= 310) && Opt(opt, OptionLine::PrinterPointMinutesFont) >= Opt(opt, OptionLine::PrinterDigitStepFromSize)) {
        tweak = Opt(opt, OptionLine::PrinterDigitStepLowering);
    }

    bool reversed;
    if (typeChart == WheelTypeAmerican) {
        int split = Opt(opt, OptionLine::AmericanLabelsSwapped) == 1 ? 3 : 4;
        reversed = pt.house >= split && pt.house <= split + 5;
    } else {
        reversed = pt.angle < 75 || pt.angle >= 255;
    }
    std::vector<LabelItem> items;
    items.push_back({PointGlyph(pt.point), st.glyphSize, st.glyphColour, false, afterGlyph});
    const LabelItem degTens{TensDigit(z.degrees), st.degreeSize, st.degreeColour, true, afterDigit};
    const LabelItem degUnits{UnitsDigit(z.degrees), st.degreeSize, st.degreeColour, true, afterNumber};
    const LabelItem sign{SignGlyph(z.sign), st.signSize, st.signColour, false, afterSign};
    const LabelItem minTens{TensDigit(z.minutes), st.minuteSize, st.minuteColour, false, afterDigit};
    const LabelItem minUnits{UnitsDigit(z.minutes), st.minuteSize, st.minuteColour, false, afterNumber};
    if (!reversed) {
        for (const LabelItem& i : {degTens, degUnits, sign, minTens, minUnits}) items.push_back(i);
    } else {
        // Read inward on the right of the wheel, the numbers come out in
        // their reading order left to right: units first.
        LabelItem mu = minUnits, mt = minTens, du = degUnits, dt = degTens;
        mu.gapAfter = afterDigit - tweak / yPerX * std::fabs(sinA);
        mt.gapAfter = afterNumber - tweak / yPerX * std::fabs(sinA);
        du.gapAfter = afterDigit;
        dt.gapAfter = afterNumber;
        for (const LabelItem& i : {mu, mt, sign, du, dt}) items.push_back(i);
    }
    if (pt.point <= 10 && At(pt.point - 1) < retroFlags.size() && retroFlags[At(pt.point - 1)] == 'R')
        items.push_back({std::string(1, static_cast<char>(RetrogradeMarkCode)), st.markSize, st.markColour, false, 0});
    items.back().gapAfter = 0;
    return items;
}

LabelShape ShapeLabel(const PlacedPoint& pt, int typeChart, WheelTarget target, const std::string& retroFlags,
                      const OptionValues& opt, const WheelTextMetrics& metrics, double yPerX) {
    LabelShape l;
    l.angle = pt.angle;
    l.yPerX = yPerX > 0 ? yPerX : 1;
    const double c = CosD(pt.angle), s = SinD(pt.angle);
    l.items = LabelItems(pt, typeChart, target, retroFlags, opt, c, s, l.yPerX);
    double at = 0;
    for (std::size_t i = 0; i < l.items.size(); ++i) {
        const LabelItem& item = l.items[i];
        const TextInk ink = metrics.Ink(item.text, item.size, item.bold);
        // The item's reach along the ray: its box's shadow on the direction.
        const double extent = ink.Width() * std::fabs(c) + ink.Height() / l.yPerX * std::fabs(s);
        l.ink.push_back(ink);
        l.offset.push_back(at + extent / 2);
        at += extent + (i + 1 < l.items.size() ? item.gapAfter : 0);
    }
    l.length = at;
    return l;
}

// The item boxes of a label whose outer end lies at radius `outer`.
std::vector<RoundBox> BoxesAt(const LabelShape& l, double outer) {
    std::vector<RoundBox> boxes;
    const double c = CosD(l.angle), s = SinD(l.angle);
    for (std::size_t i = 0; i < l.items.size(); ++i) {
        const double r = outer - l.offset[i];
        const double hw = l.ink[i].Width() / 2, hh = l.ink[i].Height() / l.yPerX / 2;
        boxes.push_back({r * c - hw, r * s - hh, r * c + hw, r * s + hh});
    }
    return boxes;
}

// The texts of a label whose outer end lies at radius `outer`: each item's
// ink centred on the label's ray.
std::vector<WheelText> TextsAt(const LabelShape& l, double outer) {
    std::vector<WheelText> out;
    const double c = CosD(l.angle), s = SinD(l.angle);
    for (std::size_t i = 0; i < l.items.size(); ++i) {
        const double r = outer - l.offset[i];
        const TextInk& ink = l.ink[i];
        const double x = r * c - (ink.left + ink.right) / 2;
        const double y = r * s * l.yPerX + (ink.top + ink.bottom) / 2;
        const LabelItem& item = l.items[i];
        out.push_back({static_cast<float>(x), static_cast<float>(y), item.text, item.size, item.colour, item.bold});
    }
    return out;
}

// The outer end a label starts from: its glyph's outer edge at the radius
// of the drawing table, moved out if the label would reach the inner circle.
double StartOuter(const LabelShape& l, double radius) {
    double outer = radius;
    if (outer - l.length < WheelInnerRadius + RingGap) outer = WheelInnerRadius + RingGap + l.length;
    return std::min(outer, WheelOuterRadius - RingGap);
}

}  // namespace

std::vector<WheelText> DrawPointLabel(const PlacedPoint& pt, int typeChart, WheelTarget target,
                                      const std::string& retroFlags, const OptionValues& opt,
                                      const WheelTextMetrics& metrics, double yPerX) {
    const LabelShape l = ShapeLabel(pt, typeChart, target, retroFlags, opt, metrics, yPerX);
    return TextsAt(l, StartOuter(l, pt.radius));
}

namespace {

// Whether the segment from a to b passes through the box grown by `gap`.
bool SegmentMeetsBox(double ax, double ay, double bx, double by, const RoundBox& box, double gap) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - (box.x0 - gap), (box.x1 + gap) - ax, ay - (box.y0 - gap), (box.y1 + gap) - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// How far the angle a lies counter-clockwise of `from`, [0, 360).
double Past(double a, double from) { return Norm360(a - from); }

}  // namespace

PointLabelLayout LayOutPointLabels(const PointPlacement& placement, int typeChart, WheelTarget target,
                                   const std::string& retroFlags, const OptionValues& opt,
                                   const WheelTextMetrics& metrics, double yPerX) {
    PointLabelLayout out;
    const double k = yPerX > 0 ? yPerX : 1;
    std::vector<RoundBox> taken;
    const int markColour = LabelStyle(target, opt).glyphColour;
    for (const PlacedPoint& pt : placement.placed) {
        auto clearOfLabels = [&](const std::vector<RoundBox>& boxes) {
            for (const RoundBox& b : boxes)
                for (const RoundBox& t : taken)
                    if (b.Meets(t, LabelGap)) return false;
            return true;
        };
        auto clearOfSpokes = [&](const std::vector<RoundBox>& boxes) {
            for (double a : placement.spokeAngles) {
                const double c = CosD(a), s = SinD(a);
                for (const RoundBox& b : boxes)
                    if (SegmentMeetsBox(WheelInnerRadius * c, WheelInnerRadius * s, WheelOuterRadius * c,
                                        WheelOuterRadius * s, b, SpokeGap))
                        return false;
            }
            return true;
        };
        // The outer end of a clear place for the label on its ray, if any.
        auto clearPlace = [&](const LabelShape& l, bool spokes, double& outer) {
            const double start = StartOuter(l, pt.radius);
            const double lowest = WheelInnerRadius + RingGap + l.length;
            const double highest = WheelOuterRadius - RingGap;
            auto fits = [&](double o) {
                const std::vector<RoundBox> boxes = BoxesAt(l, o);
                return clearOfLabels(boxes) && (!spokes || clearOfSpokes(boxes));
            };
            if (fits(start)) return outer = start, true;
            for (double d = 1; d < highest - lowest + 1; d += 1) {
                if (start - d >= lowest && fits(start - d)) return outer = start - d, true;
                if (start + d <= highest && fits(start + d)) return outer = start + d, true;
            }
            return false;
        };
        // The label's own angle first, then turned a degree at a time; with
        // the spokes in view only angles inside the point's house count.
        auto search = [&](bool spokes, bool ownHouse, LabelShape& chosen, double& outer) {
            for (int turn = 0; turn <= MaxLabelTurn; ++turn) {
                for (int sign : {1, -1}) {
                    if (turn == 0 && sign < 0) continue;
                    PlacedPoint turned = pt;
                    turned.angle = Norm360(pt.angle + sign * turn);
                    if (ownHouse && Past(turned.angle, pt.sectorStart) >= pt.sectorSize) continue;
                    LabelShape l = ShapeLabel(turned, typeChart, target, retroFlags, opt, metrics, yPerX);
                    if (clearPlace(l, spokes, outer)) {
                        chosen = std::move(l);
                        return true;
                    }
                }
            }
            return false;
        };
        LabelShape chosen = ShapeLabel(pt, typeChart, target, retroFlags, opt, metrics, yPerX);
        double outer = StartOuter(chosen, pt.radius);
        // A house too full to hold its labels lets them out, clear of the
        // spokes still if that can be had.
        if (!search(true, true, chosen, outer) && !search(true, false, chosen, outer) &&
            !search(false, false, chosen, outer))
            outer = StartOuter(chosen, pt.radius);
        const std::vector<RoundBox> boxes = BoxesAt(chosen, outer);
        taken.insert(taken.end(), boxes.begin(), boxes.end());
        out.labels.push_back(TextsAt(chosen, outer));

        // The tick at the true angle and, for a label turned away, the line
        // from the tick to the label's inner end.
        const double tc = CosD(pt.trueAngle), ts = SinD(pt.trueAngle) * k;
        const double tickEnd = WheelInnerRadius + TickLength;
        out.marks.push_back({static_cast<float>(WheelInnerRadius * tc), static_cast<float>(WheelInnerRadius * ts),
                             static_cast<float>(tickEnd * tc), static_cast<float>(tickEnd * ts), markColour});
        const double turnedBy = std::fabs(Norm360(chosen.angle - pt.trueAngle + 180) - 180);
        if (turnedBy > LeaderMinTurn) {
            const double inner = outer - chosen.length - LabelGap;
            const double lc = CosD(chosen.angle), ls = SinD(chosen.angle) * k;
            out.marks.push_back({static_cast<float>(tickEnd * tc), static_cast<float>(tickEnd * ts),
                                 static_cast<float>(inner * lc), static_cast<float>(inner * ls), markColour});
        }
    }
    return out;
}

std::vector<WheelText> DrawPointLabels(const PointPlacement& placement, int typeChart, WheelTarget target,
                                       const std::string& retroFlags, const OptionValues& opt,
                                       const WheelTextMetrics& metrics, double yPerX) {
    std::vector<WheelText> out;
    for (const std::vector<WheelText>& one :
         LayOutPointLabels(placement, typeChart, target, retroFlags, opt, metrics, yPerX).labels)
        out.insert(out.end(), one.begin(), one.end());
    return out;
}

}  // namespace korventa
