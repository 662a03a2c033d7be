// The chart wheel as it comes out on a device: drawn on a recording device
// of a window area's or a printed page's size and resolution, then measured
// in device pixels. Six hard charts in both styles: a stellium, high
// latitudes with intercepted signs, the southern hemisphere, a Meridian
// chart far north, a tight conjunction and a crowded Equal-house 1st house.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QAction>
#include <QPrinter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <random>

#include "calc/driver.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "tests/wheel/wheel_fixtures.h"
#include "wheel/glyphprint.h"
#include "wheel/placement.h"
#include "common/angles.h"
#include "platform/glyphfont.h"
#include "platform/wheelsurfaces.h"
#include "tests/fixtures/recording_paint_device.h"
#include "tests/shell/ui/program_fixture.h"
#include "wheel/tables.h"
#include "wheel/ui/wheelwindow.h"
#include "wheel/aspectlines.h"
#include "wheel/wheelframe.h"
#include "wheel/wheelsnapshot.h"

namespace korventa::testsupport {
namespace {

using fixtures::DrawnPicture;
using fixtures::DrawnText;
using fixtures::RecordingPaintDevice;

struct Birth {
    const char* name;
    const char* month;
    const char* day;
    const char* year;
    const char* hour;
    const char* minute;
    bool am;
    const char* zone;
    bool east;
    const char* longDeg;
    const char* longMin;
    const char* latDeg;
    const char* latMin;
    bool south;
    const char* houses;
};

// The charts of the wheel's picture tests.
const Birth HardCharts[] = {
    {"stellium London 1962", "2", "4", "1962", "9", "0", false, "0", false, "0", "10", "51", "30", false, "P"},
    {"60 N intercepted", "6", "15", "1975", "6", "0", true, "2", true, "24", "56", "60", "10", false, "P"},
    {"Sydney", "1", "1", "1990", "12", "0", false, "10", true, "151", "13", "33", "52", true, "P"},
    {"Meridian 66 N", "3", "21", "1980", "10", "0", true, "1", true, "18", "0", "66", "0", false, "M"},
    {"Saturn Pluto 2020", "1", "12", "2020", "12", "0", false, "0", false, "0", "0", "51", "30", false, "P"},
    {"Equal crowded 1st", "2", "4", "1962", "7", "0", true, "0", false, "0", "10", "51", "30", false, "EA"},
};

InputForm InputOf(const Birth& b) {
    return {.Name = b.name, .Month = b.month, .Day = b.day, .Year = b.year, .Hour = b.hour, .Minute = b.minute,
            .PM = !b.am, .Zone = b.zone, .LongDeg = b.longDeg, .LongMin = b.longMin, .East = b.east,
            .LatDeg = b.latDeg, .LatMin = b.latMin, .South = b.south};
}

double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// Display angle of a device direction (y down on the device), degrees.
double DeviceAngle(QPointF from, QPointF to) {
    return Norm360(std::atan2(-(to.y() - from.y()), to.x() - from.x()) * 180 / std::numbers::pi);
}

double AngleGap(double a, double b) {
    double d = std::fabs(Norm360(a) - Norm360(b));
    return d > 180 ? 360 - d : d;
}

// The frame as drawn: both circles round about one centre, every spoke from
// the inner circle to the outer one along its cusp's angle, every aspect
// line ending on the inner circle, and a tick on it for every placed point.
// `tolerance` in device pixels.
void ExpectFrameMeets(const DrawnPicture& pic, const CuspArray& cusps, int typeChart, std::size_t aspectLines,
                      std::size_t points, double tolerance) {
    ASSERT_GE(pic.ellipses.size(), 2u);
    const QRectF outer = pic.ellipses[0], inner = pic.ellipses[1];
    EXPECT_NEAR(outer.width(), outer.height(), 2 * tolerance) << "the outer circle is round";
    const QPointF c = outer.center();
    EXPECT_LE(Distance(inner.center(), c), tolerance);
    const double ro = outer.width() / 2, ri = inner.width() / 2;
    std::vector<double> want = SpokeAngles(cusps, typeChart);
    std::vector<double> got;
    std::size_t aspects = 0, ticks = 0;
    for (const QLineF& l : pic.lines) {
        const double d1 = Distance(l.p1(), c), d2 = Distance(l.p2(), c);
        if (std::max(d1, d2) > ro * 1.1) continue;  // the printed grid below the wheel
        const QPointF near = d1 < d2 ? l.p1() : l.p2(), far = d1 < d2 ? l.p2() : l.p1();
        const bool radial = AngleGap(DeviceAngle(c, near), DeviceAngle(c, far)) < 0.5;
        if (radial && std::max(d1, d2) > (ri + ro) / 2) {
            EXPECT_NEAR(std::min(d1, d2), ri, tolerance) << "a spoke starts on the inner circle";
            EXPECT_NEAR(std::max(d1, d2), ro, tolerance) << "a spoke ends on the outer circle";
            got.push_back(DeviceAngle(near, far));
        } else if (std::fabs(d1 / ri - 1) < 0.03 && std::fabs(d2 / ri - 1) < 0.03 && l.length() > ri * 0.1) {
            EXPECT_NEAR(d1, ri, tolerance) << "an aspect line ends on the inner circle";
            EXPECT_NEAR(d2, ri, tolerance) << "an aspect line ends on the inner circle";
            ++aspects;
        } else if (radial && std::fabs(std::min(d1, d2) - ri) <= tolerance && std::max(d1, d2) < ri * 1.1) {
            ++ticks;
        }
    }
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(AngleGap(got[i], want[i]), 0.1) << "the spoke lies on its cusp";
    }
    EXPECT_EQ(aspects, aspectLines);
    EXPECT_EQ(ticks, points) << "a tick for every point, on the inner circle";
}

class WheelPicture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(Start());
        ProgramState& p = State();
        LoadWheelDataFiles(p.Paths.AppDir, p.Wheel.Tables);
        p.Options.Opt[47] = 1;  // aspect lines on
    }

    WheelWindow* OpenChart(const Birth& b) {
        ComputeNatalChart(InputOf(b), b.houses, State().Chart);
        WheelWindow* w = OpenWheelWindow(*app, app->WheelParts());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << "the wheel window is shown";
        EXPECT_TRUE(WaitForPaint(Child<WheelCanvas>(w, "WheelCanvas"))) << "the wheel is drawn";
        return w;
    }

    // The window copy at a window area's size, as the screen draws it.
    DrawnPicture WindowPicture(WheelWindow* w, QSize size) {
        RecordingPaintDevice device(size.width(), size.height(), Child<WheelCanvas>(w, "WheelCanvas")->logicalDpiX());
        QPainter painter(&device);
        w->RenderWindowOn(painter, size, false);
        painter.end();
        return device.Picture();
    }

    // The full-page copy on a letter page of a PDF printer at its resolution.
    DrawnPicture PagePicture(QPrinter& printer) {
        const QRectF page = PrinterPageRect(printer);
        RecordingPaintDevice device(static_cast<int>(page.width()), static_cast<int>(page.height()),
                                    printer.resolution());
        QPainter painter(&device);
        PrinterWheelSurface surface(painter, printer);
        ProgramState& p = State();
        WheelPaintInput in{p.Wheel, p.Options, p.HouseStartAngle, p.Config.TypeChart, false, true,
                           p.Paths.AppDir, p.Paths.OrbFilePath, {}};
        int16_t scale = 0;
        PaintWheelPrinter(surface, in, scale);
        painter.end();
        return device.Picture();
    }
};

TEST_F(WheelPicture, SpokesCirclesAndLineEndsMeetOnEveryWindowShapeAndOnPaper) {
    const QSize shapes[] = {QSize(937, 747), QSize(500, 800), QSize(1400, 600)};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir + "/meet.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const double pageTolerance = 0.1 / 25.4 * printer.resolution();  // 0.1 mm
    for (const Birth& b : HardCharts) {
        SCOPED_TRACE(b.name);
        for (int type : {WheelTypeAmerican, WheelTypeEuropean}) {
            SCOPED_TRACE(type == WheelTypeAmerican ? "American" : "European");
            State().Config.TypeChart = type;
            WheelWindow* w = OpenChart(b);
            const CuspArray cusps = State().Wheel.Snapshot.WheelCusps;
            // Counted after the window's own paint (OpenChart waits for it),
            // so that no later paint moves the points.
            WindowPicture(w, shapes[0]);
            const WheelState& wheel = State().Wheel;
            const std::size_t lines =
                SelectAspectLines(wheel.Snapshot.WheelLongitude, wheel.Points.WheelTrueAngle, State().Options, 1).size();
            std::size_t points = BodyCount;
            if (HouseOfPoint(wheel.Snapshot.WheelHouses, 12) != 0) {
                // Over seven points in a house: its South Node and Fortune go unlabelled.
                int count[13] = {};
                for (int p = 1; p <= 15; ++p) ++count[HouseOfPoint(wheel.Snapshot.WheelHouses, p)];
                for (int p : {12, 13}) points -= count[HouseOfPoint(wheel.Snapshot.WheelHouses, p)] > 7;
            }
            if (const char* pictures = std::getenv("KORVENTA_PICTURES")) {
                // For a person to look at.
                const QString name = QString::fromLatin1(b.name).replace(' ', '-') + (type ? "-eu" : "-am");
                w->RenderWindowImage(shapes[0], false).save(QString::fromUtf8(pictures) + "/" + name + ".png");
                w->grab().save(QString::fromUtf8(pictures) + "/" + name + "-window.png");
            }
            for (QSize shape : shapes) {
                SCOPED_TRACE(shape.width() * 10000 + shape.height());
                ExpectFrameMeets(WindowPicture(w, shape), cusps, type, lines, points, 1.0);
            }
            SCOPED_TRACE("paper");
            ExpectFrameMeets(PagePicture(printer), cusps, type, lines, points, pageTolerance);
        }
    }
}

// Nearest and farthest distance of a box's points from c.
std::pair<double, double> Reach(const QRectF& box, QPointF c) {
    const double nx = std::clamp(c.x(), box.left(), box.right()), ny = std::clamp(c.y(), box.top(), box.bottom());
    const double fx = std::max(std::fabs(box.left() - c.x()), std::fabs(box.right() - c.x()));
    const double fy = std::max(std::fabs(box.top() - c.y()), std::fabs(box.bottom() - c.y()));
    return {std::hypot(nx - c.x(), ny - c.y()), std::hypot(fx, fy)};
}

bool LineMeetsBox(const QLineF& l, const QRectF& box) {
    // Sampled finely enough for boxes of a few pixels.
    const int steps = static_cast<int>(l.length()) + 1;
    for (int i = 0; i <= steps; ++i)
        if (box.contains(l.pointAt(static_cast<double>(i) / steps))) return true;
    return false;
}

// Every text of a picture lies inside `area` and none touches a spoke or
// runs across a circle.
void ExpectTextsInsideAndClearOfTheFrame(const DrawnPicture& pic, const QRectF& area) {
    ASSERT_GE(pic.ellipses.size(), 2u);
    const QPointF c = pic.ellipses[0].center();
    const double ro = pic.ellipses[0].width() / 2, ri = pic.ellipses[1].width() / 2;
    std::vector<QLineF> spokes;
    for (const QLineF& l : pic.lines)
        if (std::max(Distance(l.p1(), c), Distance(l.p2(), c)) > ro - 2 &&
            std::min(Distance(l.p1(), c), Distance(l.p2(), c)) < ri + 2)
            spokes.push_back(l);
    for (const auto& t : pic.texts) {
        if (t.ink.isEmpty()) continue;
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_TRUE(area.contains(t.ink)) << "inside the area";
        const auto [nearest, farthest] = Reach(t.ink, c);
        for (double r : {ri, ro}) EXPECT_FALSE(nearest < r && r < farthest) << "across a circle";
        for (const QLineF& l : spokes) EXPECT_FALSE(LineMeetsBox(l, t.ink)) << "on a spoke";
    }
}

// At any window shape every text of the wheel lies inside the window, and
// none touches a spoke or runs across a circle.
TEST_F(WheelPicture, LabelsInsideTheWindowAndClearOfSpokesAndCircles) {
    const QSize shapes[] = {QSize(750, 1000), QSize(800, 800), QSize(937, 747), QSize(1400, 600)};
    for (const Birth& b : HardCharts) {
        SCOPED_TRACE(b.name);
        for (int type : {WheelTypeAmerican, WheelTypeEuropean}) {
            SCOPED_TRACE(type == WheelTypeAmerican ? "American" : "European");
            State().Config.TypeChart = type;
            WheelWindow* w = OpenChart(b);
            for (QSize shape : shapes) {
                SCOPED_TRACE(shape.width() * 10000 + shape.height());
                ExpectTextsInsideAndClearOfTheFrame(WindowPicture(w, shape),
                                                    QRectF(0, 0, shape.width(), shape.height()));
            }
        }
    }
}

// The half page keeps its labels clear of the rim and the spokes, as the
// full page does, although its text is larger beside the wheel than the
// window's.
TEST_F(WheelPicture, HalfPageLabelsClearOfSpokesAndCircles) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir + "/clear.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const QRectF page = PrinterPageRect(printer);
    for (const Birth& b : HardCharts) {
        SCOPED_TRACE(b.name);
        for (int type : {WheelTypeAmerican, WheelTypeEuropean}) {
            SCOPED_TRACE(type == WheelTypeAmerican ? "American" : "European");
            State().Config.TypeChart = type;
            WheelWindow* w = OpenChart(b);
            RecordingPaintDevice device(static_cast<int>(page.width()), static_cast<int>(page.height()),
                                        printer.resolution());
            QPainter painter(&device);
            w->DrawHalfPage(painter, page, WheelPageRect(printer));
            painter.end();
            SCOPED_TRACE("half page");
            ExpectTextsInsideAndClearOfTheFrame(device.Picture(),
                                                QRectF(page.left(), page.top(), page.width(), page.height() / 2));
            SCOPED_TRACE("full page");
            ExpectTextsInsideAndClearOfTheFrame(PagePicture(printer), page);
        }
    }
}

// The screen's raster sets every text's baseline on a whole pixel row and
// hints its outline: texts stacked down a spoke (the MC's degrees among
// them) keep a pixel of white between their inks even so, in the window
// size the wheel opens at.
TEST_F(WheelPicture, StackedTextsKeepAPixelApartOnTheScreensRows) {
    const Birth charts[] = {HardCharts[0], HardCharts[1], HardCharts[3]};
    int stacked = 0;
    for (const Birth& b : charts) {
        SCOPED_TRACE(b.name);
        for (int type : {WheelTypeAmerican, WheelTypeEuropean}) {
            SCOPED_TRACE(type == WheelTypeAmerican ? "American" : "European");
            State().Config.TypeChart = type;
            WheelWindow* w = OpenChart(b);
            const DrawnPicture pic = WindowPicture(w, QSize(937, 747));
            ASSERT_GE(pic.ellipses.size(), 2u);
            const QPointF c = pic.ellipses[1].center();
            const double ri = pic.ellipses[1].width() / 2;
            // Each ink box where the raster puts it: its baseline rounded.
            std::vector<const DrawnText*> texts;
            std::vector<QRectF> inks;
            for (const DrawnText& t : pic.texts) {
                if (t.ink.isEmpty() || Distance(t.ink.center(), c) <= ri) continue;
                texts.push_back(&t);
                inks.push_back(t.ink.translated(0, std::round(t.baseline.y()) - t.baseline.y()));
            }
            for (std::size_t i = 0; i < inks.size(); ++i)
                for (std::size_t j = 0; j < inks.size(); ++j) {
                    const QRectF& above = inks[i];
                    const QRectF& below = inks[j];
                    // One above the other, their columns shared.
                    if (i == j || above.right() <= below.left() || below.right() <= above.left()) continue;
                    if (above.center().y() >= below.center().y() || below.top() - above.bottom() > 3) continue;
                    if (std::min(above.right(), below.right()) - std::max(above.left(), below.left()) <
                        0.5 * std::min(above.width(), below.width()))
                        continue;
                    ++stacked;
                    EXPECT_GE(below.top() - above.bottom(), 1.0)
                        << texts[i]->text.toStdString() << " over " << texts[j]->text.toStdString() << " at "
                        << texts[i]->baseline.x() << "," << texts[i]->baseline.y();
                }
        }
    }
    EXPECT_GT(stacked, 20) << "the labels read down the spokes were found";
}

// Font measures are built once per font and kept: painting the same wheel
// again measures nothing anew.
TEST_F(WheelPicture, ARepeatedPaintBuildsNoFontMeasures) {
    for (int type : {WheelTypeAmerican, WheelTypeEuropean}) {
        SCOPED_TRACE(type);
        State().Config.TypeChart = type;
        WheelWindow* w = OpenChart(HardCharts[0]);
        w->RenderWindowImage(QSize(1024, 768), false);
        const int built = FontMeasureSetsBuilt();
        w->RenderWindowImage(QSize(1024, 768), false);
        EXPECT_EQ(FontMeasureSetsBuilt(), built);
    }
}

// Pixel height of the tallest text drawn in a font of `pointSize` points or
// more at the device's resolution: the largest glyphs of a wheel.
double LargestTextPixels(const DrawnPicture& pic, int dpi) {
    double most = 0;
    for (const auto& t : pic.texts) most = std::max(most, t.font.pointSizeF() * dpi / 72.0);
    return most;
}

// The half page is drawn as lines and text in the upper half of the page,
// its text as large beside its wheel as the full page's beside its own.
TEST_F(WheelPicture, HalfPageIsDrawnAsVectorsScaledLikeTheFullPage) {
    WheelWindow* w = OpenChart(HardCharts[0]);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir + "/sizes.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    const QRectF page = PrinterPageRect(printer);
    const int dpi = printer.resolution();

    const DrawnPicture full = PagePicture(printer);
    RecordingPaintDevice device(static_cast<int>(page.width()), static_cast<int>(page.height()), dpi);
    QPainter painter(&device);
    w->DrawHalfPage(painter, page, WheelPageRect(printer));
    painter.end();
    const DrawnPicture half = device.Picture();

    ASSERT_GE(full.ellipses.size(), 2u);
    ASSERT_GE(half.ellipses.size(), 2u);
    const double wheelRatio = half.ellipses[0].width() / full.ellipses[0].width();
    EXPECT_GT(wheelRatio, 0.5);
    EXPECT_LE(half.ellipses[0].bottom(), page.height() / 2) << "the wheel stays in the upper half";
    const double textRatio = LargestTextPixels(half, dpi) / LargestTextPixels(full, dpi);
    EXPECT_NEAR(textRatio, wheelRatio, 0.05) << "text scales with the wheel";
    EXPECT_GT(half.texts.size(), 100u) << "labels as text, not as a picture";

    // The printed file holds the heading as text.
    const std::string pdf = dir + "/half.pdf";
    PrintToPdf(pdf);
    messages.answers.push_back(MsgAnswer::No);
    Child<QAction>(w, "mnuPrintChartwheel")->trigger();
    std::string text;
    if (FILE* p = popen(("pdftotext '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p)) text += buf;
        pclose(p);
    }
    EXPECT_NE(text.find("stellium London 1962 - natal"), std::string::npos) << text;
    if (const char* pictures = std::getenv("KORVENTA_PICTURES"))
        std::system(("pdftoppm -r 90 -png -singlefile '" + pdf + "' '" + pictures + "/half-page'").c_str());
}

// A random chart: cusps of uneven houses, planets partly bunched round a
// random place (stelliums), the nodes opposite, the angles on their cusps,
// some bodies retrograde.
WheelSnapshot RandomChart(std::mt19937& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    CuspArray cusps{};
    double sizes[13], total = 0;
    for (int h = 1; h <= 12; ++h) total += sizes[h] = 10 + 40 * unit(rng);
    double at = 360 * unit(rng);
    for (int h = 1; h <= 12; ++h) {
        cusps[static_cast<std::size_t>(DisplaySlotOfHouse(h))] = Norm360(at);
        at += sizes[h] * 360 / total;
    }
    BodyArray lon{};
    const double bunch = 360 * unit(rng), spread = 5 + 40 * unit(rng);
    for (std::size_t p = 1; p <= 10; ++p)
        lon[p] = Norm360(unit(rng) < 0.6 ? bunch + spread * (unit(rng) - 0.5) : 360 * unit(rng));
    lon[11] = 360 * unit(rng);
    lon[12] = Norm360(lon[11] + 180);
    lon[13] = 360 * unit(rng);
    lon[14] = cusps[4];
    lon[15] = cusps[1];
    WheelSnapshot snap = wheel_test::MakeSnapshot(lon, cusps);
    snap.WheelRetroFlags = std::string(15, ' ');
    for (std::size_t p = 1; p <= 10; ++p)
        if (unit(rng) < 0.3) snap.WheelRetroFlags[p - 1] = 'R';
    return snap;
}

bool Overlap(const QRectF& a, const QRectF& b) {
    // Anti-aliased edges may share a quarter pixel.
    return a.adjusted(0.25, 0.25, -0.25, -0.25).intersects(b.adjusted(0.25, 0.25, -0.25, -0.25));
}

// Point labels laid out with the real font metrics of a 937 by 747 window
// area and drawn on a recording device: within a label no two items' ink
// touch, and no two labels touch, over a thousand random charts in both
// styles.
TEST(WheelLabels, NoItemsOrLabelsOverlapOnRealFonts) {
    OptionValues opt;
    ASSERT_TRUE(LoadOptionsFile(std::string(KORVENTA_DATA_DIR) + "/OPTIONS.OPT", opt));
    WheelDrawingTables tables;
    ASSERT_TRUE(LoadWheelDataFiles(KORVENTA_DATA_DIR, tables).empty());
    const std::array<int16_t, 13> starts = AmericanHouseStartAngles();
    const QSize area(937, 747);
    RecordingPaintDevice device(area.width(), area.height(), 96);
    QPainter painter(&device);
    PainterWheelSurface surface(painter, QRectF(0, 0, area.width(), area.height()));
    const double r = static_cast<double>(area.height()) / area.width();
    surface.SetScale(-300, 300 * r, 300, -300 * r);
    surface.SetFontName(GlyphFontName);
    SurfaceTextMetrics metrics(surface);

    std::mt19937 rng(20261219);
    int itemClashes = 0, labelClashes = 0, labels = 0;
    std::string firstClash;
    for (int chart = 0; chart < 1000; ++chart) {
        const WheelSnapshot snap = RandomChart(rng);
        const WheelHouseSizes sizes = ComputeHouseSizes(snap.WheelCusps);
        for (int type : {WheelTypeAmerican, WheelTypeEuropean}) {
            const PointPlacement placed = PlacePointsAroundWheel(snap, sizes, type, starts, tables, {});
            const auto laidOut = LayOutPointLabels(placed, type, WheelTarget::Window, snap.WheelRetroFlags, opt,
                                                   metrics, surface.YUnitsPerXUnit())
                                     .labels;
            std::vector<std::vector<QRectF>> inks;
            for (const std::vector<WheelText>& label : laidOut) {
                device.Forget();
                DrawItems(surface, label);
                std::vector<QRectF> boxes;
                for (const auto& t : device.Picture().texts)
                    if (!t.ink.isEmpty()) boxes.push_back(t.ink);
                inks.push_back(boxes);
            }
            labels += static_cast<int>(inks.size());
            for (std::size_t a = 0; a < inks.size(); ++a) {
                for (std::size_t i = 0; i < inks[a].size(); ++i)
                    for (std::size_t j = i + 1; j < inks[a].size(); ++j)
                        if (Overlap(inks[a][i], inks[a][j])) ++itemClashes;
                for (std::size_t b = a + 1; b < inks.size(); ++b) {
                    bool clash = false;
                    for (const QRectF& x : inks[a])
                        for (const QRectF& y : inks[b]) clash = clash || Overlap(x, y);
                    if (clash && firstClash.empty())
                        firstClash = "chart " + std::to_string(chart) + (type ? " European" : " American") +
                                     ", points " + std::to_string(placed.placed[a].point) + " and " +
                                     std::to_string(placed.placed[b].point);
                    labelClashes += clash;
                }
            }
        }
    }
    painter.end();
    EXPECT_GT(labels, 1000 * 2 * 13);
    EXPECT_EQ(itemClashes, 0);
    EXPECT_EQ(labelClashes, 0) << firstClash;
}

}  // namespace
}  // namespace korventa::testsupport
