// Number reading and writing in the program's own conventions: the tolerant
// reader of every data file and text box, the plain number text of the
// settings file and text boxes, the pattern formatter of the listings and the
// names file, the "dd mmm yyyy" date, and 16-bit rounding.
// None of these depend on the process locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korventa {

// Whether a number text may carry a decimal exponent ("1E-06", "9.5e+21").
// Only the settings file holds such numbers, because its writer uses that
// form for very large and very small values.
enum class ExponentForm { Refused, Accepted };

// The leading number of a text. Blanks, tabs and line feeds anywhere in it
// are passed over (" 1 5" reads 15); an optional sign, digits and one decimal point
// are taken, and with ExponentForm::Accepted an exponent after them; reading
// stops at the first other character. No number gives 0. A number too large
// for a double gives plus or minus infinity, never a wrong finite value, so
// that every range check after it fails; one too small gives 0. No
// hexadecimal, no "inf" or "nan".
double TolerantNumber(std::string_view text, ExponentForm exponent = ExponentForm::Refused);

// True when the whole text, after trimming blanks, is one well-formed plain
// decimal number (optional sign, digits, at most one point, at least one
// digit). Used where a field must be a number as a whole.
bool IsWholeNumberText(std::string_view text);

// The whole text (blanks around it allowed) as a plain decimal number within
// [lo, hi]; nothing when it is not a number as a whole or lies outside,
// however many digits it has.
std::optional<double> NumberInRange(std::string_view text, double lo, double hi);

// The whole text (blanks around it allowed) as unsigned decimal digits whose
// value lies within [lo, hi]; nothing otherwise (a sign, a point, or a
// value too large for any integer).
std::optional<int> DigitsInRange(std::string_view text, int lo, int hi);

// Plain number text: a leading blank when the value is not negative, "-"
// otherwise; "." as decimal point; 15 significant digits for double, 7 for
// single; trailing zeros and a trailing point dropped. 8.5 -> " 8.5",
// -1 -> "-1", 945 -> " 945". Very large or small magnitudes use "1E+16" form.
std::string PlainNumberText(double value);
std::string PlainNumberText(float value);
// The same without the leading blank (text boxes, the wheel heading).
std::string PlainNumberTextNoBlank(double value);
std::string PlainNumberTextNoBlank(float value);

// Formats a number by a pattern of '#' and '0' placeholders with an optional
// '.', as "##0.00", "#0", "00", "#00#.#0". The integer part gets at least as
// many digits as there are positions from its first '0' to the point; the
// fraction keeps digits up to its last '0' and drops trailing zeros beyond.
// Rounding is half away from zero on the value's 15-significant-digit decimal
// form, so 0.125 with "#0.00" gives "0.13" and 2.5 with "#0" gives "3".
std::string FormatPattern(double value, std::string_view pattern);

// "dd mmm yyyy" with English month abbreviations (05 Jul 1990). The year is
// written with at least four digits.
std::string FormatDateDMY(int year, int month, int day);

// English month abbreviation, 1 = "Jan"; empty for a month outside 1..12.
std::string MonthAbbrev(int month);

// Rounds to the nearest whole number, halves to the even neighbour, and
// returns it when it fits a 16-bit integer.
std::optional<int16_t> RoundToInt16(double value);
// As RoundToInt16, clamped into the 16-bit range (NaN gives 0). For values
// that always fit in practice.
int16_t RoundToInt16Clamped(double value);

// Right-aligns a number text in four characters, by the value of its leading
// number: 100 or more one blank, 10 to below 100 two, 0 to below 10 three,
// above -10 and below 0 two, above -100 up to -10 one, -100 or less none; a
// text beginning with "-0," gets two. (-99 to 999 come out four wide.)
std::string PadSigned4(std::string_view numberText);
// Right-aligns a number text in three characters by the value of its leading
// number: 100 or more unchanged, 10 to below 100 one blank, smaller two.
std::string PadLeft3(std::string_view numberText);

// Pads or cuts a text to exactly n characters (blanks on the right).
std::string PadRight(std::string_view text, std::size_t n);
// Right-aligns a text in n characters (blanks on the left); longer texts are
// returned whole.
std::string PadLeft(std::string_view text, std::size_t n);

}  // namespace korventa
