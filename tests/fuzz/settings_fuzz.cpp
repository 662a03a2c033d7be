// The settings reader: any file is read without a fault, and what the
// writer then writes reads back to the same file.
#include <string>

#include "common/textfile.h"
#include "shell/settings.h"
#include "tests/fuzz/fuzz_file.h"

using namespace korventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Settings s;
    FilePaths p;
    SetSettingsDefaults("/app", s, p);
    ReadSettingsLines(SplitLines(text), s, p);
    FUZZ_REQUIRE(s.DataFontSize >= 7.75 && s.DataFontSize <= MaxDataFontSize);
    const std::vector<std::string> written = SettingsFileLines(s, p);
    Settings s2;
    FilePaths p2;
    SetSettingsDefaults("/app", s2, p2);
    ReadSettingsLines(SplitLines(JoinLinesCRLF(written)), s2, p2);
    FUZZ_REQUIRE(SettingsFileLines(s2, p2) == written);
    return 0;
}
