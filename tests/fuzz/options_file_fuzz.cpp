// OPTIONS.OPT: any file is read into the option values without a fault.
#include <cmath>
#include <string>

#include "common/textfile.h"
#include "shell/options.h"
#include "tests/fuzz/fuzz_file.h"

using namespace korventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    OptionValues opt;
    const int read = ReadOptionLines(SplitLines(text), opt);
    FUZZ_REQUIRE(read >= 0 && read <= OptionCount);
    for (float v : opt.Opt) FUZZ_REQUIRE(!std::isnan(v));
    return 0;
}
