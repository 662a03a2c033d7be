// The output buffers: the spare element, the 16-bit limit and its message,
// the nearly-full warning, what the Data window is given, and the viewer of
// whole text files.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "output/outputbuffers.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

// Deriving from the recorder puts its buffers, messages, window and output port within direct
// reach of the tests. A new fixture for each test starts them afresh.
class Buffers : public ::testing::Test, protected fixtures::RecordingOutput {
protected:

    void Fill(int n) {
        for (int i = 0; i < n; ++i) AppendLine(out, "line " + std::to_string(i));
    }
    // Text, icon and title must all match, so the nearly-full warning is not counted here.
    int BufferFullMessages() const {
        int n = 0;
        for (const auto& m : messages.shown)
            if (m.text == BufferFullMessage && m.icon == MsgIcon::Critical && m.title == "Warning!") ++n;
        return n;
    }
};

TEST_F(Buffers, ThreeLinesGiveFiveShownLines) {
    EmptyOutputAll(buffers);
    BeginOutput(out);
    AppendLine(out, "a");
    AppendBlankLine(out);
    AppendLine(out, "c");
    EXPECT_EQ(buffers.OutputCurrentCount, 3);
    ASSERT_EQ(buffers.OutputAll.size(), 4u);  // the spare element at index count
    EXPECT_EQ(buffers.OutputAll[3], "");
    ShowDataWindow(out);
    // Five lines come from three: the show appends a blank line to the block, and the spare
    // element is written out as one more. The count therefore goes from 3 to 4, without the spare.
    EXPECT_EQ(window.text, "a\r\n\r\nc\r\n\r\n\r\n");
    EXPECT_EQ(buffers.OutputAllCount, 4);
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.caption, "Korventa - Data");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_GE(window.loads, 1);
}

TEST_F(Buffers, BlocksAccumulateInOutputAllOnly) {
    BeginOutput(out);
    Fill(2);
    ShowDataWindow(out);
    BeginOutput(out);
    AppendLine(out, "second");
    ShowDataWindow(out);
    // The first block gives 2 + 1 lines and the second 1 + 1, the extra one in each being the
    // blank line of the show. BeginOutput restarts the current block and leaves OutputAll alone,
    // so the second block begins at index 3.
    EXPECT_EQ(buffers.OutputAllCount, 5);
    EXPECT_EQ(buffers.OutputCurrentCount, 2);
    EXPECT_EQ(window.text, "second\r\n\r\n\r\n");
    EXPECT_EQ(buffers.OutputAll[3], "second");
}

TEST_F(Buffers, NearlyFullWarning) {
    struct Case { const char* name; int before; int warnings; };
    // The blank line added by the show counts too: 999 + 1 is exactly 1000 and passes, 1000 + 1
    // goes over and warns.
    constexpr Case cases[] = {{"999 lines reach 1000: no warning", 999, 0}, {"1000 lines reach 1001", 1000, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Buffers and messages are shared by the cases, so both are emptied before the next count.
        EmptyOutputAll(buffers);
        BeginOutput(out);
        messages.shown.clear();
        Fill(c.before);
        ShowDataWindow(out);
        ASSERT_EQ(static_cast<int>(messages.shown.size()), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(messages.shown[0].text, BufferNearlyFullMessage);
            EXPECT_EQ(messages.shown[0].icon, MsgIcon::Information);
            ShowDataWindow(out);  // and again on every later show
            EXPECT_EQ(messages.shown.size(), 2u);
        }
    }
}

TEST_F(Buffers, FullBufferDropsEachLineWithOneMessage) {
    BeginOutput(out);
    // 32767 is the largest 16-bit count, and reaching it exactly is still allowed.
    Fill(32767);
    EXPECT_EQ(buffers.OutputAllCount, 32767);
    EXPECT_EQ(BufferFullMessages(), 0);
    // This restarts the current block while OutputAll stays full. A refused line goes into neither
    // buffer, which is why the current count is still 0 after twenty tries.
    BeginOutput(out);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(AppendLine(out, "more"));
    EXPECT_EQ(BufferFullMessages(), 20);
    EXPECT_EQ(buffers.OutputAllCount, 32767);
    EXPECT_EQ(buffers.OutputCurrentCount, 0);
    EXPECT_EQ(buffers.OutputAll.size(), 32768u);
    // The show still goes on: its blank line is dropped too, with a message.
    ShowDataWindow(out);
    EXPECT_EQ(BufferFullMessages(), 21);
    EXPECT_EQ(window.shows, 1);
}

// The Data window is shown before a chart's block is written only where no
// buffer warning can come in between; otherwise it waits, so the warning
// still comes before the window appears.
TEST_F(Buffers, DataWindowShownAheadOnlyWhereNoWarningCanComeFirst) {
    struct Case {
        const char* name;
        int16_t allLines;
        int16_t currentLines;
        bool shownAhead;
    };
    // The second and third cases sit on either side of the limit. A listing of the greatest length
    // brings the first of them to 999 lines and the show's blank line to 1000, without a warning;
    // one line more makes 1001.
    const Case cases[] = {
        {"empty buffers", 0, 0, true},
        {"room for a whole listing", 1000 - ChartListingLinesAtMost - 1, 0, true},
        {"a listing could pass the nearly-full mark", 1000 - ChartListingLinesAtMost, 0, false},
        {"already nearly full", 1500, 0, false},
        {"current block at the 16-bit limit", 0, OutputLineLimit - 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so its count of shows is 0 or 1 and not a running total.
        // Buffers and messages remain those of the fixture.
        RecordingDataWindow fresh;
        DataOutput o{buffers, messages, fresh, prefix};
        // Setting the counters is enough, as the decision rests on the counts and no text is
        // handed to the window at this point.
        buffers.OutputAllCount = c.allLines;
        buffers.OutputCurrentCount = c.currentLines;
        EXPECT_EQ(ShowDataWindowAhead(o, ChartListingLinesAtMost), c.shownAhead);
        EXPECT_EQ(fresh.shows, c.shownAhead ? 1 : 0);
        EXPECT_EQ(fresh.caption, c.shownAhead ? "Korventa - Data" : "");
        EXPECT_EQ(fresh.texts.size(), 0u) << "the text comes with the block";
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Buffers, EmptyOutputAllShowsNothing) {
    BeginOutput(out);
    AppendLine(out, "kept on screen");
    ShowDataWindow(out);
    EmptyOutputAll(buffers);  // "Clear all data"
    // Two elements remain although the count is 0, so take the number of lines from OutputAllCount
    // and not from the size of the vector.
    EXPECT_EQ(buffers.OutputAll.size(), 2u);
    // With OutputAll empty the show does nothing at all: no blank line, no new text. The current
    // block keeps its line and the blank from the first show.
    ShowDataWindow(out);  // a font command
    EXPECT_EQ(window.shows, 1);
    EXPECT_EQ(window.texts.size(), 1u);
    EXPECT_EQ(buffers.OutputAllCount, 0);
    EXPECT_EQ(buffers.OutputCurrentCount, 2);
}

class TextFiles : public Buffers {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty folder path.
        ASSERT_TRUE(folder.Create("korventa-textfile")) << "cannot make a temporary folder";
        dir = folder.Path();
    }
    fixtures::TempFolder folder;
    std::string dir;
};

TEST_F(TextFiles, WholeFileAsOneBlock) {
    // Binary mode keeps the CRLF pairs as written on every platform, and the temporary stream
    // closes at the end of the statement, so the file is complete before it is read.
    std::ofstream(dir + "/ESSAY01.TXT", std::ios::binary) << "first\r\nsecond\r\n";
    std::ofstream(dir + "/EMPTY.HLP", std::ios::binary) << "";
    ShowTextFile(out, dir, "\\ESSAY01.TXT");
    // The two lines are followed by the empty piece after the last CRLF, the show's blank line and
    // the spare. An empty file is one empty line and so gives three.
    EXPECT_EQ(window.text, "first\r\nsecond\r\n\r\n\r\n\r\n");
    ShowTextFile(out, dir, "\\empty.hlp");  // any letter case
    EXPECT_EQ(window.text, "\r\n\r\n\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TextFiles, MissingFileKeepsTheBlockOnScreen) {
    BeginOutput(out);
    AppendLine(out, "chart");
    ShowDataWindow(out);
    // The file must be read before the current block is restarted; in the other order a failure
    // would lose the chart, and the count of 2 below would not hold.
    ShowTextFile(out, dir, "\\ESSAY20.TXT");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_EQ(messages.shown[0].text.rfind("Cannot read the file ", 0), 0u) << messages.shown[0].text;
    EXPECT_EQ(buffers.OutputCurrentCount, 2);
    EXPECT_EQ(window.texts.size(), 1u);
}

}  // namespace
}  // namespace korventa
