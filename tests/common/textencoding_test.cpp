// Telling UTF-8 from Windows-1252 and converting between them.
#include <gtest/gtest.h>

#include "common/textencoding.h"

namespace korventa {
namespace {

// Text counts as UTF-8 only if every sequence in it is well formed; one bad sequence makes the
// whole text Windows-1252. Overlong forms, surrogates, values above U+10FFFF and a cut-off end are
// all bad.
TEST(TextEncoding, DetectsAndDecodes) {
    struct Case { const char* name; std::string bytes; TextEncoding want; std::string text; };
    // As Windows-1252 each byte becomes one character: in ED A0 80 the last byte is the euro sign,
    // so it turns into E2 82 AC. The unassigned byte 81 becomes U+0081, written C2 81.
    const Case cases[] = {
        {"plain ASCII", "Jane Doe", TextEncoding::Utf8, "Jane Doe"},
        {"UTF-8 letters", "Jos\xC3\xA9 M\xC3\xBCller", TextEncoding::Utf8, "Jos\xC3\xA9 M\xC3\xBCller"},
        {"byte-order mark dropped", "\xEF\xBB\xBFJane", TextEncoding::Utf8, "Jane"},
        {"four-byte character", "\xF0\x9F\x98\x80", TextEncoding::Utf8, "\xF0\x9F\x98\x80"},
        {"Latin letters", "Jos\xE9 M\xFCller", TextEncoding::Windows1252, "Jos\xC3\xA9 M\xC3\xBCller"},
        {"curly apostrophe and euro", "O\x92Neill \x80", TextEncoding::Windows1252,
         "O\xE2\x80\x99Neill \xE2\x82\xAC"},
        {"unassigned byte keeps its value", "a\x81z\xE9", TextEncoding::Windows1252, "a\xC2\x81z\xC3\xA9"},
        {"overlong slash", "\xC0\xAF", TextEncoding::Windows1252, "\xC3\x80\xC2\xAF"},
        {"surrogate", "\xED\xA0\x80", TextEncoding::Windows1252, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"cut-off sequence at the end", "Jos\xC3", TextEncoding::Windows1252, "Jos\xC3\x83"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Windows1252,
         "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectTextEncoding(c.bytes), c.want);
        // Decodes with the expected encoding, so a wrong detection does not also show up as a
        // decoding failure.
        EXPECT_EQ(DecodeText(c.bytes, c.want), c.text);
    }
}

// One character without a Windows-1252 byte, or malformed input, refuses the whole text; nothing
// is replaced or left out.
TEST(TextEncoding, EncodesBackOrRefuses) {
    struct Case { const char* name; std::string text; std::optional<std::string> want; };
    const Case cases[] = {
        {"ASCII", "Ann Lee", std::string("Ann Lee")},
        {"Latin-1 letters", "Z\xC3\xBC" "rich", std::string("Z\xFCrich")},
        {"euro and curly quote", "\xE2\x82\xAC\xE2\x80\x99", std::string("\x80\x92")},
        {"unassigned byte's control character", "\xC2\x81", std::string("\x81")},
        {"a Chinese character", "\xE4\xB8\xAD", std::nullopt},
        {"malformed UTF-8", "\xC3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeText(c.text, TextEncoding::Windows1252), c.want);
    }
    // Every byte survives the way through UTF-8 and back.
    std::string all;
    // Starts at 1, so the zero byte is not covered. The counter is an int because a byte could not
    // reach 256.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(EncodeText(DecodeText(all, TextEncoding::Windows1252), TextEncoding::Windows1252), all);
    EXPECT_EQ(EncodeText("\xE4\xB8\xAD", TextEncoding::Utf8), std::string("\xE4\xB8\xAD"));
}

}  // namespace
}  // namespace korventa
