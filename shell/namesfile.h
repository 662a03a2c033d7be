// The names file holds a line per person with 7 fields split by commas
// (name, "dd mmm yyyy", hours.minutes on the 12-hour clock, "A" or "P",
// zone in hours west positive, longitude degrees.minutes west positive,
// latitude degrees.minutes north positive). Its reader, the line writer, the
// save of a person with its .OLD backup, and the fill of the input window
// from a stored person.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/inputform.h"
#include "common/ports.h"

namespace korventa {

struct NameRecord {
    std::string Name;
    std::string Date;
    std::string Time;
    std::string AmPm;
    std::string Zone;
    std::string Long;
    std::string Lat;
};

struct NamesFileData {
    bool Readable = false;             // false: the file could not be opened
    std::vector<NameRecord> Records;   // file order
    std::vector<int> SkippedLines;     // line numbers (from 1) with a wrong field count
};

// Reads a names file. Blank lines are passed over; a line whose name is
// empty ends the list; a line without exactly seven fields is skipped and
// its number noted, so the records after it keep their places.
NamesFileData ReadNamesFile(const std::string& path);

// The message for skipped lines, with the file and the line numbers.
std::string NamesFileErrorText(const std::string& path, const std::vector<int>& lines);

// The first record, in file order, whose name equals `name` exactly; -1 when
// none does.
int FindNameRecord(const std::vector<NameRecord>& records, const std::string& name);

// The input window's fields from a stored person, or nothing when a field
// cannot be read (the caller shows NamesFillErrorText).
std::optional<InputFormFill> FillFromNameRecord(const NameRecord& record);
extern const char* const NamesFillErrorText;

// The record line for the input window's person:
// "Jane Doe,05 Jul 1990,9.05,A,5,081.23,45.30". Assumes CheckPersonForSave
// passed.
std::string FormatNameRecord(const InputForm& fields);

// Nothing when every field can be saved; else the message (title "Warning!").
// No field may hold a control character, and the numbers must lie within
// the ranges of the birth-data checks.
std::optional<std::string> CheckPersonForSave(const InputForm& fields);

// True when the day exists: Gregorian months from 15 October 1582 on,
// Julian before (so 5 to 14 October 1582 exist, as Julian days); years 1 to
// 9999.
bool DateExists(int year, int month, int day);

// The backup name of a names file: its last three characters replaced by
// "OLD" (NAMES.FIL gives NAMES.OLD); when that would be the file itself
// (a file already ending in OLD), ".OLD" is appended instead.
std::string NamesBackupPath(const std::string& path);

// Saves the person into the names file `path`. Records of the same name
// (without regard to case) are offered for replacement one by one through
// `messages` (Yes removes that record, No keeps it); every kept line is copied
// byte for byte. The previous file becomes the backup, then the new file is
// renamed into place. A names file that is a symbolic link is followed and
// its target replaced; a read-only one is refused. The new file and the
// backup keep the names file's permissions. Returns false, with the file
// untouched and a message shown, when a field is wrong or a step fails.
bool SaveNameToFile(const std::string& path, const InputForm& fields, MessageBoxPort& messages);

}  // namespace korventa
