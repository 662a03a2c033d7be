// The wheel's drawing on a recording surface: the glyph and digit printers,
// the palette, the aspect lines and their choice, the orb-file aspects of
// the Aspects window and the printed grid, and the order and scales of the
// window and printer paints for a fixed chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "common/angles.h"
#include "common/numtext.h"
#include "tests/fixtures/recording_surface.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/wheel/wheel_fixtures.h"
#include "wheel/aspectlines.h"
#include "wheel/glyphprint.h"
#include "wheel/placement.h"
#include "wheel/wheelaspects.h"
#include "wheel/wheelpaint.h"

namespace korventa {
namespace {

using Kind = RecordingSurface::Kind;

// ---- Glyph and digit printers ----------------------------------------------

TEST(GlyphPrinters, DigitsOfAValueAlwaysTwo) {
    struct Case {
        const char* name;
        double v;
        const char* tens;
        const char* units;
    };
    constexpr Case cases[] = {
        {"below ten keeps a leading zero", 7, "0", "7"},
        {"zero", 0, "0", "0"},
        {"largest degree in a sign", 29, "2", "9"},
        {"largest minute", 59, "5", "9"},
    };
    // Each case gets a fresh surface, so op 0 is the tens digit and op 1 the units digit. For 7
    // the tens digit is printed as "0", not left out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        PrintTens(s, c.v);
        PrintUnits(s, c.v);
        ASSERT_EQ(s.ops.size(), 2u);
        EXPECT_EQ(s.ops[0].text, c.tens);
        EXPECT_EQ(s.ops[1].text, c.units);
    }
}

// The plain digit is printed between two bold ones on purpose: it would come out bold if
// PrintTensBold left the surface's bold state on. The second half checks the reverse, that a plain
// printer uses the bold state it finds and does not reset it.
TEST(GlyphPrinters, BoldFormsLeaveBoldOff) {
    RecordingSurface s;
    PrintTensBold(s, 12);
    PrintTens(s, 34);
    PrintUnitsBold(s, 5);
    ASSERT_EQ(s.ops.size(), 3u);
    EXPECT_TRUE(s.ops[0].bold);
    EXPECT_FALSE(s.ops[1].bold) << "the plain digit after a bold one is regular";
    EXPECT_TRUE(s.ops[2].bold);
    EXPECT_FALSE(s.Bold());

    // The plain forms do not touch a bold state the caller set.
    s.SetBold(true);
    PrintUnits(s, 3);
    EXPECT_TRUE(s.ops.back().bold);
}

// The top of the scale (225) lies above its bottom (-225), so text heights are negative here. At
// 10 points a line is 1.2 * 10 = 12 high, so the second glyph lands at y = 100 - 12 = 88, while x
// stays at 5 for both.
TEST(GlyphPrinters, GlyphCodesAndTheLineAdvance) {
    RecordingSurface s;
    s.SetScale(-300, 225, 300, -225);
    s.SetFontSize(10);
    s.SetCurrentX(5);
    s.SetCurrentY(100);
    PrintPointGlyph(s, 13);
    PrintSignGlyphP(s, 12);
    ASSERT_EQ(s.ops.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(s.ops[0].text[0]), 236);
    EXPECT_EQ(static_cast<unsigned char>(s.ops[1].text[0]), 203);
    EXPECT_DOUBLE_EQ(s.ops[0].y1, 100);
    // On a scale whose y grows upward a print moves the position down.
    EXPECT_DOUBLE_EQ(s.ops[1].y1, 100 - 12);
    EXPECT_DOUBLE_EQ(s.ops[1].x1, 5);
    EXPECT_DOUBLE_EQ(s.TextHeight("0"), -12);
}

TEST(GlyphPrinters, ItemsDrawnWithTheirOwnSizeColourAndBold) {
    RecordingSurface s;
    s.SetScale(-300, 225, 300, -225);
    s.SetFontSize(16);
    SurfaceTextMetrics m(s);
    EXPECT_DOUBLE_EQ(m.TextWidth("00", 10), 12);
    EXPECT_DOUBLE_EQ(m.TextHeight("0", 10), 12) << "absolute on a y-up scale";
    EXPECT_DOUBLE_EQ(m.LineHeight(5), 6);
    EXPECT_EQ(s.FontSize(), 16) << "measuring leaves the surface's size";

    // The values stand in the order x, y, text, font size, colour, bold. The bold item comes first
    // so that the second one shows whether bold is set per item.
    std::vector<WheelText> texts(2);
    texts[0] = {1.5f, 2.5f, "1", 9, 4, true};
    texts[1] = {3, 4, "2", 7, 2, false};
    DrawItems(s, texts);
    ASSERT_EQ(s.ops.size(), 2u);
    EXPECT_DOUBLE_EQ(s.ops[0].x1, 1.5);
    EXPECT_DOUBLE_EQ(s.ops[0].y1, 2.5);
    EXPECT_TRUE(s.ops[0].bold);
    EXPECT_EQ(s.ops[0].color, 4);
    EXPECT_DOUBLE_EQ(s.ops[0].fontSize, 9);
    EXPECT_FALSE(s.ops[1].bold);
    EXPECT_EQ(s.FontSize(), 7) << "the last item's size and colour stay";
    EXPECT_EQ(s.ForeColor(), 2);
}

// Numbers outside 0 to 15, here 16 and -1, give black instead of reading past the table. The
// values are red, green, blue from the high byte down.
TEST(Palette, ClassicSixteenColours) {
    EXPECT_EQ(PaletteRgb(0), 0x000000u);
    EXPECT_EQ(PaletteRgb(4), 0x800000u);
    EXPECT_EQ(PaletteRgb(7), 0xC0C0C0u);
    EXPECT_EQ(PaletteRgb(12), 0xFF0000u);
    EXPECT_EQ(PaletteRgb(15), 0xFFFFFFu);
    EXPECT_EQ(PaletteRgb(16), 0x000000u);
    EXPECT_EQ(PaletteRgb(-1), 0x000000u);
}

// ---- Aspect lines ----------------------------------------------------------

OptionValues LineOrbs() {
    // Opt(2), (4), (5) and (10) are the orbs of the sextile, trine, opposition and quincunx.
    // Opt(77) and Opt(87) are the glyph sizes for window and printer. Opt(97) to (99) colour the
    // sextile and trine, the square and opposition, and the quincunx in the window; Opt(112) to
    // (114) do the same on the printer.
    OptionValues o;
    o.Opt[2] = 6, o.Opt[3] = 8, o.Opt[4] = 8, o.Opt[5] = 8, o.Opt[10] = 3;
    o.Opt[77] = 12, o.Opt[87] = 11;
    o.Opt[97] = 1, o.Opt[98] = 4, o.Opt[99] = 2;
    o.Opt[112] = 9, o.Opt[113] = 12, o.Opt[114] = 10;
    return o;
}

// The kinds wanted are 3 sextile, 4 square, 5 trine, 6 opposition, 11 quincunx and 0 for no line.
// Orb limits are inclusive: 10 to 189.5 is 179.5 apart, exactly 180 - 0.5, and still counts. At
// 148 both the trine (up to 120 + 35 = 155) and the quincunx (from 150 - 3 = 147) fit, so this
// case pins which one wins.
TEST(AspectLines, KindOfASeparation) {
    struct Case {
        const char* name;
        double a, b;
        float opp, trine, quincunx;  // Opt(5), Opt(4), Opt(10)
        int want;
    };
    const Case cases[] = {
        {"exact opposition with orb 0", 10, 190, 0, 8, 3, 6},
        {"half a degree short with orb 0.5", 10, 189.5, 0.5f, 8, 3, 6},
        {"just outside the opposition orb", 10, 189.4, 0.5f, 8, 3, 0},
        {"355 apart folds to 5: nothing", 0, 355, 8, 8, 3, 0},
        {"sextile at its upper bound", 0, 66, 8, 8, 3, 3},
        {"sextile just outside", 0, 66.01, 8, 8, 3, 0},
        {"square across 0 Aries", 350, 80, 8, 8, 3, 4},
        {"quincunx wins over a wide trine", 0, 148, 8, 35, 3, 11},
        {"a conjunction is never a line", 10, 12, 8, 8, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionValues o = LineOrbs();
        o.Opt[5] = c.opp, o.Opt[4] = c.trine, o.Opt[10] = c.quincunx;
        // Both orders are tried because the separation must not depend on which point comes first,
        // also when the pair lies across 0 Aries.
        EXPECT_EQ(AspectLineKind(c.a, c.b, o), c.want);
        EXPECT_EQ(AspectLineKind(c.b, c.a, o), c.want);
    }
}

TEST(AspectLines, PlanetsOnlyBothWaysAtTheLabelAngles) {
    // The cluster's planets, points 2 to 9, stand at 42 to 49. That is short of the Sun's sextile,
    // which starts at 54, and 71 to 78 from the Moon, between its sextile (up to 66) and its
    // square (from 82). Changing an orb in LineOrbs can break this gap and add lines.
    BodyArray lon{}, angle{};
    // The others in a cluster 40 to 54 that forms no line with the Sun, the
    // Moon or itself.
    for (std::size_t p = 1; p <= 15; ++p) lon[p] = 40 + static_cast<double>(p);
    lon[1] = 0;      // Sun
    lon[10] = 120;   // Moon: trine the Sun
    lon[11] = 180;   // North Node opposite the Sun: never a line
    lon[14] = 90;    // Ascendant square the Sun: never a line
    // Lines are chosen by longitude but drawn at these separate angles. The Sun at 180 puts its
    // end at x = -120, and the Moon's end is at 300. The trine comes back twice, once from each
    // planet.
    angle[1] = 180, angle[10] = 300;
    std::vector<AspectLine> lines = SelectAspectLines(lon, angle, LineOrbs(), 0.96);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].i, 1);
    EXPECT_EQ(lines[0].j, 10);
    EXPECT_EQ(lines[1].i, 10);
    EXPECT_EQ(lines[1].j, 1);
    EXPECT_EQ(lines[0].kind, 5);
    // Ends on the inner circle at the label angles, y scaled by 0.96.
    EXPECT_NEAR(lines[0].x1, -120, 1e-9);
    EXPECT_NEAR(lines[0].y1, 0, 1e-6);
    EXPECT_NEAR(lines[0].x2, 120 * CosD(300), 1e-9);
    EXPECT_NEAR(lines[0].y2, 120 * 0.96 * SinD(300), 1e-9);
}

// Separations here are multiples of 7 up to 63. With a sextile orb of 1 the range 59 to 61 holds
// none of them. With an orb of 60 it runs from 0 to 120, so a planet's separation of 0 from itself
// also counts, which gives one self pair for each of the ten planets.
TEST(AspectLines, SelfPairDrawsOnlyWithAnOrbReachingZero) {
    BodyArray lon{}, angle{};
    for (std::size_t p = 1; p <= 10; ++p) lon[p] = 7.0 * static_cast<double>(p);  // all within 63 degrees
    OptionValues o = LineOrbs();
    o.Opt[2] = 1;
    for (const AspectLine& l : SelectAspectLines(lon, angle, o, 1.0)) EXPECT_NE(l.i, l.j);
    o.Opt[2] = 60;
    int self = 0;
    for (const AspectLine& l : SelectAspectLines(lon, angle, o, 1.0)) self += l.i == l.j;
    EXPECT_EQ(self, 10);
}

TEST(AspectLines, ColoursAndGlyphAtTheMiddle) {
    // The longitudes end up as 0, 60, 150, 240 and 150 for points 1 to 5 and 303 to 305 for points
    // 6 to 10. That yields all three colour groups: for example 1 and 2 are a sextile, 2 and 3 a
    // square, 1 and 3 a quincunx.
    BodyArray lon{}, angle{};
    for (std::size_t p = 1; p <= 10; ++p) lon[p] = 300 + 0.5 * static_cast<double>(p);
    lon[1] = 0, lon[2] = 60, lon[3] = 90 + 60, lon[4] = 180 + 60, lon[5] = 150;  // sextile, square, ...
    lon[1] = 0, lon[2] = 60;   // sextile 1-2
    lon[3] = 150;              // quincunx 1-3
    lon[4] = 150 + 90;         // square 3-4; 4 is 240: trine 1-4? 120 from 0: yes
    // Points five apart stand opposite each other, such as 1 at 36 and 6 at 216. Their line
    // crosses the centre, so the glyph checks below also meet a middle at almost (0, 0).
    for (std::size_t p = 1; p <= 10; ++p) angle[p] = 36.0 * static_cast<double>(p);

    struct Case {
        const char* name;
        bool printing, whitePrint;
        int sextile, square, quincunx;
    };
    constexpr Case cases[] = {
        {"window", false, false, 1, 4, 2},
        {"half-page print: sextiles and trines black", false, true, 0, 4, 2},
        {"printer: its own colours, no black", true, true, 9, 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        // This must equal the 0.96 given to SelectAspectLines below, since the expected ends are
        // compared with what was drawn on this surface.
        s.yUnitsPerXUnit = 0.96;
        s.SetScale(-300, 225, 300, -225);
        DrawAspectLines(s, lon, angle, LineOrbs(), c.printing, c.whitePrint);
        EXPECT_EQ(s.FontSize(), c.printing ? 11 : 12);
        std::vector<AspectLine> lines = SelectAspectLines(lon, angle, LineOrbs(), 0.96);
        std::vector<RecordingSurface::Op> drawn = s.OfKind(Kind::Line);
        std::vector<RecordingSurface::Op> glyphs = s.OfKind(Kind::Text);
        ASSERT_EQ(drawn.size(), lines.size());
        ASSERT_EQ(glyphs.size(), lines.size());
        // Lines and glyphs are recorded in the order of the selection, so the k-th of each list
        // belongs to the same aspect. The size checks above must stop the test first if the lists
        // differ in length.
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const int want = lines[k].kind == 3 || lines[k].kind == 5 ? c.sextile
                             : lines[k].kind == 11                     ? c.quincunx
                                                                       : c.square;
            EXPECT_EQ(drawn[k].color, want);
            EXPECT_EQ(glyphs[k].color, want);
            EXPECT_EQ(static_cast<unsigned char>(glyphs[k].text[0]), 159 + lines[k].kind);
            // Glyph (w = 0.6 size, h = 1.2 size) centred on the middle of the
            // line, or nearer the centre on the way there so that it stays
            // inside the inner circle.
            const double size = c.printing ? 11 : 12;
            // A text's position is its upper left corner, and y grows upward. The glyph's centre
            // is therefore half a width to the right and half a height down, at 12 points 3.6
            // right and 7.2 down.
            const double gx = glyphs[k].x1 + 0.3 * size, gy = glyphs[k].y1 - 0.6 * size;
            const double mx = (lines[k].x1 + lines[k].x2) / 2, my = (lines[k].y1 + lines[k].y2) / 2;
            // The cross product is zero when the glyph's centre lies on the straight line through
            // the wheel's centre and the middle of the aspect line. The next check adds that it is
            // no farther out than that middle.
            EXPECT_NEAR(gx * my - gy * mx, 0, 1e-6) << "on the way from the middle to the centre";
            EXPECT_LE(std::hypot(gx, gy), std::hypot(mx, my) + 1e-9);
            // All four corners of the glyph are tested. Dividing y by 0.96 undoes the device's
            // shape, so the inner circle can be treated as round with radius 120.
            for (double x : {glyphs[k].x1, glyphs[k].x1 + 0.6 * size})
                for (double y : {glyphs[k].y1, glyphs[k].y1 - 1.2 * size}) EXPECT_LT(std::hypot(x, y / 0.96), 120);
            // Within 100 of the centre there is room for the glyph without moving it: at 12 points
            // its corners reach about 8.3 from its middle, well short of 120. Farther out the
            // glyph may be moved, so its exact place is not tested.
            if (std::hypot(mx, my / 0.96) < 100) {
                EXPECT_NEAR(gx, mx, 1e-9);
                EXPECT_NEAR(gy, my, 1e-9);
            }
        }
    }
}

// ---- Orb-file aspects: the Aspects window and the printed grid --------------

OrbTable SmallOrbs() {
    // The orb at index k belongs to aspect kind k + 1 in the cases tested here: index 1 is the
    // conjunction (kind 2), 2 the sextile (3), 10 the quincunx (11) and 16 the septile (17).
    OrbTable t;
    const float orbs[18] = {0, 8, 6, 8, 8, 8, 1, 2, 2, 2, 3, 1, 1, 2, 1, 2, 1, 0};
    std::copy(std::begin(orbs), std::end(orbs), t.Orbs.begin());
    return t;
}

TEST(OrbAspects, KindOfASeparation) {
    struct Case {
        const char* name;
        double a, b;
        int orbIndex;  // an orb to change, or 0
        float orb;
        int want;
    };
    // Several cases depend on the order of the tests inside OrbAspectKind. At 36 apart a
    // conjunction orb of 40 also fits and wins over the exact semi-quintile. At 148 the trine
    // widened to 35 reaches 155, yet the quincunx, from 147, is returned. The last case sets orb
    // 12 to 0, so 40.001 misses by a thousandth.
    const Case cases[] = {
        {"sextile at exactly 60 + orb", 0, 66, 0, 0, 3},
        {"359 and 1 are 2 apart: a conjunction", 359, 1, 0, 0, 2},
        {"conjunction, tested last, beats the semi-quintile", 0, 36, 1, 40, 2},
        {"quincunx beats a wide trine", 0, 148, 4, 35, 11},
        {"septile at 360/7 + orb", 0, 360.0 / 7 + 1, 0, 0, 17},
        {"septile at 360/7 - orb", 0, 360.0 / 7 - 1, 0, 0, 17},
        {"bi-quintile", 100, 244, 0, 0, 16},
        {"opposition from 180 - orb", 0, 172, 0, 0, 6},
        {"nothing at 20", 0, 20, 0, 0, 0},
        {"an orb of 0 takes only the exact angle", 0, 40.001, 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is built anew for each case, so a changed orb does not carry over to the next
        // one.
        OrbTable t = SmallOrbs();
        if (c.orbIndex) t.Orbs[static_cast<std::size_t>(c.orbIndex)] = c.orb;
        EXPECT_EQ(OrbAspectKind(c.a, c.b, t), c.want);
    }
}

TEST(AspectList, BothSidesInBodyOrderB) {
    BodyArray lon{};
    // A cluster 1.3 degrees apart from 201.6: no exact aspect anywhere.
    for (std::size_t p = 1; p <= 15; ++p) lon[p] = 200.3 + 1.3 * static_cast<double>(p);
    // With all orbs at 0 an exact angle is needed for an entry, and the cluster has none. Opening
    // the sextile orb alone later lets just the Sun and Moon through: the cluster is more than 130
    // degrees from both.
    OrbTable none = SmallOrbs();
    for (float& o : none.Orbs) o = 0;
    EXPECT_EQ(BuildAspectList(lon, none), "\r\n") << "a chart with no aspects shows only the empty first line";

    lon[1] = 10;   // Sun
    lon[10] = 70;  // Moon, sextile the Sun
    none.Orbs[2] = 6;
    // The pair is listed once from the Sun's side and once from the Moon's. Two spaces lead each
    // entry, and a line break ends it, so the text begins and ends with "\r\n".
    const std::string sun = PointGlyph(1), moon = PointGlyph(10), sextile = AspectGlyph(3);
    EXPECT_EQ(BuildAspectList(lon, none), "\r\n  " + sun + " " + sextile + " " + moon + "\r\n  " + moon + " " +
                                              sextile + " " + sun + "\r\n");
}

// All fifteen points lie within 1.4 degrees, so with a conjunction orb of 8 each point has the
// other fourteen: 15 * 14 = 210 entries, plus the empty first line makes 211 line breaks. A point
// paired with itself would raise the count.
TEST(AspectList, AtMostEveryOrderedPair) {
    BodyArray lon{};
    for (std::size_t p = 1; p <= 15; ++p) lon[p] = 100 + 0.1 * static_cast<double>(p);
    const std::string text = BuildAspectList(lon, SmallOrbs());
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 1u + 15u * 14u);
}

OptionValues GridOptions() {
    // Opt(179) moves the grid to the left and Opt(180) is its font size. Opt(188) raises it by
    // whole cell heights, counted from 1. The colours start at Opt(181) with the conjunction,
    // followed by the sextile at Opt(182).
    OptionValues o;
    o.Opt[179] = 0, o.Opt[180] = 8, o.Opt[188] = 1;
    const float colours[] = {0, 1, 4, 2, 5, 6, 8};
    for (int k = 0; k < 7; ++k) o.Opt[static_cast<std::size_t>(181 + k)] = colours[k];
    return o;
}

TEST(AspectGrid, LayoutOnThePrinterScale) {
    RecordingSurface s;
    // With S = 265 the right edge is at 281 and x0 at 265. A label is 4 * 4.8 = 19.2 wide and a
    // column 24, so XR is 245.8 and XL is 245.8 - 16 * 24 = -138.2. The font size is set before
    // the layout because the cells are measured from the text.
    const double S = 265;
    s.SetScale(16 - S, 1.25 * S - 67, S + 16, -1.25 * S - 67);
    s.SetFontSize(8);
    AspectGridLayout g = ComputeAspectGridLayout(s, GridOptions());
    // " 224" is four characters of 0.6 * 8 wide and 1.2 * 8 high.
    EXPECT_DOUBLE_EQ(g.W, 4 * 4.8);
    EXPECT_DOUBLE_EQ(g.H, 9.6);
    EXPECT_DOUBLE_EQ(g.CW, 1.25 * g.W);
    EXPECT_DOUBLE_EQ(g.x0, S);  // 16 units left of the right edge S + 16
    EXPECT_DOUBLE_EQ(g.y0, -1.25 * S);
    EXPECT_DOUBLE_EQ(g.XR, g.x0 - g.W);
    EXPECT_DOUBLE_EQ(g.YB, g.y0 - 15 * g.CH);
    EXPECT_DOUBLE_EQ(g.XL, g.XR - 16 * g.CW);

    // Since y grows upward, Opt(188) = 3 puts the grid two cells higher than the 1 used above, and
    // Opt(179) = 10 moves it 10 units to the left.
    OptionValues lower = GridOptions();
    lower.Opt[188] = 3;
    lower.Opt[179] = 10;
    AspectGridLayout h = ComputeAspectGridLayout(s, lower);
    EXPECT_DOUBLE_EQ(h.y0, g.y0 + 2 * g.CH);
    EXPECT_DOUBLE_EQ(h.x0, g.x0 - 10);
}

TEST(AspectGrid, LinesLabelsThenOrbsThenCells) {
    RecordingSurface s;
    const double S = 272;
    s.SetScale(16 - S, 1.25 * S - 67, S + 16, -1.25 * S - 67);
    s.SetForeColor(3);  // as the printed heading left it
    BodyArray lon{};
    // The others at 41.3 to 55.3, one degree apart: no aspect with the orbs below.
    for (std::size_t p = 1; p <= 15; ++p) lon[p] = 40.3 + static_cast<double>(p);
    lon[1] = 10, lon[10] = 70;  // Sun sextile Moon
    lon[2] = 10.5;              // Mercury conjunct the Sun, sextile the Moon
    std::size_t opsAtLoad = 0;
    int loads = 0;
    OrbTable orbs = SmallOrbs();
    for (std::size_t k = 3; k <= 16; ++k) orbs.Orbs[k] = 0;
    // The float 0.6 lies between the 0.5 that separates the Sun from Mercury and the 1 degree
    // between neighbours in the cluster. An orb of 1 or more would fill further cells. Mercury and
    // the Moon are 59.5 apart, inside the sextile's orb of 6.
    orbs.Orbs[1] = 0.6f;  // only the Sun and Mercury conjoin
    // The orbs are handed over through a callback, which lets the test note how many items were
    // already drawn when they were asked for. It returns a reference, so the table must outlive
    // the call; here it is a local of the test.
    PrintAspectGrid(s, lon, GridOptions(), [&]() -> const OrbTable& {
        ++loads;
        opsAtLoad = s.ops.size();
        return orbs;
    });
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(s.FontSize(), 8);
    const auto lines = s.OfKind(Kind::Line);
    EXPECT_EQ(lines.size(), 14u + 1u + 1u + 14u);
    for (const auto& l : lines) EXPECT_EQ(l.color, 3);
    // 14 column and 14 row labels before the orbs are read.
    ASSERT_EQ(opsAtLoad, lines.size() + 28u);
    // Whatever was drawn after the orbs were read must be the aspect glyphs alone, one for each of
    // the three pairs.
    std::vector<RecordingSurface::Op> cells(s.ops.begin() + static_cast<std::ptrdiff_t>(opsAtLoad), s.ops.end());
    ASSERT_EQ(cells.size(), 3u);
    // Grid order B: Sun 1, Moon 2, Mercury 3; the cell (i, J) for i > J.
    const double w175 = 4 * 4.8, h175 = 9.6;
    // The layout is computed again on the same surface, which still has the scale and the 8 point
    // font of the print. A change of either in between would shift the expected places.
    AspectGridLayout g = ComputeAspectGridLayout(s, GridOptions());
    struct Want {
        int i, j, kind, colour;
    };
    // The first number is the column and the second the row, both counted in grid order. The Moon
    // and Mercury, cell (3, 2), thus give a sextile glyph at XL + 6.4 + 3 * 24.
    const Want want[] = {{2, 1, 3, 1}, {3, 1, 2, 0}, {3, 2, 3, 1}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(static_cast<unsigned char>(cells[k].text[0]), 159 + want[k].kind);
        EXPECT_EQ(cells[k].color, want[k].colour);
        EXPECT_DOUBLE_EQ(cells[k].x1, g.XL + w175 / 3 + want[k].i * 1.25 * w175);
        EXPECT_DOUBLE_EQ(cells[k].y1, g.YB - h175 / 4 + want[k].j * 1.25 * h175);
    }
}

// ---- The paint ---------------------------------------------------------------

TEST(WheelPaint, StartScaleFromTheDrawingArea) {
    struct Case {
        const char* name;
        double w, h;
        int want;
    };
    // The wanted values fit half a height of 225 units times width over height, but not below 270:
    // 1000 by 450 gives 500, while 600 by 520 would give about 260 and gets 270. The sign of the
    // height does not matter, as 640 by -480 shows, and a height of 0 has its own result instead
    // of a division.
    constexpr Case cases[] = {
        {"the load size, 4 to 3", 800, 600, 300},
        {"640 by 480", 640, -480, 300},
        {"square: room for the labels beside the rim", 500, 500, 270},
        {"a little wider than high", 600, 520, 270},
        {"wide", 1000, 450, 500},
        {"taller than wide", 400, 401, 270},
        {"no height", 400, 0, 244},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StartScaleForArea(c.w, c.h), c.want);
    }
}

// A fixed chart with its tables and options for the paint tests. Each test gets a new object, so a
// test may change opt or the input freely. The paint fills in wheel.Points, which is why tests
// read the angles from there after painting and not before.
class PaintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        BodyArray lon{};
        // Index 0 is unused. Points 14 and 15, at 75.0 and 338.0, repeat the Ascendant and
        // Midheaven cusps set below and must change together with them.
        const double l[16] = {0, 344.7, 330.2, 10.4, 190.9, 318.3, 172.2, 94.6, 195.6, 135.9, 148.8,
                              358.6, 178.6, 300.0, 75.0, 338.0};
        std::copy(std::begin(l), std::end(l), lon.begin());
        CuspArray cusps = wheel_test::EqualCusps(75.0);
        // Slot 1 holds the 10th cusp, which equal houses would put at 345. At 338 the 9th house
        // shrinks to 23 degrees and the 10th grows to 37.
        cusps[1] = 338.0;  // a Midheaven of its own keeps the houses unequal
        wheel.Snapshot = wheel_test::MakeSnapshot(lon, cusps);
        wheel.Snapshot.WheelRetroFlags = std::string(15, ' ');
        // The flags are counted from 0 and the points from 1, so position 1 is point 2.
        wheel.Snapshot.WheelRetroFlags[1] = 'R';  // Mercury
        for (int i = 0; i < 121; ++i) wheel.Tables.HcData[static_cast<std::size_t>(i)] = static_cast<int16_t>(i - 60);
        for (auto& r : wheel.Tables.RadiusData) r = 200;
        for (int t = 1; t <= 7; ++t) wheel.WheelTitle[static_cast<std::size_t>(t)] = "line " + std::to_string(t);
        // This range covers font sizes and colours in one go. It includes Opt(100), so the
        // background colour has to be set after the loop.
        for (int k = 60; k <= 116; ++k) opt.Opt[static_cast<std::size_t>(k)] = 10;
        opt.Opt[47] = 1;
        opt.Opt[100] = 7;
        opt.Opt[2] = 6, opt.Opt[3] = 8, opt.Opt[4] = 8, opt.Opt[5] = 8, opt.Opt[10] = 3;
        opt.Opt[193] = 99, opt.Opt[195] = 99;
        start = {0, 180, 209, 240, 272, 304, 335, 4, 34, 65, 95, 124, 153};
    }

    // The result refers to the fixture's own wheel, so what a paint writes there is visible to the
    // test afterwards. By default the glyph font is available and the print on white is off; tests
    // change these on the returned value.
    WheelPaintInput Input(int type) {
        return WheelPaintInput{wheel, opt, start, type, false, true, {}, {}, {}};
    }

    WheelState wheel;
    OptionValues opt;
    std::array<int16_t, 13> start{};
};

TEST_F(PaintFixture, WindowScaleFrameAndOrder) {
    RecordingSurface s(0.75);
    s.SetScale(0, 0, 800, -600);
    WheelPaintInput in = Input(0);
    // The start scale 300 is half the width. The height follows from it as 4 to 3: 450 units, from
    // 225 at the top down to -225.
    ASSERT_TRUE(PaintWheelWindow(s, in, 300));
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), -300);
    EXPECT_DOUBLE_EQ(s.ScaleTop(), 225);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 600);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -450);

    ASSERT_FALSE(s.ops.empty());
    EXPECT_EQ(s.ops[0].kind, Kind::Clear);
    EXPECT_EQ(s.ops[0].color, 7) << "background Opt(100)";
    // The window draws the spokes first and the circles over them.
    const auto circles = s.OfKind(Kind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_DOUBLE_EQ(circles[0].x2, 217);
    EXPECT_DOUBLE_EQ(circles[1].x2, 120);
    std::size_t firstCircle = 0;
    while (s.ops[firstCircle].kind != Kind::Circle) ++firstCircle;
    // The clear is item 0 and the spokes are items 1 to 12, so the first circle has index 13.
    // Anything drawn in between would move it.
    EXPECT_EQ(firstCircle, 13u) << "clear, twelve spokes, then the circles";

    // Every point glyph stands inside the wheel's ring, outside the inner circle.
    for (int p = 1; p <= 15; ++p) {
        SCOPED_TRACE(p);
        const auto g = s.TextsOf(PointGlyph(p));
        ASSERT_EQ(g.size(), 1u);
        EXPECT_DOUBLE_EQ(g[0].fontSize, 10);
        // The glyph's box (0.6 by 1.2 of 10 points at 0.75 units a point)
        // lies between the circles, its centre on the point's ray.
        const double w = 0.6 * 10 * 0.75, h = 1.2 * 10 * 0.75;
        // The glyph's recorded position is its upper left corner. At 10 points and 0.75 units a
        // point the box is 4.5 by 9, so the centre lies 2.25 to the right and 4.5 below.
        const double cx = g[0].x1 + w / 2, cy = g[0].y1 - h / 2;
        for (double x : {g[0].x1, g[0].x1 + w})
            for (double y : {g[0].y1, g[0].y1 - h}) {
                EXPECT_GT(std::hypot(x, y), 120);
                EXPECT_LT(std::hypot(x, y), 217);
            }
        // Near its placed angle: a label turns away only to clear a spoke or
        // another label.
        const double a = wheel.Points.WheelDisplayAngle[static_cast<std::size_t>(p)];
        const double at = std::atan2(cy, cx) * 180 / PI;
        // Adding 180 before Norm360 and taking it off again gives the shorter way round. For at =
        // -5 and a = 350 the plain difference is -355, but this yields 5.
        EXPECT_LE(std::fabs(Norm360(at - a + 180) - 180), 20.5);
    }
    EXPECT_EQ(s.TextsOf(std::string(1, static_cast<char>(RetrogradeMarkCode))).size(), 1u) << "Mercury's retrograde mark";

    // The heading comes last, at the top left.
    const auto texts = s.OfKind(Kind::Text);
    // The seven title lines must be the last seven texts, so they are counted back from the end of
    // the list. The size check keeps the index from going below 0.
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(texts.back().text, "line 7");
    EXPECT_EQ(texts[texts.size() - 7].text, "line 1");
    EXPECT_DOUBLE_EQ(texts[texts.size() - 7].x1, -290);
    EXPECT_DOUBLE_EQ(texts[texts.size() - 7].y1, 225);
}

TEST_F(PaintFixture, AspectLinesOnlyWhenOptionIsExactlyOne) {
    struct Case {
        const char* name;
        float opt47;
        bool lines;
    };
    constexpr Case cases[] = {{"1", 1, true}, {"0", 0, false}, {"2", 2, false}, {"0.5", 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt.Opt[47] = c.opt47;
        RecordingSurface s;
        s.SetScale(0, 0, 800, -600);
        WheelPaintInput in = Input(0);
        PaintWheelWindow(s, in, 300);
        // Aspect lines run from the inner circle to the inner circle; the
        // spokes, ticks and leader lines have an end outside it.
        std::size_t lines = 0;
        // Each comparison adds 0 or 1 to the count. The tolerance of 1e-3 allows for the rounding
        // of the line ends.
        for (const auto& l : s.OfKind(Kind::Line))
            lines += std::fabs(std::hypot(l.x1, l.y1) - 120) < 1e-3 && std::fabs(std::hypot(l.x2, l.y2) - 120) < 1e-3;
        // The expected count is taken after the paint, because the paint fills in WheelTrueAngle.
        // The check that it is above 0 keeps the case with lines from passing on a chart that has
        // none.
        const std::size_t want =
            SelectAspectLines(wheel.Snapshot.WheelLongitude, wheel.Points.WheelTrueAngle, opt, 1.0).size();
        ASSERT_GT(want, 0u);
        EXPECT_EQ(lines, c.lines ? want : 0u);
    }
}

// Every placed point has a tick at its true angle on the inner circle; the
// aspect lines end there, not where a crowded label was pushed; a label
// turned away from its point is joined to its tick.
TEST_F(PaintFixture, TicksAndAspectLinesAtTheTrueLongitudes) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        RecordingSurface s;
        s.yUnitsPerXUnit = 0.94;  // the device's shape decides the y of the ends
        s.SetScale(0, 0, 800, -600);
        WheelPaintInput in = Input(type);
        PaintWheelWindow(s, in, 300);
        // Coordinates are rounded to thousandths and kept as whole numbers, so that ends computed
        // here in double can be looked up in a set even when the drawn ones differ in the last
        // digits.
        auto key = [](double x, double y) { return std::make_pair(std::lround(x * 1000), std::lround(y * 1000)); };
        std::set<std::pair<long, long>> onCircle, tickEnds;
        for (int p = 1; p <= 15; ++p) {
            const double a = wheel.Points.WheelTrueAngle[static_cast<std::size_t>(p)];
            onCircle.insert(key(120 * CosD(a), 120 * 0.94 * SinD(a)));
            tickEnds.insert(key((120 + TickLength) * CosD(a), (120 + TickLength) * 0.94 * SinD(a)));
        }
        // A line's direction decides its group. A tick starts on the inner circle and ends
        // TickLength farther out, and a leader starts at a tick's outer end. A spoke can start on
        // the same spot of the inner circle as a tick, but it ends at neither place and so falls
        // in no group.
        int ticks = 0, aspects = 0, leaders = 0;
        for (const auto& l : s.OfKind(Kind::Line)) {
            const bool from = onCircle.count(key(l.x1, l.y1)) > 0, to = onCircle.count(key(l.x2, l.y2)) > 0;
            if (from && to) ++aspects;
            else if (from && tickEnds.count(key(l.x2, l.y2))) ++ticks;
            else if (tickEnds.count(key(l.x1, l.y1))) ++leaders;
        }
        EXPECT_EQ(ticks, 15);
        EXPECT_EQ(static_cast<std::size_t>(aspects),
                  SelectAspectLines(wheel.Snapshot.WheelLongitude, wheel.Points.WheelTrueAngle, opt, 0.94).size());
        // The twelve spokes make up the rest of the sum, so a line that fits no group makes this
        // fail.
        EXPECT_EQ(aspects + ticks + leaders + 12, static_cast<int>(s.OfKind(Kind::Line).size()))
            << "every line is a spoke, tick, leader or aspect line";
    }
}

// The false result tells the caller that the paint stopped after the frame. Exactly twelve lines
// means that ticks, leaders and aspect lines are missing as well, not just the texts.
TEST_F(PaintFixture, WithoutTheGlyphFontOnlyTheFrame) {
    RecordingSurface s;
    s.SetScale(0, 0, 800, -600);
    WheelPaintInput in = Input(0);
    in.glyphFontAvailable = false;
    EXPECT_FALSE(PaintWheelWindow(s, in, 300));
    EXPECT_TRUE(s.OfKind(Kind::Text).empty());
    EXPECT_EQ(s.OfKind(Kind::Line).size(), 12u);
    EXPECT_EQ(s.OfKind(Kind::Circle).size(), 2u);
}

TEST_F(PaintFixture, HalfPagePrintIsOnWhiteWithBlackSpokes) {
    RecordingSurface s;
    s.SetScale(0, 0, 800, -600);
    WheelPaintInput in = Input(0);
    in.whitePrint = true;
    PaintWheelWindow(s, in, 300);
    EXPECT_EQ(s.ops[0].color, 15);
    const auto lines = s.OfKind(Kind::Line);
    // The first twelve lines are the spokes because the window paint draws them before any tick or
    // aspect line. Their black replaces Opt(102), which the fixture sets to 10.
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(lines[k].color, 0);
    for (const auto& c : s.OfKind(Kind::Circle)) EXPECT_EQ(c.color, 10) << "circles keep Opt(101)";
}

TEST_F(PaintFixture, PrinterScalesGridAndPersonalLines) {
    // The paint reads the personal lines and the orbs from real files. Each stream below stands in
    // its own block, so it is closed and its text written out before the paint opens the file.
    fixtures::TempFolder folder;
    ASSERT_TRUE(folder.Create("korventa-wheeldraw")) << "cannot make a temporary folder";
    const std::string dir = folder.Path();
    {
        std::ofstream f(dir + "/PERSONAL.NAM", std::ios::binary);
        f << "Short\r\nA much longer line\r\n";
    }
    {
        std::ofstream f(dir + "/NATAL.ORB", std::ios::binary);
        // Seventeen orbs, one to a line, starting with the conjunction. They equal entries 1 to 17
        // of SmallOrbs, whose entry 0 has no line in the file.
        for (const char* l : {"8", "6", "8", "8", "8", "1", "2", "2", "2", "3", "1", "1", "2", "1", "2", "1", "0"})
            f << l << "\r\n";
    }
    opt.Opt[174] = 1, opt.Opt[175] = 10, opt.Opt[176] = 5, opt.Opt[177] = 20, opt.Opt[171] = 10;
    opt.Opt[180] = 8;
    // Aspect lines are switched off so that the line count at the end concerns the frame and the
    // grid.
    opt.Opt[47] = 0;  // only frame and grid lines

    struct Case {
        const char* name;
        int type;
        float grid;
        int16_t scale;
        bool gridDrawn;
    };
    constexpr Case cases[] = {
        {"American with grid", 0, 1, 265, true},
        {"European, negative grid option still prints", 1, -1, 272, true},
        {"no grid", 0, 0, 265, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt.Opt[178] = c.grid;
        RecordingSurface s;
        WheelPaintInput in = Input(c.type);
        in.appDir = dir;
        in.orbFilePath = dir + "/NATAL.ORB";
        // The paint replaces this value: 300 goes in, and 265 comes back for the American type or
        // 272 for the European one.
        int16_t startScale = 300;
        PaintWheelPrinter(s, in, startScale);
        EXPECT_EQ(startScale, c.scale);
        // For S = 265 the scale runs from x = -249 to 281 and from y = 264.25 down to -398.25. The
        // wheel's centre is thus left of and above the middle of the page, which leaves room for
        // the grid below.
        const double S = c.scale;
        EXPECT_DOUBLE_EQ(s.ScaleLeft(), 16 - S);
        EXPECT_DOUBLE_EQ(s.ScaleTop(), 1.25 * S - 67);
        EXPECT_DOUBLE_EQ(s.ScaleWidth(), 2 * S);
        EXPECT_DOUBLE_EQ(s.ScaleHeight(), -2.5 * S);
        EXPECT_FALSE(s.ended) << "the paint leaves the document open";
        // The printer draws its circles first.
        EXPECT_EQ(s.ops[0].kind, Kind::Circle);
        // Personal lines end at the same x.
        const auto shortLine = s.TextsOf("Short");
        const auto longLine = s.TextsOf("A much longer line");
        ASSERT_EQ(shortLine.size(), 1u);
        ASSERT_EQ(longLine.size(), 1u);
        EXPECT_NEAR(shortLine[0].x1 + 5 * 6.0, longLine[0].x1 + 18 * 6.0, 1e-9);
        EXPECT_LT(longLine[0].x1, shortLine[0].x1);
        // The grid's lines lie below the wheel, outside its outer circle.
        std::size_t gridLines = 0;
        // A line counts when even its nearer end is outside the outer circle. Spokes do not, as
        // they start at 120. The 30 matches the number of grid lines in the AspectGrid test.
        for (const auto& l : s.OfKind(Kind::Line))
            gridLines += std::min(std::hypot(l.x1, l.y1), std::hypot(l.x2, l.y2)) > 217;
        EXPECT_EQ(gridLines, c.gridDrawn ? 30u : 0u);
        EXPECT_TRUE(in.messages.empty());
    }
}

}  // namespace
}  // namespace korventa
