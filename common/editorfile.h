// The text of the small file editors (names, cities, options, personal
// heading, orbs): the file's lines, each followed by a line break, in one
// text box; Save writes the lines back, each ended by CR LF.
#pragma once

#include <optional>
#include <string>

namespace korventa {

// The editor text of a file: every line followed by "\n" (a file of n lines
// gives a text ending in a line break), decoded to UTF-8 as the list files
// are (common/textencoding.h). Nothing when the file cannot be read.
std::optional<std::string> LoadEditorText(const std::string& path);

// The file contents for an editor text. Only a final line break (the one
// loading added) is dropped, never a typed character; the lines are written
// with CR LF, and an empty text gives an empty file. "\r\n" in the text
// counts as one line break, and a stray CR at the end of a line is dropped.
std::string EditorFileContent(const std::string& text);

// Writes the editor text to `path` through a temporary file renamed into
// place, in the encoding the file already has (UTF-8 for a new or empty
// file). False, with the file untouched and `error` set, on failure, also
// when a character cannot be stored in a Windows-1252 file.
bool SaveEditorText(const std::string& path, const std::string& text, std::string* error);

}  // namespace korventa
