// The rules of the natal input window that need no window: the key filters,
// the conversion of a typed 24-hour hour to the 12-hour clock, the sign of
// the zone text for east and west, and the fill with the present moment.
#pragma once

#include <optional>
#include <string>

#include "common/inputform.h"
#include "common/records.h"

namespace korventa {

inline constexpr const char* EmptyHourMessage = "Please fill in a value for birth hour.";
inline constexpr const char* TypingTooFastMessage = "You are typing too fast. Please slow down.";
inline constexpr int BackspaceKey = 8;

// True when a key typed into a filtered box is kept: a digit or Backspace,
// and in the zone box also "." and "-".
bool AcceptInputKey(int key, bool zoneBox);

// What the hour box does with its new text.
struct HourConversion {
    enum Kind {
        Empty,      // tell the user a value is needed
        NotNumber,  // tell the user to slow down, select the text
        Keep,       // 1 to 12: nothing changes
        Replace     // text becomes `text`; select P.M. when selectPM
    } kind = Keep;
    std::string text;
    bool selectPM = false;
};
// 0 gives "12" with A.M./P.M. unchanged; above 12 takes away whole turns of
// 12 until 12 or less is left and selects P.M. (13 -> 1, 24 -> 12, 36 -> 12).
// The reduction is a remainder, so a pasted hour of any length is done at
// once.
HourConversion ConvertBirthHour(const std::string& text);

// A text box's text without control characters (UTF-8): each run of line
// breaks, tabs and other control characters (C0, DEL, C1, the line and
// paragraph separators) becomes one blank, and such runs at either end are
// dropped, so "Line1\nLine2" pasted reads "Line1 Line2", as a one-line box
// shows it.
std::string WithoutControlCharacters(const std::string& text);

// The zone text with the sign of the side: east negative, west positive, as
// plain number text ("-5", "5", "0"). An empty text, one that is not a
// number as a whole, or one too large for a zone is returned unchanged.
std::string ZoneTextForSide(const std::string& zone, bool east);

// The zone box's text for a zone offset read from a file: the offset as
// plain number text ("-3.5", "5"), or nothing when the offset is not a
// plain number from -13 to 12 or would only show in E-notation (1E-14),
// which the birth-data checks refuse.
std::optional<std::string> ZoneBoxText(const std::string& offset);

// The input form for the present moment at the default place of options 18
// to 24, named "Now". The hour is 0 to 23 as the clock gives it; the
// window's hour conversion then turns it into the 12-hour clock.
InputForm PresentMoment(const OptionValues& opt, int year, int month, int day, int hour, int minute);

}  // namespace korventa
