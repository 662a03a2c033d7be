#include "shell/editorfile.h"

#include "common/textfile.h"

namespace korventa {

std::optional<std::string> LoadEditorText(const std::string& path) {
    auto lines = ReadTextLines(path);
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
    return ReplaceFileContents(path, EditorFileContent(text), error);
}

}  // namespace korventa
