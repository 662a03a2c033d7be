// The cities file reader and the fill of the input window from each city.
#include <string>

#include "common/numtext.h"
#include "shell/citiesfile.h"
#include "shell/inputwindow.h"
#include "tests/fuzz/fuzz_file.h"

using namespace korventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::PutFile("GA_MA.LL", data, size);
    CitiesFileData cities = ReadCitiesFile(path);
    FUZZ_REQUIRE(cities.Readable);
    CitiesFileErrorText(path, cities.SkippedLines);
    for (const CityRecord& c : cities.Cities) {
        // The index may belong to an earlier city of the same name, so only a hit is required.
        FUZZ_REQUIRE(FindCity(cities.Cities, c.CityName) >= 0);
        // A city may give no fill at all. When it does, zone and side must both be set, and the
        // zone text must read as a number from -13 to 12.
        if (std::optional<InputFormFill> fill = FillFromCity(c)) {
            FUZZ_REQUIRE(NumberInRange(*fill->Zone, -13, 12).has_value());
            ZoneTextForSide(*fill->Zone, *fill->East);
        }
    }
    return 0;
}
