// The birth-data checks with their messages and groups, the mended range
// checks, the collection into the birth record and the house-system code.
#include <string>

#include <gtest/gtest.h>

#include "calc/natalinput.h"
#include "tests/fixtures/recorders.h"

namespace korventa {
namespace {

// 7 March 1950, 10.30 A.M., zone 5 west, 73 deg 57 min W, 40 deg 45 min N.
InputForm Good() {
    // PM, East and South are left out and take their defaults; the cases below count on that
    // meaning west and north. The values are texts as typed, which lets a case put in an empty
    // string or "7x".
    return {.Name = "Test Person", .Month = "3", .Day = "7", .Year = "1950", .Hour = "10", .Minute = "30",
            .Zone = "5", .LongDeg = "73", .LongMin = "57", .LatDeg = "40", .LatMin = "45"};
}

constexpr int E = 0;  // input-error message
constexpr int L = 1;  // latitude message

// One row of the table: a change to the good form and what the checks must then show. The edit is
// a plain function pointer, so a lambda in the table cannot capture anything.
struct CheckCase {
    const char* name;
    void (*edit)(InputForm&);
    // Handed to CheckNatalInput. True lifts the limit of 66 degrees on the latitude but not the
    // one at the pole: 80 00 passes, while 90 01 still fails.
    bool meridianOrMorinus;
    // Empty when the form must pass; the test derives the expected return value from this.
    std::vector<int> messages;  // in the order shown
};

// Many limits are tried from both sides: latitude 66 00 passes and 66 01 fails, year 100 passes
// and 99 fails, zone -13 east passes and -14 fails. One wrong field can show several messages
// because the groups of checks overlap: an empty zone gives two, while zone 13, which is present
// but too large, gives one. The side matters too, as zone -5 fails west and passes east.
const CheckCase checkCases[] = {
    {"good input passes", [](InputForm&) {}, false, {}},
    // An empty month: presence groups 1 (zero) and 2 (empty), and the mended
    // range group 1 (not a number 1 to 12).
    {"empty month", [](InputForm& f) { f.Month = ""; }, false, {E, E, E}},
    {"month 0", [](InputForm& f) { f.Month = "0"; }, false, {E, E}},
    {"empty zone", [](InputForm& f) { f.Zone = ""; }, false, {E, E}},
    {"empty longitude minutes", [](InputForm& f) { f.LongMin = ""; }, false, {E, E}},
    {"empty latitude degrees", [](InputForm& f) { f.LatDeg = ""; }, false, {E, E}},
    {"zone -5 west", [](InputForm& f) { f.Zone = "-5"; }, false, {E}},
    {"zone -5 east", [](InputForm& f) { f.Zone = "-5"; f.East = true; }, false, {}},
    {"zone -2 west passes", [](InputForm& f) { f.Zone = "-2"; }, false, {}},
    {"latitude 66 00 passes", [](InputForm& f) { f.LatDeg = "66"; f.LatMin = "0"; }, false, {}},
    {"latitude 66 01 fails", [](InputForm& f) { f.LatDeg = "66"; f.LatMin = "1"; }, false, {L}},
    {"latitude 67 south fails",
     [](InputForm& f) { f.LatDeg = "67"; f.LatMin = "0"; f.South = true; }, false, {L}},
    {"latitude 80 with Meridian passes", [](InputForm& f) { f.LatDeg = "80"; f.LatMin = "0"; },
     true, {}},
    {"latitude 90 00 with Morinus passes", [](InputForm& f) { f.LatDeg = "90"; f.LatMin = "0"; },
     true, {}},
    // Mended: beyond the pole always fails, with the input-error message.
    {"latitude 90 01 with Morinus fails", [](InputForm& f) { f.LatDeg = "90"; f.LatMin = "1"; },
     true, {E}},
    {"latitude 91 without Meridian gives both messages",
     [](InputForm& f) { f.LatDeg = "91"; f.LatMin = "0"; }, false, {L, E}},
    {"year 99 fails in group 6", [](InputForm& f) { f.Year = "99"; }, false, {E}},
    {"year 2100 fails in group 1", [](InputForm& f) { f.Year = "2100"; }, false, {E}},
    {"year 100 passes", [](InputForm& f) { f.Year = "100"; }, false, {}},
    {"year 2099 passes", [](InputForm& f) { f.Year = "2099"; }, false, {}},
    {"month 13", [](InputForm& f) { f.Month = "13"; }, false, {E}},
    {"day 32", [](InputForm& f) { f.Day = "32"; }, false, {E}},
    // Mended: the month's true length.
    {"31 February", [](InputForm& f) { f.Month = "2"; f.Day = "31"; }, false, {E}},
    {"31 April", [](InputForm& f) { f.Month = "4"; f.Day = "31"; }, false, {E}},
    {"29 February 1900 (Gregorian, not leap)",
     [](InputForm& f) { f.Month = "2"; f.Day = "29"; f.Year = "1900"; }, false, {E}},
    {"29 February 2000", [](InputForm& f) { f.Month = "2"; f.Day = "29"; f.Year = "2000"; },
     false, {}},
    {"29 February 1500 (Julian leap)",
     [](InputForm& f) { f.Month = "2"; f.Day = "29"; f.Year = "1500"; }, false, {}},
    {"hour 13", [](InputForm& f) { f.Hour = "13"; }, false, {E}},
    // Mended: lower bound of the hour on the 12-hour clock.
    {"hour 0", [](InputForm& f) { f.Hour = "0"; }, false, {E}},
    {"minute 60", [](InputForm& f) { f.Minute = "60"; }, false, {E}},
    {"zone 13", [](InputForm& f) { f.Zone = "13"; }, false, {E}},
    {"zone -14 east", [](InputForm& f) { f.Zone = "-14"; f.East = true; }, false, {E}},
    {"zone -13 east passes", [](InputForm& f) { f.Zone = "-13"; f.East = true; }, false, {}},
    {"zone 12 passes", [](InputForm& f) { f.Zone = "12"; }, false, {}},
    {"zone 5.5 passes", [](InputForm& f) { f.Zone = "5.5"; }, false, {}},
    // Mended: texts that are not a number as a whole.
    {"zone of only a minus sign", [](InputForm& f) { f.Zone = "-"; }, false, {E}},
    {"zone of only a point", [](InputForm& f) { f.Zone = "."; }, false, {E}},
    {"zone 5-3", [](InputForm& f) { f.Zone = "5-3"; }, false, {E}},
    {"pasted text in the day", [](InputForm& f) { f.Day = "7x"; }, false, {E}},
    {"negative minutes", [](InputForm& f) { f.LongMin = "-5"; }, false, {E}},
    {"longitude 181", [](InputForm& f) { f.LongDeg = "181"; }, false, {E}},
    {"longitude 180 passes", [](InputForm& f) { f.LongDeg = "180"; f.LongMin = "0"; }, false, {}},
    {"longitude 180 01 fails", [](InputForm& f) { f.LongDeg = "180"; f.LongMin = "1"; }, false, {E}},
    {"longitude 180 59 fails", [](InputForm& f) { f.LongDeg = "180"; f.LongMin = "59"; }, false, {E}},
    {"longitude 179 59 passes", [](InputForm& f) { f.LongDeg = "179"; f.LongMin = "59"; }, false, {}},
    {"latitude minutes 60", [](InputForm& f) { f.LatMin = "60"; }, false, {E}},
    // Mended: a number of any length fails its range; none reads as 0.
    {"401-digit longitude", [](InputForm& f) { f.LongDeg = "1" + std::string(400, '0'); }, false, {E}},
    {"401-digit longitude minutes", [](InputForm& f) { f.LongMin = std::string(401, '5'); }, false,
     {E}},
    {"401-digit latitude", [](InputForm& f) { f.LatDeg = std::string(401, '9'); }, false, {L, E}},
    {"310-digit day", [](InputForm& f) { f.Day = "1" + std::string(309, '0'); }, false, {E}},
    {"310-digit zone", [](InputForm& f) { f.Zone = "1" + std::string(309, '0'); }, false, {E}},
    {"zero-padded day passes", [](InputForm& f) { f.Day = std::string(400, '0') + "7"; }, false, {}},
    {"10 October 1582, a Julian date, passes",
     [](InputForm& f) { f.Month = "10"; f.Day = "10"; f.Year = "1582"; }, false, {}},
    {"everything empty: five presence and six range messages",
     [](InputForm& f) { f = InputForm{}; }, false, {E, E, E, E, E, E, E, E, E, E, E}},
    {"the most a run can show: thirteen",
     [](InputForm& f) {
         // The empty form alone gives eleven input-error messages. The two values below raise that
         // to thirteen: one more input-error message and the latitude one, which comes seventh.
         f = InputForm{};
         // Negative on the west side, like -5 in the case above, and also out of range, as -14
         // already is for east.
         f.Zone = "-20";
         // Past 66 and past 90, so like 91 it shows the latitude message first and an input-error
         // one later. The latitude message needs the Meridian or Morinus flag to be false.
         f.LatDeg = "95";
     },
     false, {E, E, E, E, E, E, L, E, E, E, E, E, E}},
};

// The checks do not stop at the first failure, so the test compares the whole list of messages in
// order, not just the result.
TEST(NatalInputChecks, MessagesByGroup) {
    for (const auto& c : checkCases) {
        SCOPED_TRACE(c.name);
        // A new form and, below, a new recorder for each case keep one case's edit and messages
        // out of the next.
        InputForm f = Good();
        c.edit(f);
        RecordingMessages rec;
        bool ok = CheckNatalInput(f, c.meridianOrMorinus, rec);
        // The result must be true exactly when nothing was shown.
        EXPECT_EQ(ok, c.messages.empty());
        // This has to be an ASSERT: the loop below indexes rec.shown by the expected length, and a
        // shorter list would be read past its end. A failure here ends the test, so later cases do
        // not run.
        ASSERT_EQ(rec.shown.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            // Any code other than E is compared with the latitude text, so a third kind of message
            // would need its own branch here.
            EXPECT_EQ(rec.shown[i].text, c.messages[i] == E ? InputErrorMessage : HighLatitudeMessage);
            EXPECT_EQ(rec.shown[i].title, "Warning!");
            EXPECT_EQ(rec.shown[i].icon, MsgIcon::Information);
            EXPECT_EQ(rec.shown[i].buttons, MsgButtons::Ok);
        }
    }
}

TEST(NatalInputCollect, FieldsOfTheRecord) {
    InputForm f = Good();
    f.PM = true;
    // One digit on purpose: joining the texts would give 10.5, which stands for ten fifty, instead
    // of 10.05. The latitude minutes below try the same thing.
    f.Minute = "5";
    f.LatMin = "5";
    f.South = true;
    // The sign comes from the typed text, and East does not flip it: -3.5 stays -3.5.
    f.Zone = "-3.5";
    f.East = true;
    BirthData b;
    // Filled before the call so that a write to either of these two fields would show.
    b.NatalName = "kept";
    b.HouseSystemCode = "K";
    CollectNatalInput(f, b);
    EXPECT_EQ(b.BirthDay, 7);
    EXPECT_EQ(b.BirthMonth, 3);
    EXPECT_EQ(b.BirthYear, 1950);
    // DateOrder is not set in this test, so the line also pins its default to day, month, year.
    EXPECT_EQ(b.BirthDateText, "7/3/1950");
    // The floats are compared exactly: the collected value must be the very float the literal
    // gives, so a change in the arithmetic can fail here by one last bit.
    EXPECT_EQ(b.BirthTime, 10.05f);  // minutes "5" are 5 minutes
    EXPECT_EQ(b.AmPmText, "P.M.");
    EXPECT_EQ(b.WheelAmPm, "P.M.");
    EXPECT_EQ(b.TimeZoneHours, -3.5f);
    // 73 degrees 57 minutes are stored as 73.57, not as the decimal fraction 73.95, and East makes
    // the number negative.
    EXPECT_EQ(b.Longitude, -73.57f);
    EXPECT_EQ(b.LonDir, "EAST");
    EXPECT_EQ(b.Latitude, -40.05f);
    EXPECT_EQ(b.LatDir, "SOUTH");
    EXPECT_EQ(b.NatalName, "kept");  // the driver's fields are not touched
    EXPECT_EQ(b.HouseSystemCode, "K");
}

TEST(NatalInputCollect, DateTextByOrderAndSignedZero) {
    struct Case { const char* name; int16_t order; const char* want; };
    // Orders 1 and 2 have layouts of their own; 3 and 0 both put the month first, with 0 standing
    // for the fallback.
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
    InputForm f = Good();
    f.LongDeg = "0";
    f.LongMin = "0";
    f.East = true;
    f.LatDeg = "0";
    f.LatMin = "0";
    f.South = true;
    // Two digits here, as the counterpart of the single "5" in the test above: 10.50 against
    // 10.05.
    f.Minute = "50";
    BirthData b;
    CollectNatalInput(f, b);
    // The direction word follows the sign of the stored number, not the flag: -0.0 < 0 is false,
    // so the word is WEST although East is set. South and NORTH go the same way.
    EXPECT_EQ(b.LonDir, "WEST");
    EXPECT_EQ(b.LatDir, "NORTH");
    EXPECT_EQ(b.BirthTime, 10.50f);
}

}  // namespace
}  // namespace korventa
