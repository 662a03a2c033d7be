// Number reading and writing: the tolerant reader, plain number text, the
// pattern formatter (halves away from zero), the date text and 16-bit rounding.
#include <clocale>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/numtext.h"

namespace korventa {
namespace {

// Blanks are dropped even between digits, so "1 2 . 5 0" reads as 12.5. Reading stops at the first
// character that cannot continue the number: "1.2.3" gives 1.2 and "12,5" gives 12. A text without
// a leading digit, such as "-" or "abc", gives 0 and not an error.
TEST(TolerantNumber, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double want;
    };
    const Case cases[] = {
        {"", 0},          {"abc", 0},         {" 1 5", 15},      {"\t7\n", 7},
        {"12.5xyz", 12.5}, {"-5", -5},        {"- 5", -5},       {"+3", 3},
        {"1.2.3", 1.2},   {"1e5", 1},         {"0x1A", 0},       {"&H10", 0},
        {"-", 0},         {".", 0},           {".5", 0.5},       {"-.25", -0.25},
        {"5-", 5},        {" 945", 945},      {"12,5", 12},      {"  -13  ", -13},
        {"081.23", 81.23}, {"-002.20", -2.2}, {"3\r", 3},        {"1 2 . 5 0", 12.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(TolerantNumber(c.text), c.want);
    }
}

TEST(TolerantNumber, IgnoresTheProcessLocale) {
    // A null second argument only asks for the current locale and changes nothing.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the returned text belongs to the C library and a later setlocale call may
    // overwrite it.
    std::string saved = old ? old : "C";
    // German number rules use a comma as the decimal sign, so a reader or writer that followed the
    // locale would stop at the point or write "8,5". A failed call leaves the locale as it was, so
    // the skip has nothing to restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    EXPECT_DOUBLE_EQ(TolerantNumber("8.5"), 8.5);
    EXPECT_EQ(PlainNumberText(8.5), " 8.5");
    EXPECT_EQ(FormatPattern(2.25, "#0.0"), "2.3");
    // The locale belongs to the whole process and would carry over into later tests. The checks
    // above are EXPECT, not ASSERT, so a failed one still reaches this line.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// Stricter than TolerantNumber: blanks may stand at the ends but not inside, at least one digit is
// needed, and nothing may follow the number. "12a" and "1 2" are refused here although the
// tolerant reader takes a number from both.
TEST(WholeNumberText, AcceptsOnlyAWholeNumber) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {{"12", true},  {" 12 ", true}, {"-5.5", true}, {".5", true},
                          {"-", false},  {".", false},   {"", false},    {"1-2", false},
                          {"1.2.3", false}, {"12a", false}, {"1 2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsDecimalNumberText(c.text), c.ok);
    }
}

TEST(PlainNumberText, DoubleAndSingle) {
    struct Case {
        const char* name;
        // Holds the finished text and not the number, because the argument's type selects the
        // precision. A double member would widen the float cases and lose that difference.
        std::string got;
        const char* want;
    };
    // A value that is not negative gets a blank where the minus sign would stand, and minus zero
    // counts as zero. A float is written with up to 7 significant digits and a double with up to
    // 15, so 40.45f gives " 40.45", but the same value widened first shows its binary error as "
    // 40.4500007629395".
    const Case cases[] = {
        {"font size", PlainNumberText(8.5), " 8.5"},
        {"bold flag", PlainNumberText(-1.0), "-1"},
        {"window top", PlainNumberText(945.0), " 945"},
        {"zero", PlainNumberText(0.0), " 0"},
        {"minus zero", PlainNumberText(-0.0), " 0"},
        {"fraction", PlainNumberText(0.5), " 0.5"},
        {"zone", PlainNumberText(-5.5), "-5.5"},
        {"single 40.45", PlainNumberText(40.45f), " 40.45"},
        {"single widened to double", PlainNumberText(static_cast<double>(40.45f)), " 40.4500007629395"},
        {"15 digits", PlainNumberText(1.0 / 3), " 0.333333333333333"},
        {"7 digits", PlainNumberText(1.0f / 3), " 0.3333333"},
        {"large", PlainNumberText(1e16), " 1E+16"},
        {"small", PlainNumberText(1e-6), " 1E-06"},
        {"no blank", PlainNumberTextNoBlank(5.0), "5"},
        {"no blank negative", PlainNumberTextNoBlank(-5.5f), "-5.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

// A 0 in the pattern forces a digit and so does each # between it and the point: "#00#.#0" has
// three forced places, so 81.23 becomes "081.23". The minus sign comes on top of that width, as in
// "-002.20", and is dropped when the value rounds to zero, as -0.04 does under "##0.0".
TEST(FormatPattern, PatternsOfTheListingsAndFiles) {
    struct Case {
        const char* pattern;
        double value;
        const char* want;
    };
    // 9.995 is stored slightly below the half, yet "10.00" is wanted; rounding the exact stored
    // value would give "9.99".
    const Case cases[] = {
        // Exact binary halves round away from zero.
        {"#0.00", 0.125, "0.13"},
        {"#0.00", -0.125, "-0.13"},
        {"#0", 2.5, "3"},
        {"#0", -2.5, "-3"},
        {"#0", 3.5, "4"},
        {"##0.0", 0.25, "0.3"},
        {"##0", 7, "7"},
        {"##0", 180, "180"},
        {"##0.0", -5.5, "-5.5"},
        {"##0.0", 5, "5.0"},
        {"##0.0", -0.04, "0.0"},
        {"00", 7, "07"},
        {"00", 0, "00"},
        {"00", 59.5, "60"},
        {"#0", 0.4, "0"},
        {"#0.00", static_cast<double>(10.30f), "10.30"},
        {"##0.00", static_cast<double>(40.45f), "40.45"},
        {"##0.00", 123.456, "123.46"},
        {"##.#0", 9.05, "9.05"},
        {"##.#0", 12, "12.00"},
        {"##.#0", static_cast<double>(10.3f), "10.30"},
        {"#00#.#0", 81.23, "081.23"},
        {"#00#.#0", -2.2, "-002.20"},
        {"#00#.#0", 123.4, "123.40"},
        {"#0#.#0", 45.3, "45.30"},
        {"#0#.#0", -33.52, "-33.52"},
        {"#0#.#0", 5, "05.00"},
        {"#0.00", 9.995, "10.00"},
        {"##0.00", 0.005, "0.01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.want);
    }
}

// Values no chart produces, such as a setting read as 1e300 and kept in
// single precision, used to throw from the formatters.
TEST(FormatPattern, NotANumberAndInfinitiesGiveZeroWithoutThrowing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::string got;
        const char* want;
    };
    // The calls run while this table is built, so an exception from one of them fails the test
    // here. The replacement zero still goes through the pattern, which is why "00" gives two
    // digits. For 1e300 only the first four characters are compared.
    const Case cases[] = {
        {"infinity", FormatPattern(inf, "##0.00"), "0.00"},
        {"minus infinity", FormatPattern(-inf, "#0"), "0"},
        {"not a number", FormatPattern(nan, "00"), "00"},
        {"plain infinity", PlainNumberText(inf), " 0"},
        {"plain single infinity", PlainNumberText(static_cast<float>(1e300)), " 0"},
        {"plain minus infinity, no blank", PlainNumberTextNoBlank(-inf), "0"},
        {"huge but finite", FormatPattern(1e300, "#0").substr(0, 4), "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

// The appending forms take the value the text was made from instead of
// reading it back; they agree with the text forms.
TEST(Padding, AppendingFormsAgreeWithTheTextForms) {
    // Whole values only, so the text made with "#0" keeps the sign of the value. A fraction that
    // rounds to zero would lose its minus sign in the text but not in the value passed beside it.
    for (double v : {-150.0, -12.0, -5.0, 0.0, 5.0, 12.0, 99.0, 100.0, 180.0, 1000.0}) {
        const std::string text = FormatPattern(v, "#0");
        SCOPED_TRACE(text);
        // The strings start with a letter to show that the functions append and do not overwrite.
        std::string signed4 = "x", left3 = "y";
        AppendPadSigned4(signed4, text, v);
        AppendPadLeft3(left3, text, v);
        EXPECT_EQ(signed4, "x" + PadSigned4(text));
        EXPECT_EQ(left3, "y" + PadLeft3(text));
        std::string appended = "z";
        AppendFormatPattern(appended, v, "##0.0");
        EXPECT_EQ(appended, "z" + FormatPattern(v, "##0.0"));
    }
}

// Arguments go year, month, day, while the text puts the day first. Day and year are filled with
// zeros to two and four digits, so year 100 becomes "0100".
TEST(FormatDate, EnglishMonthsAndFourDigitYears) {
    EXPECT_EQ(FormatDateDMY(1990, 7, 5), "05 Jul 1990");
    EXPECT_EQ(FormatDateDMY(2099, 12, 31), "31 Dec 2099");
    EXPECT_EQ(FormatDateDMY(100, 1, 1), "01 Jan 0100");
    EXPECT_EQ(FormatDateDMY(1582, 10, 15), "15 Oct 1582");
    // A month past December gives an empty text.
    EXPECT_EQ(MonthAbbrev(13), "");
}

// Halves go to the even neighbour, unlike FormatPattern: 2.5 gives 2 here but "3" there. The range
// is judged after rounding, so 32767.4 fits as 32767 and 32767.5 becomes 32768 and is refused,
// while -32768.5 rounds to the even -32768 and fits.
TEST(RoundToInt16, HalvesToEvenAndRange) {
    struct Case {
        double v;
        bool fits;
        int want;
    };
    const Case cases[] = {{2.5, true, 2},       {3.5, true, 4},          {-2.5, true, -2},
                          {0.5, true, 0},       {1.4999, true, 1},       {32767.4, true, 32767},
                          {32767.5, false, 0},  {-32768.5, true, -32768}, {-32769, false, 0},
                          {40000, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        auto r = RoundToInt16(c.v);
        // ASSERT ends the test on a mismatch, so the dereference below never meets an empty
        // result.
        ASSERT_EQ(r.has_value(), c.fits);
        if (c.fits) {
            EXPECT_EQ(*r, c.want);
        }
    }
    // The clamped form returns the nearer bound where the other returns no value.
    EXPECT_EQ(RoundToInt16Clamped(1e9), 32767);
    EXPECT_EQ(RoundToInt16Clamped(-1e9), -32768);
}

TEST(Padding, SignedAndThreeWide) {
    struct Case {
        const char* text;
        const char* signed4;
        const char* left3;
    };
    // PadSigned4 fills these texts to four characters, sign included. PadLeft3 fills to three only
    // without a minus sign; a negative text gets two blanks in front whatever its length, so
    // "-150" becomes "  -150".
    const Case cases[] = {
        {"5", "   5", "  5"},   {"-5", "  -5", "  -5"}, {"123", " 123", "123"},
        {"-150", "-150", "  -150"}, {"12", "  12", " 12"}, {"-12", " -12", "  -12"},
        {"180", " 180", "180"}, {"7", "   7", "  7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PadSigned4(c.text), c.signed4);
        EXPECT_EQ(PadLeft3(c.text), c.left3);
    }
    // Already four characters long, the text still gets two blanks, as "-5" does: the padding does
    // not go by the text's length.
    EXPECT_EQ(PadSigned4("-0,5"), "  -0,5");
    EXPECT_EQ(PadRight("abc", 5), "abc  ");
    // PadRight also cuts: a text longer than the width loses its end.
    EXPECT_EQ(PadRight("abcdef", 3), "abc");
    EXPECT_EQ(PadLeft("ab", 4), "  ab");
}

}  // namespace
}  // namespace korventa

namespace korventa {
namespace {

// With the defaults this is a power of ten: Digits(309) is 1 and 308 zeros, or 1e308. n must be at
// least 1, since n - 1 would wrap round for 0.
std::string Digits(std::size_t n, char first = '1', char rest = '0') {
    return std::string(1, first) + std::string(n - 1, rest);
}

// Texts of any length read to the nearest value a double holds: too large
// gives infinity (so every range check fails), too small gives 0; never a
// wrong finite value.
TEST(TolerantNumber, HugeAndTinyTextsNeverReadAsAWrongNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::string text;
        ExponentForm form;
        double want;
    };
    // The largest double is about 1.8e308, so 309 digits still fit here and 310 give infinity.
    // With the exponent refused, "1E-06" stops at the E and reads as 1. An accepted exponent
    // without digits is ignored, so "7E-x" is 7, and the words "inf" and "nan" give 0 like other
    // letters.
    const Case cases[] = {
        {"309 digits", Digits(309), ExponentForm::Refused, 1e308},
        {"310 digits", Digits(310), ExponentForm::Refused, inf},
        {"401 digits", Digits(401), ExponentForm::Refused, inf},
        {"401 negative digits", "-" + Digits(401), ExponentForm::Refused, -inf},
        {"400 nines", std::string(400, '9'), ExponentForm::Refused, inf},
        {"leading zeros", std::string(500, '0') + "5", ExponentForm::Refused, 5},
        {"far below one", "0." + std::string(400, '0') + "1", ExponentForm::Refused, 0},
        {"exponent refused", "1E-06", ExponentForm::Refused, 1},
        {"exponent small", " 1E-06", ExponentForm::Accepted, 1e-6},
        {"exponent large", " 9.066666E+21", ExponentForm::Accepted, 9.066666e21},
        {"exponent lower case", "2.5e3", ExponentForm::Accepted, 2500},
        {"exponent beyond double", "1E+400", ExponentForm::Accepted, inf},
        {"exponent below double", "1E-400", ExponentForm::Accepted, 0},
        {"exponent of many digits", "1E" + std::string(50, '9'), ExponentForm::Accepted, inf},
        {"exponent without digits", "7E", ExponentForm::Accepted, 7},
        {"exponent sign only", "7E-x", ExponentForm::Accepted, 7},
        {"no inf", "inf", ExponentForm::Accepted, 0},
        {"no nan", "nan", ExponentForm::Accepted, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Exact comparison, so a result off by one in the last binary place fails.
        EXPECT_EQ(TolerantNumber(c.text, c.form), c.want);
    }
}

TEST(NumberRange, WholeTextWithinTheTargetRange) {
    struct Case {
        const char* name;
        std::string text;
        bool want;
    };
    // Both bounds are passed as -13 and 12. The whole text must be a plain number, so "1e1" is
    // refused although 10 would be in range.
    const Case zoneCases[] = {
        {"zone", "-3.5", true},           {"blanks around", " 12 ", true},
        {"below", "-13.5", false},        {"above", "12.01", false},
        {"310 digits", Digits(310), false}, {"401 digits with point", Digits(401) + ".5", false},
        {"E-notation", "1e1", false},     {"not a number", "-", false},
        {"tiny", "0.00000000000001", true},
    };
    for (const auto& c : zoneCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NumberInRange(c.text, -13, 12).has_value(), c.want);
    }
    struct DigitCase {
        const char* name;
        std::string text;
        std::optional<int> want;
    };
    // Digits only: no sign, point or blank. The value counts and not the length, so 400 zeros
    // before 84 still give 84, while twenty nines would overflow even a 64-bit integer and must be
    // refused, not wrapped into the range.
    const DigitCase digitCases[] = {
        {"degrees", "84", 84},
        {"zero padded", std::string(400, '0') + "84", 84},
        {"upper bound", "180", 180},
        {"above", "181", std::nullopt},
        {"twenty nines", std::string(20, '9'), std::nullopt},
        {"401 digits", Digits(401), std::nullopt},
        {"sign", "+5", std::nullopt},
        {"point", "5.0", std::nullopt},
        {"inner blank", "1 5", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : digitCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DigitsInRange(c.text, 0, 180), c.want);
    }
}

// The writers never throw, whatever value reaches them.
TEST(NumberTextWriters, NonFiniteValuesWriteAsZero) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(PlainNumberText(inf), " 0");
    EXPECT_EQ(PlainNumberText(static_cast<float>(-inf)), " 0");
    EXPECT_EQ(FormatPattern(inf, "#00#.#0"), "000.00");
    // The product overflows to infinity at run time, and the result must match the text of zero in
    // the same pattern.
    EXPECT_EQ(FormatPattern(1e308 * 10, "##.#0"), FormatPattern(0.0, "##.#0"));
}

}  // namespace
}  // namespace korventa
