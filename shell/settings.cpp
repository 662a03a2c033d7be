#include "shell/settings.h"

#include <cmath>
#include <limits>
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

// A 16-bit variable takes the rounded number only when it fits and the
// rounded value passes the key's rule (0.3 rounds to 0, which is no size).
void StoreInt16(int16_t& target, double number, bool (*accept)(int16_t) = nullptr) {
    std::optional<int16_t> v = RoundToInt16(number);
    if (v && (!accept || accept(*v))) target = *v;
}
bool Positive(int16_t v) { return v > 0; }

// The window properties are single precision: a number beyond that range
// would become infinite and fits nothing.
std::optional<float> SingleOf(double number) {
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(number);
}

void ApplySettingsLine(const std::string& line, Settings& s, FilePaths& p) {
    auto eq = line.find('=');
    const std::string value = eq == std::string::npos ? line : line.substr(eq + 1);
    // The writer puts very large and very small values in E-notation.
    const double number = TolerantNumber(value, ExponentForm::Accepted);
    const bool finite = std::isfinite(number);
    const std::optional<float> f = SingleOf(number);

    if (StartsWith(line, "FontSize") && number >= 7.75 && number <= MaxDataFontSize) s.DataFontSize = number;
    if (StartsWith(line, "FontBold") && finite) s.DataFontBold = number;
    if (StartsWith(line, "FontItalic") && finite) s.DataFontItalic = number;
    if (StartsWith(line, "KORVENTATop") && f) s.MainTop = *f;
    if (StartsWith(line, "KORVENTALeft") && f) s.MainLeft = *f;
    if (StartsWith(line, "KORVENTAHeight") && f && *f > 0) s.MainHeight = *f;
    if (StartsWith(line, "KORVENTAWidth") && f && *f > 0) s.MainWidth = *f;
    if (StartsWith(line, "DataTop")) StoreInt16(s.DataTop, number, Positive);
    if (StartsWith(line, "DataLeft")) StoreInt16(s.DataLeft, number);
    if (StartsWith(line, "DataHeight")) StoreInt16(s.DataHeight, number, Positive);
    if (StartsWith(line, "DataWidth")) StoreInt16(s.DataWidth, number, Positive);
    // A carriage return inside a line is damage, not part of a path; such
    // a path is not taken, as the writer could not store it either.
    const bool path = !value.empty() && value.find('\r') == std::string::npos;
    if (StartsWith(line, "DataFile") && path) p.NamesFilePath = value;
    if (StartsWith(line, "GeoDataFile") && path) p.CitiesFilePath = value;
    if (StartsWith(line, "AtlasDir") && path) p.AtlasDir = value;
    if (StartsWith(line, "StartScale")) StoreInt16(s.StartScale, number);
    if (StartsWith(line, "TypeChart")) StoreInt16(s.TypeChart, number);
    if (StartsWith(line, "InterpsDir=") && path) p.InterpsDir = value;
    // wh_var1 to wh_var6 are kept in the file only for its layout.
}

// A path is one line of the file: one holding a line break cannot be
// stored, and its key is written empty, which reads back as the default.
std::string OneLinePath(const std::string& path) {
    return path.find_first_of("\r\n") == std::string::npos ? path : std::string();
}

}  // namespace

void ReadSettingsLines(const std::vector<std::string>& lines, Settings& settings, FilePaths& paths) {
    for (const std::string& line : lines) ApplySettingsLine(line, settings, paths);
}

void ReadSettingsFile(const std::string& appDir, Settings& settings, FilePaths& paths) {
    SetSettingsDefaults(appDir, settings, paths);
    auto lines = ReadTextLines(FindFileNoCase(appDir, SettingsFileName));
    if (!lines) return;
    ReadSettingsLines(*lines, settings, paths);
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
        "DataFile=" + OneLinePath(p.NamesFilePath),
        "GeoDataFile=" + OneLinePath(p.CitiesFilePath),
    };
    if (!OneLinePath(p.AtlasDir).empty()) lines.push_back("AtlasDir=" + p.AtlasDir);
    lines.push_back("TypeChart=" + PlainNumberText(static_cast<double>(s.TypeChart)));
    lines.push_back("InterpsDir=" + OneLinePath(p.InterpsDir));
    for (int k = 1; k <= 6; ++k) lines.push_back("wh_var" + std::to_string(k) + "=0");
    return lines;
}

bool WriteSettingsFile(const std::string& appDir, const Settings& settings, const FilePaths& paths,
                       std::string* error) {
    return WriteTextLines(FindFileNoCase(appDir, SettingsFileName),
                          SettingsFileLines(settings, paths), error);
}

}  // namespace korventa
