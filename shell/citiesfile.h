// The cities file: one city per line, five comma-separated fields: city,
// region, longitude DDhMM or DDDhMM ("E" east, any other letter west),
// latitude DDhMM ("S" south, any other letter north), zone in hours west
// positive. Its reader and the fill of the input window from a city.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/inputform.h"

namespace korventa {

struct CityRecord {
    std::string CityName;  // city & "," & region: the list text
    std::string CityLong;
    std::string CityLat;
    std::string CityTZ;
};

struct CitiesFileData {
    bool Readable = false;
    std::vector<CityRecord> Cities;  // file order
    std::vector<int> SkippedLines;   // line numbers (from 1) with a wrong field count
};

// Reads a cities file. Blank lines are passed over; a line without exactly
// five fields, or with an empty city, is skipped and its number noted.
CitiesFileData ReadCitiesFile(const std::string& path);

std::string CitiesFileErrorText(const std::string& path, const std::vector<int>& lines);
// A cities file that cannot be opened.
std::string CitiesFileMissingText(const std::string& path);
extern const char* const CitiesFillErrorText;

// The first city, in file order, whose list text equals `name` exactly; -1
// when none does.
int FindCity(const std::vector<CityRecord>& cities, const std::string& name);

// Degrees, minutes and hemisphere of a place text of the cities file.
struct PlaceParts {
    int Degrees = 0;
    int Minutes = 0;
    bool SecondHemisphere = false;  // east for a longitude, south for a latitude
};
// Longitude "84W23" or "117W09": two or three digits of degrees, a letter,
// two digits of minutes. Only "E" (upper case) is east.
std::optional<PlaceParts> ParseCityLongitude(const std::string& text);
// Latitude "33N45": two digits, a letter, two digits. Only "S" is south.
std::optional<PlaceParts> ParseCityLatitude(const std::string& text);

// Place and zone of the input window from a city; nothing when a field
// cannot be read or the zone gives no zone text (ZoneBoxText). Name, date and time are not touched.
std::optional<InputFormFill> FillFromCity(const CityRecord& city);

}  // namespace korventa
