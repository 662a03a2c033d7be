// Point placement and point labels. Slots and angles are worked out by hand
// from the placement rules for 30-degree houses (seven 4-degree slots).
#include <cmath>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "common/angles.h"
#include "shell/startup.h"
#include "tests/wheel/wheel_fixtures.h"
#include "wheel/placement.h"
#include "wheel/wheelframe.h"

namespace korventa {
namespace {

using wheel_test::EqualCusps;
using wheel_test::FixedMetrics;
using wheel_test::HousesOf;
using wheel_test::MakeSnapshot;

WheelDrawingTables RadiusTables() {
    WheelDrawingTables t;
    for (int a = 0; a <= 360; ++a) t.RadiusData[static_cast<std::size_t>(a)] = static_cast<int16_t>(150 + a % 50);
    return t;
}

// Points 1..15 at 115, 130, ..., 325 (houses 4 to 11 with the Ascendant at
// 0), then the given points moved.
BodyArray Spread(std::initializer_list<std::pair<int, double>> moved) {
    BodyArray lon{};
    for (int p = 1; p <= 15; ++p) lon[static_cast<std::size_t>(p)] = 100 + 15.0 * p;
    for (auto [p, v] : moved) lon[static_cast<std::size_t>(p)] = v;
    return lon;
}

PointPlacement Place(const WheelSnapshot& s, int type, const WheelPointResults& previous = {}) {
    return PlacePointsAroundWheel(s, ComputeHouseSizes(s.WheelCusps), type, AmericanHouseStartAngles(),
                                  RadiusTables(), previous);
}

TEST(PointSort, DescendingExchangeSortKeepsItsOrderOfEqualLongitudes) {
    BodyArray lon{};
    lon[1] = 50, lon[2] = 70, lon[3] = 50, lon[4] = 70;
    SortedPoints s = SortPointsByLongitude(lon, 4);
    // Worked through the loop by hand: 2, 4, 3, 1.
    EXPECT_EQ(s.SortedPoint[1], 2);
    EXPECT_EQ(s.SortedPoint[2], 4);
    EXPECT_EQ(s.SortedPoint[3], 3);
    EXPECT_EQ(s.SortedPoint[4], 1);
}

TEST(PointSort, RotationBringsAHouseThroughAriesTogetherAndEnds) {
    BodyArray lon = Spread({{1, 355}, {2, 2}});
    CuspArray cusps = EqualCusps(340);
    WheelSnapshot snap = MakeSnapshot(lon, cusps);
    SortedPoints s = SortPointsByLongitude(snap.WheelLongitude, 15);
    CountPointsPerHouse(s, snap.WheelHouses);
    EXPECT_NE(s.SortedHouse[15], s.SortedHouse[1]);
    // The lone 2 degrees moved from the end to the front: read from the end
    // the house runs 355, then 2.
    EXPECT_EQ(s.SortedPoint[2], 1);
    EXPECT_EQ(s.SortedPoint[1], 2);

    // Every point in one house: the rotation stops after one turn.
    int all[16];
    for (int& h : all) h = 5;
    SortedPoints t = SortPointsByLongitude(lon, 15);
    CountPointsPerHouse(t, HousesOf(all));
    EXPECT_EQ(t.HouseCount[5], 15);
}

TEST(PointPlacement, AmericanSlotsInAThirtyDegreeHouse) {
    struct Case {
        const char* name;
        std::vector<double> lons;  // points 1, 2, 3 in house 1 (cusp at 0)
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"5 and 29 degrees past the cusp", {5, 29}, {1, 6}},
        {"28, 29 and 29.5: room for the later points", {28, 29, 29.5}, {4, 5, 6}},
        {"same first slot: the second probes up", {13, 14}, {3, 4}},
        {"a lone point on the cusp", {0}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyArray lon = Spread({});
        for (std::size_t i = 0; i < c.lons.size(); ++i) lon[i + 1] = c.lons[i];
        PointPlacement r = Place(MakeSnapshot(lon, EqualCusps(0)), WheelTypeAmerican);
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            EXPECT_EQ(r.results.WheelSlot[i + 1], c.slots[i]) << "point " << i + 1;
            EXPECT_DOUBLE_EQ(r.results.WheelDisplayAngle[i + 1], 180 + 4.0 * c.slots[i]);
        }
    }
}

TEST(PointPlacement, EqualLongitudesTakeConsecutiveSlotsInSortOrder) {
    BodyArray lon = Spread({{1, 13}, {3, 13}});
    WheelSnapshot snap = MakeSnapshot(lon, EqualCusps(0));
    PointPlacement r = Place(snap, WheelTypeAmerican);
    SortedPoints s = SortPointsByLongitude(snap.WheelLongitude, 15);
    int first = 0, second = 0;  // placed first: the larger index of the sorted list
    for (int i = 15; i >= 1; --i) {
        int p = s.SortedPoint[static_cast<std::size_t>(i)];
        if (p != 1 && p != 3) continue;
        (first == 0 ? first : second) = p;
    }
    EXPECT_EQ(r.results.WheelSlot[static_cast<std::size_t>(first)], 3);
    EXPECT_EQ(r.results.WheelSlot[static_cast<std::size_t>(second)], 4);
}

TEST(PointPlacement, JustBelowTheCuspCountsAsOnIt) {
    BodyArray lon = Spread({{1, 360 - 1.0 / 72000}});
    WheelSnapshot snap = MakeSnapshot(lon, EqualCusps(0));
    int houses[16] = {0, 1};
    for (int p = 2; p <= 15; ++p) houses[p] = static_cast<int>(lon[static_cast<std::size_t>(p)] / 30) + 1;
    snap.WheelHouses = HousesOf(houses);
    EXPECT_EQ(Place(snap, WheelTypeAmerican).results.WheelSlot[1], 0);
}

TEST(PointPlacement, HouseThroughAriesPlacesInZodiacOrder) {
    BodyArray lon = Spread({{1, 355}, {2, 2}});
    PointPlacement r = Place(MakeSnapshot(lon, EqualCusps(340)), WheelTypeAmerican);
    EXPECT_EQ(r.results.WheelSlot[1], 3);  // 15 past the cusp
    EXPECT_EQ(r.results.WheelSlot[2], 5);  // 22 past it
    std::size_t at1 = 0, at2 = 0;
    for (std::size_t i = 0; i < r.placed.size(); ++i) {
        if (r.placed[i].point == 1) at1 = i;
        if (r.placed[i].point == 2) at2 = i;
    }
    EXPECT_EQ(at2, at1 + 1);
}

TEST(PointPlacement, CrowdedHouseHidesSouthNodeAndFortune) {
    // Eight points in house 1, among them the South Node and Part of Fortune.
    BodyArray lon = Spread({{1, 1}, {2, 3}, {3, 6}, {4, 9}, {5, 12}, {12, 15}, {13, 18}, {6, 21}});
    WheelPointResults before;
    before.WheelSlot[12] = 99, before.WheelDisplayAngle[12] = 123;
    before.WheelSlot[13] = 98, before.WheelDisplayAngle[13] = 321;
    PointPlacement r = Place(MakeSnapshot(lon, EqualCusps(0)), WheelTypeAmerican, before);
    EXPECT_EQ(r.placed.size(), 13u);
    for (const PlacedPoint& p : r.placed) EXPECT_TRUE(p.point != 12 && p.point != 13);
    EXPECT_EQ(r.results.WheelSlot[12], 99);
    EXPECT_EQ(r.results.WheelDisplayAngle[13], 321);
    std::set<int> slots;
    for (int p : {1, 2, 3, 4, 5, 6}) slots.insert(r.results.WheelSlot[static_cast<std::size_t>(p)]);
    EXPECT_EQ(slots.size(), 6u);  // six different slots
}

TEST(PointPlacement, EuropeanPushesCrowdedPointsApart) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> points;
        int point;
        double want;
    };
    // Ascendant at 0, equal houses: the 7th cusp is at 180, so display angle
    // = longitude - 180 (mod 360). Other points lie in houses 4 to 6.
    const Case cases[] = {
        {"first of two 1 degree apart keeps its angle", {{1, 20}, {2, 21}}, 1, 200},
        {"second drawn 4 beyond the first", {{1, 20}, {2, 21}}, 2, 204},
        {"pulled back before the next cusp", {{1, 29}}, 1, 206},
        {"pulled back, then 2 forward again", {{1, 209}}, 1, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BodyArray lon{};
        for (int p = 1; p <= 15; ++p) lon[static_cast<std::size_t>(p)] = 95 + 5.0 * p;  // 100 .. 170
        for (auto [p, v] : c.points) lon[static_cast<std::size_t>(p)] = v;
        PointPlacement r = Place(MakeSnapshot(lon, EqualCusps(0)), WheelTypeEuropean);
        EXPECT_NEAR(r.results.WheelDisplayAngle[static_cast<std::size_t>(c.point)], c.want, 1e-9);
    }
}

TEST(PointPlacement, CrowdedPointsSpreadOut) {
    // Seven points within one degree of each other in house 1 (0 to 30).
    BodyArray lon{};
    for (int p = 1; p <= 15; ++p) lon[static_cast<std::size_t>(p)] = 95 + 5.0 * p;  // houses 4 to 6
    for (int p = 1; p <= 7; ++p) lon[static_cast<std::size_t>(p)] = 20 + 0.15 * p;
    WheelSnapshot snap = MakeSnapshot(lon, EqualCusps(0));

    // American: all seven slots of the house, in zodiac order.
    PointPlacement a = Place(snap, WheelTypeAmerican);
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(a.results.WheelSlot[static_cast<std::size_t>(p)], p - 1) << p;

    // European: pulled back from the 2nd cusp (display 210) to leave 4 degrees
    // for each point still to come, so they stand 4 apart from 182 to 206.
    PointPlacement e = Place(snap, WheelTypeEuropean);
    for (int p = 1; p <= 7; ++p)
        EXPECT_NEAR(e.results.WheelDisplayAngle[static_cast<std::size_t>(p)], 178 + 4.0 * p, 1e-9) << p;
}

TEST(PointPlacement, RandomChartsEndWithEveryIndexInItsTable) {
    std::mt19937 rng(20261219);
    std::uniform_real_distribution<double> deg(0, 360);
    std::uniform_int_distribution<int> house(0, 13);
    WheelDrawingTables tables = RadiusTables();
    WheelPointResults previous;
    for (int n = 0; n < 4000; ++n) {
        SCOPED_TRACE(n);
        CuspArray cusps{};
        int kind = n % 4;
        double asc = deg(rng);
        for (int h = 1; h <= 12; ++h) {
            double v = kind == 3 ? asc : Norm360(asc + (h - 1) * (kind == 2 ? 2.0 : deg(rng) / 12));
            cusps[static_cast<std::size_t>(DisplaySlotOfHouse(h))] = v;
        }
        BodyArray lon{};
        for (int p = 1; p <= 15; ++p) lon[static_cast<std::size_t>(p)] = n % 5 == 0 ? 42.0 : deg(rng);
        WheelSnapshot snap = MakeSnapshot(lon, cusps);
        if (n % 3 == 0) {  // house numbers that fit no cusps, blank ones, all in one house
            int houses[16];
            for (int& h : houses) h = n % 6 == 0 ? 6 : house(rng);
            snap.WheelHouses = HousesOf(houses);
        }
        int type = n % 2;
        PointPlacement r = PlacePointsAroundWheel(snap, ComputeHouseSizes(cusps), type, AmericanHouseStartAngles(),
                                                  tables, previous);
        ASSERT_LE(r.placed.size(), 15u);
        for (const PlacedPoint& p : r.placed) {
            ASSERT_GE(p.house, 1);
            ASSERT_LE(p.house, 12);
            int index = (p.house - 1) * SlotsPerHouse + p.slot;
            ASSERT_GE(index, 0);
            ASSERT_LT(index, SlotTableSize);
            ASSERT_TRUE(std::isfinite(p.angle));
            ASSERT_GE(p.radius, 150);
            ASSERT_LE(p.radius, 199);
        }
        std::vector<WheelText> labels =
            DrawPointLabels(r, type, WheelTarget::Window, std::string(15, 'R'), OptionValues{}, FixedMetrics{}, 1.0);
        for (const WheelText& t : labels) ASSERT_TRUE(std::isfinite(t.x) && std::isfinite(t.y));
        previous = r.results;
    }
}

TEST(RadiusTable, AnglesReducedAndRoundedBeforeTheLookup) {
    WheelDrawingTables t;
    for (int a = 0; a <= 360; ++a) t.RadiusData[static_cast<std::size_t>(a)] = static_cast<int16_t>(a);
    struct Case {
        const char* name;
        double angle;
        int want;
    };
    const Case cases[] = {
        {"359.6 takes the entry 360", 359.6, 360}, {"359.4", 359.4, 359},     {"half to even: 180.5", 180.5, 180},
        {"an American angle past 360", 372, 12},   {"below 0", -2.2, 358},     {"not a number", std::nan(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RadiusForAngle(t, c.angle), c.want);
    }
}

TEST(LabelCursor, InwardStepsAlongTheAngle) {
    struct Case {
        const char* name;
        double angle;
        WheelTarget target;
        double dx, dy;
    };
    const Case cases[] = {
        {"left of the wheel walks right", 180, WheelTarget::Window, 8, 0},
        {"top of the window walks down by y / (4/3)", 90, WheelTarget::Window, 0, -6 / (4.0 / 3)},
        {"top of the page walks down by y / 1.25", 90, WheelTarget::Printer, 0, -6 / 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelCursor k;
        k.LabelAngle = c.angle;
        k.DigitStepX = 8, k.DigitStepY = 6;
        StepInwardByDigit(k, c.target);
        EXPECT_NEAR(k.LabelX, c.dx, 1e-6);
        EXPECT_NEAR(k.LabelY, c.dy, 1e-6);
    }
    LabelCursor still;
    still.LabelAngle = 33;
    StepInwardByGlyph(still, WheelTarget::Window);  // a step of 0 stays
    EXPECT_EQ(still.LabelX, 0);
    EXPECT_EQ(still.LabelY, 0);
}

TEST(LabelCursor, DigitStepAdjustments) {
    OptionValues o;
    o.Opt[75] = 7, o.Opt[193] = 7, o.Opt[194] = 2.5f;  // applies at equality; 8 - 2.5 = 5.5 -> 6
    o.Opt[85] = 7, o.Opt[195] = 6, o.Opt[196] = 1;
    LabelCursor s;
    s.DigitStepY = 8;
    AdjustDigitStepScreen(s, o);
    EXPECT_EQ(s.DigitStepY, 6);
    struct Case {
        double angle;
        int want;
    };
    const Case cases[] = {{75, 7}, {310, 7}, {75.5, 8}, {309, 8}, {0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        LabelCursor p;
        p.DigitStepY = 8;
        p.LabelAngle = c.angle;
        AdjustDigitStepPrinter(p, o);
        EXPECT_EQ(p.DigitStepY, c.want);
    }
}

OptionValues LabelOptions() {
    OptionValues o;
    o.Opt[72] = 16, o.Opt[73] = 9, o.Opt[74] = 10, o.Opt[75] = 7, o.Opt[76] = 8;
    o.Opt[92] = 0, o.Opt[93] = 1, o.Opt[94] = 4, o.Opt[95] = 2, o.Opt[96] = 12;
    return o;
}

TEST(PointLabel, NormalOrderReadsInwardGlyphDegreesSignMinutes) {
    PlacedPoint p;
    p.point = 2, p.lon = 125 + 7.0 / 60, p.house = 11, p.angle = 180, p.radius = 200;  // 05 Leo 07
    FixedMetrics m;
    std::vector<WheelText> t = DrawPointLabel(p, WheelTypeAmerican, WheelTarget::Window, std::string(15, ' '),
                                              LabelOptions(), m, 1.0);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].text, PointGlyph(2));
    EXPECT_EQ(t[1].text + t[2].text, "05");
    EXPECT_TRUE(t[1].bold && t[2].bold);
    EXPECT_EQ(t[3].text, SignGlyph(5));
    EXPECT_EQ(t[4].text + t[5].text, "07");
    EXPECT_EQ(t[3].fontSize, 10);
    EXPECT_EQ(t[3].colour, 4);
    // Each item steps on by its own box (glyphs 0.75 of the size wide,
    // digits 0.5) and a small gap: 0.3 inside a number, 1.2 between parts.
    // The glyph's outer edge is at the radius.
    EXPECT_FLOAT_EQ(t[0].x, -200);
    EXPECT_FLOAT_EQ(t[1].x, -200 + 12 + 1.2);
    EXPECT_FLOAT_EQ(t[2].x, -200 + 12 + 1.2 + 4.5 + 0.3);
    EXPECT_FLOAT_EQ(t[3].x, -200 + 12 + 1.2 + 4.5 + 0.3 + 4.5 + 1.2);
    EXPECT_FLOAT_EQ(t[4].x, -200 + 12 + 1.2 + 4.5 + 0.3 + 4.5 + 1.2 + 7.5 + 1.2);
    // Every item's box is centred on the ray (0.8 of its size high).
    for (const WheelText& w : t) EXPECT_FLOAT_EQ(w.y, 0.4f * w.fontSize);
}

TEST(PointLabel, ItemsCentredOnTheRayOfAnyAngleOnAnyDevice) {
    // Read downward from the top on a device whose y unit is shorter than
    // its x unit: the centres keep x = 0, and each item's room along the ray
    // is its height counted in x units.
    PlacedPoint p;
    p.point = 1, p.lon = 10, p.house = 10, p.angle = 90, p.radius = 200;
    const double k = 0.94;
    std::vector<WheelText> t =
        DrawPointLabel(p, WheelTypeAmerican, WheelTarget::Window, std::string(15, ' '), LabelOptions(), FixedMetrics{}, k);
    ASSERT_EQ(t.size(), 6u);
    double outer = 200;  // the glyph's outer edge, x units
    for (std::size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(i);
        FixedMetrics m;
        const double w = m.TextWidth(t[i].text, t[i].fontSize), h = 0.8 * t[i].fontSize;
        EXPECT_NEAR(t[i].x, -w / 2, 1e-4);
        EXPECT_NEAR(t[i].y, outer * k, 1e-3) << "the top of the item's box";
        const double gap = i == 1 || i == 4 ? 0.3 : 1.2;
        outer -= h / k + gap;
    }
}

TEST(PointLabel, ReadingDirectionByHouseAndAngle) {
    struct Case {
        const char* name;
        int type;
        int house;
        double angle;
        float opt28;
        bool reversed;
    };
    const Case cases[] = {
        {"American house 3: normal", WheelTypeAmerican, 3, 240, 0, false},
        {"American house 4: reversed", WheelTypeAmerican, 4, 272, 0, true},
        {"American house 9: reversed", WheelTypeAmerican, 9, 65, 0, true},
        {"Opt(28) = 1: house 3 reversed", WheelTypeAmerican, 3, 240, 1, true},
        {"Opt(28) = 1: house 9 normal", WheelTypeAmerican, 9, 65, 1, false},
        {"European below 75: reversed", WheelTypeEuropean, 1, 74.9, 0, true},
        {"European 75: normal", WheelTypeEuropean, 1, 75, 0, false},
        {"European 255: reversed", WheelTypeEuropean, 1, 255, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionValues o = LabelOptions();
        o.Opt[28] = c.opt28;
        PlacedPoint p;
        p.point = 1, p.lon = 10, p.house = c.house, p.angle = c.angle, p.radius = 190;
        std::vector<WheelText> t = DrawPointLabel(p, c.type, WheelTarget::Window, std::string(15, ' '), o,
                                                  FixedMetrics{}, 1.0);
        ASSERT_EQ(t.size(), 6u);
        // Normal order prints the degree tens (bold) second, reversed order the minute units.
        EXPECT_EQ(!t[1].bold, c.reversed);
    }
}

TEST(PointLabel, RetrogradeMarkAtTheInnerEnd) {
    std::string retro(15, ' ');
    retro[1] = 'R';   // Mercury
    retro[11] = 'R';  // a South Node never shows it
    struct Case {
        int point;
        bool mark;
    };
    for (Case c : {Case{2, true}, Case{12, false}, Case{1, false}}) {
        SCOPED_TRACE(c.point);
        PlacedPoint p;
        p.point = c.point, p.lon = 10, p.house = 11, p.angle = 124, p.radius = 200;
        std::vector<WheelText> t =
            DrawPointLabel(p, WheelTypeAmerican, WheelTarget::Window, retro, LabelOptions(), FixedMetrics{}, 1.0);
        ASSERT_EQ(t.size(), c.mark ? 7u : 6u);
        if (!c.mark) continue;
        EXPECT_EQ(t.back().text, std::string(1, static_cast<char>(RetrogradeMarkCode)));
        EXPECT_EQ(t.back().fontSize, 8);
        EXPECT_EQ(t.back().colour, 12);
        // Inner end: closer to the centre than every other item.
        double r = std::hypot(t.back().x, t.back().y);
        for (std::size_t i = 0; i + 1 < t.size(); ++i) EXPECT_LT(r, std::hypot(t[i].x, t[i].y));
    }
}


// Every label stays in its own house, clear of the spokes: the Ascendant's
// on the 1st-house side of the horizon even when points crowd the end of
// the 12th, the Midheaven's on the 10th-house side of its spoke. A label
// that had to turn more than 2 degrees from its point is joined to the
// point's tick on the inner circle.
TEST(PointLabel, LabelsKeepToTheirHouseAndTurnedOnesAreJoinedToTheirTicks) {
    for (int type : {WheelTypeAmerican, WheelTypeEuropean}) {
        SCOPED_TRACE(type);
        // Ascendant at 300 with equal houses; three points at the end of the
        // 12th, five beside the Ascendant at the start of the 1st, the
        // Midheaven on its cusp.
        BodyArray lon{};
        const double l[16] = {0, 297, 298, 299.5, 300.2, 300.6, 301, 301.5, 302, 200, 230, 44, 224, 150, 300, 210};
        std::copy(std::begin(l), std::end(l), lon.begin());
        const CuspArray cusps = EqualCusps(300);
        const WheelSnapshot snap = MakeSnapshot(lon, cusps);
        const PointPlacement placed = Place(snap, type);
        const PointLabelLayout out = LayOutPointLabels(placed, type, WheelTarget::Window, std::string(15, ' '),
                                                       LabelOptions(), FixedMetrics{}, 1.0);
        ASSERT_EQ(out.labels.size(), placed.placed.size());
        FixedMetrics m;
        for (std::size_t i = 0; i < placed.placed.size(); ++i) {
            const PlacedPoint& pt = placed.placed[i];
            SCOPED_TRACE(pt.point);
            // Every corner of every item inside the house's sector.
            for (const WheelText& t : out.labels[i]) {
                const double w = m.TextWidth(t.text, t.fontSize), h = 0.8 * t.fontSize;
                for (double x : {t.x, t.x + static_cast<float>(w)})
                    for (double y : {t.y, t.y - static_cast<float>(h)}) {
                        const double a = Norm360(std::atan2(y, x) * 180 / PI);
                        EXPECT_GT(Norm360(a - pt.sectorStart), 0.0);
                        EXPECT_LT(Norm360(a - pt.sectorStart), pt.sectorSize);
                    }
            }
        }
        // A tick for every placed point; every leader starts at a tick's end.
        std::size_t ticks = 0, leaders = 0;
        for (const WheelLine& line : out.marks) {
            if (std::fabs(std::hypot(line.x1, line.y1) - WheelInnerRadius) < 1e-3) ++ticks;
            else if (std::fabs(std::hypot(line.x1, line.y1) - (WheelInnerRadius + TickLength)) < 1e-3) ++leaders;
        }
        EXPECT_EQ(ticks, placed.placed.size());
        EXPECT_EQ(ticks + leaders, out.marks.size());
        EXPECT_GT(leaders, 0u) << "the crowded 1st house turns some labels away";
    }
}

// The Midheaven on its cusp keeps its label on the 10th-house side of the
// spoke even when the house text counts it in the 9th, among crowded points
// at the end of the 9th.
TEST(PointLabel, MidheavenOnItsCuspStaysInTheTenth) {
    for (int type : {WheelTypeAmerican, WheelTypeEuropean}) {
        SCOPED_TRACE(type);
        BodyArray lon{};
        const double l[16] = {0, 205, 206, 207, 208.5, 100, 130, 150, 160, 170, 20, 200, 60, 40, 300, 210};
        std::copy(std::begin(l), std::end(l), lon.begin());
        const CuspArray cusps = EqualCusps(300);  // 10th cusp at 210
        WheelSnapshot snap = MakeSnapshot(lon, cusps);
        snap.WheelHouses.house[Body::Midheaven] = 9;  // the Midheaven's house as the 9th
        const PointPlacement placed = Place(snap, type);
        const PointLabelLayout out = LayOutPointLabels(placed, type, WheelTarget::Window, std::string(15, ' '),
                                                       LabelOptions(), FixedMetrics{}, 1.0);
        const double tenth = type == WheelTypeAmerican ? 90 : Norm360(210 - 120);
        FixedMetrics m;
        bool seen = false;
        for (std::size_t i = 0; i < placed.placed.size(); ++i) {
            if (placed.placed[i].point != 15) continue;
            seen = true;
            for (const WheelText& t : out.labels[i]) {
                const double w = m.TextWidth(t.text, t.fontSize), h = 0.8 * t.fontSize;
                for (double x : {t.x, t.x + static_cast<float>(w)})
                    for (double y : {t.y, t.y - static_cast<float>(h)}) {
                        const double past = Norm360(std::atan2(y, x) * 180 / PI - tenth);
                        EXPECT_GT(past, 0.0);
                        EXPECT_LT(past, 30.0);
                    }
            }
        }
        EXPECT_TRUE(seen);
    }
}

}  // namespace
}  // namespace korventa
