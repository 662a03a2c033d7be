// The report store's blocks and limit, and the personal heading file.
#include <gtest/gtest.h>

#include <string>

#include "output/reportstore.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

TEST(ReportStoreBlocks, LineSlots) {
    struct Case { const char* name; int n; int block; int index; };
    constexpr Case cases[] = {
        {"first line", 0, 0, 0},           {"end of block 0", 999, 0, 999},
        {"start of block 1", 1000, 1, 0},  {"end of block 14", 14999, 14, 999},
        {"line 15000", 15000, 15, 0},      {"line 15999", 15999, 15, 999},
        {"line 16000 stays in block 15", 16000, 15, 1000},
        {"last line of the 16-bit count", 32766, 15, 17766},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportSlot s = ReportLineSlot(c.n);
        EXPECT_EQ(s.block, c.block);
        EXPECT_EQ(s.index, c.index);
    }
}

TEST(ReportStoreBlocks, ClearAppendFetch) {
    ReportStore store;
    AppendReportLine(store, "old");
    ClearReport(store);
    EXPECT_EQ(store.ReportLineCount, 0);
    // A cleared store is not physically empty: block 0 keeps two elements and every other block
    // one. Block sizes therefore say nothing direct about the number of lines; ReportLineCount
    // does.
    EXPECT_EQ(store.ReportChunks[0].size(), 2u);
    for (std::size_t b = 1; b < 16; ++b) EXPECT_EQ(store.ReportChunks[b].size(), 1u) << b;

    for (int n = 0; n <= 16000; ++n) ASSERT_TRUE(AppendReportLine(store, "line " + std::to_string(n)));
    EXPECT_EQ(store.ReportLineCount, 16001);
    EXPECT_EQ(store.ReportChunks[14].size(), 1001u) << "1000 lines and the spare";
    EXPECT_EQ(store.ReportChunks[15].size(), 1002u) << "lines 15000..16000 and the spare";
    EXPECT_EQ(store.ReportChunks[15][0], "line 15000");
    EXPECT_EQ(store.ReportChunks[15][999], "line 15999");
    EXPECT_EQ(store.ReportChunks[15][1000], "line 16000");
    EXPECT_EQ(GetReportLine(store, 999), "line 999");
    EXPECT_EQ(GetReportLine(store, 1000), "line 1000");
    EXPECT_EQ(GetReportLine(store, 16000), "line 16000");
    // Index 16001 equals the count here, so it is outside the report. After the blank is appended
    // the same index is a real line with the same text, and only the count shows the difference.
    EXPECT_EQ(GetReportLine(store, 16001), "") << "the spare line";
    EXPECT_EQ(GetReportLine(store, -1), "");

    AppendReportBlank(store);
    EXPECT_EQ(GetReportLine(store, 16001), "");
    EXPECT_EQ(store.ReportLineCount, 16002);
}

TEST(ReportStoreBlocks, SixteenBitLimitStopsTheReport) {
    ReportStore store;
    ClearReport(store);
    // The limit is on the number of lines, so blanks are enough to reach it. At 32767, the largest
    // signed 16-bit value, an append returns false and the count stays put instead of wrapping.
    for (int n = 0; n < ReportLineLimit; ++n) ASSERT_TRUE(AppendReportBlank(store));
    EXPECT_EQ(store.ReportLineCount, 32767);
    EXPECT_FALSE(AppendReportLine(store, "one too many"));
    EXPECT_EQ(store.ReportLineCount, 32767);
    EXPECT_EQ(GetReportLine(store, 32767), "");
}

class PersonalNames : public TempFolderTest {};

TEST_F(PersonalNames, LinesCountsAndMissingFile) {
    ReportStore store;
    LoadPersonalNames(store, dir);
    EXPECT_EQ(store.PersonalCount, 0) << "no file";

    // PersonalLines is filled from index 1. Leading blanks are kept, an empty line counts, and so
    // does a last line without a line end, which makes four.
    Write("PERSONAL.NAM", "Star Gazer Studio\r\n  12 Orbit Lane\r\n\r\nlast, no line end");
    LoadPersonalNames(store, dir);
    ASSERT_EQ(store.PersonalCount, 4);
    EXPECT_EQ(store.PersonalLines[1], "Star Gazer Studio");
    EXPECT_EQ(store.PersonalLines[2], "  12 Orbit Lane");
    EXPECT_EQ(store.PersonalLines[3], "");
    EXPECT_EQ(store.PersonalLines[4], "last, no line end");

    Write("PERSONAL.NAM", "");
    LoadPersonalNames(store, dir);
    EXPECT_EQ(store.PersonalCount, 0) << "an empty file; earlier lines are forgotten";
}

}  // namespace
}  // namespace korventa
