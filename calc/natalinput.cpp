/*
 * Checks the texts typed for a birth and converts them into a numeric record. CheckNatalInput runs
 * the presence, latitude and range checks over one shared flag, which they raise but never lower,
 * so a later check cannot hide an earlier failure. CollectNatalInput repeats none of those tests
 * and therefore belongs after a successful check; it also needs the record's DateOrder set
 * beforehand. HouseSystemCodeFromMenu stands apart and works on menu marks alone.
 */
#include "calc/natalinput.h"

#include "common/calendar.h"
#include "common/numtext.h"

namespace korventa {

namespace {

double Num(const std::string& t) { return TolerantNumber(t); }

// A digits-only field (blanks allowed around it) whose value lies in
// [lo, hi]; any number of digits is read without overflowing.
bool WholeInRange(const std::string& t, int lo, int hi) { return DigitsInRange(t, lo, hi).has_value(); }

}  // namespace

void ReportInputError(int16_t& inputErrorFlag, MessageBoxPort& messages) {
    inputErrorFlag = 1;
    messages.Inform(InputErrorMessage, "Warning!");
}

void CheckInputPresence(const InputForm& in, int16_t& flag, MessageBoxPort& messages) {
    if (Num(in.Month) == 0 || Num(in.Day) == 0 || Num(in.Year) == 0) ReportInputError(flag, messages);
    if (in.Month.empty() || in.Day.empty() || in.Year.empty()) ReportInputError(flag, messages);
    if (in.Hour.empty() || in.Minute.empty() || in.Zone.empty()) ReportInputError(flag, messages);
    if (in.LongDeg.empty() || in.LongMin.empty()) ReportInputError(flag, messages);
    if (in.LatDeg.empty() || in.LatMin.empty()) ReportInputError(flag, messages);
    // East zones carry a minus sign, so -5 without East is refused as a contradiction, while -2
    // still passes.
    if (Num(in.Zone) < -2 && !in.East) ReportInputError(flag, messages);
}

void CheckHighLatitude(const InputForm& in, bool meridianOrMorinus, int16_t& flag,
                       MessageBoxPort& messages) {
    if (meridianOrMorinus) return;
    // Minutes count as sixtieths here: 66 and 0 give 66 and pass, 66 and 1 give about 66.017 and
    // fail.
    if (Num(in.LatDeg) + Num(in.LatMin) / 60 > 66) {
        flag = 1;
        messages.Inform(HighLatitudeMessage, "Warning!");
    }
}

void CheckInputRanges(const InputForm& in, int16_t& flag, MessageBoxPort& messages) {
    double month = Num(in.Month), day = Num(in.Day), year = Num(in.Year);

    // Date: the day must exist in that month of that year.
    std::optional<int> m = DigitsInRange(in.Month, 1, 12), y = DigitsInRange(in.Year, 0, 2099);
    // m and y must be tested before they are dereferenced for DaysInMonth, and && keeps that
    // order. 31 April passes day <= 31 but fails against the month's 30 days.
    bool dateOk = month <= 12 && day <= 31 && year <= 2099 && m && y &&
                  WholeInRange(in.Day, 1, DaysInMonth(*y, *m));
    if (!dateOk) ReportInputError(flag, messages);

    // Clock time on the 12-hour dial: hour 1 to 12, minute 0 to 59.
    bool timeOk = Num(in.Hour) <= 12 && Num(in.Minute) <= 59 &&
                  WholeInRange(in.Hour, 1, 12) && WholeInRange(in.Minute, 0, 59);
    if (!timeOk) ReportInputError(flag, messages);

    // Zone offset in hours, -13 to 12.
    double tz = Num(in.Zone);
    // WholeInRange takes digits only and would refuse a minus sign, so the zone goes through
    // NumberInRange.
    if (tz > 12 || tz < -13 || !NumberInRange(in.Zone, -13, 12)) ReportInputError(flag, messages);

    // Longitude: 180 degrees is the last meridian, so it takes no minutes.
    bool lonOk = Num(in.LongMin) <= 59 && WholeInRange(in.LongDeg, 0, 180) &&
                 WholeInRange(in.LongMin, 0, 59) && Num(in.LongDeg) + Num(in.LongMin) / 60 <= 180;
    if (!lonOk) ReportInputError(flag, messages);

    // Latitude: never beyond the pole, whatever the house system.
    bool latOk = Num(in.LatMin) <= 59 && WholeInRange(in.LatMin, 0, 59) &&
                 WholeInRange(in.LatDeg, 0, 90) && Num(in.LatDeg) + Num(in.LatMin) / 60 <= 90;
    if (!latOk) ReportInputError(flag, messages);

    // Years below 100 are refused: the accepted range is 100 to 2099.
    if (year < 100) ReportInputError(flag, messages);
}

// One bad field can raise two message boxes: a month of 0 fails both the presence and the range
// check.
bool CheckNatalInput(const InputForm& in, bool meridianOrMorinus, MessageBoxPort& messages) {
    int16_t flag = 0;
    CheckInputPresence(in, flag, messages);
    CheckHighLatitude(in, meridianOrMorinus, flag, messages);
    CheckInputRanges(in, flag, messages);
    return flag == 0;
}

void CollectNatalInput(const InputForm& in, BirthData& b) {
    double d = Num(in.Day), y = Num(in.Year), m = Num(in.Month), z = Num(in.Zone);
    b.BirthDay = RoundToInt16Clamped(d);
    b.BirthMonth = RoundToInt16Clamped(m);
    b.BirthYear = RoundToInt16Clamped(y);
    if (b.DateOrder == 1)
        b.BirthDateText = in.Day + "/" + in.Month + "/" + in.Year;
    else if (b.DateOrder == 2)
        b.BirthDateText = in.Year + "/" + in.Month + "/" + in.Day;
    else
        b.BirthDateText = in.Month + "/" + in.Day + "/" + in.Year;
    // Packed as hours.minutes, not decimal hours: 7 and 5 give 7.05. The hour stays on the 12-hour
    // dial, so it needs AmPmText beside it.
    b.BirthTime = static_cast<float>(Num(in.Hour) + Num(in.Minute) / 100);
    b.TimeZoneHours = static_cast<float>(z);
    b.AmPmText = in.PM ? "P.M." : "A.M.";
    b.WheelAmPm = b.AmPmText;
    // Degrees.minutes, west positive: 73 and 58 give 73.58, not 73.97.
    b.Longitude = static_cast<float>(Num(in.LongDeg) + Num(in.LongMin) / 100);
    if (in.East) b.Longitude = -b.Longitude;
    // Taken from the sign, so East at 0 degrees gives -0, which is not below 0, and the text is
    // WEST.
    b.LonDir = b.Longitude < 0 ? "EAST" : "WEST";
    b.Latitude = static_cast<float>(Num(in.LatDeg) + Num(in.LatMin) / 100);
    if (in.South) b.Latitude = -b.Latitude;
    b.LatDir = b.Latitude < 0 ? "SOUTH" : "NORTH";
}

// The order decides when several marks are set: Koch and Campanus together give K. The Placidus
// mark itself is not read.
std::string HouseSystemCodeFromMenu(const HouseMenuChecks& c) {
    if (c.Regiomontanus) return "R";
    if (c.Koch) return "K";
    if (c.Campanus) return "C";
    if (c.Porphyry) return "O";
    if (c.EqualAsc) return "EA";
    if (c.EqualMC) return "EM";
    if (c.Meridian) return "M";
    if (c.Morinus) return "I";
    return "P";
}

}  // namespace korventa
