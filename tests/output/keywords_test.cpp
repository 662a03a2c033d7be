// The Keywords grid and its topic texts: every non-empty cell is a topic with
// the structure of its kind, the two empty cells and near-miss texts are no
// topic, and the aspect keywords come out line by line.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "output/keywords.h"

namespace korventa {
namespace {

std::vector<std::string> Lines(const std::string& text) { return SplitLines(text); }

// Rows and columns count from 0, so row 11, column 3 is the last cell. Outside the grid the answer
// is an empty string, not a null pointer: EXPECT_STREQ tells the two apart.
TEST(KeywordGrid, CellsByRowAndColumn) {
    struct Case {
        const char* name;
        int row, col;
        const char* want;
    };
    constexpr Case cases[] = {
        {"top left", 0, 0, "Sun"},
        {"last planet", 9, 0, "Pluto"},
        {"aspects under the planets", 10, 0, "Aspects"},
        {"bottom of the first column", 11, 0, "Symbolism"},
        {"signs in the second column", 8, 1, "Sagittarius"},
        {"houses in the third", 9, 2, "10th house"},
        {"elements", 3, 3, "Water"},
        {"empty under the elements", 4, 3, ""},
        {"empty under the qualities", 8, 3, ""},
        {"bottom right", 11, 3, "General 3"},
        {"row outside", 12, 0, ""},
        {"column outside", 0, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(KeywordCellText(c.row, c.col), c.want);
    }
}

// The grid has 12 rows of 4 columns, 48 cells; less the two empty ones under the elements and the
// qualities, that leaves 46 topics. Adding or removing a topic changes this number.
TEST(KeywordGrid, FortySixTopicsEachWithItsText) {
    std::set<std::string> seen;
    int topics = 0;
    for (int r = 0; r < KeywordGridRows; ++r)
        for (int c = 0; c < KeywordGridCols; ++c) {
            const std::string cell = KeywordCellText(r, c);
            if (cell.empty()) {
                // The lookup goes by the cell's text, so clicking an empty cell amounts to asking
                // for the topic "", which must give no value.
                EXPECT_FALSE(ComposeKeywordText(cell)) << "an empty cell shows nothing";
                continue;
            }
            SCOPED_TRACE(cell);
            ++topics;
            // Since the text is the only key, two cells with the same text could not lead to
            // different topics.
            EXPECT_TRUE(seen.insert(cell).second) << "each topic once";
            auto text = ComposeKeywordText(cell);
            // Fatal, because the text is dereferenced right after.
            ASSERT_TRUE(text);
            EXPECT_GT(text->size(), 40u);
            // Looks at every line feed for a carriage return just before it; i > 0 keeps a line
            // feed at the very start from reading index -1, and makes it fail.
            for (std::size_t i = 0; i < text->size(); ++i)
                if ((*text)[i] == '\n') {
                    EXPECT_TRUE(i > 0 && (*text)[i - 1] == '\r') << "line ends are CR LF";
                }
        }
    EXPECT_EQ(topics, 46);
}

TEST(KeywordGrid, TopicStructureByKind) {
    // Planets: description, empty line, three quality lines.
    for (int r = 0; r < 10; ++r) {
        // Only rows 0 to 9 of the first column are planets; rows 10 and 11 hold Aspects and
        // Symbolism, which have other structures.
        const std::string cell = KeywordCellText(r, 0);
        SCOPED_TRACE(cell);
        auto lines = Lines(*ComposeKeywordText(cell));
        // Fatal, because lines[4] is read below.
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_FALSE(lines[0].empty());
        EXPECT_EQ(lines[1], "");
        // rfind with start 0 can match only at the beginning, so the result is 0 when the line
        // starts with the label and npos otherwise.
        EXPECT_EQ(lines[2].rfind("Best quality: ", 0), 0u);
        EXPECT_EQ(lines[3].rfind("Worst quality: ", 0), 0u);
        EXPECT_EQ(lines[4].rfind("Thought series: ", 0), 0u);
        // The label alone would pass the check before; the line must hold something after it.
        EXPECT_GT(lines[4].size(), std::string("Thought series: ").size());
    }
    // Signs: the cusp sentence, empty, description, empty, three quality lines.
    for (int r = 0; r < 12; ++r) {
        // Every row of the second column is a sign, so this loop runs over all 12.
        const std::string cell = KeywordCellText(r, 1);
        SCOPED_TRACE(cell);
        auto lines = Lines(*ComposeKeywordText(cell));
        ASSERT_EQ(lines.size(), 7u);
        // The sentence carries the sign's own name, so a text filed under the wrong sign fails
        // here.
        EXPECT_EQ(lines[0], "In the house where " + cell + " rules the cusp is where:");
        EXPECT_EQ(lines[1], "");
        EXPECT_FALSE(lines[2].empty());
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(lines[4].rfind("Best quality: ", 0), 0u);
        EXPECT_EQ(lines[5].rfind("Worst quality: ", 0), 0u);
        EXPECT_EQ(lines[6].rfind("Thought series: ", 0), 0u);
    }
    // Houses, elements, qualities and the general topics: one description.
    for (const char* cell : {"1st house", "12th house", "Fire", "Common", "General 1", "Symbolism"}) {
        SCOPED_TRACE(cell);
        // One line means the description has no break inside it. Aspects is not in this list, as
        // it has five lines and its own test.
        EXPECT_EQ(Lines(*ComposeKeywordText(cell)).size(), 1u);
    }
}

TEST(KeywordGrid, AriesOpensWithTheCuspSentence) {
    auto text = ComposeKeywordText("Aries");
    ASSERT_TRUE(text);
    // Compares the raw text instead of split lines, which fixes the exact characters between the
    // sentence and the description: two CR LF pairs, giving one empty line.
    EXPECT_EQ(text->rfind("In the house where Aries rules the cusp is where:\r\n\r\n", 0), 0u);
}

TEST(KeywordGrid, AspectsAreFiveLinesInAlignedColumns) {
    // Names are padded to 12 characters, the length of "Sesquisquare", and the second pair starts
    // at offset 30 in each line. The last line also ends in CR LF, so the whole string has to
    // match.
    EXPECT_EQ(*ComposeKeywordText("Aspects"),
              "Conjunction  = Prominence     Semi-sextile = Growth\r\n"
              "Sextile      = Opportunity    Square       = Obstacle\r\n"
              "Trine        = Luck           Quincunx     = Expansion\r\n"
              "Semi-square  = Friction       Opposition   = Separation\r\n"
              "Sesquisquare = Agitation      Parallel     = Intensity\r\n");
}

TEST(KeywordGrid, OnlyExactCellTextsAreTopics) {
    // Near misses of real cells: other letter case, a blank before or after, a shortened name, a
    // number past General 3, and a line end left on the text. The lookup neither trims nor folds
    // case, so callers must pass the cell's text unchanged.
    for (const char* text : {"", "aries", "SUN", "Sun ", " Moon", "1st", "General", "General 4", "Pluto\r\n"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ComposeKeywordText(text));
    }
}

}  // namespace
}  // namespace korventa
