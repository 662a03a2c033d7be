/*
 * Converts text between UTF-8 and Windows-1252 by way of code points. One strict sequence reader
 * serves both the validity test and the encoder, so both reject the same malformed input. A file
 * is read whole, its encoding detected from all its bytes, decoded, and only then split into
 * lines.
 */
#include "common/textencoding.h"

#include <cstdint>

#include "common/textfile.h"

namespace korventa {

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; 0 where the byte is
// unassigned (it then stands for the control character of its own value).
constexpr char32_t High1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Bytes outside 0x80 to 0x9F equal their code point. Within it the table decides: 0x80 gives
// 0x20AC, while the unassigned 0x81 stays 0x81.
char32_t CodePointOf1252(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && High1252[b - 0x80] != 0) return High1252[b - 0x80];
    return b;
}

// The lead byte carries the top bits and each following byte six more: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Reads one UTF-8 sequence at bytes[k]; its length in `len`, or nothing when
// the sequence is malformed.
std::optional<char32_t> NextCodePoint(std::string_view bytes, std::size_t k, std::size_t& len) {
    const auto b0 = static_cast<unsigned char>(bytes[k]);
    if (b0 < 0x80) {
        len = 1;
        return b0;
    }
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. E0 80 80 decodes to 0, below 0x800, and
    // is refused below as overlong.
    char32_t least = 0;
    // C0 and C1 could only start overlong forms, and F5 upwards only values above 0x10FFFF, so
    // these fall through to the failure with stray continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
        least = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is malformed; the test also keeps the loop inside
    // the view.
    if (k + len > bytes.size()) return std::nullopt;
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(bytes[k + i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    // The call sets len before the step adds it, so k moves on by at least one byte each round.
    // Empty text is valid.
    for (std::size_t k = 0, len = 0; k < bytes.size(); k += len)
        if (!NextCodePoint(bytes, k, len)) return false;
    return true;
}

TextEncoding DetectTextEncoding(std::string_view bytes) {
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        if (bytes.substr(0, Utf8Mark.size()) == Utf8Mark) bytes.remove_prefix(Utf8Mark.size());
        return std::string(bytes);
    }
    std::string out;
    // Only a first guess at the size: one Windows-1252 byte can take up to three bytes in UTF-8,
    // and the string then grows.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) AppendUtf8(out, CodePointOf1252(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> EncodeText(std::string_view utf8, TextEncoding encoding) {
    // UTF-8 is copied as it is, without a validity check; malformed input is only noticed on the
    // Windows-1252 path.
    if (encoding == TextEncoding::Utf8) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t k = 0, len = 0; k < utf8.size(); k += len) {
        auto cp = NextCodePoint(utf8, k, len);
        if (!cp) return std::nullopt;
        if (*cp < 0x80 || (*cp >= 0xA0 && *cp <= 0xFF)) {
            out += static_cast<char>(*cp);
            continue;
        }
        bool found = false;
        // Searching through the decoder itself keeps both directions in step: 0x81 goes back to
        // byte 0x81, but code point 0x80 has no byte, since byte 0x80 decodes to 0x20AC.
        for (unsigned b = 0x80; b <= 0x9F && !found; ++b)
            if (CodePointOf1252(static_cast<unsigned char>(b)) == *cp) {
                out += static_cast<char>(b);
                found = true;
            }
        if (!found) return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::string>> ReadDecodedTextLines(const std::string& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return SplitLines(DecodeText(*bytes, DetectTextEncoding(*bytes)));
}

}  // namespace korventa
