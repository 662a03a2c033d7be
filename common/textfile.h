// Text files of CRLF lines. Readers accept CRLF and LF; writers write CRLF.
// A file that is rewritten goes through a temporary file in its own folder
// and is renamed into place, so a failed write never leaves it half written.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korventa {

// The whole file as bytes, or nothing when it cannot be opened or read, or
// is not a regular file (a folder, a device or a pipe reads as missing).
std::optional<std::string> ReadWholeFile(const std::string& path);

// The file's lines without their line ends. A line ends at LF; carriage
// returns just before it belong to the line end (CR LF, and a stray CR
// before it), and so do carriage returns at the very end of the file. A
// last line without a line end counts; a line end at the very end of the
// file starts no further line.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Splits text into lines with the same rules as ReadTextLines.
std::vector<std::string> SplitLines(const std::string& text);

// A line with its own line end, for rewriting a file whose kept lines must
// stay byte for byte as they were.
struct LineWithEnd {
    std::string text;  // without the line end
    std::string end;   // the carriage returns before the LF and the LF; "" for a last line without LF
};
// Splits text into lines with the same rules as ReadTextLines, each with its
// line end. Carriage returns at the very end of the text end the last line
// and are kept by neither part.
std::vector<LineWithEnd> SplitLinesWithEnds(const std::string& text);

// The length of a line without the carriage returns at its end.
std::size_t LengthWithoutLineEnd(const std::string& line);

// Joins lines, each followed by CR LF.
std::string JoinLinesCRLF(const std::vector<std::string>& lines);

// Replaces the file's contents with `content` through a uniquely named
// temporary file in the same folder, renamed over the target, and syncs the
// folder so that the new name survives a power loss. A symbolic link is
// followed: its target is replaced and the link stays. The new file keeps
// the permissions of the file it replaces, or takes those of `modeFrom`
// when that names an existing file. A read-only target is refused. On
// failure the target is untouched, the temporary file is removed, and
// `error` (when given) says what failed.
bool ReplaceFileContents(const std::string& path, const std::string& content,
                         std::string* error = nullptr, const std::string& modeFrom = {});

// The file a write to `path` really replaces: the end of its chain of
// symbolic links, or the path itself.
std::string ResolvedWritePath(const std::string& path);

// True when the file exists and may not be written (no write permission
// bit, or no write access for this user).
bool IsReadOnlyFile(const std::string& path);

// Removes the temporary files that interrupted writes left in `folder`
// (".korventa-" and six characters). A file still open for writing, or
// changed in the last few seconds, is left alone. Returns how many were
// removed.
int RemoveStaleTemporaryFiles(const std::string& folder);

// Writes lines as CRLF text through ReplaceFileContents.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    std::string* error = nullptr);

}  // namespace korventa
