/*
 * Prepares what the Data window saves, prints and suggests, without touching the window. A
 * buffer's count is its last used index, not a number of lines, and the loops also stop at the
 * vector's size. SavedDataLines feeds WriteSavedDataFile, which hands the finished lines to
 * WriteTextLines.
 */
#include "output/datawindow.h"

#include <cmath>

#include "common/textfile.h"

namespace korventa {

std::vector<std::string> SavedDataLines(const OutputBuffers& b, float opt45) {
    const long p = std::lround(static_cast<double>(opt45) - 1.0);
    const bool breaks = p >= 1;
    std::vector<std::string> lines;
    const std::string formFeed(1, '\f');
    for (int i = 0; i <= b.OutputAllCount && i < static_cast<int>(b.OutputAll.size()); ++i) {
        lines.push_back(b.OutputAll[i]);
        // With opt45 at 61, p is 60 and breaks follow indexes 60 and 120: the first page has 61
        // lines, later full ones 60. Testing breaks first keeps i % p from dividing by zero.
        if (breaks && i > 0 && i % p == 0) lines.push_back(formFeed);
    }
    if (breaks) lines.push_back(formFeed);
    return lines;
}

bool WriteSavedDataFile(const std::string& path, const OutputBuffers& buffers, float opt45,
                        std::string* error) {
    return WriteTextLines(path, SavedDataLines(buffers, opt45), error);
}

std::string SaveFileNameFor(const std::string& natalName, const std::string& fallbackStem,
                            const std::string& extension) {
    std::string stem = natalName.substr(0, natalName.find(' '));
    std::string clean;
    // Read as unsigned, so that bytes above 127 are not negative and taken for control characters.
    for (unsigned char c : stem) {
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') continue;
        if (clean.empty() && c == '.') continue;
        clean += static_cast<char>(c);
    }
    // Cut after cleaning, so dropped characters do not use up the eight.
    clean = clean.substr(0, 8);
    if (clean.empty()) clean = fallbackStem;
    return clean + extension;
}

std::string DefaultSaveFileName(const std::string& natalName) { return SaveFileNameFor(natalName, "DATA", ".DOC"); }

std::vector<std::string> BufferLines(const std::vector<std::string>& buffer, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i <= count && i < static_cast<int>(buffer.size()); ++i) lines.push_back(buffer[i]);
    return lines;
}

double IncreasedFontSize(double size, double fontStep) {
    // The limit is tested before the step, so size 11 with a step of 4 becomes 13.
    return size < 12 ? size + fontStep / 2 : size;
}

double DecreasedFontSize(double size, double fontStep) {
    return size > 8 ? size - fontStep / 2 : size;
}

bool NeedsSmallPrintFont(const std::vector<std::string>& lines, float opt117) {
    for (const auto& l : lines)
        if (static_cast<double>(l.size()) > opt117) return true;
    return false;
}

bool SaveNeedsSaveAs(const FilePaths& paths, SaveFileWriter saver) {
    if (paths.SaveFileName.empty()) return true;
    return paths.SaveFileWrittenBy != SaveFileWriter::None && paths.SaveFileWrittenBy != saver;
}

}  // namespace korventa
