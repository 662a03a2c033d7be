// Orb files and the orb editor's file work, the reader of the wheel's
// drawing tables, and the files we ship for them: NATAL.ORB, RADIUS.DAT and
// HCDATA.DAT.
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/options.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/wheel/wheel_fixtures.h"
#include "wheel/orbs.h"
#include "wheel/placement.h"
#include "wheel/tables.h"

namespace korventa {
namespace {

namespace fs = std::filesystem;

using TempDir = TempFolderTest;

using OrbFile = TempDir;

TEST_F(OrbFile, NumbersFromTheFirstSevenCharacters) {
    struct Case {
        const char* name;
        const char* line;
        float want;
    };
    const Case cases[] = {
        {"blanks around the number, then a description", "  6.5  orb of the sextile", 6.5f},
        {"decimal comma stops the number", "6,5    sextile", 6},
        {"number after the 7th character", "        7 square", 0},
        {"blanks only: 0", "   ", 0},
        {"negative", "-1     odd", -1},
        {"digits split by a blank read together", " 1 5   x", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OrbTable orbs;
        orbs.Orbs[1] = 99;
        OrbReadResult r = LoadOrbFile(Write("ONE.ORB", std::string(c.line) + "\r\n2\r\n"), orbs);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.linesRead, 2);
        EXPECT_FLOAT_EQ(orbs.Orbs[1], c.want);
        EXPECT_FLOAT_EQ(orbs.Orbs[2], 2);  // a line of blanks does not stop the reading
    }
}

TEST_F(OrbFile, EmptyLineStopsAndUnreadEntriesKeepTheirValues) {
    OrbTable orbs;
    OrbReadResult r = LoadOrbFile(Write("A.ORB", "1\r\n2\r\n3\r\n4\r\n\r\n5\r\n"), orbs);
    EXPECT_EQ(r.linesRead, 4);
    EXPECT_FLOAT_EQ(orbs.Orbs[4], 4);
    EXPECT_FLOAT_EQ(orbs.Orbs[5], 0);  // never read since start-up
    // A short file read over a long one replaces only its own lines; the
    // rest stay as the long file left them.
    std::string longer;
    for (int k = 1; k <= 17; ++k) longer += std::to_string(k) + "\r\n";
    LoadOrbFile(Write("LONG.ORB", longer), orbs);
    LoadOrbFile(Write("SHORT.ORB", "9\n9\n"), orbs);
    EXPECT_FLOAT_EQ(orbs.Orbs[2], 9);
    EXPECT_FLOAT_EQ(orbs.Orbs[3], 3);
    EXPECT_FLOAT_EQ(orbs.Orbs[17], 17);
}

TEST_F(OrbFile, TooManyLinesAndMissingFileAreReported) {
    OrbTable orbs;
    std::string many;
    for (int k = 1; k <= 20; ++k) many += std::to_string(k) + "\r\n";
    OrbReadResult r = LoadOrbFile(Write("MANY.ORB", many), orbs);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.linesRead, 17);
    EXPECT_NE(r.message.find("MANY.ORB"), std::string::npos);
    EXPECT_FLOAT_EQ(orbs.Orbs[17], 17);
    EXPECT_FLOAT_EQ(orbs.Orbs[0], 0);  // index 0 is never written

    OrbTable before = orbs;
    OrbReadResult m = LoadOrbFile(JoinPath(dir, "GONE.ORB"), orbs);
    EXPECT_FALSE(m.ok);
    EXPECT_NE(m.message.find("GONE.ORB"), std::string::npos);
    EXPECT_EQ(orbs.Orbs, before.Orbs);
}

TEST_F(OrbFile, EditorLoadsAndSavesTheCurrentFile) {
    std::string first = Write("NATAL.ORB", "8      conjunction\r\n6      sextile\r\n");
    OrbEditorContent c = LoadOrbEditor(first);
    EXPECT_TRUE(c.fileRead);
    EXPECT_EQ(c.caption, "Edit: " + first);
    EXPECT_EQ(c.text, "8      conjunction\n6      sextile\n");
    // Saved after another orb file was chosen: the text goes to the new file.
    std::string second = Write("OTHER.ORB", "1\r\n");
    std::string error;
    ASSERT_TRUE(SaveOrbEditor(second, c.text + "7", &error)) << error;
    EXPECT_EQ(*ReadWholeFile(second), "8      conjunction\r\n6      sextile\r\n7\r\n");
    EXPECT_EQ(*ReadWholeFile(first), "8      conjunction\r\n6      sextile\r\n");
    // An empty text leaves an empty file; a missing file opens an empty editor.
    ASSERT_TRUE(SaveOrbEditor(second, "", &error));
    EXPECT_EQ(*ReadWholeFile(second), "");
    OrbEditorContent gone = LoadOrbEditor(JoinPath(dir, "GONE.ORB"));
    EXPECT_FALSE(gone.fileRead);
    EXPECT_EQ(gone.text, "");
}

using TableFile = TempDir;

TEST_F(TableFile, ListInputByCommasAndLineEnds) {
    struct Case {
        const char* name;
        const char* bytes;
        bool ok;
        int read;
        std::vector<int> want;  // first values of the table
        const char* messagePart;
    };
    const Case cases[] = {
        {"commas and line ends", "1,2,3\r\n4\r\n-5,6", true, 6, {1, 2, 3, 4, -5, 6}, ""},
        {"blanks around values and an empty line", " 7 , 8\n\n9,\n", true, 3, {7, 8, 9, 0}, ""},
        {"fewer values leave the rest at 0", "1", true, 1, {1, 0, 0}, ""},
        {"a bad field is reported and skipped", "1,x2,3\n", false, 2, {1, 3, 0}, "Line 1"},
        {"not whole", "1\n2.5\n3", false, 2, {1, 3}, "Line 2"},
        {"outside 16 bits", "40000,1", false, 1, {1, 0}, "40000"},
        {"more values than the table", "1,2,3,4,5,6,7,8,9", false, 8, {1, 2, 3, 4, 5, 6, 7, 8}, "only the first 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int16_t, 8> t{};
        TableReadResult r = ReadIntegerTable(Write("T.DAT", c.bytes), t.data(), 8);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.valuesRead, c.read);
        for (std::size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(t[i], c.want[i]) << i;
        EXPECT_NE(r.message.find(c.messagePart), std::string::npos) << r.message;
    }
    std::array<int16_t, 8> kept{};
    kept[0] = 5;
    TableReadResult m = ReadIntegerTable(JoinPath(dir, "NONE.DAT"), kept.data(), 8);
    EXPECT_FALSE(m.ok);
    EXPECT_NE(m.message.find("NONE.DAT"), std::string::npos);
    EXPECT_EQ(kept[0], 5);
}

TEST_F(TableFile, MissingTablesAreNamed) {
    WheelDrawingTables t;
    std::vector<std::string> problems = LoadWheelDataFiles(dir, t);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("HCDATA.DAT"), std::string::npos);
    EXPECT_NE(problems[1].find("RADIUS.DAT"), std::string::npos);
}

// The delivered files, pinned by count and sum.
TEST(DeliveredWheelFiles, PinnedByCountAndSum) {
    WheelDrawingTables t;
    EXPECT_TRUE(LoadWheelDataFiles(KORVENTA_DATA_DIR, t).empty());
    long hcSum = 0, radiusSum = 0;
    for (int16_t v : t.HcData) hcSum += v;
    for (int16_t v : t.RadiusData) radiusSum += v;
    EXPECT_EQ(hcSum, 362);
    EXPECT_EQ(radiusSum, 69831);
    TableReadResult hc = ReadIntegerTable(JoinPath(KORVENTA_DATA_DIR, "HCDATA.DAT"), t.HcData.data(), HcDataCount);
    EXPECT_EQ(hc.valuesRead, 121);
    TableReadResult rd =
        ReadIntegerTable(JoinPath(KORVENTA_DATA_DIR, "RADIUS.DAT"), t.RadiusData.data(), RadiusDataCount);
    EXPECT_EQ(rd.valuesRead, 361);

    OrbTable orbs;
    OrbReadResult o = LoadOrbFile(JoinPath(KORVENTA_DATA_DIR, "NATAL.ORB"), orbs);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(o.linesRead, 17);
    float sum = 0;
    for (float v : orbs.Orbs) sum += v;
    EXPECT_FLOAT_EQ(sum, 54);
    EXPECT_FLOAT_EQ(orbs.Orbs[1], 8);  // conjunction
    EXPECT_FLOAT_EQ(orbs.Orbs[2], 6);  // sextile
}

TEST(DeliveredWheelFiles, LabelsStayInTheirRing) {
    WheelDrawingTables t;
    ASSERT_TRUE(LoadWheelDataFiles(KORVENTA_DATA_DIR, t).empty());
    // Every cusp-label item stands outside the outer circle and on the
    // printed page (x -249 to 281, y -398.25 to 264.25 for the American wheel).
    for (int i = 0; i < 120; i += 2) {
        SCOPED_TRACE(i);
        double x = t.HcData[static_cast<std::size_t>(i)], y = t.HcData[static_cast<std::size_t>(i + 1)];
        EXPECT_GT(std::hypot(x, y), 217);
        EXPECT_GE(x, -249);
        EXPECT_LE(y, 225);  // and inside the window's top edge
        EXPECT_GE(y, -225);
    }
    // Every point label read inward from its radius stays outside the inner
    // circle, with the delivered options' font sizes.
    OptionValues opt;
    ASSERT_TRUE(LoadOptionsFile(JoinPath(KORVENTA_DATA_DIR, "OPTIONS.OPT"), opt));
    wheel_test::FixedMetrics m;
    for (int a = 0; a < 360; ++a) {
        SCOPED_TRACE(a);
        int16_t r = t.RadiusData[static_cast<std::size_t>(a)];
        EXPECT_GT(r, 120);
        EXPECT_LT(r, 217);
        PlacedPoint p;
        p.point = 1, p.lon = 100, p.house = 1, p.angle = a, p.radius = r;
        for (int type : {WheelTypeAmerican, WheelTypeEuropean}) {
            std::vector<WheelText> label =
                DrawPointLabel(p, type, WheelTarget::Window, std::string(15, 'R'), opt, m, 1.0);
            // Every corner of every item's box lies between the circles.
            for (const WheelText& w : label) {
                const double wide = m.TextWidth(w.text, w.fontSize), high = 0.8 * w.fontSize;
                for (double dx : {0.0, wide})
                    for (double dy : {0.0, -high}) {
                        EXPECT_GT(std::hypot(w.x + dx, w.y + dy), 120);
                        EXPECT_LT(std::hypot(w.x + dx, w.y + dy), 217);
                    }
            }
        }
    }
}

}  // namespace
}  // namespace korventa
