// The settings file Korventa.ini in the program folder: read once at
// start-up over the defaults, rewritten once at exit in a fixed order.
// Positions and sizes are twips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

namespace korventa {

inline constexpr const char* SettingsFileName = "Korventa.ini";
inline constexpr const char* SettingsFirstLine =
    "[Korventa] - Do NOT change the order of these variables.";

struct Settings {
    double DataFontSize = 8.5;   // points
    double DataFontBold = 0;     // 0 or -1
    double DataFontItalic = 0;   // 0 or -1
    // The main window's position and size (single precision, like the
    // window's own properties).
    float MainTop = 0;
    float MainLeft = 900;
    float MainHeight = 675;
    float MainWidth = 10860;
    int16_t DataTop = 945;
    int16_t DataLeft = 900;
    int16_t DataHeight = 8250;
    int16_t DataWidth = 9600;
    int16_t StartScale = 287;
    int16_t TypeChart = 0;  // 0 American, 1 European
};

// The largest Data window font size taken from the file; the font menu
// itself stays between 8 and 12 points.
inline constexpr double MaxDataFontSize = 72;

// Every default: the values above, the names and cities files in the program
// folder and the interpretation folder = the program folder with a trailing
// separator. AtlasDir keeps its value.
void SetSettingsDefaults(const std::string& appDir, Settings& settings, FilePaths& paths);

// Sets the defaults, then reads appDir/Korventa.ini over them. A missing file
// leaves the defaults. Each line is tested against every key as a
// case-sensitive prefix; a value that fails its acceptance rule, or does not
// fit a 16-bit variable, leaves that one variable as it was, and the other
// keys are still read. Numbers may be in E-notation, as the writer puts
// very large and very small values; a number beyond a variable's type
// (infinite as a double, beyond single precision for the window
// properties, beyond 16 bits) counts as not fitting. A size or 16-bit top
// is taken only when its stored value is above 0.
void ReadSettingsFile(const std::string& appDir, Settings& settings, FilePaths& paths);

// The lines of a settings file read over the values as they are (no
// defaults set first).
void ReadSettingsLines(const std::vector<std::string>& lines, Settings& settings, FilePaths& paths);

// The file's lines in their fixed order ("AtlasDir=" only when set). A path
// holding a line break is written empty, so the file keeps one key a line.
std::vector<std::string> SettingsFileLines(const Settings& settings, const FilePaths& paths);

// Writes appDir/Korventa.ini through a temporary file renamed into place.
// False (with the reason in `error`) when it cannot be written; the old file
// then stays as it was.
bool WriteSettingsFile(const std::string& appDir, const Settings& settings, const FilePaths& paths,
                       std::string* error = nullptr);

}  // namespace korventa
