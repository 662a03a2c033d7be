/*
 * Turns option lines into the numbers of OptionValues and replaces OPTIONS.OPT at start-up, on
 * Save and on Restore. Every load goes through ReadOptionLines; ReadOptionsWithMaster adds the
 * values of OPTIONS.MAS and returns the line numbers that the warning lists. LoadOptionsAtStartup
 * first looks for one usable number in OPTIONS.OPT, then either hands over to ReadOptionsFromFiles
 * or fills the options from the master and tries to restore the file. Where OPTIONS.MAS is put
 * over existing contents, those must first have been kept as OPTIONS.OLD.
 */
#include "shell/options.h"

#include <algorithm>

#include "common/editorfile.h"
#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace korventa {

namespace {

// True when the text gives the tolerant reader at least one digit: blanks,
// tabs and line feeds skipped, an optional sign, digits with one point.
bool HoldsNumber(std::string_view text) {
    // A sign counts once and must come before the point, so "- .5" holds a number while "+-3" and
    // ".-5" do not. The first digit settles it: "7abc" passes, whatever follows the 7.
    bool seenSign = false, seenPoint = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        if (c >= '0' && c <= '9') return true;
        if ((c == '-' || c == '+') && !seenSign && !seenPoint) {
            seenSign = true;
            continue;
        }
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        return false;
    }
    return false;
}

// The cut falls inside a longer number: "1234.5678" becomes "1234.56". A shorter or empty line is
// taken whole, since substr from position 0 cannot throw.
std::string ValueField(const std::string& line) { return line.substr(0, 7); }

bool AnyLineHoldsNumber(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
        if (HoldsNumber(ValueField(line))) return true;
    return false;
}

// "1, 5, 51-196": line numbers in order, runs joined.
std::string LineRanges(const std::vector<int>& lines) {
    std::string text;
    // Needs ascending numbers. For 1, 5, 51, 52, 53 the run starting at 51 stretches end to 53, is
    // written "51-53", and k moves past it; 1 and 5 stand alone.
    for (std::size_t k = 0; k < lines.size();) {
        std::size_t end = k;
        while (end + 1 < lines.size() && lines[end + 1] == lines[end] + 1) ++end;
        if (!text.empty()) text += ", ";
        text += std::to_string(lines[k]);
        if (end > k) text += "-" + std::to_string(lines[end]);
        k = end + 1;
    }
    return text;
}

std::string OldOptionsPath(const std::string& appDir) { return FindFileNoCase(appDir, OptionsOldFileName); }

// Keeps the bytes of the options file as OPTIONS.OLD before it is replaced.
bool KeepOldOptions(const std::string& appDir, const std::string& bytes, std::string* error) {
    // Takes the bytes the caller has already read, so the copy matches what was examined. An
    // earlier OPTIONS.OLD is overwritten.
    return ReplaceFileContents(OldOptionsPath(appDir), bytes, error);
}

}  // namespace

int ReadOptionLines(const std::vector<std::string>& lines, OptionValues& opt, std::vector<int>* withoutNumber) {
    int k = 0;
    for (const std::string& line : lines) {
        if (k == OptionCount) break;
        // Counting before use makes k the 1-based line number, so the first line goes to Opt[1]
        // and Opt[0] is not touched.
        ++k;
        const std::string field = ValueField(line);
        if (withoutNumber && !HoldsNumber(field)) withoutNumber->push_back(k);
        opt.Opt[static_cast<std::size_t>(k)] = static_cast<float>(TolerantNumber(field));
    }
    return k;
}

std::vector<int> ReadOptionsWithMaster(const std::vector<std::string>& lines,
                                       const std::optional<std::vector<std::string>>& master, OptionValues& opt) {
    std::vector<int> missing;
    const int read = ReadOptionLines(lines, opt, &missing);
    if (master) {
        // With 50 lines read and a master of 196, this adds 51 to 196. They follow the lines found
        // above, which keeps the list ascending as LineRanges needs. Without a master, lines the
        // file lacks are not listed and keep their earlier values.
        const int masterLines = std::min(static_cast<int>(master->size()), OptionCount);
        for (int k = read + 1; k <= masterLines; ++k) missing.push_back(k);
    }
    std::vector<int> fallen;
    for (int k : missing) {
        if (master && k <= static_cast<int>(master->size())) {
            const std::string field = ValueField((*master)[static_cast<std::size_t>(k - 1)]);
            // When the master's line holds no number either, the option stays as it is: 0 for a
            // line that was read, the earlier value for one the file lacks. The line is reported
            // all the same.
            if (HoldsNumber(field)) opt.Opt[static_cast<std::size_t>(k)] = static_cast<float>(TolerantNumber(field));
        }
        fallen.push_back(k);
    }
    return fallen;
}

std::string OptionLinesWithoutNumberText(const std::string& path, const std::vector<int>& lines, bool masterRead) {
    std::string text = "Some lines of the options file hold no number. ";
    text += masterRead ? "The values of the same lines of OPTIONS.MAS are used in their place."
                       : "OPTIONS.MAS cannot be read either, so these options are 0.";
    text += " Please correct the lines with Change > Options.\n\nFile: " + path + "\n";
    text += (lines.size() == 1 ? "Line: " : "Lines: ") + LineRanges(lines);
    return text;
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

bool ReadOptionsFromFiles(const std::string& appDir, OptionValues& opt, MessageBoxPort& messages) {
    const std::string path = FindFileNoCase(appDir, OptionsFileName);
    auto lines = ReadTextLines(path);
    // Returning before ReadOptionsWithMaster leaves opt untouched when the file cannot be read.
    if (!lines) return false;
    auto master = ReadTextLines(FindFileNoCase(appDir, OptionsMasterFileName));
    std::vector<int> fallen = ReadOptionsWithMaster(*lines, master, opt);
    if (!fallen.empty())
        messages.Show(OptionLinesWithoutNumberText(path, fallen, master.has_value()), MsgIcon::Exclamation,
                      MsgButtons::Ok, "Warning!");
    return true;
}

bool LoadOptionsAtStartup(const std::string& appDir, OptionValues& opt, MessageBoxPort& messages) {
    const std::string optPath = FindFileNoCase(appDir, OptionsFileName);
    // Together with bytes this tells three cases apart: no file, a file that cannot be read, and a
    // file read but without numbers. Each is handled differently below.
    const bool present = FileExists(optPath);
    auto bytes = ReadWholeFile(optPath);
    if (bytes && AnyLineHoldsNumber(SplitLines(*bytes))) return ReadOptionsFromFiles(appDir, opt, messages);

    std::string masPath = FindFileNoCase(appDir, OptionsMasterFileName);
    auto master = ReadWholeFile(masPath);
    // A master without a single number is as useless as a missing one, and copying it over
    // OPTIONS.OPT would restore nothing.
    if (!master || !AnyLineHoldsNumber(SplitLines(*master))) {
        messages.Show("Neither OPTIONS.OPT nor OPTIONS.MAS can be read in " + appDir +
                          ". The program cannot start without its options and will close.",
                      MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return false;
    }
    // The options are filled before any file is written, so every return below can be true: a
    // failed copy costs the restored file, not the session.
    ReadOptionLines(SplitLines(*master), opt);
    if (present && !bytes) {
        // A file that is there but cannot be read is left alone.
        messages.Show("OPTIONS.OPT cannot be read, so the factory options of OPTIONS.MAS are used for this "
                      "session. The file itself is left as it is.\n\nFile: " + optPath,
                      MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
        return true;
    }
    std::string error;
    // The copy has to succeed before OPTIONS.OPT is replaced; otherwise the previous contents
    // would be lost. With no file there is nothing to keep, and the test is skipped.
    if (bytes && !KeepOldOptions(appDir, *bytes, &error)) {
        messages.Show("OPTIONS.OPT holds no option values, but it cannot be kept as OPTIONS.OLD (" + error +
                          "), so it is left as it is. The factory options are used for this session.",
                      MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
        return true;
    }
    if (!ReplaceFileContents(optPath, *master, &error)) {
        messages.Show("OPTIONS.OPT is missing or empty and cannot be restored from OPTIONS.MAS (" + error +
                          "). The factory options are used for this session.",
                      MsgIcon::Exclamation, MsgButtons::Ok, "Warning!");
    } else if (bytes) {
        messages.Inform("OPTIONS.OPT held no option values. It has been restored from OPTIONS.MAS, and the "
                        "previous file is kept as OPTIONS.OLD.",
                        "Information");
    } else {
        messages.Inform("OPTIONS.OPT was missing or empty. It has been restored from OPTIONS.MAS.",
                        "Information");
    }
    return true;
}

void SetStartupDateTimeFormat(BirthData& birth) {
    birth.DateOrder = 1;
    birth.TimeFormat = 1;
}

bool SaveOptionsText(const std::string& appDir, const std::string& text, OptionValues& opt,
                     std::string& titlePrefix, MessageBoxPort& messages) {
    std::string path = FindFileNoCase(appDir, OptionsFileName);
    std::string error;
    // A failed write returns here, before opt or titlePrefix is changed.
    if (!SaveEditorText(path, text, &error)) {
        messages.Show("The options could not be saved: " + error, MsgIcon::Exclamation, MsgButtons::Ok, "Error!");
        return false;
    }
    // Reading back from disk makes opt match what was stored, and lines saved without a number are
    // named to the user at once.
    ReadOptionsFromFiles(appDir, opt, messages);
    titlePrefix = "KORVENTA - ";
    return true;
}

std::optional<std::string> RestoreDefaultOptions(const std::string& appDir, MessageBoxPort& messages) {
    std::string optPath = FindFileNoCase(appDir, OptionsFileName);
    auto master = ReadWholeFile(FindFileNoCase(appDir, OptionsMasterFileName));
    auto current = ReadWholeFile(optPath);
    // No current contents means nothing to keep. That covers a missing file as well as an
    // unreadable one, so the next condition checks FileExists to refuse the unreadable one.
    bool kept = !current || KeepOldOptions(appDir, *current, nullptr);
    // ReplaceFileContents stands last because || stops at the first true term: OPTIONS.OPT is
    // written only once the master has been read and the old contents are kept.
    if (!master || (FileExists(optPath) && !current) || !kept || !ReplaceFileContents(optPath, *master)) {
        messages.Inform(RestoreFailedMessage, "Warning!");
        return std::nullopt;
    }
    return LoadEditorText(optPath);
}

}  // namespace korventa
