#include "shell/inputwindow.h"

#include <cmath>

#include "common/numtext.h"

namespace korventa {

bool AcceptInputKey(int key, bool zoneBox) {
    if (key >= '0' && key <= '9') return true;
    if (key == BackspaceKey) return true;
    return zoneBox && (key == '.' || key == '-');
}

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
        while (h > 12) h -= 12;
        r.kind = HourConversion::Replace;
        r.text = PlainNumberTextNoBlank(h);
        r.selectPM = true;
        return r;
    }
    r.kind = HourConversion::Keep;
    return r;
}

std::string ZoneTextForSide(const std::string& zone, bool east) {
    if (!IsWholeNumberText(zone)) return zone;
    double v = std::fabs(TolerantNumber(zone));
    if (v == 0) return "0";
    return PlainNumberTextNoBlank(east ? -v : v);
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
