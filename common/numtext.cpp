#include "common/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace korventa {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Decimal digits and exponent of a value rounded to `digits` significant
// digits: value = 0.d1d2d3... * 10^(exp10 + 1), i.e. d1 has place exp10.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros, unless the value is 0
    int exp10 = 0;       // place value of the first digit
};

Decimal ToDecimal(double v, int digits) {
    Decimal d;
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
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
    std::string s(buf, res.ptr);
    auto e = s.find('e');
    std::string mant = s.substr(0, e);
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), d.exp10);
    for (char c : mant)
        if (c != '.') d.digits += c;
    return d;
}

std::string PlainText(double v, int digits, bool leadingBlank) {
    if (std::isnan(v)) return leadingBlank ? " 0" : "0";
    Decimal d = ToDecimal(v, digits);
    // Drop trailing zeros of the significant digits.
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    std::string body;
    bool zero = d.digits == "0";
    if (zero) {
        body = "0";
    } else if (d.exp10 >= digits || d.exp10 < -5) {
        body = d.digits.substr(0, 1);
        if (d.digits.size() > 1) body += "." + d.digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", d.exp10 < 0 ? '-' : '+', std::abs(d.exp10));
        body += e;
    } else if (d.exp10 < 0) {
        body = "0." + std::string(static_cast<std::size_t>(-d.exp10 - 1), '0') + d.digits;
    } else {
        std::size_t intLen = static_cast<std::size_t>(d.exp10) + 1;
        if (d.digits.size() <= intLen) {
            body = d.digits + std::string(intLen - d.digits.size(), '0');
        } else {
            body = d.digits.substr(0, intLen) + "." + d.digits.substr(intLen);
        }
    }
    if (d.negative && !zero) return "-" + body;
    return leadingBlank ? " " + body : body;
}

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
    if (whole.empty() && fraction.empty()) return 0;
    long exp10 = 0;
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
    if (firstWhole == std::string::npos && firstFraction == std::string::npos) return negative ? -0.0 : 0.0;

    std::string norm = whole.empty() ? "0" : whole;
    if (!fraction.empty()) norm += "." + fraction;
    if (exp10 != 0) norm += "e" + std::to_string(exp10);
    double v = 0;
    auto res = std::from_chars(norm.data(), norm.data() + norm.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Place value of the first significant digit decides which way.
        long place = firstWhole != std::string::npos
                         ? static_cast<long>(whole.size() - firstWhole) - 1
                         : -static_cast<long>(firstFraction) - 1;
        v = place + exp10 >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc()) {
        v = 0;
    }
    return negative ? -v : v;
}

bool IsWholeNumberText(std::string_view text) {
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
    if (!IsWholeNumberText(text)) return std::nullopt;
    double v = TolerantNumber(text);
    if (!(v >= lo && v <= hi)) return std::nullopt;
    return v;
}

std::optional<int> DigitsInRange(std::string_view text, int lo, int hi) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (b == e) return std::nullopt;
    for (std::size_t k = b; k < e; ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    long long v = 0;
    auto res = std::from_chars(text.data() + b, text.data() + e, v);
    if (res.ec != std::errc() || res.ptr != text.data() + e) return std::nullopt;
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
}

std::string PlainNumberText(double value) { return PlainText(value, 15, true); }
std::string PlainNumberText(float value) { return PlainText(static_cast<double>(value), 7, true); }
std::string PlainNumberTextNoBlank(double value) { return PlainText(value, 15, false); }
std::string PlainNumberTextNoBlank(float value) {
    return PlainText(static_cast<double>(value), 7, false);
}

std::string FormatPattern(double value, std::string_view pattern) {
    auto dot = pattern.find('.');
    std::string_view intPat = pattern.substr(0, dot);
    std::string_view decPat = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    int minInt = 0;
    auto firstZero = intPat.find('0');
    if (firstZero != std::string_view::npos) minInt = static_cast<int>(intPat.size() - firstZero);
    int maxDec = static_cast<int>(decPat.size());
    int minDec = 0;
    auto lastZero = decPat.rfind('0');
    if (lastZero != std::string_view::npos) minDec = static_cast<int>(lastZero) + 1;

    if (std::isnan(value)) value = 0;
    Decimal d = ToDecimal(value, 15);
    // Scaled integer digits: value * 10^maxDec, rounded half away from zero.
    // Digit k of d.digits has place exp10 - k; keep places >= -maxDec.
    std::string kept;
    int keep = d.exp10 + maxDec + 1;  // number of digits to keep
    bool zero = d.digits == "0";
    if (zero || keep < 0) {
        kept = "0";
    } else {
        if (keep >= static_cast<int>(d.digits.size())) {
            kept = d.digits + std::string(static_cast<std::size_t>(keep) - d.digits.size(), '0');
        } else {
            kept = d.digits.substr(0, static_cast<std::size_t>(keep));
            bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
            if (up) {
                int i = static_cast<int>(kept.size()) - 1;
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
    std::string intPart = kept.substr(0, kept.size() - static_cast<std::size_t>(maxDec));
    std::string fracPart = kept.substr(kept.size() - static_cast<std::size_t>(maxDec));
    std::size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "" : intPart.substr(nz);
    bool isZero = intPart.empty() && fracPart.find_first_not_of('0') == std::string::npos;
    if (static_cast<int>(intPart.size()) < minInt)
        intPart.insert(0, static_cast<std::size_t>(minInt) - intPart.size(), '0');
    while (static_cast<int>(fracPart.size()) > minDec && fracPart.back() == '0') fracPart.pop_back();
    std::string out;
    if (d.negative && !isZero) out = "-";
    out += intPart;
    if (!decPat.empty() && !fracPart.empty()) out += "." + fracPart;
    else if (!decPat.empty() && minDec == 0 && fracPart.empty()) {
        // A pattern of optional decimals only shows no point for a whole value.
    }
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
    std::snprintf(buf, sizeof buf, "%02d %s %04d", day, MonthAbbrev(month).c_str(), year);
    return buf;
}

std::optional<int16_t> RoundToInt16(double value) {
    if (std::isnan(value)) return std::nullopt;
    double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<int16_t>(r);
}

int16_t RoundToInt16Clamped(double value) {
    if (std::isnan(value)) return 0;
    double r = std::nearbyint(value);
    if (r < -32768.0) return std::numeric_limits<int16_t>::min();
    if (r > 32767.0) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(r);
}

std::string PadSigned4(std::string_view numberText) {
    std::string t(numberText);
    if (t.rfind("-0,", 0) == 0) return "  " + t;
    double v = TolerantNumber(t);
    if (v >= 100) return " " + t;
    if (v >= 10) return "  " + t;
    if (v >= 0) return "   " + t;
    if (v > -10) return "  " + t;
    if (v > -100) return " " + t;
    return t;
}

std::string PadLeft3(std::string_view numberText) {
    std::string t(numberText);
    double v = TolerantNumber(t);
    if (v >= 100) return t;
    if (v >= 10) return " " + t;
    return "  " + t;
}

std::string PadRight(std::string_view text, std::size_t n) {
    std::string s(text.substr(0, std::min(text.size(), n)));
    s.resize(n, ' ');
    return s;
}

std::string PadLeft(std::string_view text, std::size_t n) {
    if (text.size() >= n) return std::string(text);
    return std::string(n - text.size(), ' ') + std::string(text);
}

}  // namespace korventa
