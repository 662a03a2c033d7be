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

// The hour reduced to (0, 12] by whole turns of 12, as a remainder so that
// no size of number takes longer than one step. Below 2^53 the double holds
// the hour exactly and fmod is exact; above it (up to any number of digits)
// the remainder is taken from the integer digits one at a time, and the
// fraction lies below what the reading keeps. An exact multiple of 12, or a
// remainder too small to show, gives 12.
std::string ReduceHourText(const std::string& text, double hour) {
    double reduced;
    if (hour < 9007199254740992.0) {
        reduced = std::fmod(hour, 12.0);
    } else {
        int remainder = 0;
        for (char c : text) {
            if (c == '.') break;
            if (c >= '0' && c <= '9') remainder = (remainder * 10 + (c - '0')) % 12;
        }
        reduced = remainder;
    }
    std::string out = PlainNumberTextNoBlank(reduced);
    if (out.find('E') != std::string::npos) out = FormatPattern(reduced, "0.###############");
    if (TolerantNumber(out) == 0) return "12";
    return out;
}

}  // namespace

HourConversion ConvertBirthHour(const std::string& text) {
    HourConversion r;
    if (text.empty()) {
        r.kind = HourConversion::Empty;
        return r;
    }
    if (!IsDecimalNumberText(text)) {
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
        r.text = ReduceHourText(text, h);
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

std::optional<std::string> ZoneBoxText(const std::string& offset) {
    std::optional<double> v = NumberInRange(offset, -13, 12);
    if (!v) return std::nullopt;
    std::string text = PlainNumberTextNoBlank(*v);
    if (text.find('E') != std::string::npos) return std::nullopt;
    return text;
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

InputForm PresentMoment(const OptionValues& opt, int year, int month, int day, int hour, int minute) {
    InputForm f;
    f.Name = "Now";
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
