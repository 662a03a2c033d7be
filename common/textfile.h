// Text files of CRLF lines. Readers accept CRLF and LF; writers write CRLF.
// A file that is rewritten goes through a temporary file in its own folder
// and is renamed into place, so a failed write never leaves it half written.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korventa {

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The file's lines without their line ends. A last line without a line end
// counts; a line end at the very end of the file starts no further line.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Splits text into lines by CRLF or LF, with the same rules as ReadTextLines.
std::vector<std::string> SplitLines(const std::string& text);

// Joins lines, each followed by CR LF.
std::string JoinLinesCRLF(const std::vector<std::string>& lines);

// Replaces the file's contents with `content` through a uniquely named
// temporary file in the same folder, renamed over the target. On failure the
// target is untouched, the temporary file is removed, and `error` (when
// given) says what failed.
bool ReplaceFileContents(const std::string& path, const std::string& content,
                         std::string* error = nullptr);

// Writes lines as CRLF text through ReplaceFileContents.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    std::string* error = nullptr);

}  // namespace korventa
