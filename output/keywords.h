// The Keywords reference: a 12 x 4 grid of topic names (the planets, signs
// and houses, the elements and qualities, some general themes) and the
// built-in text shown for each topic.
#pragma once

#include <optional>
#include <string>

namespace korventa {

inline constexpr int KeywordGridRows = 12;
inline constexpr int KeywordGridCols = 4;
inline constexpr int KeywordRowHeightTwips = 250;
inline constexpr int KeywordColWidthTwips = 1200;

// The titles above the grid, spaced to sit over the four columns.
inline constexpr const char* KeywordColumnTitles =
    "    Planet          Sign             House         Quality";
inline constexpr const char* KeywordNote = "NOTE: Click on a topic for information";

// The text of a cell, row 0 at the top; "" for the two empty cells and for
// a row or column outside the grid.
const char* KeywordCellText(int row, int col);

// The message of the topic a cell names, compared exactly with the cell
// texts, lines joined by CR LF; nothing when the text names no topic.
//   planets: description, empty line, "Best quality: ", "Worst quality: ",
//            "Thought series: " lines
//   signs:   "In the house where <sign> rules the cusp is where:", empty line,
//            description, empty line, the three quality lines
//   houses, elements, qualities, "General 1..3", "Symbolism": a description
//   "Aspects": five lines of aspect keywords in aligned columns (for a
//            fixed-pitch font), each ending with CR LF
std::optional<std::string> ComposeKeywordText(const std::string& cellText);

}  // namespace korventa
