/*
 * Copies sections of interpretation text files into the report store or the Data output. A section
 * runs from the first line that starts with its key to an end marker or the end of the file. The
 * report functions ending in Of take lines already read, and their path versions only add the
 * reading. They pass over a missing file in silence, while ReadTextSection shows a message.
 */
#include "output/interptext.h"

#include <optional>
#include <vector>

#include "common/textfile.h"
#include "output/reportstore.h"

namespace korventa {

namespace {

std::string_view WithoutLeadingBlanks(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

// Only A to Z are folded, so accented letters must match byte for byte.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Ten empty lines in a row end the part of a file the report searches.
constexpr int EmptyLinesEndSearch = 10;

}  // namespace

bool IsSectionHeading(std::string_view line, std::string_view key) {
    const std::string_view text = WithoutLeadingBlanks(line);
    if (text.size() < key.size()) return false;
    // Only the start of the line is compared: the key "sun" also finds "  Sunday".
    for (std::size_t k = 0; k < key.size(); ++k)
        if (Lower(text[k]) != Lower(key[k])) return false;
    return true;
}

bool IsSectionEndMarker(std::string_view line) {
    const std::string_view text = WithoutLeadingBlanks(line);
    // Blanks after the marker count, so "* " does not end a section.
    return text == "*" || text == "[]";
}

void AppendReportSection(ReportStore& store, const std::string& key, const std::string& path) {
    AppendReportSectionOf(store, key, ReadTextLines(path));
}

void AppendReportSectionOf(ReportStore& store, const std::string& key,
                           const std::optional<std::vector<std::string>>& lines) {
    if (!lines || lines->empty()) return;
    std::size_t k = 0;
    int emptyRun = 0;
    bool found = false;
    for (; k < lines->size(); ++k) {
        const std::string& line = (*lines)[k];
        // A line of blanks is not empty and restarts the count, which applies only until the
        // heading is found.
        emptyRun = line.empty() ? emptyRun + 1 : 0;
        if (emptyRun == EmptyLinesEndSearch) return;
        if (IsSectionHeading(line, key)) {
            found = true;
            break;
        }
    }
    if (!found) return;
    AppendReportLine(store, (*lines)[k]);
    for (++k; k < lines->size(); ++k) {
        if (IsSectionEndMarker((*lines)[k])) {
            AppendReportBlank(store);
            return;
        }
        AppendReportLine(store, (*lines)[k]);
    }
    // The section ran to the end of the file: no empty line after it.
}

void AppendReportFile(ReportStore& store, const std::string& path) { AppendReportFileOf(store, ReadTextLines(path)); }

void AppendReportFileOf(ReportStore& store, const std::optional<std::vector<std::string>>& lines) {
    if (!lines) return;
    // A false return from AppendReportLine ends the copying, and the rest of the lines are left
    // out.
    for (const std::string& line : *lines)
        if (!AppendReportLine(store, line)) return;
}

void ReadTextSection(const std::string& sectionKey, const std::string& interpFilePath, DataOutput& out) {
    const std::optional<std::vector<std::string>> lines = ReadTextLines(interpFilePath);
    if (!lines) {
        out.messages.Show(MissingInterpFileMessage + interpFilePath + ".", MsgIcon::Critical, MsgButtons::Ok,
                          "Warning!");
        return;
    }
    bool open = false;
    for (const std::string& line : *lines) {
        if (!open) {
            if (!IsSectionHeading(line, sectionKey)) continue;
            // Control runs on to the append below, so the heading line is written too. Unlike the
            // report's search, this one has no limit on empty lines.
            open = true;
        } else if (IsSectionEndMarker(line)) {
            return;
        }
        AppendLine(out, "  " + line);
    }
}

}  // namespace korventa
