// Interpretation text files. Most are divided into keyed sections. Leading
// blanks aside, a section opens on the first line that starts with its key
// (case-insensitive prefix match) and closes before the next line that is
// just "*" or "[]", or at the end of the file. The remaining files are
// copied in full.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "output/outputbuffers.h"

namespace korventa {

inline constexpr const char* MissingInterpFileMessage = "Cannot find the file called ";

// True when the line, after its leading blanks (spaces only), begins with
// the key, compared without regard to letter case. An empty key matches
// every line.
bool IsSectionHeading(std::string_view line, std::string_view key);

// True when the line, after its leading blanks, is exactly "*" or "[]".
// Trailing blanks make it an ordinary line.
bool IsSectionEndMarker(std::string_view line);

// Appends the section `key` of the file to the report store, each line as
// read, then one empty line. Nothing when the file is missing or empty, when
// the key is not found, or when ten consecutive empty lines (length 0) come
// before the heading. A section that runs to the end of the file gets no
// empty line after it. A line the full store cannot take is skipped.
void AppendReportSection(ReportStore& store, const std::string& key, const std::string& path);
// The same for the lines of a file already read; no value means the file
// could not be read.
void AppendReportSectionOf(ReportStore& store, const std::string& key,
                           const std::optional<std::vector<std::string>>& lines);

// Appends every line of the file as read; nothing when it cannot be read.
// Stops when the store is full.
void AppendReportFile(ReportStore& store, const std::string& path);
// The same for the lines of a file already read.
void AppendReportFileOf(ReportStore& store, const std::optional<std::vector<std::string>>& lines);

// Appends the section `sectionKey` of the file interpFilePath to the output
// buffers, each line after 2 blanks, with no empty line after it. The
// heading is searched to the end of the file. A file that cannot be read
// gives "Cannot find the file called <path>." ("Warning!", critical icon)
// and nothing appended. Called inside an output block; the caller shows the
// hourglass.
void ReadTextSection(const std::string& sectionKey, const std::string& interpFilePath, DataOutput& out);

}  // namespace korventa
