/*
 * Turns a list index or a button into a file name and copies that file into the output buffers as
 * one block. The name functions give a bare name; ShowKeywordFile puts the folder in front, begins
 * the block, has LoadKeywordFile append the lines and then shows the window.
 */
#include "output/keywordsystem.h"

#include <cctype>

#include "common/paths.h"
#include "common/textfile.h"

namespace korventa {

namespace {

// Copies three characters without looking for the end of the text, so the name must have at least
// three. "Sagittarius" gives "SAG".
std::string FirstThreeUpper(const char* name) {
    std::string s(name, 3);
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct ButtonFile {
    const char* caption;
    const char* file;
};

// Indexed by the value of KeywordButton with no range check, so the rows must keep the order of
// the enum.
constexpr ButtonFile ButtonFiles[KeywordButtonCount] = {
    {"Intro", "INTRO1.TXT"},     {"Steps", "INTRO2.TXT"},     {"Key", "KEY.TXT"},
    {"General", "GENERAL.TXT"},  {"Example", "EXAMPLE1.TXT"}, {"Summary", "EXAMPLE2.TXT"},
    {"Aspects", "ASPECTS.TXT"},
};

}  // namespace

std::string KeywordSignFileName(int index) {
    if (index < 0 || index >= static_cast<int>(KeywordSystemSigns.size())) return {};
    return FirstThreeUpper(KeywordSystemSigns[static_cast<std::size_t>(index)]) + ".TXT";
}

std::string KeywordHouseFileName(int index) {
    if (index < 0 || index >= static_cast<int>(KeywordSystemHouses.size())) return {};
    return std::string(KeywordSystemHouses[static_cast<std::size_t>(index)]) + ".TXT";
}

std::string KeywordPlanetFileName(int index) {
    if (index < 0 || index >= static_cast<int>(KeywordSystemPlanets.size())) return {};
    // The Sun alone has a file name of its own.
    if (index == 0) return "SUN_SUN.TXT";
    return FirstThreeUpper(KeywordSystemPlanets[static_cast<std::size_t>(index)]) + ".TXT";
}

const char* KeywordButtonFileName(KeywordButton button) {
    return ButtonFiles[static_cast<int>(button)].file;
}

const char* KeywordButtonCaption(KeywordButton button) {
    return ButtonFiles[static_cast<int>(button)].caption;
}

// Joining an empty name leaves the separator at the end, which ShowKeywordFile needs.
void UseProgramFolderForInterps(FilePaths& paths) { paths.InterpsDir = JoinPath(paths.AppDir, ""); }

bool LoadKeywordFile(DataOutput& out, const std::string& interpFilePath) {
    // The folder on disk may spell the name in another case than the list does.
    const std::string folder = ParentFolder(interpFilePath);
    const std::string path =
        FileExists(interpFilePath) ? interpFilePath : FindFileNoCase(folder, FileNamePart(interpFilePath));
    auto lines = FileExists(path) ? ReadTextLines(path) : std::nullopt;
    if (!lines) {
        // Names the path that was asked for, not the result of the search.
        out.messages.Show("Cannot find the file called " + interpFilePath + ".", MsgIcon::Critical,
                          MsgButtons::Ok, "Warning!");
        return false;
    }
    for (const std::string& line : *lines) AppendLine(out, "  " + line);
    return true;
}

std::string ShowKeywordFile(DataOutput& out, const std::string& interpsDir, const std::string& fileName,
                            int16_t& reportTopLine) {
    BeginOutput(out);
    AppendBlankLine(out);
    // Plain concatenation: interpsDir must already end with a separator.
    const std::string interpFilePath = interpsDir + fileName;
    // The result is not used, because the block is shown even without the file.
    LoadKeywordFile(out, interpFilePath);
    reportTopLine = 0;
    ShowDataWindow(out);
    return interpFilePath;
}

}  // namespace korventa
