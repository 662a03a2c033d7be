// The Data window's file work: the saved data file with its form feeds,
// the suggested file name, the print file lines and the font steps.
#include <gtest/gtest.h>

#include "output/datawindow.h"

namespace korventa {
namespace {

OutputBuffers BufferOf(int lines) {
    OutputBuffers b;
    b.OutputAll.clear();
    for (int i = 0; i < lines; ++i) b.OutputAll.push_back("line " + std::to_string(i));
    b.OutputAll.push_back("");  // the spare element
    b.OutputAllCount = static_cast<int16_t>(lines);
    return b;
}

// Indexes (into the written lines) of the form-feed lines.
std::vector<int> FormFeeds(const std::vector<std::string>& lines) {
    std::vector<int> at;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (lines[i] == "\f") at.push_back(i);
    return at;
}

TEST(SavedDataFile, FormFeedsAfterEveryPage) {
    // A saved-data page length of 61: P = 60, a form feed after elements 60, 120, ... and at the end.
    auto lines = SavedDataLines(BufferOf(130), 61);
    ASSERT_EQ(lines.size(), 131u + 3u);
    EXPECT_EQ(lines[0], "line 0");
    EXPECT_EQ(lines[60], "line 60");
    EXPECT_EQ(lines[61], "\f") << "the first page holds P + 1 lines";
    EXPECT_EQ(lines[122], "\f");
    EXPECT_EQ(lines[132], "") << "the spare element";
    EXPECT_EQ(lines[133], "\f");
    EXPECT_EQ(FormFeeds(lines), (std::vector<int>{61, 122, 133}));
}

TEST(SavedDataFile, PageLengthOfOneOrLessMeansNoBreaks) {
    for (float opt45 : {1.0f, 0.0f, -5.0f, 1.4f}) {
        SCOPED_TRACE(opt45);
        auto lines = SavedDataLines(BufferOf(10), opt45);
        EXPECT_EQ(lines.size(), 11u);
        EXPECT_TRUE(FormFeeds(lines).empty());
    }
    // A page length of two puts a form feed after every element from 1 on.
    EXPECT_EQ(FormFeeds(SavedDataLines(BufferOf(3), 2)), (std::vector<int>{2, 4, 6, 7}));
}

TEST(SavedDataFile, EmptyBufferStillWritesItsSpareLine) {
    OutputBuffers b;
    auto lines = SavedDataLines(b, 61);
    EXPECT_EQ(lines, (std::vector<std::string>{"", "\f"}));
}

TEST(DefaultSaveName, FirstWordCutAndMadeSafe) {
    struct Case {
        const char* name;
        const char* want;
    };
    const Case cases[] = {
        {"Jane Ann Doe", "Jane.DOC"},
        {"Abcdefghijk", "Abcdefgh.DOC"},
        {"Now", "Now.DOC"},
        {" Leading blank", "DATA.DOC"},
        {"", "DATA.DOC"},
        {"../../etc/passwd", "etcpassw.DOC"},
        {".hidden", "hidden.DOC"},
        {"a\\b:c", "abc.DOC"},
        {"Tab\there", "Tabhere.DOC"},
        {"...", "DATA.DOC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DefaultSaveFileName(c.name), c.want);
    }
}

TEST(DataWindowFonts, StepsAndLimits) {
    EXPECT_EQ(IncreasedFontSize(11.5, 1.5), 12.25);
    EXPECT_EQ(IncreasedFontSize(12.25, 1.5), 12.25) << "12 or more stays";
    EXPECT_EQ(DecreasedFontSize(8.5, 1.2), 7.9);
    EXPECT_EQ(DecreasedFontSize(7.9, 1.2), 7.9);
    EXPECT_EQ(DecreasedFontSize(8, 1.5), 8);
}

TEST(PrintFile, LinesAndSmallFont) {
    std::vector<std::string> buf = {"a", "b", ""};
    EXPECT_EQ(BufferLines(buf, 2), buf) << "0 to the count inclusive";
    EXPECT_FALSE(NeedsSmallPrintFont({std::string(80, 'x')}, 80));
    EXPECT_TRUE(NeedsSmallPrintFont({"short", std::string(81, 'x')}, 80));
}

}  // namespace
}  // namespace korventa
