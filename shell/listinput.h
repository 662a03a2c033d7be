// Field splitting of the names, cities and time-zone files: one record per
// line, fields separated by commas, blanks around a field dropped, a field in
// double quotes taken whole (it may hold commas), the quotes removed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korventa {

// The fields of one line. An empty line gives one empty field.
std::vector<std::string> SplitListFields(std::string_view line);

// True when the line holds nothing but blanks and tabs.
bool IsBlankLine(std::string_view line);

// Reads a list file a line at a time, decoded to UTF-8 (shared
// textencoding rules: UTF-8 when valid, else Windows-1252): blank lines are passed over, the fields
// of every other line go to take, and the number (from 1) of a line that take
// refuses is added to skipped. False when the file cannot be read.
bool ReadListLines(const std::string& path, const std::function<bool(const std::vector<std::string>&)>& take,
                   std::vector<int>& skipped);

// The note added to a reader's message: the file and the numbers (from 1) of
// the lines that were skipped, "\n\nFile: X\nLine: 3" or "Lines: 3, 7". Only
// the first MaxListedLines are listed, followed by " and 12 more lines", so
// the message box stays on the screen.
inline constexpr std::size_t MaxListedLines = 10;
std::string SkippedLinesNote(const std::string& path, const std::vector<int>& lines);

// The part of a path after its last separator, in upper case (the list
// windows' file label).
std::string FileLabelText(const std::string& path);

// Trims blanks and tabs at both ends.
std::string TrimBlanks(std::string_view text);

}  // namespace korventa
