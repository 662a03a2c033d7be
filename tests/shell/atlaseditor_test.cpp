// The atlas link's exchange files and place texts, the editors' load and
// save, and the sunken frame and progress bar geometry.
#include <chrono>
#include <filesystem>
#include <thread>

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "common/editorfile.h"
#include "shell/atlaslink.h"
#include "shell/sunkenframe.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

namespace fs = std::filesystem;
using AtlasTest = TempFolderTest;

// These tests follow an atlas look-up from finding the program, through reading its exchange files
// into an AtlasExchange, to the question text and the fields it fills. PCATPATH.TXT names the data
// folder and TSRTEMP.TXT in that folder holds the place, so the first must be readable before the
// second can be looked for. A start time passed to the reader separates a fresh answer from a
// leftover one. The remaining tests check how editor text changes line ends between file and
// memory, and the arithmetic of border lines and bar widths. The tests that touch files work
// inside the fixture's folder, dir.
TEST_F(AtlasTest, FindsOnlyAnExecutableAtlasInTheFolder) {
    fs::create_directory(JoinPath(dir, "my atlas"));
    std::string atlasDir = JoinPath(dir, "my atlas");
    EXPECT_FALSE(FindAtlasExecutable(""));
    EXPECT_FALSE(FindAtlasExecutable(atlasDir)) << "no file";
    std::string exe = Write("my atlas/atlas.exe", "#!/bin/sh\n");
    EXPECT_FALSE(FindAtlasExecutable(atlasDir)) << "not executable";
    chmod(exe.c_str(), 0755);
    auto found = FindAtlasExecutable(atlasDir + "/");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, exe) << "any case, absolute";
    EXPECT_FALSE(FindAtlasExecutable("my atlas")) << "a relative folder is never searched";
    fs::create_directory(JoinPath(dir, "dironly"));
    fs::create_directory(JoinPath(dir, "dironly/ATLAS.EXE"));
    EXPECT_FALSE(FindAtlasExecutable(JoinPath(dir, "dironly"))) << "a folder named ATLAS.EXE";
    EXPECT_EQ(AtlasFolderFromAnswer(" /opt/atlas "), "/opt/atlas/");
    EXPECT_EQ(AtlasFolderFromAnswer("/opt/atlas/"), "/opt/atlas/");
    EXPECT_EQ(AtlasFolderFromAnswer(""), "");
}

TEST_F(AtlasTest, ReadsTheExchangeAndBuildsTheQuestion) {
    // The start time is taken before the files are written, so they count as answers to this
    // look-up.
    auto started = fs::file_time_type::clock::now();
    std::string dataDir = JoinPath(dir, "atlas data") + "/";
    fs::create_directory(dataDir);
    Write("PCATPATH.TXT", dataDir + "\r\n");
    Write("atlas data/tsrtemp.txt", "Atlanta, GA\r\n33N45\r\n84W23\r\nFulton\r\n5\r\n");
    auto ex = ReadAtlasExchange(dir, started);
    ASSERT_TRUE(ex.Ok) << ex.Message;
    EXPECT_EQ(ex.AtlasDataDir, dataDir);
    EXPECT_EQ(ex.AtlasLat, "33N45");
    EXPECT_EQ(ex.AtlasLon, "84W23");
    EXPECT_EQ(ex.AtlasTZ, 5.0f);
    EXPECT_EQ(AtlasQuestionText(ex),
              "Accept following data? \n\nLongitude = 84W23\nLatitude  = 33N45\nTime zone =  5");
    std::string msg;
    auto f = FillFromAtlas(ex, &msg);
    ASSERT_TRUE(f);
    EXPECT_EQ(*f->LongDeg, "84");
    EXPECT_EQ(*f->LongMin, "23");
    EXPECT_FALSE(*f->East);
    EXPECT_EQ(*f->LatDeg, "33");
    EXPECT_EQ(*f->LatMin, "45");
    EXPECT_FALSE(*f->South);
    EXPECT_EQ(*f->Zone, "5");
}

TEST_F(AtlasTest, MissingOrOldExchangeFilesAreNotOffered) {
    auto started = fs::file_time_type::clock::now();
    // The folder is given with a trailing slash here and without one in the next call; both
    // messages must show exactly one slash.
    auto ex = ReadAtlasExchange(dir + "/", started);
    EXPECT_FALSE(ex.Ok);
    EXPECT_EQ(ex.Message, "Cannot find the file called PCATPATH in the " + dir + "/ directory.");

    // The data folder named here is the same folder, so both exchange files can sit side by side
    // in dir.
    Write("PCATPATH.TXT", dir + "/\r\n");
    ex = ReadAtlasExchange(dir, started);
    EXPECT_FALSE(ex.Ok);
    EXPECT_EQ(ex.Message, "Cannot find the file called TSRTEMP.TXT in the " + dir + "/ directory.");

    std::string tsr = Write("TSRTEMP.TXT", "x\r\n33N45\r\n84W23\r\nx\r\n5\r\n");
    fs::last_write_time(tsr, started - std::chrono::seconds(30));
    ex = ReadAtlasExchange(dir, started);
    EXPECT_FALSE(ex.Ok) << "a place left from an earlier look-up";
    EXPECT_NE(ex.Message.find("older"), std::string::npos);
    // A file time that lags the clock by a moment is still this look-up's.
    fs::last_write_time(tsr, started - std::chrono::milliseconds(900));
    EXPECT_TRUE(ReadAtlasExchange(dir, started).Ok) << "a coarse file time just before the start";

    // Rewriting the file also renews its time, so only the missing lines can cause this refusal.
    Write("TSRTEMP.TXT", "x\r\n33N45\r\n84W23\r\n");
    EXPECT_FALSE(ReadAtlasExchange(dir, started).Ok) << "fewer than five lines";
}

// The zone line is read only when it is a zone the checks accept; the
// question is never built from anything else.
TEST_F(AtlasTest, AZoneLineThatIsNoZoneIsNotOffered) {
    auto started = fs::file_time_type::clock::now();
    Write("PCATPATH.TXT", dir + "/\r\n");
    // The first two are both 1e40, beyond the range of a float, once as an exponent and once as
    // plain digits. 13 is an ordinary number outside the accepted zones, and the last value is so
    // small that it would be written in E-notation.
    const std::string zones[] = {"1e40", "1" + std::string(40, '0'), "13", "", "five", "0.00000000000001"};
    for (const std::string& zone : zones) {
        SCOPED_TRACE(zone);
        Write("TSRTEMP.TXT", "x\r\n33N45\r\n84W23\r\nx\r\n" + zone + "\r\n");
        AtlasExchange ex = ReadAtlasExchange(dir, started);
        EXPECT_FALSE(ex.Ok);
        EXPECT_NE(ex.Message.find("time zone"), std::string::npos) << ex.Message;
    }
    Write("TSRTEMP.TXT", "x\r\n33N45\r\n84W23\r\nx\r\n -3.5 \r\n");
    AtlasExchange ex = ReadAtlasExchange(dir, started);
    ASSERT_TRUE(ex.Ok) << ex.Message;
    // -3.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(ex.AtlasTZ, -3.5f);
}

TEST(AtlasPlace, CutsAroundTheDirectionLetter) {
    struct Case {
        const char* name;
        const char* text;
        char first, second;
        bool ok;
        const char *deg, *min;
        char letter;
    };
    // Minutes lose their leading zero, so 117W09 gives 9. The two letters passed in are the only
    // ones accepted, in upper case, and exactly one of them may occur: 84W23E holds both W and E
    // and is refused.
    const Case cases[] = {
        {"two-digit degrees and minutes, west", "84W23", 'W', 'E', true, "84", "23", 'W'},
        {"three digits, leading zero minutes", "117W09", 'W', 'E', true, "117", "9", 'W'},
        {"east", "2E20", 'W', 'E', true, "2", "20", 'E'},
        {"south latitude", "33S52", 'N', 'S', true, "33", "52", 'S'},
        {"no letter", "84.23", 'W', 'E', false, "", "", 0},
        {"lower-case letter", "84w23", 'W', 'E', false, "", "", 0},
        {"both letters", "84W23E", 'W', 'E', false, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cut = CutAtlasPlace(c.text, c.first, c.second);
        ASSERT_EQ(cut.has_value(), c.ok);
        // The refused rows end here, as they have no cut to read.
        if (!cut) continue;
        EXPECT_EQ(cut->Degrees, c.deg);
        EXPECT_EQ(cut->Minutes, c.min);
        EXPECT_EQ(cut->Letter, c.letter);
    }
    // Degrees beyond any place are no place: they never reach a number text.
    EXPECT_FALSE(CutAtlasPlace("1" + std::string(400, '0') + "W23", 'W', 'E'));
    EXPECT_FALSE(CutAtlasPlace("181W00", 'W', 'E'));

    AtlasExchange ex;
    ex.Ok = true;
    ex.AtlasLon = "84.23";
    ex.AtlasLat = "33N45";
    std::string msg;
    EXPECT_FALSE(FillFromAtlas(ex, &msg));
    EXPECT_NE(msg.find("84.23"), std::string::npos);
    // Only the longitude and the zone change; the latitude set above is still needed for the fill
    // to succeed.
    ex.AtlasLon = "03W41";
    // Zones count positive to the west, so -1 lies east of Greenwich. The fill takes the sign from
    // the zone and the direction from the letter, without making them agree.
    ex.AtlasTZ = -1;
    auto f = FillFromAtlas(ex, &msg);
    ASSERT_TRUE(f);
    EXPECT_FALSE(*f->East);
    EXPECT_EQ(*f->Zone, "-1") << "a west place keeps a zone east of Greenwich";
}

using EditorTest = TempFolderTest;

TEST(EditorText, SaveDropsOnlyTheLineBreakThatLoadingAdded) {
    struct Case {
        const char* name;
        std::string text;
        std::string want;
    };
    // One final break is dropped, then each remaining line is written with CR LF. "a\n\n" leaves
    // the lines "a" and "", so the empty one survives; "a\nb\nc\n" leaves three lines and gains no
    // empty fourth. CRs are removed only at the end of a line.
    const Case cases[] = {
        {"unchanged three lines", "a\nb\nc\n", "a\r\nb\r\nc\r\n"},
        {"typed last line without Enter keeps its characters", "a\nb\nc\nfourth", "a\r\nb\r\nc\r\nfourth\r\n"},
        {"empty text", "", ""},
        {"one character", "x", "x\r\n"},
        {"only a line break", "\n", "\r\n"},
        {"empty line at the end kept", "a\n\n", "a\r\n\r\n"},
        {"CR LF counts as one break", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"stray CRs at the end of the last line", "a\nb\r\r", "a\r\nb\r\n"},
        {"stray CR before a line break", "a\r\r\nb\n", "a\r\nb\r\n"},
        {"CR inside a line stays", "a\rb\n", "a\rb\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EditorFileContent(c.text), c.want);
    }
}

TEST_F(EditorTest, LoadAndSaveRoundTrip) {
    // The file mixes both kinds of line break and ends without one. Loading turns them all into LF
    // and adds the last; saving writes CR LF throughout, so the bytes differ from the original.
    std::string path = Write("OPTIONS.OPT", "1\r\n2\nthree");
    auto text = LoadEditorText(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "1\n2\nthree\n");
    std::string error;
    ASSERT_TRUE(SaveEditorText(path, *text, &error)) << error;
    EXPECT_EQ(Read("OPTIONS.OPT"), "1\r\n2\r\nthree\r\n");
    // The saved file must be the only entry in the folder, with no helper file left beside it.
    EXPECT_EQ(EntryCount(), 1);
    EXPECT_FALSE(LoadEditorText(JoinPath(dir, "none")));
    // Saving does not create a missing folder; it fails and fills in the error text.
    EXPECT_FALSE(SaveEditorText(JoinPath(dir, "no folder/x"), "x", &error));
    EXPECT_FALSE(error.empty());
}

TEST(SunkenFrame, OnePixelOutsideTheControl) {
    struct Case {
        const char* name;
        int32_t px;
        int32_t wantLines;
    };
    // 15 twips thick at 15 twips per pixel: one pixel; at 12, one pixel at
    // 12 twips (the second step, 24, is beyond the thickness); at 5, three.
    const Case cases[] = {{"15 twips per pixel", 15, 4}, {"12 twips per pixel", 12, 4}, {"5 twips per pixel", 5, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Left 100, top 200, width 300 and height 50 put the right edge at 400 and the bottom at
        // 250, the values the checks below start from.
        FrameRect r = ControlFrameRect(100, 200, 300, 50);
        auto lines = SunkenBorderLines(r, c.px, c.px);
        // Each step outwards draws four lines, one per side. At 5 twips per pixel the steps 5, 10
        // and 15 fit the thickness, which makes 12.
        ASSERT_EQ(static_cast<int32_t>(lines.size()), c.wantLines);
        const FrameLine& left = lines[0];
        EXPECT_EQ(left.x1, 100 - c.px);
        EXPECT_EQ(left.y1, 200 - c.px);
        EXPECT_EQ(left.y2, 250 + c.px);
        EXPECT_EQ(left.color, 0x808080);
        EXPECT_EQ(lines[1].x1, 400 + c.px);
        // Grey on the left and white on the right make the control look sunken; swapping them
        // would make it look raised.
        EXPECT_EQ(lines[1].color, 0xFFFFFF);
    }
    FrameRect thin{0, 0, 10, 10, 1, 1, 0, 0};
    // The rectangle is passed by reference and changed: a thickness of 1 twip is less than a pixel
    // of 20, so it is raised to 20 and one step is still drawn.
    auto lines = SunkenBorderLines(thin, 20, 20);
    EXPECT_EQ(thin.ThickX, 20) << "thickness raised to one pixel";
    EXPECT_EQ(lines.size(), 4u);
}

// The width is the done share of the total times the full width, so 5 of 10 on 500 gives 250. A
// count past the total, 12 of 10, is held at 500.
TEST(ProgressBar, GrowsToTheWholeWidthAndNoFurther) {
    EXPECT_DOUBLE_EQ(ProgressBarWidth(0, 10, 500), 0);
    EXPECT_DOUBLE_EQ(ProgressBarWidth(5, 10, 500), 250);
    EXPECT_DOUBLE_EQ(ProgressBarWidth(10, 10, 500), 500);
    EXPECT_DOUBLE_EQ(ProgressBarWidth(12, 10, 500), 500);
}

}  // namespace
}  // namespace korventa
