/*
 * Turns the lines of a comma-separated list file into field vectors and reports the lines that
 * could not be used. ReadListLines decodes the file, passes over blank lines and hands the split
 * fields of the others to the caller's take, whose false answer puts the line number into skipped.
 * SkippedLinesNote turns such numbers into message text.
 */
#include "shell/listinput.h"

#include <algorithm>
#include <cctype>

#include "common/paths.h"
#include "common/textencoding.h"

namespace korventa {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string TrimBlanks(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (!IsBlank(c)) return false;
    return true;
}

// One pass with i as the cursor: each turn reads one field and leaves i on the comma behind it or
// at n. For example, "Doe, Jane" x, 5 gives the two fields Doe, Jane and 5.
std::vector<std::string> SplitListFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (true) {
        while (i < n && IsBlank(line[i])) ++i;
        std::string field;
        if (i < n && line[i] == '"') {
            // A quoted field runs to its closing quote; anything between the
            // closing quote and the next comma is dropped.
            std::size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line, commas included.
            if (close == std::string_view::npos) close = n;
            field = std::string(line.substr(i + 1, close - i - 1));
            i = close;
            std::size_t comma = line.find(',', i);
            i = comma == std::string_view::npos ? n : comma;
        } else {
            std::size_t comma = line.find(',', i);
            std::size_t end = comma == std::string_view::npos ? n : comma;
            field = TrimBlanks(line.substr(i, end - i));
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= n) break;
        ++i;  // past the comma; a comma at the very end opens one more empty field
    }
    return fields;
}

bool ReadListLines(const std::string& path, const std::function<bool(const std::vector<std::string>&)>& take,
                   std::vector<int>& skipped) {
    auto lines = ReadDecodedTextLines(path);
    if (!lines) return false;
    int number = 0;
    for (const auto& line : *lines) {
        // Counted before the blank test, so the number matches the line's place in the file.
        ++number;
        if (!IsBlankLine(line) && !take(SplitListFields(line))) skipped.push_back(number);
    }
    return true;
}

std::string SkippedLinesNote(const std::string& path, const std::vector<int>& lines) {
    std::string note = "\n\nFile: " + path + "\n" + (lines.size() == 1 ? "Line: " : "Lines: ");
    const std::size_t listed = std::min(lines.size(), MaxListedLines);
    for (std::size_t k = 0; k < listed; ++k) {
        if (k > 0) note += ", ";
        note += std::to_string(lines[k]);
    }
    // With 12 skipped lines, ten numbers are followed by " and 2 more lines".
    if (lines.size() > listed) {
        const std::size_t more = lines.size() - listed;
        note += " and " + std::to_string(more) + (more == 1 ? " more line" : " more lines");
    }
    return note;
}

std::string FileLabelText(const std::string& path) {
    std::string name = FileNamePart(path);
    // toupper is undefined for most negative values, so each byte goes through unsigned char
    // first.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace korventa
