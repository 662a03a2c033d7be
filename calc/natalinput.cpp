#include "calc/natalinput.h"

#include "common/numtext.h"

namespace korventa {

namespace {

double Num(const std::string& t) { return TolerantNumber(t); }

// A digits-only field (blanks allowed around it) whose value lies in
// [lo, hi]; any number of digits is read without overflowing.
bool WholeInRange(const std::string& t, int lo, int hi) { return DigitsInRange(t, lo, hi).has_value(); }

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month != 2) return days[month - 1];
    // February 1582 lies before the first Gregorian day.
    bool leap = year > 1582 ? (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) : year % 4 == 0;
    return leap ? 29 : 28;
}

void ReportInputError(int16_t& inputErrorFlag, MessageBoxPort& messages) {
    inputErrorFlag = 1;
    messages.Inform(InputErrorMessage, "Warning!");
}

void CheckInputPresence(const NatalInputFields& in, int16_t& flag, MessageBoxPort& messages) {
    if (Num(in.txtMonth) == 0 || Num(in.txtDay) == 0 || Num(in.txtYear) == 0) ReportInputError(flag, messages);
    if (in.txtMonth.empty() || in.txtDay.empty() || in.txtYear.empty()) ReportInputError(flag, messages);
    if (in.txtBirthHour.empty() || in.txtBirthMinute.empty() || in.txtTZ.empty()) ReportInputError(flag, messages);
    if (in.txtLongDeg.empty() || in.txtLongMin.empty()) ReportInputError(flag, messages);
    if (in.txtLatDeg.empty() || in.txtLatMin.empty()) ReportInputError(flag, messages);
    if (Num(in.txtTZ) < -2 && !in.optEast) ReportInputError(flag, messages);
}

void CheckHighLatitude(const NatalInputFields& in, bool meridianOrMorinus, int16_t& flag,
                       MessageBoxPort& messages) {
    if (meridianOrMorinus) return;
    if (Num(in.txtLatDeg) + Num(in.txtLatMin) / 60 > 66) {
        flag = 1;
        messages.Inform(HighLatitudeMessage, "Warning!");
    }
}

void CheckInputRanges(const NatalInputFields& in, int16_t& flag, MessageBoxPort& messages) {
    double month = Num(in.txtMonth), day = Num(in.txtDay), year = Num(in.txtYear);

    // Date: the day must exist in that month of that year.
    std::optional<int> m = DigitsInRange(in.txtMonth, 1, 12), y = DigitsInRange(in.txtYear, 0, 2099);
    bool dateOk = month <= 12 && day <= 31 && year <= 2099 && m && y &&
                  WholeInRange(in.txtDay, 1, DaysInMonth(*y, *m));
    if (!dateOk) ReportInputError(flag, messages);

    // Clock time on the 12-hour dial: hour 1 to 12, minute 0 to 59.
    bool timeOk = Num(in.txtBirthHour) <= 12 && Num(in.txtBirthMinute) <= 59 &&
                  WholeInRange(in.txtBirthHour, 1, 12) && WholeInRange(in.txtBirthMinute, 0, 59);
    if (!timeOk) ReportInputError(flag, messages);

    // Zone offset in hours, -13 to 12.
    double tz = Num(in.txtTZ);
    if (tz > 12 || tz < -13 || !NumberInRange(in.txtTZ, -13, 12)) ReportInputError(flag, messages);

    // Longitude: 180 degrees is the last meridian, so it takes no minutes.
    bool lonOk = Num(in.txtLongMin) <= 59 && WholeInRange(in.txtLongDeg, 0, 180) &&
                 WholeInRange(in.txtLongMin, 0, 59) && Num(in.txtLongDeg) + Num(in.txtLongMin) / 60 <= 180;
    if (!lonOk) ReportInputError(flag, messages);

    // Latitude: never beyond the pole, whatever the house system.
    bool latOk = Num(in.txtLatMin) <= 59 && WholeInRange(in.txtLatMin, 0, 59) &&
                 WholeInRange(in.txtLatDeg, 0, 90) && Num(in.txtLatDeg) + Num(in.txtLatMin) / 60 <= 90;
    if (!latOk) ReportInputError(flag, messages);

    // Years below 100 are refused: the accepted range is 100 to 2099.
    if (year < 100) ReportInputError(flag, messages);
}

bool CheckNatalInput(const NatalInputFields& in, bool meridianOrMorinus, MessageBoxPort& messages) {
    int16_t flag = 0;
    CheckInputPresence(in, flag, messages);
    CheckHighLatitude(in, meridianOrMorinus, flag, messages);
    CheckInputRanges(in, flag, messages);
    return flag == 0;
}

void CollectNatalInput(const NatalInputFields& in, BirthData& b) {
    double d = Num(in.txtDay), y = Num(in.txtYear), m = Num(in.txtMonth), z = Num(in.txtTZ);
    b.BirthDay = RoundToInt16Clamped(d);
    b.BirthMonth = RoundToInt16Clamped(m);
    b.BirthYear = RoundToInt16Clamped(y);
    if (b.DateOrder == 1)
        b.BirthDateText = in.txtDay + "/" + in.txtMonth + "/" + in.txtYear;
    else if (b.DateOrder == 2)
        b.BirthDateText = in.txtYear + "/" + in.txtMonth + "/" + in.txtDay;
    else
        b.BirthDateText = in.txtMonth + "/" + in.txtDay + "/" + in.txtYear;
    b.BirthTime = static_cast<float>(Num(in.txtBirthHour) + Num(in.txtBirthMinute) / 100);
    b.TimeZoneHours = static_cast<float>(z);
    b.AmPmText = in.optAM ? "A.M." : "P.M.";
    b.WheelAmPm = b.AmPmText;
    b.Longitude = static_cast<float>(Num(in.txtLongDeg) + Num(in.txtLongMin) / 100);
    if (in.optEast) b.Longitude = -b.Longitude;
    b.LonDir = b.Longitude < 0 ? "EAST" : "WEST";
    b.Latitude = static_cast<float>(Num(in.txtLatDeg) + Num(in.txtLatMin) / 100);
    if (in.optSouth) b.Latitude = -b.Latitude;
    b.LatDir = b.Latitude < 0 ? "SOUTH" : "NORTH";
}

}  // namespace korventa
