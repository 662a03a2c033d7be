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
inline constexpr int OptionCount = 196;
inline constexpr const char* RestoreFailedMessage = "Error in operation. Cannot do what is requested.";

// Fills opt from the lines of an options file: Opt[k] is the TolerantNumber
// of the first seven characters of line k, stored as float. The
// first empty line ends the options, and at most 196 are read; elements after
// the last line read keep their values. Returns the number of lines read.
int ReadOptionLines(const std::vector<std::string>& lines, OptionValues& opt);

// Reads the options file at `path` into opt. False, with opt untouched, when
// the file cannot be read.
bool LoadOptionsFile(const std::string& path, OptionValues& opt);

// Reads appDir/OPTIONS.OPT into opt.
bool LoadOptions(const std::string& appDir, OptionValues& opt);

// Start-up: when OPTIONS.OPT is missing or empty, OPTIONS.MAS is copied to it
// first and the user is told. False, after a message, when neither file can
// be read; the program then ends in an orderly way.
bool LoadOptionsAtStartup(const std::string& appDir, OptionValues& opt, MessageBoxPort& messages);

// DateOrder = 1 (day-month-year) and TimeFormat = 1 (24-hour clock).
void ReadDateTimeFormat(BirthData& birth);

// Options window Save: writes the editor text (shell/editorfile.h rules) to
// appDir/OPTIONS.OPT, re-reads it into
// opt and sets titlePrefix to "KORVENTA - ". A failed write says so in an
// "Error!" message and changes nothing else.
bool SaveOptionsText(const std::string& appDir, const std::string& text, OptionValues& opt,
                     std::string& titlePrefix, MessageBoxPort& messages);

// Restore Default Settings: copies OPTIONS.MAS over OPTIONS.OPT and returns
// the editor text the window shows afterwards (LoadEditorText). Opt is not re-read. On failure the
// message "Error in operation. Cannot do what is requested." ("Warning!",
// information icon) and nothing.
std::optional<std::string> RestoreDefaultOptions(const std::string& appDir, MessageBoxPort& messages);

}  // namespace korventa
