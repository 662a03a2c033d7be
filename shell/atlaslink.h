// The link to the outside atlas program: where its executable is, what its
// exchange files say, and what goes into the input window.
// The program is started only by the absolute path of an existing
// executable file named ATLAS.EXE (any case) in the atlas folder; it is never
// looked up through PATH or the working folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "common/inputform.h"

namespace korventa {

// The absolute path of the atlas executable in `atlasDir`, or nothing when
// the folder is empty or relative, or holds no executable regular file
// named ATLAS.EXE in any case.
std::optional<std::string> FindAtlasExecutable(const std::string& atlasDir);

// A folder typed by the user, with a separator at its end.
std::string AtlasFolderFromAnswer(const std::string& answer);

inline constexpr const char* AtlasFolderPrompt =
    "Enter the complete path for where ATLAS.EXE resides: \n\n"
    "(Example: c:\\atlas OR c:\\charts\\atlas OR d:\\windows\\atlas\\)";
inline constexpr const char* AtlasFolderTitle = "Where do I find ATLAS.EXE?";

// What one exchange read from the atlas program's files.
struct AtlasExchange {
    bool Ok = false;
    std::string Message;       // when not Ok: the text of the "Warning!" box
    std::string AtlasDataDir;  // line 1 of PCATPATH.TXT
    std::string AtlasLat;      // line 2 of TSRTEMP.TXT, "33N45"
    std::string AtlasLon;      // line 3, "84W23"
    float AtlasTZ = 0;         // line 5, hours west positive
};

// Reads PCATPATH.TXT in `atlasDir` and TSRTEMP.TXT in the data folder it
// names (both found without regard to case). A TSRTEMP.TXT last written
// before `started` (the moment the atlas program was started) is an old
// place and is not offered, and neither is one whose zone line gives no zone
// text (ZoneBoxText).
AtlasExchange ReadAtlasExchange(const std::string& atlasDir,
                                std::filesystem::file_time_type started);

// The question "Accept following data? ..." of the exchange.
std::string AtlasQuestionText(const AtlasExchange& ex);
inline constexpr const char* AtlasQuestionTitle = "Accept or Reject data";

// Degrees and minutes around the direction letter of a place text: "84W23"
// with the letters 'W' and 'E' gives 84, 23 and 'W'. Nothing when neither or
// both letters are there, or the degrees do not lie from 0 to 180.
struct AtlasPlaceCut {
    std::string Degrees;
    std::string Minutes;
    char Letter = 0;
};
std::optional<AtlasPlaceCut> CutAtlasPlace(const std::string& text, char first, char second);

// The input window's zone and place after an accepted exchange, or the
// message for a place text without its direction letters (in `message`).
std::optional<InputFormFill> FillFromAtlas(const AtlasExchange& ex, std::string* message);

}  // namespace korventa
