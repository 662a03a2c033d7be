// The keyword system's files: the name of each list item and button, the
// block a file gives in the Data window, a missing or empty file, the folder
// change made by opening the window, and the delivered files themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/paths.h"
#include "common/textfile.h"
#include "output/keywordsystem.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

namespace fs = std::filesystem;

// Checks the keyword system from file name to displayed block. The name functions turn a
// zero-based list position or a button into a file name, and ShowKeywordFile takes that name with
// a folder and fills the Data window, which the fixture records instead of drawing. Two further
// tests cover the folder those names are joined to and the delivered files behind them. A position
// outside its list gives an empty name, so 11 is the last sign and 9 the last planet.
TEST(KeywordSystemNames, EveryListItemAndButton) {
    struct Case {
        const char* name;
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {"first sign", KeywordSignFileName(0), "ARI.TXT"},
        {"Sagittarius", KeywordSignFileName(8), "SAG.TXT"},
        {"last sign", KeywordSignFileName(11), "PIS.TXT"},
        {"sign outside", KeywordSignFileName(12), ""},
        {"first house", KeywordHouseFileName(0), "1st.TXT"},
        {"3rd house", KeywordHouseFileName(2), "3rd.TXT"},
        {"10th house", KeywordHouseFileName(9), "10th.TXT"},
        {"house outside", KeywordHouseFileName(-1), ""},
        {"Sun has its own name", KeywordPlanetFileName(0), "SUN_SUN.TXT"},
        {"Moon", KeywordPlanetFileName(1), "MOO.TXT"},
        {"Mercury", KeywordPlanetFileName(2), "MER.TXT"},
        {"Pluto", KeywordPlanetFileName(9), "PLU.TXT"},
        {"planet outside", KeywordPlanetFileName(10), ""},
        {"Intro", KeywordButtonFileName(KeywordButton::Intro), "INTRO1.TXT"},
        {"Steps", KeywordButtonFileName(KeywordButton::Steps), "INTRO2.TXT"},
        {"Key", KeywordButtonFileName(KeywordButton::Key), "KEY.TXT"},
        {"General", KeywordButtonFileName(KeywordButton::General), "GENERAL.TXT"},
        {"Example", KeywordButtonFileName(KeywordButton::Example), "EXAMPLE1.TXT"},
        {"Summary", KeywordButtonFileName(KeywordButton::Summary), "EXAMPLE2.TXT"},
        {"Aspects", KeywordButtonFileName(KeywordButton::Aspects), "ASPECTS.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

// Starts each test with values that a working call must change: the window holds "old text" and
// topLine is 7, so a block that was never written or a scroll position that was not reset shows
// up. The folder ends in a separator because ShowKeywordFile's path is expected to be the folder
// and the name simply put together.
class KeywordFiles : public TempFolderTest, protected fixtures::RecordingOutput {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        interps = JoinPath(dir, "");
        window.text = "old text";
    }

    std::string interps;
    int16_t topLine = 7;
};

TEST_F(KeywordFiles, ThreeLinesGiveAnIndentedBlock) {
    Write("SAG.TXT", "first\r\n second\r\n\r\n");
    const std::string path = ShowKeywordFile(out, interps, KeywordSignFileName(8), topLine);
    EXPECT_EQ(path, interps + "SAG.TXT");
    // The empty first line, three lines with two blanks each, the empty line
    // the Data window adds and the spare element.
    EXPECT_EQ(window.text, "\r\n  first\r\n   second\r\n  \r\n\r\n\r\n");
    // The count is 5 although the text has six line ends: the empty first line, three file lines
    // and the added line are counted, the spare element is not.
    EXPECT_EQ(buffers.OutputAllCount, 5);
    EXPECT_EQ(topLine, 0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(window.shows, 1);
}

// An empty file differs from a missing one only in the message: the three line ends are the same,
// but nothing is reported.
TEST_F(KeywordFiles, EmptyFileGivesOnlyTheEmptyLines) {
    Write("10th.TXT", "");
    ShowKeywordFile(out, interps, KeywordHouseFileName(9), topLine);
    EXPECT_EQ(window.text, "\r\n\r\n\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(KeywordFiles, NameMatchesInAnyCase) {
    // The file is stored in small letters while the lookup asks for MOO.TXT. Its only line has no
    // line end, yet it must still come out as a complete line.
    Write("moo.txt", "Moon line");
    ShowKeywordFile(out, interps, KeywordPlanetFileName(1), topLine);
    EXPECT_EQ(window.text, "\r\n  Moon line\r\n\r\n\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(KeywordFiles, MissingFileSaysSoAndStillShowsTheBlock) {
    ShowKeywordFile(out, interps, "SUN_SUN.TXT", topLine);
    // Stops the test here if no message came, since the next checks read element 0.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot find the file called " + interps + "SUN_SUN.TXT.");
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(window.text, "\r\n\r\n\r\n") << "the empty first line, the added line, the spare";
    EXPECT_EQ(topLine, 0);
    EXPECT_EQ(window.shows, 1);
}

// A directory entry with the right name is not enough: it must lead to one message and the empty
// block, just as a missing file does.
TEST_F(KeywordFiles, AFolderOfThatNameIsNoFile) {
    fs::create_directory(JoinPath(dir, "KEY.TXT"));
    ShowKeywordFile(out, interps, "KEY.TXT", topLine);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(window.text, "\r\n\r\n\r\n");
}

TEST(KeywordSystemFolder, OpeningTheWindowPointsTheInterpretationsAtTheProgramFolder) {
    FilePaths paths;
    paths.AppDir = "/opt/korventa";
    paths.InterpsDir = "/elsewhere/texts/";
    UseProgramFolderForInterps(paths);
    EXPECT_EQ(paths.InterpsDir, JoinPath("/opt/korventa", ""));
    // The trailing separator matters because file names are appended directly to this folder.
    EXPECT_EQ(paths.InterpsDir.back(), '/');
}

// Every file the window can ask for is delivered, as CR LF text of a few
// lines, none of them longer than the Data window's width.
TEST(KeywordSystemData, EveryFileIsDelivered) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back(KeywordSignFileName(i));
    for (int i = 0; i < 12; ++i) names.push_back(KeywordHouseFileName(i));
    for (int i = 0; i < 10; ++i) names.push_back(KeywordPlanetFileName(i));
    // The cast relies on the button values running from 0 without gaps.
    for (int b = 0; b < KeywordButtonCount; ++b) names.push_back(KeywordButtonFileName(static_cast<KeywordButton>(b)));
    // 12 signs, 12 houses, 10 planets and 7 buttons make 41, so a button added to the enum must be
    // counted here too.
    ASSERT_EQ(names.size(), 41u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = FindFileNoCase(KORVENTA_DATA_DIR, name);
        auto bytes = ReadWholeFile(path);
        ASSERT_TRUE(bytes) << "missing";
        auto lines = SplitLines(*bytes);
        EXPECT_GE(lines.size(), 3u);
        EXPECT_LE(lines.size(), 60u);
        for (std::size_t i = 0; i < bytes->size(); ++i)
            if ((*bytes)[i] == '\n') {
                // Testing i > 0 first keeps i - 1 from wrapping round when the file starts with a
                // line feed.
                ASSERT_TRUE(i > 0 && (*bytes)[i - 1] == '\r') << "CR LF line ends";
            }
        for (const std::string& line : lines) EXPECT_LE(line.size(), 76u) << line;
    }
}

}  // namespace
}  // namespace korventa
