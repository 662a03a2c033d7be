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
bool IsDecimalNumberText(std::string_view text);

// The whole text (blanks around it allowed) as a plain decimal number within
// [lo, hi]; nothing when it is not a number as a whole or lies outside,
// however many digits it has.
std::optional<double> NumberInRange(std::string_view text, double lo, double hi);

// The whole text (blanks around it allowed) as unsigned decimal digits whose
// value lies within [lo, hi]; nothing otherwise (a sign, a point, or a
// value too large for any integer).
std::optional<int> DigitsInRange(std::string_view text, int lo, int hi);

// Plain number text: "-" in front of a negative, a blank in front of zero or
// a positive; "." as decimal point; 15 significant digits for double, 7 for
// single; trailing zeros and a trailing point dropped. 8.5 -> " 8.5",
// -1 -> "-1", 945 -> " 945". Very large or small magnitudes use "1E+16" form.
// Not-a-number and the infinities give the text of 0.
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
// Not-a-number and the infinities give the text of 0. Never throws.
std::string FormatPattern(double value, std::string_view pattern);
// Appends FormatPattern(value, pattern) to out.
void AppendFormatPattern(std::string& out, double value, std::string_view pattern);

// "dd mmm yyyy" with English month abbreviations (05 Jul 1990). The year is
// written with at least four digits.
std::string FormatDateDMY(int year, int month, int day);

// English month abbreviation, 1 = "Jan"; empty for a month outside 1..12.
std::string MonthAbbrev(int month);

// Nearest integer with ties going to the even one (2.5 -> 2, 3.5 -> 4);
// nothing when the result does not fit in 16 bits.
std::optional<int16_t> RoundToInt16(double value);
// As RoundToInt16, clamped into the 16-bit range (NaN gives 0). For values
// that always fit in practice.
int16_t RoundToInt16Clamped(double value);

// Right-aligns a number text in four characters. The blanks put in front
// depend on the value of its leading number: >= 100: 1; [10, 100): 2;
// [0, 10): 3; (-10, 0): 2; (-100, -10]: 1; <= -100: 0. A text that starts
// with "-0," gets 2. Values from -99 to 999 come out four wide.
std::string PadSigned4(std::string_view numberText);
// Right-aligns a number text in three characters by the value of its leading
// number: 100 or more unchanged, 10 to below 100 one blank, smaller two.
std::string PadLeft3(std::string_view numberText);
// The two paddings appended to out, for a text whose leading number is
// already known as `value` (the number the text was formatted from), so the
// text is not read back.
void AppendPadSigned4(std::string& out, std::string_view numberText, double value);
void AppendPadLeft3(std::string& out, std::string_view numberText, double value);

// Pads or cuts a text to exactly n characters (blanks on the right).
std::string PadRight(std::string_view text, std::size_t n);
// Right-aligns a text in n characters (blanks on the left); longer texts are
// returned whole.
std::string PadLeft(std::string_view text, std::size_t n);

}  // namespace korventa
