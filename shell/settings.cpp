#include "shell/settings.h"

#include <optional>
#include <string_view>

#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace korventa {

void SetSettingsDefaults(const std::string& appDir, Settings& settings, FilePaths& paths) {
    settings = Settings{};
    paths.NamesFilePath = JoinPath(appDir, "NAMES.FIL");
    paths.CitiesFilePath = JoinPath(appDir, "GA_MA.LL");
    paths.InterpsDir = JoinPath(appDir, "");
}

namespace {

bool StartsWith(std::string_view line, std::string_view key) {
    return line.substr(0, key.size()) == key;
}

// A 16-bit variable takes the rounded number only when it fits.
void StoreInt16(int16_t& target, double number, bool accept = true) {
    if (!accept) return;
    if (std::optional<int16_t> v = RoundToInt16(number)) target = *v;
}

void ApplySettingsLine(const std::string& line, Settings& s, FilePaths& p) {
    auto eq = line.find('=');
    const std::string value = eq == std::string::npos ? line : line.substr(eq + 1);
    const double number = TolerantNumber(value);
    const auto f = static_cast<float>(number);

    if (StartsWith(line, "FontSize") && number >= 7.75) s.DataFontSize = number;
    if (StartsWith(line, "FontBold")) s.DataFontBold = number;
    if (StartsWith(line, "FontItalic")) s.DataFontItalic = number;
    if (StartsWith(line, "KORVENTATop")) s.MainTop = f;
    if (StartsWith(line, "KORVENTALeft")) s.MainLeft = f;
    if (StartsWith(line, "KORVENTAHeight") && number > 0) s.MainHeight = f;
    if (StartsWith(line, "KORVENTAWidth") && number > 0) s.MainWidth = f;
    if (StartsWith(line, "DataTop")) StoreInt16(s.DataTop, number, number > 0);
    if (StartsWith(line, "DataLeft")) StoreInt16(s.DataLeft, number);
    if (StartsWith(line, "DataHeight")) StoreInt16(s.DataHeight, number, number > 0);
    if (StartsWith(line, "DataWidth")) StoreInt16(s.DataWidth, number, number > 0);
    if (StartsWith(line, "DataFile") && !value.empty()) p.NamesFilePath = value;
    if (StartsWith(line, "GeoDataFile") && !value.empty()) p.CitiesFilePath = value;
    if (StartsWith(line, "AtlasDir") && !value.empty()) p.AtlasDir = value;
    if (StartsWith(line, "StartScale")) StoreInt16(s.StartScale, number);
    if (StartsWith(line, "TypeChart")) StoreInt16(s.TypeChart, number);
    if (StartsWith(line, "InterpsDir=") && !value.empty()) p.InterpsDir = value;
    // wh_var1 to wh_var6 are kept in the file only for its layout.
}

}  // namespace

void ReadSettingsFile(const std::string& appDir, Settings& settings, FilePaths& paths) {
    SetSettingsDefaults(appDir, settings, paths);
    auto lines = ReadTextLines(FindFileNoCase(appDir, SettingsFileName));
    if (!lines) return;
    for (const std::string& line : *lines) ApplySettingsLine(line, settings, paths);
}

std::vector<std::string> SettingsFileLines(const Settings& s, const FilePaths& p) {
    std::vector<std::string> lines = {
        SettingsFirstLine,
        "FontSize=" + PlainNumberText(s.DataFontSize),
        "FontBold=" + PlainNumberText(s.DataFontBold),
        "FontItalic=" + PlainNumberText(s.DataFontItalic),
        "KORVENTATop=" + PlainNumberText(s.MainTop),
        "KORVENTALeft=" + PlainNumberText(s.MainLeft),
        "KORVENTAHeight=" + PlainNumberText(s.MainHeight),
        "KORVENTAWidth=" + PlainNumberText(s.MainWidth),
        "DataTop=" + PlainNumberText(static_cast<double>(s.DataTop)),
        "DataLeft=" + PlainNumberText(static_cast<double>(s.DataLeft)),
        "DataHeight=" + PlainNumberText(static_cast<double>(s.DataHeight)),
        "DataWidth=" + PlainNumberText(static_cast<double>(s.DataWidth)),
        "StartScale=" + PlainNumberText(static_cast<double>(s.StartScale)),
        "DataFile=" + p.NamesFilePath,
        "GeoDataFile=" + p.CitiesFilePath,
    };
    if (!p.AtlasDir.empty()) lines.push_back("AtlasDir=" + p.AtlasDir);
    lines.push_back("TypeChart=" + PlainNumberText(static_cast<double>(s.TypeChart)));
    lines.push_back("InterpsDir=" + p.InterpsDir);
    for (int k = 1; k <= 6; ++k) lines.push_back("wh_var" + std::to_string(k) + "=0");
    return lines;
}

bool WriteSettingsFile(const std::string& appDir, const Settings& settings, const FilePaths& paths,
                       std::string* error) {
    return WriteTextLines(FindFileNoCase(appDir, SettingsFileName),
                          SettingsFileLines(settings, paths), error);
}

}  // namespace korventa
