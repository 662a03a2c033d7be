/*
 * Reads the zone records of TZ.DAT, formats them as list lines, and finds the way back from a
 * chosen line to its record and to the input form's values. ZoneKeyOfLine undoes the padding of
 * TimeZoneListLine, and FindZone looks up the name it yields. The rules ReadTimeZoneFile applies
 * to each record keep that round trip working.
 */
#include "shell/timezonefile.h"

#include "common/numtext.h"
#include "shell/inputwindow.h"
#include "shell/listinput.h"

namespace korventa {

const char* const TimeZoneCorruptText = "The file TZ.DAT is corrupt.";

TimeZoneFileData ReadTimeZoneFile(const std::string& path) {
    TimeZoneFileData data;
    data.Readable = ReadListLines(
        path,
        [&](const std::vector<std::string>& f) {
            // A dash in the name is refused because ZoneKeyOfLine cuts the line at its first dash.
            // The offset must be one ZoneBoxText can turn into text, as FillFromZone relies on it.
            bool ok = f.size() == 3 && !f[0].empty() && f[0].size() <= ZoneNameMax &&
                      f[0].find('-') == std::string::npos && f[1].size() <= ZoneAbbrevMax &&
                      ZoneBoxText(f[2]).has_value();
            if (ok) data.Zones.push_back({f[0], f[1], f[2]});
            return ok;
        },
        data.SkippedLines);
    return data;
}

std::string TimeZoneFileErrorText(const std::string& path, const std::vector<int>& lines) {
    return TimeZoneCorruptText + SkippedLinesNote(path, lines);
}

std::string TimeZoneFileMissingText(const std::string& path) {
    return "The file TZ.DAT cannot be read, so the list of time zones is empty.\n\nFile: " + path;
}

std::string TimeZoneListLine(const ZoneRecord& zone) {
    std::string name = PadRight(zone.Name, ZoneNameMax);
    return name + " - " + PadLeft(zone.Abbrev, ZoneAbbrevMax) + " =" + PadSigned4(zone.Offset);
}

std::string ZoneKeyOfLine(const std::string& line) {
    auto dash = line.find('-');
    if (dash == std::string::npos) return TrimBlanks(line);
    // Drops the blank that stands before the dash; the loop then strips the name's padding. A dash
    // at position 0 gives an empty key.
    std::string key = line.substr(0, dash >= 1 ? dash - 1 : 0);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    return key;
}

int FindZone(const std::vector<ZoneRecord>& zones, const std::string& name) {
    // The list line cannot show blanks at the end of a name (a quoted name
    // may hold them), so they do not count on either side.
    auto withoutTrailingBlanks = [](std::string s) {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
        return s;
    };
    const std::string key = withoutTrailingBlanks(name);
    // The first match wins when names repeat, and -1 means none.
    for (std::size_t i = 0; i < zones.size(); ++i)
        if (withoutTrailingBlanks(zones[i].Name) == key) return static_cast<int>(i);
    return -1;
}

InputFormFill FillFromZone(const ZoneRecord& zone) {
    // The reader let through only offsets that make a zone text.
    double offset = TolerantNumber(zone.Offset);
    InputFormFill f;
    // Negative offsets are east; 0 counts as not east.
    f.East = offset < 0;
    f.Zone = ZoneBoxText(zone.Offset).value_or("0");
    return f;
}

}  // namespace korventa
