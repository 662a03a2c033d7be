// TZ.DAT: one zone per line, three comma-separated fields: name (at most 32
// characters, no "-"), abbreviation (at most 4), offset in hours west of
// Greenwich positive. Its reader, the list line and the fill of the input
// window from a zone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/inputform.h"

namespace korventa {

struct ZoneRecord {
    std::string Name;
    std::string Abbrev;
    std::string Offset;  // as read
};

struct TimeZoneFileData {
    bool Readable = false;
    std::vector<ZoneRecord> Zones;  // file order
    std::vector<int> SkippedLines;  // line numbers (from 1) that do not make a zone
};

inline constexpr std::size_t ZoneNameMax = 32;
inline constexpr std::size_t ZoneAbbrevMax = 4;

// Reads TZ.DAT. Blank lines are passed over; a line without three fields, with
// an empty or too long name, a name holding "-", a too long abbreviation or an
// offset that gives no zone text (ZoneBoxText: a plain number from -13 to 12)
// is skipped and its number noted.
TimeZoneFileData ReadTimeZoneFile(const std::string& path);

// "The file TZ.DAT is corrupt." with the file and the skipped lines.
std::string TimeZoneFileErrorText(const std::string& path, const std::vector<int>& lines);
extern const char* const TimeZoneCorruptText;
std::string TimeZoneFileMissingText(const std::string& path);

// The list line: the name padded to 32, " - ", the abbreviation right-aligned
// in 4, " =", the offset right-aligned by PadSigned4.
std::string TimeZoneListLine(const ZoneRecord& zone);

// The zone name of a list line: the text before " -", trailing blanks removed.
std::string ZoneKeyOfLine(const std::string& line);

// The first zone, in file order, whose name equals `name`, blanks at the end
// of either not counted; -1 when none does.
int FindZone(const std::vector<ZoneRecord>& zones, const std::string& name);

// East/west from the offset's sign (west for 0 or more), then the offset as
// the zone text.
InputFormFill FillFromZone(const ZoneRecord& zone);

}  // namespace korventa
