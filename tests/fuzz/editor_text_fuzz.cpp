// The editors' save: any text gives CR LF lines with no carriage return
// left at a line end, and saving what loading gives changes nothing.
#include <string>

#include "common/editorfile.h"
#include "common/textfile.h"
#include "tests/fuzz/fuzz_file.h"

using namespace korventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string content = EditorFileContent(text);
    for (const std::string& line : SplitLines(content)) FUZZ_REQUIRE(LengthWithoutLineEnd(line) == line.size());
    FUZZ_REQUIRE(content.empty() || content.size() >= 2);
    std::string loaded;
    for (const std::string& line : SplitLines(content)) loaded += line + "\n";
    FUZZ_REQUIRE(EditorFileContent(loaded) == content);
    return 0;
}
