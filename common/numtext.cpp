/*
 * Turns texts into numbers and numbers into texts without the process locale. Reading gathers
 * sign, digits and exponent by hand, then lets from_chars convert a normalized copy; the strict
 * readers check the whole text before they accept a value. Writing goes through ToDecimal, which
 * gives rounded significant digits and a place value, and PlainText or AppendRounded then sets the
 * point by moving digits, not by further floating-point arithmetic. Whole numbers below 10^15 take
 * a shorter path in the pattern formatter. The padding functions choose their blanks from the
 * number's value, not from the length of its text.
 */
#include "common/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace korventa {

namespace {

// A carriage return is not among these, so it ends a number.
bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Decimal digits and exponent of a finite value rounded to `digits`
// significant digits: value = 0.d1d2d3... * 10^(exp10 + 1), i.e. d1 has place
// exp10.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros, unless the value is 0
    int exp10 = 0;       // place value of the first digit
};

// The scientific text of to_chars ("d.ddde+XX") is taken apart by hand.
Decimal ToDecimal(double v, int digits) {
    Decimal d;
    // signbit also reports -0.0 as negative, so the callers test for zero before they write a
    // minus.
    d.negative = std::signbit(v);
    v = std::fabs(v);
    // A value beyond any number text (infinity, NaN) is written as 0; the
    // readers never let one through, so this only keeps the writer safe.
    if (v == 0 || !std::isfinite(v)) {
        d.digits = "0";
        d.exp10 = 0;
        return d;
    }
    char buf[64];
    // One digit stands before the point, hence digits - 1 after it. With 15 digits, 8.5 becomes
    // "8.50000000000000e+00", which is taken apart into "850000000000000" and exponent 0.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    if (p < res.ptr) ++p;  // the 'e'
    bool negativeExp = p < res.ptr && *p == '-';
    if (p < res.ptr && (*p == '-' || *p == '+')) ++p;
    int e = 0;
    for (; p < res.ptr && *p >= '0' && *p <= '9'; ++p) e = 10 * e + (*p - '0');
    d.exp10 = negativeExp ? -e : e;
    return d;
}

std::string PlainText(double v, int digits, bool leadingBlank) {
    // Not-a-number and the infinities, which no setting holds, are written as 0.
    if (!std::isfinite(v)) return leadingBlank ? " 0" : "0";
    Decimal d = ToDecimal(v, digits);
    // Drop trailing zeros of the significant digits.
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    std::string body;
    bool zero = d.digits == "0";
    if (zero) {
        body = "0";
    } else if (d.exp10 >= digits || d.exp10 < -5) {
        // Scientific form starts where the digits no longer reach the units place, or below
        // 0.00001. With 15 digits, 1e15 gives "1E+15" while 1e14 is written out; 0.000001 gives
        // "1E-06".
        body.assign(1, d.digits[0]);
        if (d.digits.size() > 1) body.append(".").append(d.digits, 1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", d.exp10 < 0 ? '-' : '+', std::abs(d.exp10));
        body += e;
    } else if (d.exp10 < 0) {
        // For 0.05 the first digit has place -2, so one zero goes between the point and the 5.
        body = "0." + std::string(static_cast<std::size_t>(-d.exp10 - 1), '0') + d.digits;
    } else {
        std::size_t intLen = static_cast<std::size_t>(d.exp10) + 1;
        // Trailing zeros were dropped above, so those in front of the point must be put back: 100
        // arrives as "1" with intLen 3 and gets two zeros.
        if (d.digits.size() <= intLen) {
            body = d.digits + std::string(intLen - d.digits.size(), '0');
        } else {
            body.assign(d.digits, 0, intLen).append(".").append(d.digits, intLen);
        }
    }
    if (d.negative && !zero) return "-" + body;
    return leadingBlank ? " " + body : body;
}

// What a pattern asks for: at least minInt integer digits, at most maxDec
// and at least minDec fraction digits; hasFraction when it has a point
// followed by placeholders.
struct PatternShape {
    int minInt = 0;
    int maxDec = 0;
    int minDec = 0;
    bool hasFraction = false;
};

// Only the outermost '0' on each side counts, and every character between it and the point is a
// position. "#00#.#0" gives minInt 3, maxDec 2 and minDec 2; "##0.00" gives minInt 1 and two for
// both decimals.
PatternShape ShapeOf(std::string_view pattern) {
    PatternShape shape;
    auto dot = pattern.find('.');
    std::string_view intPat = pattern.substr(0, dot);
    std::string_view decPat = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    auto firstZero = intPat.find('0');
    if (firstZero != std::string_view::npos) shape.minInt = static_cast<int>(intPat.size() - firstZero);
    shape.maxDec = static_cast<int>(decPat.size());
    auto lastZero = decPat.rfind('0');
    if (lastZero != std::string_view::npos) shape.minDec = static_cast<int>(lastZero) + 1;
    shape.hasFraction = !decPat.empty();
    return shape;
}

// Whole numbers below 10^15 in magnitude have exactly their own digits in
// the 15-digit decimal form, so they need no rounding.
constexpr double ExactWholeLimit = 1e15;

// The limit also keeps the later cast to uint64_t in range. Infinity and NaN fail the first
// comparison.
bool IsExactWhole(double value) {
    return std::fabs(value) < ExactWholeLimit && std::trunc(value) == value;
}

// The decimal digits of n, most significant first, ending at `end`; returns
// where they start. n = 0 gives no digits.
char* WriteDigits(uint64_t n, char* end) {
    // Digits come out lowest first, so they are written backwards from the end of the caller's
    // buffer. A 64-bit value needs at most 20 places.
    while (n != 0) {
        *--end = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return end;
}

void AppendWhole(std::string& out, double value, const PatternShape& shape) {
    uint64_t n = static_cast<uint64_t>(std::fabs(value));
    char buf[24];
    char* end = buf + sizeof buf;
    char* begin = WriteDigits(n, end);
    // Testing n keeps a minus away from -0.0.
    if (std::signbit(value) && n != 0) out += '-';
    std::size_t count = static_cast<std::size_t>(end - begin);
    // Zero has no digits of its own, so its "0" comes from minInt alone; a pattern without a '0'
    // in front of the point shows nothing there.
    if (count < static_cast<std::size_t>(shape.minInt)) out.append(static_cast<std::size_t>(shape.minInt) - count, '0');
    out.append(begin, count);
    // Optional decimals of a whole number would all be zeros, so only the required ones are
    // written, and no point without them.
    if (shape.hasFraction && shape.minDec > 0) {
        out += '.';
        out.append(static_cast<std::size_t>(shape.minDec), '0');
    }
}

void AppendRounded(std::string& out, double value, const PatternShape& shape) {
    const int maxDec = shape.maxDec;
    Decimal d = ToDecimal(value, 15);
    // Scaled integer digits: value * 10^maxDec, rounded half away from zero.
    // Digit k of d.digits has place exp10 - k; keep places >= -maxDec.
    std::string kept;
    // For 0.125 with "#0.00", exp10 is -1 and maxDec 2, so two digits stay: "12". The next digit
    // is 5, which makes "13"; padding to "013" and splitting off two decimals gives "0.13".
    int keep = d.exp10 + maxDec + 1;  // number of digits to keep
    bool zero = d.digits == "0";
    // With keep below 0 the first digit lies at least two places beyond the last one shown, so the
    // value cannot round up to anything but zero. With keep equal to 0 it still can: 0.006 with
    // "0.00" gives "0.01".
    if (zero || keep < 0) {
        kept = "0";
    } else {
        if (keep >= static_cast<int>(d.digits.size())) {
            kept = d.digits;
            // The digits end before the last shown place, and zeros fill the gap so that the split
            // below finds the point.
            kept.append(static_cast<std::size_t>(keep) - d.digits.size(), '0');
        } else {
            kept.assign(d.digits, 0, static_cast<std::size_t>(keep));
            bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
            if (up) {
                int i = static_cast<int>(kept.size()) - 1;
                // A carry runs left through the nines. 9.996 with "0.00" keeps "999", turns it
                // into "000" and gets a 1 in front: "1000", which is shown as "10.00".
                while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
                    kept[static_cast<std::size_t>(i)] = '0';
                    --i;
                }
                if (i < 0) {
                    kept.insert(kept.begin(), '1');
                } else {
                    ++kept[static_cast<std::size_t>(i)];
                }
            }
            if (kept.empty()) kept = "0";
        }
    }
    // Split into integer and fraction.
    if (static_cast<int>(kept.size()) < maxDec + 1)
        kept.insert(0, static_cast<std::size_t>(maxDec + 1) - kept.size(), '0');
    const std::string_view all(kept);
    std::string_view intPart = all.substr(0, all.size() - static_cast<std::size_t>(maxDec));
    std::string_view fracPart = all.substr(all.size() - static_cast<std::size_t>(maxDec));
    // Leading zeros are stripped so that minInt alone decides how many are shown.
    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string_view::npos ? std::string_view{} : intPart.substr(nz);
    // This looks at the rounded digits, so -0.001 with "0.00" gives "0.00" without a minus.
    bool isZero = intPart.empty() && fracPart.find_first_not_of('0') == std::string_view::npos;
    while (static_cast<int>(fracPart.size()) > shape.minDec && fracPart.back() == '0') fracPart.remove_suffix(1);
    if (d.negative && !isZero) out += '-';
    if (static_cast<int>(intPart.size()) < shape.minInt)
        out.append(static_cast<std::size_t>(shape.minInt) - intPart.size(), '0');
    out += intPart;
    // A pattern of optional decimals only shows no point for a whole value.
    if (shape.hasFraction && !fracPart.empty()) out.append(".").append(fracPart);
}

// The padding of PadSigned4 and PadLeft3 for a text whose leading number is v.
std::size_t Signed4Blanks(double v) {
    // A minus sign takes one of the four places, so -5 gets two blanks, as 50 does.
    if (v >= 100) return 1;
    if (v >= 10) return 2;
    if (v >= 0) return 3;
    if (v > -10) return 2;
    if (v > -100) return 1;
    return 0;
}

std::size_t Left3Blanks(double v) {
    if (v >= 100) return 0;
    if (v >= 10) return 1;
    return 2;
}

// The number reader stops at the comma and gives -0, which compares as not below zero and would
// get three blanks instead of two.
bool StartsMinusZeroComma(std::string_view t) { return t.substr(0, 3) == "-0,"; }

}  // namespace

double TolerantNumber(std::string_view text, ExponentForm exponent) {
    // The number's parts as read, blanks skipped: sign, integer digits,
    // fraction digits and the exponent.
    bool negative = false, seenSign = false, seenPoint = false;
    std::string whole, fraction;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsSkipped(c)) continue;
        // A sign is taken only before the first digit or point: "5-3" reads 5, and "--5" reads 0
        // because the second sign ends the number.
        bool started = !whole.empty() || !fraction.empty() || seenPoint;
        if ((c == '-' || c == '+') && !seenSign && !started) {
            seenSign = true;
            negative = c == '-';
        } else if (c >= '0' && c <= '9') {
            (seenPoint ? fraction : whole) += c;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // A lone sign or point is no number and gives plain 0.
    if (whole.empty() && fraction.empty()) return 0;
    long exp10 = 0;
    // The loop above stops at the letter, so with ExponentForm::Refused "1E5" reads 1.
    if (exponent == ExponentForm::Accepted && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        while (k < text.size() && IsSkipped(text[k])) ++k;
        bool expNegative = false;
        if (k < text.size() && (text[k] == '-' || text[k] == '+')) expNegative = text[k++] == '-';
        bool expDigit = false;
        for (; k < text.size(); ++k) {
            char c = text[k];
            if (IsSkipped(c)) continue;
            if (c < '0' || c > '9') break;
            expDigit = true;
            // Far beyond any double: saturate instead of overflowing.
            if (exp10 < 100000) exp10 = exp10 * 10 + (c - '0');
        }
        if (!expDigit) exp10 = 0;  // "5e" or "5e-" is the number 5
        if (expNegative) exp10 = -exp10;
    }
    std::size_t firstWhole = whole.find_first_not_of('0');
    std::size_t firstFraction = fraction.find_first_not_of('0');
    // Zeros are settled here whatever their exponent, so the range handling below can rely on a
    // significant digit. "-0" keeps its sign.
    if (firstWhole == std::string::npos && firstFraction == std::string::npos) return negative ? -0.0 : 0.0;

    // from_chars takes no leading plus and no blanks, so it gets a rebuilt text: " .5" becomes
    // "0.5", and "5." becomes "5".
    std::string norm = whole.empty() ? "0" : whole;
    if (!fraction.empty()) norm += "." + fraction;
    if (exp10 != 0) norm += "e" + std::to_string(exp10);
    double v = 0;
    auto res = std::from_chars(norm.data(), norm.data() + norm.size(), v, std::chars_format::general);
    // from_chars leaves v unchanged here and does not tell overflow from underflow. "1e400" has
    // place 0, and 0 + 400 gives infinity; "0.001e-400" has place -3 and gives 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Place value of the first significant digit decides which way.
        long place = firstWhole != std::string::npos
                         ? static_cast<long>(whole.size() - firstWhole) - 1
                         : -static_cast<long>(firstFraction) - 1;
        v = place + exp10 >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -v : v;
}

// Blanks inside the number are refused, unlike in TolerantNumber. "5." and ".5" pass; "." and "-"
// do not, for want of a digit.
bool IsDecimalNumberText(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (b == e) return false;
    std::size_t i = b;
    if (text[i] == '-' || text[i] == '+') ++i;
    bool digit = false, point = false;
    for (; i < e; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::optional<double> NumberInRange(std::string_view text, double lo, double hi) {
    // The form is checked first because TolerantNumber alone would read "12abc" as 12.
    if (!IsDecimalNumberText(text)) return std::nullopt;
    double v = TolerantNumber(text);
    // Written as a negation so that a NaN bound is refused too.
    if (!(v >= lo && v <= hi)) return std::nullopt;
    return v;
}

std::optional<int> DigitsInRange(std::string_view text, int lo, int hi) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (b == e) return std::nullopt;
    // This also keeps out a minus, which from_chars would accept.
    for (std::size_t k = b; k < e; ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    long long v = 0;
    auto res = std::from_chars(text.data() + b, text.data() + e, v);
    // Too many digits for a long long end here as an out-of-range error.
    if (res.ec != std::errc() || res.ptr != text.data() + e) return std::nullopt;
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

std::string PlainNumberText(double value) { return PlainText(value, 15, true); }
// Seven digits hide the binary tail that widening to double brings out: 0.1f gives " 0.1", where
// 15 digits would give " 0.100000001490116".
std::string PlainNumberText(float value) { return PlainText(static_cast<double>(value), 7, true); }
std::string PlainNumberTextNoBlank(double value) { return PlainText(value, 15, false); }
std::string PlainNumberTextNoBlank(float value) {
    return PlainText(static_cast<double>(value), 7, false);
}

void AppendFormatPattern(std::string& out, double value, std::string_view pattern) {
    const PatternShape shape = ShapeOf(pattern);
    // Not-a-number and the infinities are written as 0.
    if (!std::isfinite(value)) value = 0;
    // Both paths give the same text for such a value, as "12.00" for 12 with "##0.00"; this one
    // skips the decimal conversion.
    if (IsExactWhole(value)) {
        AppendWhole(out, value, shape);
    } else {
        AppendRounded(out, value, shape);
    }
}

std::string FormatPattern(double value, std::string_view pattern) {
    std::string out;
    AppendFormatPattern(out, value, pattern);
    return out;
}

std::string MonthAbbrev(int month) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12) return {};
    return names[month - 1];
}

std::string FormatDateDMY(int year, int month, int day) {
    char buf[32];
    // A month outside 1..12 leaves its place empty, with both blanks around it still written.
    std::snprintf(buf, sizeof buf, "%02d %s %04d", day, MonthAbbrev(month).c_str(), year);
    return buf;
}

std::optional<int16_t> RoundToInt16(double value) {
    if (std::isnan(value)) return std::nullopt;
    // Ties go to even under the default rounding mode, which nearbyint follows. The range is
    // tested after rounding, so 32767.4 fits and 32767.5 does not.
    double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

int16_t RoundToInt16Clamped(double value) {
    // NaN would pass both range tests below and reach a cast that is undefined for it.
    if (std::isnan(value)) return 0;
    double r = std::nearbyint(value);
    if (r < -32768.0) return std::numeric_limits<int16_t>::min();
    if (r > 32767.0) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(r);
}

std::string PadSigned4(std::string_view numberText) {
    std::string out;
    // The 0 is only a filler: AppendPadSigned4 makes the same "-0," test and then ignores the
    // value.
    AppendPadSigned4(out, numberText, StartsMinusZeroComma(numberText) ? 0 : TolerantNumber(numberText));
    return out;
}

std::string PadLeft3(std::string_view numberText) {
    std::string out;
    AppendPadLeft3(out, numberText, TolerantNumber(numberText));
    return out;
}

void AppendPadSigned4(std::string& out, std::string_view numberText, double value) {
    const std::size_t blanks = StartsMinusZeroComma(numberText) ? 2 : Signed4Blanks(value);
    out.append(blanks, ' ').append(numberText);
}

void AppendPadLeft3(std::string& out, std::string_view numberText, double value) {
    out.append(Left3Blanks(value), ' ').append(numberText);
}

std::string PadRight(std::string_view text, std::size_t n) {
    // The text is cut first, so the resize only ever adds blanks.
    std::string s(text.substr(0, std::min(text.size(), n)));
    s.resize(n, ' ');
    return s;
}

std::string PadLeft(std::string_view text, std::size_t n) {
    if (text.size() >= n) return std::string(text);
    return std::string(n - text.size(), ' ') + std::string(text);
}

}  // namespace korventa
