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
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
        plain += text[k];
    }
    if (plain.empty()) return {};
    if (plain.back() == '\n') plain.pop_back();
    return JoinLinesCRLF(SplitLines(plain + "\n"));
}

bool SaveEditorText(const std::string& path, const std::string& text, std::string* error) {
    return ReplaceFileContents(path, EditorFileContent(text), error);
}

}  // namespace korventa
