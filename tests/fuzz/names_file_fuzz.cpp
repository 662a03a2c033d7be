// The names file reader, the fill of the input window from every record,
// and the window's own rules applied to what the fill gives.
#include <string>

#include "shell/inputwindow.h"
#include "shell/namesfile.h"
#include "tests/fuzz/fuzz_file.h"

using namespace korventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::PutFile("NAMES.FIL", data, size);
    NamesFileData names = ReadNamesFile(path);
    FUZZ_REQUIRE(names.Readable);
    NamesFileErrorText(path, names.SkippedLines);
    for (const NameRecord& r : names.Records) {
        FUZZ_REQUIRE(FindNameRecord(names.Records, r.Name) >= 0);
        if (std::optional<InputFormFill> fill = FillFromNameRecord(r)) {
            ConvertBirthHour(*fill->Hour);
            ZoneTextForSide(*fill->Zone, true);
            ZoneTextForSide(*fill->Zone, false);
        }
    }
    return 0;
}
