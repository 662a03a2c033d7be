// TZ.DAT: the reader, the list line of every zone, finding the zone again
// from its list line, and the fill it gives.
#include <string>

#include "common/numtext.h"
#include "shell/timezonefile.h"
#include "tests/fuzz/fuzz_file.h"

using namespace korventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::PutFile("TZ.DAT", data, size);
    TimeZoneFileData zones = ReadTimeZoneFile(path);
    FUZZ_REQUIRE(zones.Readable);
    TimeZoneFileErrorText(path, zones.SkippedLines);
    for (const ZoneRecord& z : zones.Zones) {
        const int found = FindZone(zones.Zones, ZoneKeyOfLine(TimeZoneListLine(z)));
        FUZZ_REQUIRE(found >= 0);
        InputFormFill fill = FillFromZone(zones.Zones[static_cast<std::size_t>(found)]);
        FUZZ_REQUIRE(NumberInRange(*fill.Zone, -13, 12).has_value());
    }
    return 0;
}
