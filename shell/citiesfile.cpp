/*
 * Loads a list of cities as plain text records and converts a chosen one into values for the input
 * window. ReadCitiesFile looks only at the number of fields and the first field, so a city with a
 * malformed coordinate or zone still loads. Such an entry is found out when FillFromCity parses it
 * and returns nothing.
 */
#include "shell/citiesfile.h"

#include <cctype>

#include "common/numtext.h"
#include "shell/inputwindow.h"
#include "shell/listinput.h"

namespace korventa {

namespace {

// The layout is fixed: the degree digits, one letter, two minute digits, hence the length of
// degreeDigits + 3. "123W45" with three degree digits and 'E' as `second` gives 123, 45 and false.
std::optional<PlaceParts> ParsePlace(const std::string& text, std::size_t degreeDigits, char second) {
    if (text.size() != degreeDigits + 3) return std::nullopt;
    char letter = text[degreeDigits];
    std::optional<int> deg = DigitsInRange(text.substr(0, degreeDigits), 0, 999);
    std::optional<int> min = DigitsInRange(text.substr(degreeDigits + 1), 0, 99);
    // Blanks inside the fixed columns are no digits.
    if (text.find_first_of(" \t") != std::string::npos) return std::nullopt;
    // The cast matters because isalpha is undefined for negative char values, which non-ASCII
    // bytes can be.
    if (!deg || !min || !std::isalpha(static_cast<unsigned char>(letter))) return std::nullopt;
    return PlaceParts{*deg, *min, letter == second};
}

}  // namespace

const char* const CitiesFillErrorText =
    "Format error or typographical error in selected data. Please correct this data entry by "
    "clicking on the Edit this List command button in the Cities window and editing the data "
    "associated with your chosen city.";

CitiesFileData ReadCitiesFile(const std::string& path) {
    CitiesFileData data;
    data.Readable = ReadListLines(
        path,
        [&](const std::vector<std::string>& f) {
            if (f.size() != 5 || f[0].empty()) return false;
            // The first two fields are joined without a blank, so "Paris" and "France" become
            // "Paris,France".
            data.Cities.push_back({f[0] + "," + f[1], f[2], f[3], f[4]});
            return true;
        },
        data.SkippedLines);
    return data;
}

std::string CitiesFileErrorText(const std::string& path, const std::vector<int>& lines) {
    return "You have an error in the current cities file. You need to check and see if you have "
           "entered the data correctly and in the proper amount. Please correct the data by "
           "clicking on the Edit this List command button in the Cities window and edit the "
           "incorrect data." +
           SkippedLinesNote(path, lines);
}

std::string CitiesFileMissingText(const std::string& path) {
    return "The cities file " + path +
           " cannot be read. Please choose another cities file with the Change List button.";
}

// The name must match the joined form exactly, case included. Of duplicates the first is returned.
int FindCity(const std::vector<CityRecord>& cities, const std::string& name) {
    for (std::size_t i = 0; i < cities.size(); ++i)
        if (cities[i].CityName == name) return static_cast<int>(i);
    return -1;
}

std::optional<PlaceParts> ParseCityLongitude(const std::string& text) {
    // Five characters mean two degree digits, as in "84W23". Every other length is tried with
    // three, and ParsePlace then refuses all but six characters.
    return ParsePlace(text, text.size() == 5 ? 2 : 3, 'E');
}

std::optional<PlaceParts> ParseCityLatitude(const std::string& text) {
    return ParsePlace(text, 2, 'S');
}

std::optional<InputFormFill> FillFromCity(const CityRecord& city) {
    auto lon = ParseCityLongitude(city.CityLong);
    auto lat = ParseCityLatitude(city.CityLat);
    std::optional<std::string> zone = ZoneBoxText(city.CityTZ);
    if (!lon || !lat || !zone) return std::nullopt;
    InputFormFill f;
    f.East = lon->SecondHemisphere;
    // Going through int drops leading zeros, so minutes of "05" reach the form as "5".
    f.LongDeg = std::to_string(lon->Degrees);
    f.LongMin = std::to_string(lon->Minutes);
    f.South = lat->SecondHemisphere;
    f.LatDeg = std::to_string(lat->Degrees);
    f.LatMin = std::to_string(lat->Minutes);
    f.Zone = *zone;
    return f;
}

}  // namespace korventa
