// The birth-data checks with their messages and groups, the mended range
// checks, the collection into the birth record and the house-system code.
#include <string>

#include <gtest/gtest.h>

#include "calc/natalinput.h"

namespace korventa {
namespace {

// 7 March 1950, 10.30 A.M., zone 5 west, 73 deg 57 min W, 40 deg 45 min N.
NatalInputFields Good() {
    NatalInputFields f;
    f.txtName = "Test Person";
    f.txtMonth = "3";
    f.txtDay = "7";
    f.txtYear = "1950";
    f.txtBirthHour = "10";
    f.txtBirthMinute = "30";
    f.txtTZ = "5";
    f.txtLongDeg = "73";
    f.txtLongMin = "57";
    f.txtLatDeg = "40";
    f.txtLatMin = "45";
    return f;
}

constexpr int E = 0;  // input-error message
constexpr int L = 1;  // latitude message

struct CheckCase {
    const char* name;
    void (*edit)(NatalInputFields&);
    bool meridianOrMorinus;
    std::vector<int> messages;  // in the order shown
};

const CheckCase checkCases[] = {
    {"good input passes", [](NatalInputFields&) {}, false, {}},
    // An empty month: presence groups 1 (zero) and 2 (empty), and the mended
    // range group 1 (not a number 1 to 12).
    {"empty month", [](NatalInputFields& f) { f.txtMonth = ""; }, false, {E, E, E}},
    {"month 0", [](NatalInputFields& f) { f.txtMonth = "0"; }, false, {E, E}},
    {"empty zone", [](NatalInputFields& f) { f.txtTZ = ""; }, false, {E, E}},
    {"empty longitude minutes", [](NatalInputFields& f) { f.txtLongMin = ""; }, false, {E, E}},
    {"empty latitude degrees", [](NatalInputFields& f) { f.txtLatDeg = ""; }, false, {E, E}},
    {"zone -5 west", [](NatalInputFields& f) { f.txtTZ = "-5"; }, false, {E}},
    {"zone -5 east", [](NatalInputFields& f) { f.txtTZ = "-5"; f.optEast = true; }, false, {}},
    {"zone -2 west passes", [](NatalInputFields& f) { f.txtTZ = "-2"; }, false, {}},
    {"latitude 66 00 passes", [](NatalInputFields& f) { f.txtLatDeg = "66"; f.txtLatMin = "0"; }, false, {}},
    {"latitude 66 01 fails", [](NatalInputFields& f) { f.txtLatDeg = "66"; f.txtLatMin = "1"; }, false, {L}},
    {"latitude 67 south fails",
     [](NatalInputFields& f) { f.txtLatDeg = "67"; f.txtLatMin = "0"; f.optSouth = true; }, false, {L}},
    {"latitude 80 with Meridian passes", [](NatalInputFields& f) { f.txtLatDeg = "80"; f.txtLatMin = "0"; },
     true, {}},
    {"latitude 90 00 with Morinus passes", [](NatalInputFields& f) { f.txtLatDeg = "90"; f.txtLatMin = "0"; },
     true, {}},
    // Mended: beyond the pole always fails, with the input-error message.
    {"latitude 90 01 with Morinus fails", [](NatalInputFields& f) { f.txtLatDeg = "90"; f.txtLatMin = "1"; },
     true, {E}},
    {"latitude 91 without Meridian gives both messages",
     [](NatalInputFields& f) { f.txtLatDeg = "91"; f.txtLatMin = "0"; }, false, {L, E}},
    {"year 99 fails in group 6", [](NatalInputFields& f) { f.txtYear = "99"; }, false, {E}},
    {"year 2100 fails in group 1", [](NatalInputFields& f) { f.txtYear = "2100"; }, false, {E}},
    {"year 100 passes", [](NatalInputFields& f) { f.txtYear = "100"; }, false, {}},
    {"year 2099 passes", [](NatalInputFields& f) { f.txtYear = "2099"; }, false, {}},
    {"month 13", [](NatalInputFields& f) { f.txtMonth = "13"; }, false, {E}},
    {"day 32", [](NatalInputFields& f) { f.txtDay = "32"; }, false, {E}},
    // Mended: the month's true length.
    {"31 February", [](NatalInputFields& f) { f.txtMonth = "2"; f.txtDay = "31"; }, false, {E}},
    {"31 April", [](NatalInputFields& f) { f.txtMonth = "4"; f.txtDay = "31"; }, false, {E}},
    {"29 February 1900 (Gregorian, not leap)",
     [](NatalInputFields& f) { f.txtMonth = "2"; f.txtDay = "29"; f.txtYear = "1900"; }, false, {E}},
    {"29 February 2000", [](NatalInputFields& f) { f.txtMonth = "2"; f.txtDay = "29"; f.txtYear = "2000"; },
     false, {}},
    {"29 February 1500 (Julian leap)",
     [](NatalInputFields& f) { f.txtMonth = "2"; f.txtDay = "29"; f.txtYear = "1500"; }, false, {}},
    {"hour 13", [](NatalInputFields& f) { f.txtBirthHour = "13"; }, false, {E}},
    // Mended: lower bound of the hour on the 12-hour clock.
    {"hour 0", [](NatalInputFields& f) { f.txtBirthHour = "0"; }, false, {E}},
    {"minute 60", [](NatalInputFields& f) { f.txtBirthMinute = "60"; }, false, {E}},
    {"zone 13", [](NatalInputFields& f) { f.txtTZ = "13"; }, false, {E}},
    {"zone -14 east", [](NatalInputFields& f) { f.txtTZ = "-14"; f.optEast = true; }, false, {E}},
    {"zone -13 east passes", [](NatalInputFields& f) { f.txtTZ = "-13"; f.optEast = true; }, false, {}},
    {"zone 12 passes", [](NatalInputFields& f) { f.txtTZ = "12"; }, false, {}},
    {"zone 5.5 passes", [](NatalInputFields& f) { f.txtTZ = "5.5"; }, false, {}},
    // Mended: texts that are not a number as a whole.
    {"zone of only a minus sign", [](NatalInputFields& f) { f.txtTZ = "-"; }, false, {E}},
    {"zone of only a point", [](NatalInputFields& f) { f.txtTZ = "."; }, false, {E}},
    {"zone 5-3", [](NatalInputFields& f) { f.txtTZ = "5-3"; }, false, {E}},
    {"pasted text in the day", [](NatalInputFields& f) { f.txtDay = "7x"; }, false, {E}},
    {"negative minutes", [](NatalInputFields& f) { f.txtLongMin = "-5"; }, false, {E}},
    {"longitude 181", [](NatalInputFields& f) { f.txtLongDeg = "181"; }, false, {E}},
    {"longitude 180 passes", [](NatalInputFields& f) { f.txtLongDeg = "180"; f.txtLongMin = "0"; }, false, {}},
    {"longitude 180 01 fails", [](NatalInputFields& f) { f.txtLongDeg = "180"; f.txtLongMin = "1"; }, false, {E}},
    {"longitude 180 59 fails", [](NatalInputFields& f) { f.txtLongDeg = "180"; f.txtLongMin = "59"; }, false, {E}},
    {"longitude 179 59 passes", [](NatalInputFields& f) { f.txtLongDeg = "179"; f.txtLongMin = "59"; }, false, {}},
    {"latitude minutes 60", [](NatalInputFields& f) { f.txtLatMin = "60"; }, false, {E}},
    // Mended: a number of any length fails its range; none reads as 0.
    {"401-digit longitude", [](NatalInputFields& f) { f.txtLongDeg = "1" + std::string(400, '0'); }, false, {E}},
    {"401-digit longitude minutes", [](NatalInputFields& f) { f.txtLongMin = std::string(401, '5'); }, false,
     {E}},
    {"401-digit latitude", [](NatalInputFields& f) { f.txtLatDeg = std::string(401, '9'); }, false, {L, E}},
    {"310-digit day", [](NatalInputFields& f) { f.txtDay = "1" + std::string(309, '0'); }, false, {E}},
    {"310-digit zone", [](NatalInputFields& f) { f.txtTZ = "1" + std::string(309, '0'); }, false, {E}},
    {"zero-padded day passes", [](NatalInputFields& f) { f.txtDay = std::string(400, '0') + "7"; }, false, {}},
    {"10 October 1582, a Julian date, passes",
     [](NatalInputFields& f) { f.txtMonth = "10"; f.txtDay = "10"; f.txtYear = "1582"; }, false, {}},
    {"everything empty: five presence and six range messages",
     [](NatalInputFields& f) { f = NatalInputFields{}; }, false, {E, E, E, E, E, E, E, E, E, E, E}},
    {"the most a run can show: thirteen",
     [](NatalInputFields& f) {
         f = NatalInputFields{};
         f.txtTZ = "-20";
         f.txtLatDeg = "95";
     },
     false, {E, E, E, E, E, E, L, E, E, E, E, E, E}},
};

TEST(NatalInputChecks, MessagesByGroup) {
    for (const auto& c : checkCases) {
        SCOPED_TRACE(c.name);
        NatalInputFields f = Good();
        c.edit(f);
        RecordingMessages rec;
        bool ok = CheckNatalInput(f, c.meridianOrMorinus, rec);
        EXPECT_EQ(ok, c.messages.empty());
        ASSERT_EQ(rec.shown.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(rec.shown[i].text, c.messages[i] == E ? InputErrorMessage : HighLatitudeMessage);
            EXPECT_EQ(rec.shown[i].title, "Warning!");
            EXPECT_EQ(rec.shown[i].icon, MsgIcon::Information);
            EXPECT_EQ(rec.shown[i].buttons, MsgButtons::Ok);
        }
    }
}

TEST(NatalInputChecks, DaysInMonth) {
    struct Case { int year, month, want; };
    constexpr Case cases[] = {{1950, 1, 31}, {1950, 2, 28}, {1952, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                              {1700, 2, 28}, {1500, 2, 29}, {1582, 2, 28}, {100, 2, 29}, {1950, 4, 30},
                              {1950, 12, 31}, {1950, 13, 0}, {1950, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.want);
    }
}

TEST(NatalInputCollect, FieldsOfTheRecord) {
    NatalInputFields f = Good();
    f.optAM = false;
    f.txtBirthMinute = "5";
    f.txtLatMin = "5";
    f.optSouth = true;
    f.txtTZ = "-3.5";
    f.optEast = true;
    BirthData b;
    b.NatalName = "kept";
    b.HouseSystemCode = "K";
    CollectNatalInput(f, b);
    EXPECT_EQ(b.BirthDay, 7);
    EXPECT_EQ(b.BirthMonth, 3);
    EXPECT_EQ(b.BirthYear, 1950);
    EXPECT_EQ(b.BirthDateText, "7/3/1950");
    EXPECT_EQ(b.BirthTime, 10.05f);  // minutes "5" are 5 minutes
    EXPECT_EQ(b.AmPmText, "P.M.");
    EXPECT_EQ(b.WheelAmPm, "P.M.");
    EXPECT_EQ(b.TimeZoneHours, -3.5f);
    EXPECT_EQ(b.Longitude, -73.57f);
    EXPECT_EQ(b.LonDir, "EAST");
    EXPECT_EQ(b.Latitude, -40.05f);
    EXPECT_EQ(b.LatDir, "SOUTH");
    EXPECT_EQ(b.NatalName, "kept");  // the driver's fields are not touched
    EXPECT_EQ(b.HouseSystemCode, "K");
}

TEST(NatalInputCollect, DateTextByOrderAndSignedZero) {
    struct Case { const char* name; int16_t order; const char* want; };
    constexpr Case cases[] = {{"day-month-year", 1, "7/3/1950"}, {"year-month-day", 2, "1950/3/7"},
                              {"month-day-year", 3, "3/7/1950"}, {"any other value", 0, "3/7/1950"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BirthData b;
        b.DateOrder = c.order;
        CollectNatalInput(Good(), b);
        EXPECT_EQ(b.BirthDateText, c.want);
    }
    // Degrees 0 and minutes 0 east (or south) give minus zero, which is not
    // below 0.
    NatalInputFields f = Good();
    f.txtLongDeg = "0";
    f.txtLongMin = "0";
    f.optEast = true;
    f.txtLatDeg = "0";
    f.txtLatMin = "0";
    f.optSouth = true;
    f.txtBirthMinute = "50";
    BirthData b;
    CollectNatalInput(f, b);
    EXPECT_EQ(b.LonDir, "WEST");
    EXPECT_EQ(b.LatDir, "NORTH");
    EXPECT_EQ(b.BirthTime, 10.50f);
}

}  // namespace
}  // namespace korventa
