#include "common/editorfile.h"

#include "common/textencoding.h"
#include "common/textfile.h"

namespace korventa {

std::optional<std::string> LoadEditorText(const std::string& path) {
    auto lines = ReadDecodedTextLines(path);
    if (!lines) return std::nullopt;
    std::string text;
    for (const auto& line : *lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string EditorFileContent(const std::string& text) {
    // Lines end at LF; carriage returns in front of it, or at the very end,
    // are part of that line end (the same rule as every reader).
    std::vector<std::string> lines = SplitLines(text);
    if (lines.empty()) return {};
    return JoinLinesCRLF(lines);
}

bool SaveEditorText(const std::string& path, const std::string& text, std::string* error) {
    // The file keeps the encoding it has; a new or empty file is UTF-8.
    auto old = ReadWholeFile(path);
    const TextEncoding encoding = old ? DetectTextEncoding(*old) : TextEncoding::Utf8;
    auto content = EncodeText(EditorFileContent(text), encoding);
    if (!content) {
        if (error)
            *error = "the text holds a character that this file's encoding (Windows-1252) cannot "
                     "store";
        return false;
    }
    return ReplaceFileContents(path, *content, error);
}

}  // namespace korventa
