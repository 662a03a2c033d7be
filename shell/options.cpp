#include "shell/options.h"

#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "shell/editorfile.h"

namespace korventa {

int ReadOptionLines(const std::vector<std::string>& lines, OptionValues& opt) {
    int k = 0;
    for (const std::string& line : lines) {
        if (line.empty()) break;
        if (k == OptionCount) break;
        ++k;
        opt.Opt[static_cast<std::size_t>(k)] = static_cast<float>(TolerantNumber(line.substr(0, 7)));
    }
    return k;
}

bool LoadOptionsFile(const std::string& path, OptionValues& opt) {
    auto lines = ReadTextLines(path);
    if (!lines) return false;
    ReadOptionLines(*lines, opt);
    return true;
}

bool LoadOptions(const std::string& appDir, OptionValues& opt) {
    return LoadOptionsFile(FindFileNoCase(appDir, OptionsFileName), opt);
}

bool LoadOptionsAtStartup(const std::string& appDir, OptionValues& opt, MessageBoxPort& messages) {
    std::string optPath = FindFileNoCase(appDir, OptionsFileName);
    auto lines = ReadTextLines(optPath);
    if (lines && !lines->empty() && !(*lines)[0].empty()) {
        ReadOptionLines(*lines, opt);
        return true;
    }
    std::string masPath = FindFileNoCase(appDir, OptionsMasterFileName);
    auto master = ReadWholeFile(masPath);
    if (!master || master->empty()) {
        messages.Show("Neither OPTIONS.OPT nor OPTIONS.MAS can be read in " + appDir +
                          ". The program cannot start without its options and will close.",
                      MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return false;
    }
    std::string error;
    if (!ReplaceFileContents(optPath, *master, &error)) {
        messages.Show("OPTIONS.OPT is missing or empty and cannot be restored from OPTIONS.MAS (" + error +
                          "). The factory options are used for this session.",
                      MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
    } else {
        messages.Inform("OPTIONS.OPT was missing or empty. It has been restored from OPTIONS.MAS.",
                        "Information");
    }
    ReadOptionLines(SplitLines(*master), opt);
    return true;
}

void ReadDateTimeFormat(BirthData& birth) {
    birth.DateOrder = 1;
    birth.TimeFormat = 1;
}

bool SaveOptionsText(const std::string& appDir, const std::string& text, OptionValues& opt,
                     std::string& titlePrefix, MessageBoxPort& messages) {
    std::string path = FindFileNoCase(appDir, OptionsFileName);
    std::string error;
    if (!SaveEditorText(path, text, &error)) {
        messages.Show("The options could not be saved: " + error, MsgIcon::Exclamation, MsgButtons::Ok, "Error!");
        return false;
    }
    LoadOptionsFile(path, opt);
    titlePrefix = "KORVENTA - ";
    return true;
}

std::optional<std::string> RestoreDefaultOptions(const std::string& appDir, MessageBoxPort& messages) {
    std::string optPath = FindFileNoCase(appDir, OptionsFileName);
    auto master = ReadWholeFile(FindFileNoCase(appDir, OptionsMasterFileName));
    if (!master || !ReplaceFileContents(optPath, *master)) {
        messages.Inform(RestoreFailedMessage, "Warning!");
        return std::nullopt;
    }
    return LoadEditorText(optPath);
}

}  // namespace korventa
