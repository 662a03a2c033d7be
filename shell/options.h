// The numbered options of OPTIONS.OPT, its factory copy OPTIONS.MAS, the
// file operations of the Options window, and the date-format flags.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ports.h"
#include "common/records.h"

namespace korventa {

inline constexpr const char* OptionsFileName = "OPTIONS.OPT";
inline constexpr const char* OptionsMasterFileName = "OPTIONS.MAS";
// The previous OPTIONS.OPT, kept whenever the program replaces it.
inline constexpr const char* OptionsOldFileName = "OPTIONS.OLD";
inline constexpr int OptionCount = 196;
inline constexpr const char* RestoreFailedMessage = "Error in operation. Cannot do what is requested.";

// Fills opt from the lines of an options file: line k gives Opt[k], the
// tolerant number of its first seven characters, in single precision. At most
// 196 lines are read; an empty line is a line like any other, so one blank
// line does not cut off the options below it. Elements after the last line
// read keep their values. The numbers of lines whose first seven characters
// hold no number (they give 0) go to withoutNumber. Returns the number of
// lines read.
int ReadOptionLines(const std::vector<std::string>& lines, OptionValues& opt,
                    std::vector<int>* withoutNumber = nullptr);

// ReadOptionLines, then every line that holds no number, and every line that
// the file lacks but OPTIONS.MAS has, takes the value of the same line of
// `master` (when it has one there). Returns those line numbers in order.
std::vector<int> ReadOptionsWithMaster(const std::vector<std::string>& lines,
                                       const std::optional<std::vector<std::string>>& master,
                                       OptionValues& opt);

// The message naming the file and the lines that took OPTIONS.MAS's values
// ("Lines: 1, 5, 51-196").
std::string OptionLinesWithoutNumberText(const std::string& path, const std::vector<int>& lines,
                                         bool masterRead);

// Reads the options file at `path` into opt by ReadOptionLines alone. False,
// with opt untouched, when the file cannot be read.
bool LoadOptionsFile(const std::string& path, OptionValues& opt);

// Reads appDir/OPTIONS.OPT into opt with the values of OPTIONS.MAS for its
// lines without a number, and names those lines in one message ("Warning!").
// False when OPTIONS.OPT cannot be read.
bool ReadOptionsFromFiles(const std::string& appDir, OptionValues& opt, MessageBoxPort& messages);

// Reads appDir/OPTIONS.OPT into opt.
bool LoadOptions(const std::string& appDir, OptionValues& opt);

// Start-up: ReadOptionsFromFiles. Only a missing OPTIONS.OPT, or one with no
// line that holds a number, counts as empty: an existing one is then kept as
// OPTIONS.OLD, OPTIONS.MAS is copied over it, and the user is told. A file
// that exists but cannot be read is not replaced; the factory options serve
// for the session. False, after a message, when neither file can be read;
// the program then ends in an orderly way.
bool LoadOptionsAtStartup(const std::string& appDir, OptionValues& opt, MessageBoxPort& messages);

// Sets the format a new session starts with: DateOrder = 1 (day-month-year)
// and TimeFormat = 1 (24-hour clock).
void SetStartupDateTimeFormat(BirthData& birth);

// Options window Save: writes the editor text (common/editorfile.h rules) to
// appDir/OPTIONS.OPT, re-reads it into
// opt by ReadOptionsFromFiles and sets titlePrefix to "KORVENTA - ". A failed write says so in an
// "Error!" message and changes nothing else.
bool SaveOptionsText(const std::string& appDir, const std::string& text, OptionValues& opt,
                     std::string& titlePrefix, MessageBoxPort& messages);

// Restore Default Settings: keeps OPTIONS.OPT as OPTIONS.OLD, copies
// OPTIONS.MAS over OPTIONS.OPT and returns
// the editor text the window shows afterwards (LoadEditorText). Opt is not re-read. On failure the
// message "Error in operation. Cannot do what is requested." ("Warning!",
// information icon) and nothing.
std::optional<std::string> RestoreDefaultOptions(const std::string& appDir, MessageBoxPort& messages);

}  // namespace korventa
