// The delivered names, cities and time-zone files: every line is read by the
// program's own readers, and every place and zone is one the birth-data
// checks accept.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "shell/citiesfile.h"
#include "shell/namesfile.h"
#include "shell/timezonefile.h"

namespace korventa {
namespace {

std::string DataFile(const char* name) { return JoinPath(KORVENTA_DATA_DIR, name); }

std::size_t NonBlankLines(const std::string& path) {
    auto lines = ReadTextLines(path);
    std::size_t n = 0;
    if (lines)
        for (const auto& l : *lines)
            if (l.find_first_not_of(" \t") != std::string::npos) ++n;
    return n;
}

void ExpectCrLfOnly(const std::string& path) {
    auto bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    ASSERT_FALSE(bytes->empty());
    EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");
    for (std::size_t k = 0; k < bytes->size(); ++k)
        if ((*bytes)[k] == '\n') {
            ASSERT_TRUE(k > 0 && (*bytes)[k - 1] == '\r') << "at byte " << k;
        }
}

// A place and zone the checks accept: degrees and minutes in range, the
// latitude at most 66 degrees 00 (so every house system works), the zone
// from -13 to 12, never more than two hours east with a west longitude, and
// within three hours of the longitude's own time (a sign slip shows there).
void ExpectPlaceAndZone(double lonWestDegrees, int lonDeg, int lonMin, int latDeg,
                        int latMin, double zone) {
    EXPECT_LE(lonDeg, 180);
    EXPECT_LE(lonMin, 59);
    EXPECT_LE(latMin, 59);
    EXPECT_LE(latDeg * 60 + latMin, 66 * 60);
    EXPECT_GE(zone, -13);
    EXPECT_LE(zone, 12);
    if (lonWestDegrees >= 0) {
        EXPECT_GE(zone, -2);
    }
    EXPECT_LE(std::fabs(lonWestDegrees / 15 - zone), 3.0) << "longitude " << lonWestDegrees;
}

TEST(DeliveredCities, EveryLineIsACityWithinItsRanges) {
    std::string path = DataFile("GA_MA.LL");
    ExpectCrLfOnly(path);
    auto data = ReadCitiesFile(path);
    ASSERT_TRUE(data.Readable);
    EXPECT_TRUE(data.SkippedLines.empty());
    EXPECT_EQ(data.Cities.size(), NonBlankLines(path));
    EXPECT_GE(data.Cities.size(), 200u);
    std::set<std::string> texts;
    for (const auto& c : data.Cities) {
        SCOPED_TRACE(c.CityName);
        EXPECT_TRUE(texts.insert(c.CityName).second) << "a second city of one text is never reached";
        auto lon = ParseCityLongitude(c.CityLong);
        auto lat = ParseCityLatitude(c.CityLat);
        ASSERT_TRUE(lon && lat);
        char lonLetter = c.CityLong[c.CityLong.size() - 3];
        char latLetter = c.CityLat[2];
        EXPECT_TRUE(lonLetter == 'E' || lonLetter == 'W');
        EXPECT_TRUE(latLetter == 'N' || latLetter == 'S');
        EXPECT_EQ(c.CityLong.size() == 6, lon->Degrees >= 100) << "three digits only from 100";
        ASSERT_TRUE(IsDecimalNumberText(c.CityTZ));
        double lonW = (lon->Degrees + lon->Minutes / 60.0) * (lon->SecondHemisphere ? -1 : 1);
        ExpectPlaceAndZone(lonW, lon->Degrees, lon->Minutes, lat->Degrees, lat->Minutes,
                           TolerantNumber(c.CityTZ));
        EXPECT_TRUE(FillFromCity(c));
    }
}

TEST(DeliveredNames, EveryLineIsAPersonTheInputWindowTakes) {
    std::string path = DataFile("NAMES.FIL");
    ExpectCrLfOnly(path);
    auto data = ReadNamesFile(path);
    ASSERT_TRUE(data.Readable);
    EXPECT_TRUE(data.SkippedLines.empty());
    EXPECT_EQ(data.Records.size(), NonBlankLines(path));
    EXPECT_GE(data.Records.size(), 5u);
    for (const auto& r : data.Records) {
        SCOPED_TRACE(r.Name);
        auto f = FillFromNameRecord(r);
        ASSERT_TRUE(f);
        int hour = std::stoi(*f->Hour);
        EXPECT_GE(hour, 1);
        EXPECT_LE(hour, 12);
        EXPECT_LE(std::stoi(*f->Minute), 59);
        int lonDeg = std::stoi(*f->LongDeg), lonMin = std::stoi(*f->LongMin);
        int latDeg = std::stoi(*f->LatDeg), latMin = std::stoi(*f->LatMin);
        double lonW = (lonDeg + lonMin / 60.0) * (*f->East ? -1 : 1);
        ExpectPlaceAndZone(lonW, lonDeg, lonMin, latDeg, latMin, TolerantNumber(*f->Zone));
        // The saved form of these fields is the delivered line.
        InputForm in;
        in.Name = r.Name;
        in.Month = *f->Month;
        in.Day = *f->Day;
        in.Year = *f->Year;
        in.Hour = *f->Hour;
        in.Minute = *f->Minute;
        in.PM = *f->PM;
        in.Zone = r.Zone;
        in.LongDeg = *f->LongDeg;
        in.LongMin = *f->LongMin;
        in.East = *f->East;
        in.LatDeg = *f->LatDeg;
        in.LatMin = *f->LatMin;
        in.South = *f->South;
        EXPECT_FALSE(CheckPersonForSave(in));
        EXPECT_EQ(FormatNameRecord(in), r.Name + "," + r.Date + "," + r.Time + "," + r.AmPm + "," +
                                            r.Zone + "," + r.Long + "," + r.Lat);
    }
}

TEST(DeliveredZones, EveryLineIsAZoneTheChecksAccept) {
    std::string path = DataFile("TZ.DAT");
    ExpectCrLfOnly(path);
    auto data = ReadTimeZoneFile(path);
    ASSERT_TRUE(data.Readable);
    EXPECT_TRUE(data.SkippedLines.empty());
    EXPECT_EQ(data.Zones.size(), NonBlankLines(path));
    EXPECT_GE(data.Zones.size(), 30u);
    std::set<std::string> names;
    std::set<double> offsets;
    for (const auto& z : data.Zones) {
        SCOPED_TRACE(z.Name);
        EXPECT_TRUE(names.insert(z.Name).second);
        double off = TolerantNumber(z.Offset);
        offsets.insert(off);
        EXPECT_GE(off, -13);
        EXPECT_LE(off, 12);
        EXPECT_EQ(std::fmod(off * 4, 1.0), 0.0) << "whole quarter hours";
        std::string line = TimeZoneListLine(z);
        EXPECT_EQ(FindZone(data.Zones, ZoneKeyOfLine(line)), FindZone(data.Zones, z.Name));
    }
    for (double h = -13; h <= 12; ++h) EXPECT_TRUE(offsets.count(h)) << "whole-hour zone " << h;
}

// The zone of every delivered person is the clock's offset at the birth,
// daylight time included. The values come from the time-zone database
// through scripts/check-zones.py (the same check runs as a test of its own
// where the database is installed).
TEST(DeliveredNames, ZonesAreTheClocksOffsetAtTheBirth) {
    struct Case { const char* name; const char* zone; };
    const Case cases[] = {
        {"Jane Doe", "4"},             // Atlanta, July 1990: Eastern Daylight
        {"Margaret Whitfield", "5"},   // Boston, March 1962: before the daylight months
        {"Harold Quinby", "5"},        // Savannah, October 1938
        {"Isabel Marin", "-1"},        // Madrid, 1970: no summer time that year
        {"Tomas Ekberg", "-1"},        // Stockholm, November 1975
        {"Lucia Ferrante", "-1"},      // Rome, June 1949: no summer time that year
        {"Ana Ribeiro", "2"},          // Sao Paulo, February 1988: Brasilia Summer
        {"Kenji Aramaki", "-9"},       // Tokyo, 1955
        {"Priya Raman", "-5.5"},       // Chennai, 1984
        {"Samuel Tucker", "7"},        // San Francisco, August 1966: Pacific Daylight
        {"Olivia Brandt", "-11"},      // Sydney, December 2001: Australian Eastern Daylight
    };
    auto data = ReadNamesFile(DataFile("NAMES.FIL"));
    ASSERT_EQ(data.Records.size(), std::size(cases)) << "every delivered person has a case";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int i = FindNameRecord(data.Records, c.name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(data.Records[static_cast<std::size_t>(i)].Zone, c.zone);
    }
}

TEST(DeliveredZones, DaylightAndSummerZonesCanBePicked) {
    struct Case { const char* name; const char* abbrev; const char* offset; };
    const Case cases[] = {
        {"Atlantic Daylight", "ADT", "3"},         {"Eastern Daylight", "EDT", "4"},
        {"Central Daylight", "CDT", "5"},          {"Mountain Daylight", "MDT", "6"},
        {"Pacific Daylight", "PDT", "7"},          {"Alaska Daylight", "AKDT", "8"},
        {"Hawaii Aleutian Daylight", "HDT", "9"},  {"Newfoundland Daylight", "NDT", "2.5"},
        {"British Summer", "BST", "-1"},           {"Western European Summer", "WEST", "-1"},
        {"Central European Summer", "CEST", "-2"}, {"Eastern European Summer", "EEST", "-3"},
        {"Australian Eastern Daylight", "AEDT", "-11"}, {"Australian Central Daylight", "ACDT", "-10.5"},
        {"New Zealand Daylight", "NZDT", "-13"},   {"Brasilia Summer", "BRST", "2"},
        {"Argentina Summer", "ARST", "2"},         {"Chile Summer", "CLST", "3"},
    };
    auto data = ReadTimeZoneFile(DataFile("TZ.DAT"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int i = FindZone(data.Zones, c.name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(data.Zones[static_cast<std::size_t>(i)].Abbrev, c.abbrev);
        EXPECT_EQ(data.Zones[static_cast<std::size_t>(i)].Offset, c.offset);
    }
}

}  // namespace
}  // namespace korventa
