#include "shell/inputwindow.h"

#include <cmath>

#include "common/numtext.h"
#include "shell/listinput.h"

namespace korventa {

bool AcceptInputKey(int key, bool zoneBox) {
    if (key >= '0' && key <= '9') return true;
    if (key == BackspaceKey) return true;
    return zoneBox && (key == '.' || key == '-');
}

namespace {

// The hour text reduced to (0, 12] by whole turns of 12: the remainder of
// its integer digits, taken digit by digit so that no length of text
// overflows or takes longer than one pass, plus its fraction. An exact
// multiple of 12 gives 12.
std::string ReduceHourText(const std::string& text) {
    std::string t = TrimBlanks(text);
    std::size_t at = 0;
    if (at < t.size() && t[at] == '+') ++at;
    int remainder = 0;
    for (; at < t.size() && t[at] != '.'; ++at) remainder = (remainder * 10 + (t[at] - '0')) % 12;
    double fraction = at < t.size() ? TolerantNumber("0" + t.substr(at)) : 0;
    if (remainder == 0 && fraction == 0) return "12";
    return PlainNumberTextNoBlank(remainder + fraction);
}

}  // namespace

HourConversion ConvertBirthHour(const std::string& text) {
    HourConversion r;
    if (text.empty()) {
        r.kind = HourConversion::Empty;
        return r;
    }
    if (!IsWholeNumberText(text)) {
        r.kind = HourConversion::NotNumber;
        return r;
    }
    double h = TolerantNumber(text);
    if (h == 0) {
        r.kind = HourConversion::Replace;
        r.text = "12";
        return r;
    }
    if (h > 12) {
        r.kind = HourConversion::Replace;
        r.text = ReduceHourText(text);
        r.selectPM = true;
        return r;
    }
    r.kind = HourConversion::Keep;
    return r;
}

std::string WithoutControlCharacters(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (std::size_t k = 0; k < text.size();) {
        const auto c = static_cast<unsigned char>(text[k]);
        std::size_t controlLength = 0;
        if (c < 0x20 || c == 0x7f) {
            controlLength = 1;
        } else if (c == 0xc2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[k + 1]) <= 0x9f) {
            controlLength = 2;  // U+0080 to U+009F
        } else if (c == 0xe2 && k + 2 < text.size() && static_cast<unsigned char>(text[k + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[k + 2]) == 0xa8 ||
                    static_cast<unsigned char>(text[k + 2]) == 0xa9)) {
            controlLength = 3;  // U+2028, U+2029
        }
        if (controlLength > 0) {
            pendingBlank = !out.empty();
            k += controlLength;
            continue;
        }
        if (pendingBlank) out += ' ';
        pendingBlank = false;
        out += text[k++];
    }
    return out;
}

std::string ZoneTextForSide(const std::string& zone, bool east) {
    // A text that is no number, or one too large for any zone, stays as
    // typed for the checks to refuse.
    std::optional<double> read = NumberInRange(zone, -1e15, 1e15);
    if (!read) return zone;
    double v = std::fabs(*read);
    if (v == 0) return "0";
    std::string plain = PlainNumberTextNoBlank(east ? -v : v);
    if (plain.find('E') == std::string::npos) return plain;
    // A tiny value would turn into "1E-06", which no zone box accepts: keep
    // its own digits and set only the sign.
    std::string digits = TrimBlanks(zone);
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.erase(0, 1);
    return east ? "-" + digits : digits;
}

PresentMomentFill PresentMoment(const OptionValues& opt, int year, int month, int day, int hour,
                                int minute) {
    PresentMomentFill f;
    f.Month = std::to_string(month);
    f.Day = std::to_string(day);
    f.Year = std::to_string(year);
    f.Hour = std::to_string(hour);
    f.Minute = std::to_string(minute);
    f.PM = hour >= 12;
    f.Zone = PlainNumberTextNoBlank(opt.Opt[18]);
    f.LongDeg = PlainNumberTextNoBlank(opt.Opt[19]);
    f.LongMin = PlainNumberTextNoBlank(opt.Opt[20]);
    f.LatDeg = PlainNumberTextNoBlank(opt.Opt[22]);
    f.LatMin = PlainNumberTextNoBlank(opt.Opt[23]);
    f.East = opt.Opt[21] != 0;
    f.South = opt.Opt[24] != 0;
    return f;
}

}  // namespace korventa
