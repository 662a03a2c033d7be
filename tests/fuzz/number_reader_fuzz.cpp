// The number reader and the number texts made from what it reads.
#include <cmath>
#include <string>

#include "common/numtext.h"
#include "tests/fuzz/fuzz_file.h"

using namespace korventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (ExponentForm form : {ExponentForm::Refused, ExponentForm::Accepted}) {
        const double v = TolerantNumber(text, form);
        FUZZ_REQUIRE(!std::isnan(v));
        // Whatever was read can be written, and plain text reads back.
        const std::string plain = PlainNumberText(v);
        PlainNumberText(static_cast<float>(v));
        FormatPattern(v, "#00#.#0");
        FormatPattern(v, "##.#0");
        if (std::isfinite(v)) {
            const double back = TolerantNumber(plain, ExponentForm::Accepted);
            FUZZ_REQUIRE(std::fabs(back - v) <= std::fabs(v) * 1e-14);
        }
    }
    if (std::optional<double> r = NumberInRange(text, -13, 12)) {
        FUZZ_REQUIRE(*r >= -13 && *r <= 12);
        FUZZ_REQUIRE(IsDecimalNumberText(text));
    }
    if (std::optional<int> d = DigitsInRange(text, 0, 180)) FUZZ_REQUIRE(*d >= 0 && *d <= 180);
    PadSigned4(text);
    PadLeft3(text);
    return 0;
}
