// The input window's rules: key filters, the hour conversion to the
// 12-hour clock, the zone's sign for east and west, and the present moment.
#include <gtest/gtest.h>

#include "shell/inputwindow.h"

namespace korventa {
namespace {

TEST(InputKeyFilter, DigitsBackspaceAndZoneSigns) {
    struct Case {
        int key;
        bool zoneBox;
        bool want;
    };
    // Key 8 is the backspace. The zone box adds the point and the minus sign to the digits, but
    // neither plus nor the letter e, so E-notation cannot be typed there.
    const Case cases[] = {
        {'0', false, true}, {'9', false, true}, {8, false, true},    {'a', false, false},
        {'.', false, false}, {'-', false, false}, {' ', false, false}, {'.', true, true},
        {'-', true, true},   {'+', true, false},  {'e', true, false},  {'5', true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.key)) + (c.zoneBox ? " zone" : ""));
        EXPECT_EQ(AcceptInputKey(c.key, c.zoneBox), c.want);
    }
}

TEST(HourConversion, TwentyFourHourTextsBecomeTwelveHour) {
    struct Case {
        const char* text;
        HourConversion::Kind kind;
        const char* want;
        bool pm;
    };
    // Hours above 12 lose twelves until 1 to 12 remains and select P.M.: 25 - 12 - 12 gives 1, and
    // 24 stops at 12. Only 0 is replaced without selecting P.M., because it is midnight, 12 A.M.
    const Case cases[] = {
        {"", HourConversion::Empty, "", false},
        {"ab", HourConversion::NotNumber, "", false},
        {"1x", HourConversion::NotNumber, "", false},
        {"0", HourConversion::Replace, "12", false},
        {"1", HourConversion::Keep, "", false},
        {"12", HourConversion::Keep, "", false},
        {"13", HourConversion::Replace, "1", true},
        {"17", HourConversion::Replace, "5", true},
        {"24", HourConversion::Replace, "12", true},
        {"25", HourConversion::Replace, "1", true},
        {"36", HourConversion::Replace, "12", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HourConversion r = ConvertBirthHour(c.text);
        EXPECT_EQ(r.kind, c.kind);
        // The text is filled for Replace only. For Keep, Empty and NotNumber it is empty, so a
        // caller must look at the kind before it puts the text into the box.
        EXPECT_EQ(r.text, c.want);
        EXPECT_EQ(r.selectPM, c.pm);
    }
}

// East is negative, west positive; a text that is no number stays as it is.
TEST(ZoneSign, EastAndWest) {
    struct Case {
        const char* zone;
        bool east;
        const char* want;
    };
    // The side sets the sign and does not flip it: -5 stays -5 for east. Zero gets no minus sign,
    // and half-typed texts such as "-" or "5-" come back unchanged.
    const Case cases[] = {
        {"5", true, "-5"},   {"-5", false, "5"}, {"-5", true, "-5"}, {"5", false, "5"},
        {"0", true, "0"},    {"-3.5", false, "3.5"}, {"", true, ""},  {"-", true, "-"},
        {".", false, "."},   {"5-", true, "5-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + (c.east ? " east" : " west"));
        EXPECT_EQ(ZoneTextForSide(c.zone, c.east), c.want);
    }
}

// Hours far above 12 are reduced at once, however long the text: a loop of
// subtractions froze the program on twenty pasted nines.
TEST(HourConversion, AnyLengthOfHourIsReducedAtOnce) {
    struct Case {
        const char* name;
        std::string text;
        const char* want;
    };
    // The remainders can be checked by hand: 10 to any power from 2 up leaves 4 modulo 12, so 1
    // with 400 zeros gives 4 and twenty nines give 4 - 1 = 3. The 401-digit number is beyond the
    // range of a double, so the reduction cannot rest on converting the whole text. 12.5 becomes
    // 0.5, a value below 1 that is allowed to stay.
    const Case cases[] = {
        {"twenty nines", std::string(20, '9'), "3"},
        {"a stored time of 99999999999999", "99999999999999", "3"},
        {"401 digits", "1" + std::string(400, '0'), "4"},
        {"fraction", "13.25", "1.25"},
        {"half past twelve", "12.5", "0.5"},
        {"a fraction the double does not hold", "60.000000000000000173", "12"},
        {"a tiny remainder never shows in E-notation", "12.000001", "0.000000999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HourConversion r = ConvertBirthHour(c.text);
        EXPECT_EQ(r.kind, HourConversion::Replace);
        EXPECT_EQ(r.text, c.want);
        EXPECT_TRUE(r.selectPM);
        // The result must be stable: converting the box a second time may not change it again.
        EXPECT_EQ(ConvertBirthHour(r.text).kind, HourConversion::Keep);
    }
}

TEST(ZoneSign, HugeAndTinyZonesKeepTheirDigits) {
    const std::string huge(401, '9');
    // As a double this number would be infinite. It comes back without even a minus sign for east.
    EXPECT_EQ(ZoneTextForSide(huge, true), huge) << "stays for the checks to refuse, never 0";
    EXPECT_EQ(ZoneTextForSide("0.000001", true), "-0.000001") << "no E-notation";
    EXPECT_EQ(ZoneTextForSide("-0.000001", false), "0.000001");
}

TEST(ControlCharacters, BecomeOneBlankInsideAndNothingAtTheEnds) {
    struct Case {
        const char* name;
        std::string text;
        const char* want;
    };
    // The euro sign E2 82 AC holds the byte 82, which a filter working byte by byte would take for
    // a C1 control, so whole characters have to be examined. The explicit length 4 keeps the NUL
    // in the string, and the split literals stop the hex escapes from swallowing the B.
    const Case cases[] = {
        {"line feed", "Line1\nLine2", "Line1 Line2"},
        {"CR LF", "Line1\r\nLine2", "Line1 Line2"},
        {"tab", "Jane\tDoe", "Jane Doe"},
        {"at the ends", "\r\nJane\n", "Jane"},
        {"DEL and NUL", std::string("A\x7f\0B", 4), "A B"},
        {"C1 control", "A\xc2\x85" "B", "A B"},
        {"line separator", "A\xe2\x80\xa8" "B", "A B"},
        {"other letters stay", "Jos\xc3\xa9 \xe2\x82\xac", "Jos\xc3\xa9 \xe2\x82\xac"},
        {"plain", "12", "12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithoutControlCharacters(c.text), c.want);
    }
}

TEST(ZoneText, OnlyPlainZonesTheChecksAccept) {
    struct Case {
        const char* name;
        std::string offset;
        std::optional<std::string> want;
    };
    // An accepted zone comes back normalized, " 05 " as "5". A value that is in range but could be
    // shown only in E-notation is refused as well.
    const Case cases[] = {
        {"east", "-3.5", "-3.5"},
        {"padded", " 05 ", "5"},
        {"lowest", "-13", "-13"},
        {"beyond", "14", std::nullopt},
        {"57 digits", "1" + std::string(56, '0'), std::nullopt},
        {"E-notation", "1e56", std::nullopt},
        {"only in E-notation", "0.00000000000001", std::nullopt},
        {"not a number", "five", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZoneBoxText(c.offset), c.want);
    }
}

TEST(PresentMoment, DefaultPlaceFromTheOptions) {
    OptionValues opt;
    // Opt[18] is the zone without its side, 19 and 20 are the longitude's degrees and minutes, and
    // 21 selects east. 22 and 23 are the latitude, and 24 selects south.
    opt.Opt[18] = 1;
    opt.Opt[19] = 13;
    opt.Opt[20] = 24;
    opt.Opt[21] = 1;
    opt.Opt[22] = 52;
    opt.Opt[23] = 31;
    opt.Opt[24] = 0;
    InputForm f = PresentMoment(opt, 2026, 3, 9, 0, 30);
    EXPECT_EQ(f.Name, "Now");
    EXPECT_EQ(f.Month, "3") << "no leading zero";
    EXPECT_EQ(f.Day, "9");
    EXPECT_EQ(f.Year, "2026");
    EXPECT_EQ(f.Hour, "0") << "the hour box converts it to 12";
    EXPECT_EQ(f.Minute, "30");
    EXPECT_FALSE(f.PM);
    EXPECT_EQ(f.Zone, "1") << "the east option then makes it -1";
    EXPECT_EQ(f.LongDeg, "13");
    EXPECT_EQ(f.LongMin, "24");
    EXPECT_EQ(f.LatDeg, "52");
    EXPECT_EQ(f.LatMin, "31");
    EXPECT_TRUE(f.East);
    EXPECT_FALSE(f.South);
    // Noon needs the flag from here, because ConvertBirthHour keeps "12" without selecting P.M.
    EXPECT_TRUE(PresentMoment(opt, 2026, 3, 9, 12, 5).PM);
}

}  // namespace
}  // namespace korventa
