// Frame, house sizes, intercepted signs and cusp labels. Reference values
// are worked out from the frame geometry by hand (radii 120 and 217, spoke
// y factor 0.9675, rim labels at 236 * 0.91984662 from (4, 4)).
#include <cmath>

#include <gtest/gtest.h>

#include "common/angles.h"
#include "tests/wheel/wheel_fixtures.h"
#include "wheel/wheelframe.h"

namespace korventa {
namespace {

using wheel_test::EqualCusps;
using wheel_test::FixedMetrics;

OptionValues FrameOptions() {
    OptionValues o;
    o.Opt[101] = 2;   // window circles
    o.Opt[102] = 8;   // window spokes
    o.Opt[115] = 1;   // printer circles
    o.Opt[116] = 9;   // printer spokes
    o.Opt[69] = 10, o.Opt[70] = 12, o.Opt[71] = 7;
    o.Opt[79] = 11, o.Opt[80] = 13, o.Opt[81] = 8;
    o.Opt[89] = 1, o.Opt[90] = 4, o.Opt[91] = 3;
    o.Opt[104] = 5, o.Opt[105] = 6, o.Opt[106] = 7;
    return o;
}

TEST(WheelFrame, AmericanHasTwelveSpokesFromCircleToCircle) {
    CuspArray cusps = EqualCusps(10);
    WheelFrame f = DrawWheelFrame(cusps, WheelTypeAmerican, WheelTarget::Window, false, FrameOptions(), 0.9675);
    ASSERT_EQ(f.spokes.size(), 12u);
    std::vector<double> angles = SpokeAngles(cusps, WheelTypeAmerican);
    ASSERT_EQ(angles.size(), 12u);
    EXPECT_NEAR(angles.front(), 0, 1e-9);
    EXPECT_NEAR(angles.back(), 330, 1e-6);
    // The spoke at 0 runs exactly from circle to circle.
    EXPECT_FLOAT_EQ(f.spokes[0].x1, 120);
    EXPECT_FLOAT_EQ(f.spokes[0].x2, 217);
    // The spoke at 90 runs from y = 116.1 to 209.9475: the circles' 120 and
    // 217 on a device whose y unit is 1 / 0.9675 of an x unit.
    EXPECT_NEAR(f.spokes[3].y1, 116.1, 1e-4);
    EXPECT_NEAR(f.spokes[3].y2, 209.9475, 1e-4);
    EXPECT_NEAR(f.spokes[3].x1, 0, 1e-6);
    EXPECT_NEAR(f.spokes[6].x1, -120, 1e-4);
    EXPECT_NEAR(f.spokes[6].x2, -217, 1e-4);
    EXPECT_EQ(f.circles[0].radius, 217);
    EXPECT_EQ(f.circles[1].radius, 120);
}

TEST(WheelFrame, EuropeanSpokesFollowTheCusps) {
    CuspArray cusps = EqualCusps(10);
    cusps[5] = 40;  // 2nd cusp
    cusps[6] = 350; // 3rd cusp, below the Ascendant
    std::vector<double> a = SpokeAngles(cusps, WheelTypeEuropean);
    ASSERT_EQ(a.size(), 12u);
    EXPECT_DOUBLE_EQ(a[0], 180);  // the Ascendant
    EXPECT_DOUBLE_EQ(a[1], 210);  // 2nd cusp: 30 past the Ascendant
    EXPECT_DOUBLE_EQ(a[2], 160);  // D = 340, E = 520 - 360
}

TEST(WheelFrame, ColoursAndOrderByTarget) {
    struct Case {
        const char* name;
        WheelTarget target;
        bool white;
        int spoke, circle;
        bool circlesFirst;
    };
    const Case cases[] = {
        {"window", WheelTarget::Window, false, 8, 2, false},
        {"half-page print: black spokes", WheelTarget::Window, true, 0, 2, false},
        {"printer never black", WheelTarget::Printer, true, 9, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelFrame f = DrawWheelFrame(EqualCusps(0), WheelTypeEuropean, c.target, c.white, FrameOptions(), 1.0);
        EXPECT_EQ(f.spokes.front().colour, c.spoke);
        EXPECT_EQ(f.circles[0].colour, c.circle);
        EXPECT_EQ(f.circlesFirst, c.circlesFirst);
    }
}

TEST(HouseSizes, FromEachCuspToTheNext) {
    CuspArray cusps = EqualCusps(10);
    WheelHouseSizes s = ComputeHouseSizes(cusps);
    for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(s.HouseSize[static_cast<std::size_t>(i)], 30) << i;
    EXPECT_EQ(s.WheelCuspCopy, cusps);

    // 277.5 in slots 1 to 11 is stored as 7.5; in slot 12 it stays.
    CuspArray odd{};
    for (int i = 1; i <= 12; ++i) odd[static_cast<std::size_t>(i)] = 10.0 * i;
    odd[3] = odd[2] + 277.5;  // slot 2 (20) to slot 3 (297.5)
    WheelHouseSizes t = ComputeHouseSizes(odd);
    EXPECT_DOUBLE_EQ(t.HouseSize[2], 7.5);
    CuspArray last{};
    last[1] = 277.5;  // slot 12 (0) to slot 1 (277.5)
    EXPECT_DOUBLE_EQ(ComputeHouseSizes(last).HouseSize[12], 277.5);
    // Wrap-around of the zodiac: 350 to 20 is 30.
    last[1] = 350, last[2] = 20;
    EXPECT_DOUBLE_EQ(ComputeHouseSizes(last).HouseSize[1], 30);
}

TEST(InterceptedSigns, WholeSignInsideAHouse) {
    struct Case {
        const char* name;
        double cusp1, cusp2;  // 1st and 2nd cusps
        int want;             // sign intercepted in house 1
    };
    const Case cases[] = {
        {"28 Aries to 2 Gemini holds Taurus", 28, 62, 2},
        {"28 Aries to 2 Cancer holds two signs: none", 28, 92, 0},
        {"5 Aries to 25 Aries: none", 5, 25, 0},
        {"5 Aries to 5 Taurus: none", 5, 35, 0},
        {"28 Pisces to 2 Taurus wraps: Aries", 358, 32, 1},
        {"28 Capricorn to 2 Pisces: Aquarius", 298, 332, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CuspArray cusps{};
        // Every other cusp sits in the sign of the next one: nothing else intercepted.
        for (int i = 1; i <= 12; ++i) cusps[static_cast<std::size_t>(i)] = c.cusp2;
        cusps[4] = c.cusp1;
        cusps[5] = c.cusp2;
        EXPECT_EQ(InterceptedSigns(cusps)[1], c.want);
    }
    // The 12th house and the 1st wrap: 12th cusp in Pisces, Ascendant in Taurus.
    CuspArray wrap = EqualCusps(40);
    wrap[3] = 340;
    EXPECT_EQ(InterceptedSigns(wrap)[12], 1);
}

TEST(InterceptedSigns, PlacesJustOutsideTheRim) {
    // Cusps that intercept a sign in houses 1, 7 and 10.
    CuspArray cusps = EqualCusps(0);
    auto set = [&](int house, double a, double b) {
        cusps[static_cast<std::size_t>(DisplaySlotOfHouse(house))] = a;
        cusps[static_cast<std::size_t>(DisplaySlotOfHouse(house == 12 ? 1 : house + 1))] = b;
    };
    set(1, 28, 62);     // Taurus in house 1
    set(7, 208, 242);   // Scorpio in house 7
    set(10, 298, 332);  // Aquarius in house 10
    OptionValues o = FrameOptions();
    std::vector<WheelText> t = DrawInterceptedSigns(cusps, WheelTypeAmerican, WheelTarget::Window, o);
    ASSERT_EQ(t.size(), 3u);
    struct Want {
        const char* name;
        float x, y;
        int sign;
    };
    const Want want[] = {{"house 1, shifted left", -225.7f, -52.2f, 2},
                         {"house 7, no shift", 213.7f, 60.2f, 8},
                         {"house 10", -72.2f, 213.7f, 11}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_NEAR(t[i].x, want[i].x, 0.05);
        EXPECT_NEAR(t[i].y, want[i].y, 0.05);
        EXPECT_EQ(t[i].text, SignGlyph(want[i].sign));
        EXPECT_EQ(t[i].fontSize, 12);
        EXPECT_EQ(t[i].colour, 4);
    }
    std::vector<WheelText> p = DrawInterceptedSigns(cusps, WheelTypeAmerican, WheelTarget::Printer, o);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].fontSize, 13);
    EXPECT_EQ(p[0].colour, 6);
}

TEST(InterceptedSigns, EuropeanMiddleAtNinetyIsNotShifted) {
    // House 10 from 7th cusp + 80 to 7th cusp + 100: middle at display 90.
    CuspArray cusps = EqualCusps(0);  // 7th cusp at 180
    cusps[1] = 260;                   // 10th cusp: display 80
    cusps[2] = 280;                   // 11th cusp: display 100
    EXPECT_DOUBLE_EQ(HouseMiddleAngle(cusps, 10, WheelTypeEuropean), 90);
    cusps[1] = 80, cusps[2] = 100;  // display 260 to 280: middle 270
    EXPECT_DOUBLE_EQ(HouseMiddleAngle(cusps, 10, WheelTypeEuropean), 270);
    // House 12 wraps from the last cusp to the Ascendant.
    CuspArray w = EqualCusps(10);
    EXPECT_DOUBLE_EQ(HouseMiddleAngle(w, 12, WheelTypeEuropean), 165);
    EXPECT_DOUBLE_EQ(HouseMiddleAngle(w, 1, WheelTypeAmerican), 195);
    EXPECT_DOUBLE_EQ(HouseMiddleAngle(w, 10, WheelTypeAmerican), 105);
    // A glyph at exactly 90 or 270 is not moved left: house 10 from 28
    // Sagittarius to 2 Aquarius (Capricorn whole) has its middle 17 past 268.
    for (double seventh : {195.0, 15.0}) {
        SCOPED_TRACE(seventh);
        CuspArray c = EqualCusps(0);
        c[1] = 268, c[2] = 302, c[10] = seventh;
        std::vector<WheelText> t = DrawInterceptedSigns(c, WheelTypeEuropean, WheelTarget::Window, OptionValues{});
        bool found = false;
        for (const WheelText& w : t)
            if (w.text == SignGlyph(10)) {
                found = true;
                EXPECT_NEAR(w.x, 4, 1e-4);
            }
        EXPECT_TRUE(found);
    }
}

WheelDrawingTables NumberedTables() {
    WheelDrawingTables t;
    for (int i = 0; i < HcDataCount; ++i) t.HcData[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    return t;
}

TEST(CuspLabels, AmericanLabelsStandAtTheTablePlaces) {
    CuspArray cusps = EqualCusps(5 + 3.0 / 60);  // 05 Aries 03
    WheelDrawingTables t = NumberedTables();
    OptionValues o = FrameOptions();
    std::vector<WheelText> labels = DrawCuspLabels(cusps, cusps, WheelTypeAmerican, WheelTarget::Window, t, o, FixedMetrics{});
    ASSERT_EQ(labels.size(), 60u);
    for (int slot = 1; slot <= 12; ++slot)
        for (int j = 0; j < 5; ++j) {
            const WheelText& w = labels[static_cast<std::size_t>(5 * (slot - 1) + j)];
            EXPECT_EQ(w.x, 10 * (slot - 1) + 2 * j);
            EXPECT_EQ(w.y, 10 * (slot - 1) + 2 * j + 1);
        }
    // The Ascendant's label: 0 5 (bold), the Aries glyph, 0 3.
    const WheelText* asc = &labels[15];
    EXPECT_EQ(asc[0].text + asc[1].text, "05");
    EXPECT_TRUE(asc[0].bold && asc[1].bold);
    EXPECT_EQ(asc[2].text, SignGlyph(1));
    EXPECT_EQ(asc[3].text + asc[4].text, "03");
    EXPECT_FALSE(asc[3].bold || asc[4].bold);
    EXPECT_EQ(asc[0].fontSize, 10);
    EXPECT_EQ(asc[2].fontSize, 12);
    EXPECT_EQ(asc[4].fontSize, 7);
    EXPECT_EQ(asc[0].colour, 1);
    EXPECT_EQ(asc[2].colour, 4);
    EXPECT_EQ(asc[4].colour, 3);
    // The printer uses the same places and its own sizes and colours.
    std::vector<WheelText> p = DrawCuspLabels(cusps, cusps, WheelTypeAmerican, WheelTarget::Printer, t, o, FixedMetrics{});
    EXPECT_EQ(p[15].x, labels[15].x);
    EXPECT_EQ(p[15].fontSize, 11);
    EXPECT_EQ(p[17].colour, 6);
    // Minutes that round to 60 show 59 in the same degree.
    CuspArray late = EqualCusps(12 + 59.7 / 60);
    std::vector<WheelText> l = DrawCuspLabels(late, late, WheelTypeAmerican, WheelTarget::Window, t, o, FixedMetrics{});
    EXPECT_EQ(l[15].text + l[16].text + l[18].text + l[19].text, "1259");
}

TEST(CuspLabels, EuropeanLabelsBesideTheirCusps) {
    WheelDrawingTables t = NumberedTables();
    OptionValues o = FrameOptions();
    struct Case {
        const char* name;
        double angle;  // display angle of the 10th cusp
        float shiftWindow, shiftPrinter;
    };
    const Case cases[] = {
        {"right half", 45, 0, 0},     {"exactly 80: none", 80, 0, 0},    {"near the top", 90, -23, -21},
        {"exactly 100: left", 100, -49, -39}, {"exactly 260: left", 260, -49, -39},
        {"near the bottom", 270, -23, -21},   {"exactly 280: none", 280, 0, 0},
        {"on the 7th cusp: angle 0", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CuspArray cusps = EqualCusps(200);  // 7th cusp at 20
        cusps[1] = Norm360(20 + c.angle);
        float bx = static_cast<float>(4 + 236 * CosD(c.angle) * 0.91984662);
        float by = static_cast<float>(4 + 236 * SinD(c.angle) * 0.91984662);
        std::vector<WheelText> w = DrawCuspLabels(cusps, cusps, WheelTypeEuropean, WheelTarget::Window, t, o, FixedMetrics{});
        std::vector<WheelText> p = DrawCuspLabels(cusps, cusps, WheelTypeEuropean, WheelTarget::Printer, t, o, FixedMetrics{});
        // One line from the first item's place (2 left of the base): the
        // digits at their advance (half their size: 5 at 10 points, 3.5 at
        // 7), the sign glyph (0.75 of 12 points) and the minutes after a
        // space of 2. The printer's sizes are 11, 13 and 8 points.
        const float dxw[5] = {-2, 3, 10, 21, 24.5f}, dxp[5] = {-2, 3.5f, 11, 22.75f, 26.75f};
        for (int j = 0; j < 5; ++j) {
            SCOPED_TRACE(j);
            EXPECT_FLOAT_EQ(w[static_cast<std::size_t>(j)].x, bx + c.shiftWindow + dxw[j]);
            EXPECT_FLOAT_EQ(w[static_cast<std::size_t>(j)].y, by);
            EXPECT_FLOAT_EQ(p[static_cast<std::size_t>(j)].x, bx + c.shiftPrinter + dxp[j]);
        }
        // The 1st and 7th cusps keep their table places.
        EXPECT_EQ(w[15].x, 30);
        EXPECT_EQ(w[45].y, 91);
    }
}

}  // namespace
}  // namespace korventa
