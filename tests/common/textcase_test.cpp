// Case-insensitive comparison of file names, stored names and keys.
#include <gtest/gtest.h>

#include "common/textcase.h"

namespace korventa {
namespace {

TEST(EqualNoCase, FoldsAsciiLettersOnly) {
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        bool want;
    };
    // "[" and "{" differ only in the bit 0x20, just as upper and lower case letters do, so folding
    // by that bit without checking for a letter would make them equal. The second bytes of the two
    // UTF-8 letters differ in the same way.
    const Case cases[] = {
        {"same text", "NAMES.FIL", "NAMES.FIL", true},
        {"letters in either case", "Natal.orb", "NATAL.ORB", true},
        {"digits and signs unchanged", "a-1", "A-1", true},
        {"different lengths", "A", "AA", false},
        {"empty texts", "", "", true},
        {"brackets are not letters", "[", "{", false},
        {"UTF-8 letters compared byte for byte", "\xc3\xa9", "\xc3\x89", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EqualNoCase(c.a, c.b), c.want);
        // Swapped arguments must give the same answer.
        EXPECT_EQ(EqualNoCase(c.b, c.a), c.want);
    }
}

}  // namespace
}  // namespace korventa
