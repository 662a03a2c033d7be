// The Report window's screen page and paging, the page model of printouts
// and saved reports, and the suggested save name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/reportpages.h"
#include "output/reportstore.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

using Lines = std::vector<std::string>;

// Each line's text is its own index, so a wrong line in a result tells which one was taken.
ReportStore StoreOf(int lines) {
    ReportStore s;
    ClearReport(s);
    for (int n = 0; n < lines; ++n) AppendReportLine(s, "r" + std::to_string(n));
    return s;
}

std::string Pad(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(ReportScreen, PagingCommands) {
    enum Cmd { Down, Up, Down1, Up1 };
    struct Case { const char* name; int lines; int top; Cmd cmd; int wantTop; int firstShown; int lastShown; };
    // A screen holds 23 lines, and the spare line after the last one counts as showable, hence
    // lastShown 100 for 100 lines. Page down moves by 23, from 69 to 92; from 92 it would pass the
    // end and stays. Line down still moves from 78 and stops at 79.
    constexpr Case cases[] = {
        {"page down from 69 of 100 lines", 100, 69, Down, 92, 92, 100},
        {"page down at the end does nothing", 100, 92, Down, 92, 92, 100},
        {"page up from 10 clamps at 0", 100, 10, Up, 0, 0, 22},
        {"line down", 100, 0, Down1, 1, 1, 23},
        {"line down to the last full page", 100, 78, Down1, 79, 79, 100},
        {"line down past the end", 100, 79, Down1, 79, 79, 100},
        {"line up at the top clamps", 100, 0, Up1, 0, 0, 22},
        {"line up", 100, 5, Up1, 4, 4, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportStore s = StoreOf(c.lines);
        s.ReportTopLine = static_cast<int16_t>(c.top);
        switch (c.cmd) {
            case Down: ReportPageDown(s); break;
            case Up: ReportPageUp(s); break;
            case Down1: ScrollReportDown(s); break;
            case Up1: ScrollReportUp(s); break;
        }
        // This must come before the top line is checked: the clamp at 0 happens while the text is
        // made. Page up alone takes 10 to a negative value, as the repeated page up in the next
        // test shows.
        auto text = ReportScreenText(s);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(s.ReportTopLine, c.wantTop);
        std::string want;
        // The index equal to the number of lines is the spare, expected as an empty line.
        for (int n = c.firstShown; n <= c.lastShown; ++n) want += (n < c.lines ? "r" + std::to_string(n) : "") + "\r\n";
        EXPECT_EQ(*text, want);
    }
}

TEST(ReportScreen, EmptyStoreShowsNothing) {
    ReportStore s = StoreOf(0);
    s.ReportTopLine = -5;
    EXPECT_FALSE(ReportScreenText(s).has_value());
    EXPECT_FALSE(ReportPageDown(s));
    ReportStore far = StoreOf(3);
    far.ReportTopLine = 32767;
    ScrollReportDown(far);
    ReportPageUp(far);
    // From near 32767 down to -32768 is about 65535 lines, and 3000 pages of 23 make 69000, enough
    // to reach the lower limit and push against it.
    for (int k = 0; k < 3000; ++k) ReportPageUp(far);
    EXPECT_EQ(far.ReportTopLine, -32768) << "saturates instead of wrapping";
    // The text starts at the first line again even from the lowest possible top, and ends with the
    // spare.
    EXPECT_EQ(*ReportScreenText(far), "r0\r\nr1\r\nr2\r\n\r\n");
}

// Lines per page are option 31 less option 29, so 66 and 6 give 60. Halves go to the even number:
// 60.5 gives 54 lines and 2.5 gives 2 top lines.
TEST(ReportPageModel, FromOptions) {
    struct Case { const char* name; float o29, o31, o32; int L, T; };
    constexpr Case cases[] = {
        {"typical", 6, 66, 3, 60, 3}, {"no top lines", 6, 60, 0, 54, 0},
        {"negative top lines mean none", 6, 60, -2, 54, 0}, {"halves to even", 6, 60.5f, 2.5f, 54, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OptionValues o;
        o.Opt[29] = c.o29;
        o.Opt[31] = c.o31;
        o.Opt[32] = c.o32;
        const ReportPageModel m = ReportPageModelOf(o);
        EXPECT_EQ(m.linesPerPage, c.L);
        EXPECT_EQ(m.topLines, c.T);
    }
}

// Report line i printed on page p at row r: worked out from the page model
// (page 1 holds lines 0..L-1, page q > 1 holds T empty rows and then L - T
// lines), independent of the layout code.
TEST(ReportPageModel, PagesOfTheTypicalLayout) {
    // Page 1 has no empty top lines and holds 60 report lines, while later pages lose three rows
    // to them and hold 57. With the spare there are 119 lines to place, so 60 + 57 leaves two for
    // page 3.
    const ReportPageModel m{60, 3};
    // Lines 0..117 stored, the spare 118: page 1 lines 0-59, page 2 lines
    // 60-116, page 3 line 117 and the spare.
    const ReportStore s = StoreOf(118);
    const auto pages = ReportPages(s, m);
    ASSERT_EQ(pages.size(), 3u);
    for (const auto& p : pages) EXPECT_EQ(p.size(), 65u) << "60 lines, 4 empty, the footer";
    EXPECT_EQ(pages[0][0], "r0");
    EXPECT_EQ(pages[0][59], "r59");
    EXPECT_EQ(pages[0][64], "") << "page 1's footer is empty";
    EXPECT_EQ(pages[1][0], "");
    EXPECT_EQ(pages[1][2], "");
    EXPECT_EQ(pages[1][3], "r60");
    EXPECT_EQ(pages[1][59], "r116");
    // The six characters of the footer are centred on 80 columns: (80 - 6) / 2 = 37 blanks.
    EXPECT_EQ(pages[1][64], Pad(37) + "Page 2");
    EXPECT_EQ(pages[2][3], "r117");
    EXPECT_EQ(pages[2][4], "") << "the spare line";
    // The last page is filled up with empty rows, so its footer stands on the same row as on a
    // full page.
    for (int r = 5; r < 64; ++r) EXPECT_EQ(pages[2][static_cast<std::size_t>(r)], "") << r;
    EXPECT_EQ(pages[2][64], Pad(37) + "Page 3");
}

TEST(ReportPageModel, PageCountsAndEdges) {
    struct Case { const char* name; int lines; int L; int T; std::size_t pages; std::size_t lastPageSize; };
    // The spare line takes part in every count. Without top lines, 119 + 1 fills two pages of 60
    // exactly, while 120 + 1 needs a third. With one line per page, 3 + 1 gives four pages, each
    // of 1 + 4 + 1 rows.
    constexpr Case cases[] = {
        // 116 lines + spare = 117 laid-out lines (60 + 57) end exactly on
        // page 2: no page of three top lines alone follows.
        {"last line exactly at a page end", 116, 60, 3, 2, 65},
        {"one line more starts page 3", 117, 60, 3, 3, 65},
        {"short report fills page 1", 10, 60, 3, 1, 65},
        {"no top lines", 120, 60, 0, 3, 65},
        {"exact end without top lines", 119, 60, 0, 2, 65},
        {"one line per page", 3, 1, 0, 4, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pages = ReportPages(StoreOf(c.lines), ReportPageModel{c.L, c.T});
        EXPECT_EQ(pages.size(), c.pages);
        EXPECT_EQ(pages.back().size(), c.lastPageSize);
        // A report of one page ends in the empty footer of page 1; otherwise the last footer
        // carries the page count.
        EXPECT_EQ(pages.back().back(), c.pages == 1 ? "" : Pad(37) + "Page " + std::to_string(c.pages));
    }
}

TEST(ReportPageModel, SavedFileHasFormFeeds) {
    const ReportPageModel m{4, 1};
    const Lines got = SavedReportLines(StoreOf(6), m);
    // Lines r0..r5 and the spare: page 1 r0-r3, page 2 one top line and r4,
    // r5 and the spare, which ends page 2 exactly.
    const Lines want = {"r0", "r1", "r2", "r3", "", "", "", "", "", "\f",
                        "", "r4", "r5", "", "", "", "", "", Pad(37) + "Page 2", "\f", "\f"};
    EXPECT_EQ(got, want);
}

TEST(ReportSaveName, SafeSuggestedName) {
    struct Case { const char* name; const char* natal; const char* want; };
    // The name is taken up to the first blank, so a leading blank leaves nothing and the fallback
    // REPORT is used. A tab does not end the word; it is dropped like the other control
    // characters. The literal with \x01 is split because the C after it would otherwise be read as
    // a further hex digit.
    constexpr Case cases[] = {
        {"first word", "Jane Ann Doe", "Jane.TXT"},      {"cut to 8", "Abcdefghijk", "Abcdefgh.TXT"},
        {"leading blank", " Jane", "REPORT.TXT"},        {"path separators dropped", "../etc/x", "etcx.TXT"},
        {"leading dots dropped", "..hidden", "hidden.TXT"}, {"control characters dropped", "A\tB\x01" "C", "ABC.TXT"},
        {"empty", "", "REPORT.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DefaultReportFileName(c.natal), c.want);
    }
}

// Adds nothing to the base class but gives these file tests a suite name of their own.
class SavedReport : public TempFolderTest {};

TEST_F(SavedReport, WritesCrlfAndReportsFailure) {
    const std::string path = JoinPath(dir, "R.TXT");
    // The old file is longer than the new one, so a write that did not truncate it would leave its
    // tail behind.
    Write("R.TXT", "old contents that are longer than the new");
    ASSERT_TRUE(WriteSavedReportFile(path, StoreOf(1), ReportPageModel{2, 0}));
    // With two lines per page, r0 and the spare fill page 1. Four empty rows and the empty footer
    // follow, then the page's form feed and the closing one, each line with its own CRLF.
    EXPECT_EQ(Read("R.TXT"), "r0\r\n\r\n\r\n\r\n\r\n\r\n\r\n\f\r\n\f\r\n");
    std::string error;
    // The folders on the way are not created: the write fails and fills in the error text. The
    // error pointer is optional, as the first call shows.
    EXPECT_FALSE(WriteSavedReportFile(JoinPath(dir, "no/such/folder/R.TXT"), StoreOf(1), ReportPageModel{2, 0}, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace korventa
