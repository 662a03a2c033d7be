/*
 * Reads stored persons from a comma-separated names file, turns one into input window fields, and
 * writes the window's person back. On the way in, RecordOf keeps the seven fields as text and
 * FillFromNameRecord interprets them later. On the way out, SaveNameToFile runs CheckPersonForSave
 * before FormatNameRecord builds the line, since the formatter reports no bad input. Times and
 * coordinates are packed as whole part and two digits of minutes, so 9.05 is five minutes past
 * nine, not a decimal fraction; both directions must keep to this form.
 */
#include "shell/namesfile.h"

#include <cmath>
#include <limits>

#include "common/calendar.h"
#include "common/numtext.h"
#include "common/paths.h"
#include "common/textcase.h"
#include "common/textencoding.h"
#include "common/textfile.h"
#include "shell/listinput.h"

namespace korventa {

namespace {

constexpr std::size_t NameFieldCount = 7;

// Checks only the field count and the name; a wrong date or number still makes a record and is
// refused later by FillFromNameRecord.
std::optional<NameRecord> RecordOf(const std::vector<std::string>& f) {
    if (f.size() != NameFieldCount || f[0].empty()) return std::nullopt;
    return NameRecord{f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
}

// A whole number written as a field: "1990", "05".
std::optional<int> WholeInt(const std::string& text) {
    std::optional<double> v = NumberInRange(text, -1e6, 1e6);
    // The limit of a million keeps the cast to int in range; a fraction such as 5.5 is refused
    // rather than cut.
    if (!v || *v != std::trunc(*v)) return std::nullopt;
    return static_cast<int>(*v);
}

// A stored number of any size that a double holds; the input window's
// checks judge its range.
std::optional<double> NumberField(const std::string& text) {
    return NumberInRange(text, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

bool HasControlCharacter(const std::string& text) {
    // Where char is signed, bytes from 0x80 up, as in UTF-8 letters, are negative; without the
    // cast they would count as control characters.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

// "dd mmm yyyy" with an English month abbreviation in any case.
bool ParseDateDMY(const std::string& text, int& year, int& month, int& day) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    if (parts.size() != 3) return false;
    auto d = WholeInt(parts[0]);
    auto y = WholeInt(parts[2]);
    if (!d || !y) return false;
    int m = 0;
    for (int k = 1; k <= 12; ++k)
        if (EqualNoCase(parts[1], MonthAbbrev(k))) m = k;
    if (m == 0) return false;
    // The outputs are already set when DateExists refuses the date, so callers must go by the
    // result alone.
    year = *y;
    month = m;
    day = *d;
    return DateExists(year, month, day);
}

std::string WholeText(double v) { return PlainNumberTextNoBlank(v); }

// Degrees and minutes of a degrees.minutes number: |integer part| and the
// two decimals as whole minutes.
void SplitDegMin(double x, std::string& deg, std::string& min) {
    // For -81.23 whole is -81, the degrees become 81 and the remaining 0.23 gives 23. Rounding is
    // needed because the difference times 100 can come out just beside a whole number. The sign is
    // dropped, so the caller must take the side from x itself.
    double whole = std::trunc(x);
    deg = WholeText(std::fabs(whole));
    min = WholeText(std::nearbyint(std::fabs(x - whole) * 100));
}

}  // namespace

const char* const NamesFillErrorText =
    "Format error or typographical error in selected data. Please correct this data entry by "
    "clicking on the Edit this List command button in the Names window and editing the data "
    "associated with your chosen name.";

NamesFileData ReadNamesFile(const std::string& path) {
    NamesFileData data;
    data.Readable = ReadListLines(
        path,
        [&](const std::vector<std::string>& f) {
            auto rec = RecordOf(f);
            if (rec) data.Records.push_back(*rec);
            return rec.has_value();
        },
        data.SkippedLines);
    return data;
}

std::string NamesFileErrorText(const std::string& path, const std::vector<int>& lines) {
    return "You have an error in the current names file. You need to check and see if you have "
           "entered the data correctly and in the proper amount. Please correct the data by "
           "clicking on the Edit this List command button in the Names window and edit the "
           "incorrect data." +
           SkippedLinesNote(path, lines);
}

// Case counts here, unlike in SaveNameToFile. With duplicates the earliest record wins, so a later
// one of exactly the same name is not reachable through this search.
int FindNameRecord(const std::vector<NameRecord>& records, const std::string& name) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].Name == name) return static_cast<int>(i);
    return -1;
}

std::optional<InputFormFill> FillFromNameRecord(const NameRecord& r) {
    int year = 0, month = 0, day = 0;
    if (!ParseDateDMY(r.Date, year, month, day)) return std::nullopt;
    auto t = NumberField(r.Time);
    auto zone = NumberField(r.Zone);
    auto lon = NumberField(r.Long);
    auto lat = NumberField(r.Lat);
    // All four numbers are read before the fill is built, so a bad field gives nothing instead of
    // a partial fill.
    if (!t || !zone || !lon || !lat) return std::nullopt;

    InputFormFill f;
    f.Name = r.Name;
    f.Month = WholeText(month);
    f.Day = WholeText(day);
    f.Year = WholeText(year);
    // 9.05 gives hour 9 and, after rounding 0.05 * 100, minute 5.
    double hour = std::trunc(*t);
    f.Hour = WholeText(hour);
    f.Minute = WholeText(std::nearbyint((*t - hour) * 100));
    // Any marker other than A or a, even an empty one, counts as P.M.
    f.PM = !EqualNoCase(r.AmPm, "A");
    f.East = *lon < 0;
    SplitDegMin(*lon, f.LongDeg.emplace(), f.LongMin.emplace());
    f.South = *lat < 0;
    SplitDegMin(*lat, f.LatDeg.emplace(), f.LatMin.emplace());
    f.Zone = WholeText(*zone);
    return f;
}

bool DateExists(int year, int month, int day) {
    if (year < 1 || year > 9999) return false;
    return day >= 1 && day <= DaysInMonth(year, month);
}

std::optional<std::string> CheckPersonForSave(const InputForm& in) {
    if (TrimBlanks(in.Name).empty())
        return "Please fill in a name before saving to disk.";
    for (const std::string* field : {&in.Name, &in.Month, &in.Day, &in.Year, &in.Hour, &in.Minute, &in.Zone,
                                     &in.LongDeg, &in.LongMin, &in.LatDeg, &in.LatMin})
        if (HasControlCharacter(*field))
            return "The name and the other fields cannot hold line breaks, tabs or other control "
                   "characters. Please remove them and try again.";
    // One comma would split the name on reading: the line would then have eight fields and
    // RecordOf would refuse it.
    if (in.Name.find(',') != std::string::npos)
        return "You cannot have a comma in the name. Please remove the comma and try again.";
    // SplitListFields takes a leading double quote as the start of a quoted field, so such a name
    // would not read back as typed.
    if (in.Name.find('"') != std::string::npos)
        return "You cannot have a double quote in the name. Please remove the double quote and "
               "try again.";
    auto m = WholeInt(in.Month), d = WholeInt(in.Day), y = WholeInt(in.Year);
    if (!m || !d || !y || !DateExists(*y, *m, *d))
        return "The birth date does not exist. Please correct the month, day and year and try "
               "again.";
    // The ranges of the birth-data checks, so that a saved person always
    // reads back as the same chart.
    if (!DigitsInRange(in.Hour, 0, 12) || !DigitsInRange(in.Minute, 0, 59))
        return "The birth hour and minute must be numbers: an hour from 0 to 12 and a minute from "
               "0 to 59. Please correct them and try again.";
    if (!NumberInRange(in.Zone, -13, 12))
        return "The time zone must be a number of hours from -13 to 12. Please correct it and try "
               "again.";
    if (!DigitsInRange(in.LongDeg, 0, 180) || !DigitsInRange(in.LongMin, 0, 59) ||
        !DigitsInRange(in.LatDeg, 0, 90) || !DigitsInRange(in.LatMin, 0, 59))
        return "The longitude and latitude degrees and minutes must be numbers: longitude degrees "
               "from 0 to 180, latitude degrees from 0 to 90 and minutes from 0 to 59. Please "
               "correct them and try again.";
    return std::nullopt;
}

std::string FormatNameRecord(const InputForm& in) {
    double t = TolerantNumber(in.Hour) + TolerantNumber(in.Minute) / 100;
    double lon = TolerantNumber(in.LongDeg) + TolerantNumber(in.LongMin) / 100;
    double lat = TolerantNumber(in.LatDeg) + TolerantNumber(in.LatMin) / 100;
    // The sign goes on after the minutes are added: 81 degrees 23 minutes east is -81.23, while
    // negating the degrees alone would give -80.77.
    if (in.East) lon = -lon;
    if (in.South) lat = -lat;
    std::string line = in.Name;
    line += "," + FormatDateDMY(WholeInt(in.Year).value_or(0), WholeInt(in.Month).value_or(0),
                                WholeInt(in.Day).value_or(0));
    line += "," + FormatPattern(t, "##.#0");
    line += in.PM ? ",P" : ",A";
    line += "," + TrimBlanks(in.Zone);
    line += "," + FormatPattern(lon, "#00#.#0");
    line += "," + FormatPattern(lat, "#0#.#0");
    return line;
}

std::string NamesBackupPath(const std::string& path) {
    std::string name = FileNamePart(path);
    // With a name shorter than three characters the cut would reach beyond the name into the rest
    // of the path, so .OLD is appended instead. NAMES.OLD becomes NAMES.OLD.OLD, since otherwise
    // writing the backup would overwrite the names file.
    if (name.size() >= 3) {
        std::string b = path.substr(0, path.size() - 3) + "OLD";
        if (!EqualNoCase(FileNamePart(b), name)) return b;
    }
    return path + ".OLD";
}

bool SaveNameToFile(const std::string& path, const InputForm& fields, MessageBoxPort& messages) {
    if (auto problem = CheckPersonForSave(fields)) {
        messages.Show(*problem, MsgIcon::Critical, MsgButtons::Ok, "Warning!");
        return false;
    }
    auto fail = [&](const std::string& why) {
        messages.Show("The person was not saved, and the names file " + path +
                          " is unchanged: " + why,
                      MsgIcon::Critical, MsgButtons::Ok, "Error!");
        return false;
    };
    // A link is followed: its target is the names file that changes.
    const std::string target = ResolvedWritePath(path);
    if (IsReadOnlyFile(target)) return fail("the file is read-only.");
    auto old = ReadWholeFile(target);
    if (!old) return fail("the file cannot be read.");
    // Kept lines stay in the file's own encoding; the new line joins them in it.
    const TextEncoding encoding = DetectTextEncoding(*old);
    // Encoded before any question is asked, so a name that cannot be stored ends the save before
    // the user has to decide on replacements.
    auto newLine = EncodeText(FormatNameRecord(fields), encoding);
    if (!newLine)
        return fail("the name holds a character that this file's encoding (Windows-1252) cannot "
                    "store. Please save the person into a names file written as UTF-8.");

    std::string wanted = TrimBlanks(fields.Name);
    std::string next;
    for (const LineWithEnd& raw : SplitLinesWithEnds(*old)) {
        auto rec = RecordOf(SplitListFields(DecodeText(raw.text, encoding)));
        // Lines that make no record, such as blank ones or those with a wrong field count, raise
        // no question and are kept.
        if (rec && EqualNoCase(rec->Name, wanted)) {
            std::string text =
                "There is already a name on file matching your current name with the following "
                "associated data: \n\nDate =  " +
                rec->Date + "\nTime =  " + rec->Time + " " + rec->AmPm + "\nTime zone =  " +
                rec->Zone + "\nLongitude =  " + rec->Long + "\nLatitude =  " + rec->Lat +
                "\n\nDo you want to replace it?\n\nAnswering 'NO' will append the current "
                "name and data to file, not replace the existing entry.";
            // Yes leaves the line out of next; the new record still goes to the end of the file,
            // not into the old place. The loop goes on, so each further match is asked about
            // separately.
            if (messages.Show(text, MsgIcon::Question, MsgButtons::YesNo,
                              rec->Name + " already exists") == MsgAnswer::Yes)
                continue;
        }
        next += raw.text;
        // A last line without a line end gets one, or the new record would run on in the same
        // line.
        next += raw.end.empty() ? "\r\n" : raw.end;
    }
    next += *newLine + "\r\n";

    // The names file is replaced only after the backup is written, so a failed backup leaves it as
    // it was.
    std::string error;
    std::string backup = NamesBackupPath(target);
    // The backup keeps the names file's own permissions.
    if (!ReplaceFileContents(backup, *old, &error, target))
        return fail("the backup " + backup + " cannot be written (" + error + ").");
    if (!ReplaceFileContents(target, next, &error)) return fail(error + ".");
    return true;
}

}  // namespace korventa
