// The cities file and TZ.DAT: reading one record per line, the zone list
// line, and what a city or a zone puts into the input window.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "shell/citiesfile.h"
#include "shell/timezonefile.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

using CitiesFileTest = TempFolderTest;

// Text records become the separate degree, minute, direction and zone texts of the input window,
// either from a city or from a time zone. The file readers keep the good records and collect the
// numbers of bad lines, which the error texts then report. A chosen record is found again by its
// text: a city by its full name, a zone by the key cut from its list line. List formatting, key
// cutting and searching therefore have to agree on padding and trailing blanks.
TEST(CityFill, PlaceAndZoneFromTheCity) {
    struct Case {
        const char* name;
        // The record holds the name, longitude, latitude and zone in that order, all as text, so
        // longitude comes before latitude.
        CityRecord city;
        bool east;
        const char *longDeg, *longMin;
        bool south;
        const char *latDeg, *latMin, *zone;
    };
    // Leading zeros are dropped, so 02E20 gives 2 and 20. Only a capital E selects east; a
    // lower-case e is accepted but falls to west. The zone text is carried over without regard to
    // the direction, as Madrid's west longitude with zone -1 shows.
    const Case cases[] = {
        {"Atlanta", {"Atlanta,GA", "84W23", "33N45", "5"}, false, "84", "23", false, "33", "45", "5"},
        {"three-digit longitude", {"San Diego,CA", "117W09", "32N43", "8"}, false, "117", "9", false, "32", "43", "8"},
        {"east selects E", {"Paris,FR", "02E20", "48N52", "-1"}, true, "2", "20", false, "48", "52", "-1"},
        {"lower-case e counts as west", {"X,Y", "02e20", "48N52", "-1"}, false, "2", "20", false, "48", "52", "-1"},
        {"south", {"Sydney,AU", "151E12", "33S52", "-10"}, true, "151", "12", true, "33", "52", "-10"},
        {"west place, zone east of Greenwich", {"Madrid,ES", "03W41", "40N25", "-1"}, false, "3", "41", false, "40", "25", "-1"},
        {"half-hour zone", {"Mumbai,IN", "72E50", "18N58", "-5.5"}, true, "72", "50", false, "18", "58", "-5.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = FillFromCity(c.city);
        ASSERT_TRUE(f);
        EXPECT_EQ(*f->East, c.east);
        EXPECT_EQ(*f->LongDeg, c.longDeg);
        EXPECT_EQ(*f->LongMin, c.longMin);
        EXPECT_EQ(*f->South, c.south);
        EXPECT_EQ(*f->LatDeg, c.latDeg);
        EXPECT_EQ(*f->LatMin, c.latMin);
        EXPECT_EQ(*f->Zone, c.zone);
        // Fields left unset tell the window to keep what it already shows.
        EXPECT_FALSE(f->Name || f->Month || f->Hour) << "name, date and time are not touched";
    }
}

TEST(CityFill, UnreadablePlacesGiveNothing) {
    // Each text breaks the fixed shape in its own way: one-digit degrees, one-digit minutes, extra
    // characters, a letter among the degrees, no direction letter, and nothing at all.
    const char* const badLongitudes[] = {"8W23", "84W2", "84W233X", "8AW23", "84-23", ""};
    for (const char* lon : badLongitudes) {
        SCOPED_TRACE(lon);
        EXPECT_FALSE(FillFromCity({"C,R", lon, "33N45", "5"}));
    }
    EXPECT_FALSE(FillFromCity({"C,R", "84W23", "3N45", "5"}));
    EXPECT_FALSE(FillFromCity({"C,R", "84W23", "33N45", "EST"}));
    // Zones the input window's checks would refuse never fill it.
    const std::string hostileZones[] = {"1" + std::string(400, '0'), "1e40", "13", "0.00000000000001"};
    for (const std::string& zone : hostileZones) {
        SCOPED_TRACE(zone);
        EXPECT_FALSE(FillFromCity({"C,R", "84W23", "33N45", zone}));
    }
}

TEST_F(CitiesFileTest, AWrongFieldCountSkipsOnlyThatLine) {
    std::string path = Write("GA_MA.LL",
                             "Atlanta,GA,84W23,33N45,5\r\n"
                             "Macon,GA,83W38,32N50\r\n"
                             "  Savannah , GA , 81W06 , 32N05 , 5 \r\n"
                             ",GA,80W00,30N00,5\r\n"
                             "Boston,MA,71W04,42N22,5\r\n");
    auto data = ReadCitiesFile(path);
    ASSERT_TRUE(data.Readable);
    ASSERT_EQ(data.Cities.size(), 3u);
    EXPECT_EQ(data.Cities[1].CityName, "Savannah,GA");
    EXPECT_EQ(data.Cities[1].CityLong, "81W06");
    EXPECT_EQ(data.Cities[2].CityName, "Boston,MA");
    // Line numbers count from 1 and include the skipped lines, so they match what an editor shows.
    EXPECT_EQ(data.SkippedLines, (std::vector<int>{2, 4}));
    EXPECT_NE(CitiesFileErrorText(path, data.SkippedLines).find("Lines: 2, 4"), std::string::npos);
    EXPECT_FALSE(ReadCitiesFile(JoinPath(dir, "NONE.LL")).Readable);
}

TEST_F(CitiesFileTest, TwoCitiesOfOneTextGiveTheFirst) {
    auto data = ReadCitiesFile(Write("X.LL", "Springfield,IL,89W39,39N48,6\r\n"
                                              "Springfield,IL,72W35,42N06,5\r\n"));
    // With identical names the search stops at index 0, so the second Springfield cannot be
    // reached by its text.
    EXPECT_EQ(FindCity(data.Cities, "Springfield,IL"), 0);
    // The whole text has to match; a city without its state gives -1.
    EXPECT_EQ(FindCity(data.Cities, "Springfield"), -1);
}

TEST(ZoneListLine, NamePaddedAbbreviationAndOffsetAligned) {
    struct Case {
        const char* name;
        ZoneRecord zone;
        std::string want;
    };
    // The name is padded to 32 places and the abbreviation is right-aligned in four. The whole
    // part of the offset is right-aligned in three, so a fraction hangs to the right: -5.5 becomes
    // a blank, then -5, then .5.
    const Case cases[] = {
        {"worked example", {"Eastern", "EST", "5"}, "Eastern" + std::string(25, ' ') + " -  EST =   5"},
        {"32-character name meets the dash", {std::string(32, 'N'), "ABCD", "-10"},
         std::string(32, 'N') + " - ABCD = -10"},
        {"negative fraction", {"India", "IST", "-5.5"}, "India" + std::string(27, ' ') + " -  IST =  -5.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = TimeZoneListLine(c.zone);
        EXPECT_EQ(line, c.want);
        // The line must lead back to its record, even when a 32-character name leaves no padding
        // before the dash.
        EXPECT_EQ(ZoneKeyOfLine(line), c.zone.Name);
    }
}

TEST(ZoneFill, WestForZeroOrMoreAndTheOffsetAsZoneText) {
    struct Case {
        const char* offset;
        bool east;
        const char* zone;
    };
    // Only a negative offset selects east, so 0 counts as west. Blanks around the number are
    // removed.
    const Case cases[] = {{"-3.5", true, "-3.5"}, {"0", false, "0"}, {"5", false, "5"}, {" 10 ", false, "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        // This fill comes back directly and not as an optional, unlike the one for a city, so
        // there is no empty result to test for.
        auto f = FillFromZone({"Z", "Z", c.offset});
        EXPECT_EQ(*f.East, c.east);
        EXPECT_EQ(*f.Zone, c.zone);
    }
}

TEST_F(CitiesFileTest, TimeZoneFileSkipsBadLinesAndKeepsTheRest) {
    std::string path = Write("TZ.DAT",
                             "Eastern,EST,5\r\n"
                             "Central,CST\r\n"
                             "Far-East,FE,-9\r\n" +
                                 std::string(33, 'L') + ",L,1\r\n" +
                                 "Abbrev,ABCDE,1\r\n"
                                 "NoNumber,NN,x\r\n"
                                 "Greenwich,GMT,0\r\n");
    auto data = ReadTimeZoneFile(path);
    ASSERT_TRUE(data.Readable);
    ASSERT_EQ(data.Zones.size(), 2u);
    EXPECT_EQ(data.Zones[1].Name, "Greenwich");
    EXPECT_EQ(data.SkippedLines, (std::vector<int>{2, 3, 4, 5, 6}));
    std::string msg = TimeZoneFileErrorText(path, data.SkippedLines);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix:
    // the bare file name opens the message, and the full path also appears in it.
    EXPECT_EQ(msg.rfind("The file TZ.DAT is corrupt.", 0), 0u);
    EXPECT_NE(msg.find(path), std::string::npos);
    EXPECT_FALSE(ReadTimeZoneFile(JoinPath(dir, "NONE.DAT")).Readable);
}

// TZ.DAT offsets that would fill an E-notation or out-of-range zone text are
// bad lines, reported at load.
TEST_F(CitiesFileTest, TimeZoneOffsetsOutOfRangeAreBadLines) {
    // The first two lines hold the same huge value, written as digits and as an exponent. The last
    // two mark the eastern limit: -14 is refused and -13 is kept.
    std::string path = Write("TZ.DAT", "Huge,HU," + ("1" + std::string(56, '0')) +
                                           "\r\n"
                                           "Exponent,EX,1e56\r\n"
                                           "Tiny,TI,0.00000000000001\r\n"
                                           "Beyond,BE,-14\r\n"
                                           "Line Islands,LIT,-13\r\n");
    auto data = ReadTimeZoneFile(path);
    ASSERT_EQ(data.Zones.size(), 1u);
    EXPECT_EQ(data.Zones[0].Name, "Line Islands");
    EXPECT_EQ(data.SkippedLines, (std::vector<int>{1, 2, 3, 4}));
}

// A quoted name may end in blanks that its list line cannot show.
TEST_F(CitiesFileTest, ZoneWithTrailingBlanksIsFoundFromItsListLine) {
    // The quotes keep the trailing blanks and the tab in the stored name, while the key from the
    // list line comes back without them. An exact comparison would not find these zones.
    auto data = ReadTimeZoneFile(Write("TZ.DAT", "\"Eastern  \",EST,5\r\n\"Pacific\t\",PST,8\r\n"));
    ASSERT_EQ(data.Zones.size(), 2u);
    for (const ZoneRecord& z : data.Zones) {
        SCOPED_TRACE(z.Name);
        const int i = FindZone(data.Zones, ZoneKeyOfLine(TimeZoneListLine(z)));
        ASSERT_GE(i, 0);
        // Comparing abbreviations proves that the search returned this zone and not merely some
        // valid index.
        EXPECT_EQ(data.Zones[static_cast<std::size_t>(i)].Abbrev, z.Abbrev);
    }
}

TEST_F(CitiesFileTest, AFolderUnderTheFileNameReadsAsMissing) {
    // On Linux, opening a folder as a file stream can succeed and fail only on reading, so a
    // reader that tested the open alone would report an empty but readable file.
    std::filesystem::create_directory(JoinPath(dir, "GA_MA.LL"));
    std::filesystem::create_directory(JoinPath(dir, "TZ.DAT"));
    EXPECT_FALSE(ReadCitiesFile(JoinPath(dir, "GA_MA.LL")).Readable);
    EXPECT_FALSE(ReadTimeZoneFile(JoinPath(dir, "TZ.DAT")).Readable);
}

}  // namespace
}  // namespace korventa
