// The worked example of the keyword system (EXAMPLE1.TXT, EXAMPLE2.TXT)
// describes a chart that exists: the birth it names, calculated by the
// program, puts every point where the texts say.
#include <sstream>

#include <gtest/gtest.h>

#include "output/chartrun.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "tests/fixtures/delivered_text.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/sample_chart.h"

namespace korventa {
namespace {

using fixtures::Delivered;
using fixtures::Flowed;

// The chart of the example's birth, as the Data window lists it.
std::vector<std::string> ExampleListing() {
    // Hour 12 with PM set is noon, and East = false with 0 degrees 10 minutes is 0°10' west. These
    // values must stay equal to the birth sentence the test looks for in EXAMPLE1.TXT; change one
    // and the other has to follow.
    const InputForm f{.Name = "Example", .Month = "1", .Day = "7", .Year = "1966", .Hour = "12", .Minute = "0",
                      .PM = true, .Zone = "0", .LongDeg = "0", .LongMin = "10", .East = false, .LatDeg = "51",
                      .LatMin = "30", .South = false};
    ChartState chart = MakeStartupChartState();
    fixtures::RecordingOutput rec;
    ChartDriverEvents events;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this helper
    // returns the lines.
    EXPECT_TRUE(CalculateNatalChart(f, "P", chart, fixtures::GoldenOptions(), rec.out, events));
    return rec.CurrentLines();
}

// Both pieces must stand in the same line, in either order; two lines holding one piece each do
// not count.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    for (const auto& l : lines)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}

TEST(KeywordExample, DescribesTheChartOfItsBirth) {
    const std::string example = Flowed(Delivered("EXAMPLE1.TXT"));
    const std::string summary = Flowed(Delivered("EXAMPLE2.TXT"));
    // Stops the test when the text names another birth, since every later comparison would then be
    // against the wrong chart.
    ASSERT_NE(example.find("London (0 degrees 10 minutes west, 51 degrees 30 minutes north, zone 0) on "
                           "7 January 1966 at 12.00 P.M., with Placidus houses"),
              std::string::npos)
        << "the example names the birth it is calculated from";
    const auto listing = ExampleListing();

    // The first two texts are sought in the delivered files, the last three in one line of the
    // listing. House numbers are padded to two characters there, so the 4th is "( 4TH HOUSE)".
    struct Claim { const char* name; const char* inExample; const char* inSummary; const char* point; const char* sign; const char* house; };
    const Claim claims[] = {
        {"Sun", "Sun in Capricorn in the 10th", "Sun in Capricorn in the 10th", "SUN ", " CAP ", "(10TH HOUSE)"},
        {"Moon", "Moon in Cancer in the 4th", "Moon in Cancer in the 4th", "MOON ", " CAN ", "( 4TH HOUSE)"},
        {"Venus", "Venus in Aquarius in the 11th", "Venus in Aquarius in the 11th", "VENUS ", " AQU ", "(11TH HOUSE)"},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(example.find(c.inExample), std::string::npos);
        EXPECT_NE(summary.find(c.inSummary), std::string::npos);
        bool found = false;
        // The line is picked by point and house, and the sign is then checked in it. A wrong house
        // therefore shows up as found == false, a wrong sign as a failure that prints the line.
        for (const auto& l : listing)
            if (l.find(c.point) != std::string::npos && l.find(c.house) != std::string::npos) {
                found = true;
                EXPECT_NE(l.find(c.sign), std::string::npos) << l;
            }
        EXPECT_TRUE(found) << c.point << c.house;
    }
    // Rising sign and Midheaven, from the cusp table.
    EXPECT_NE(example.find("Taurus is rising, with Capricorn on the Midheaven"), std::string::npos);
    EXPECT_NE(example.find("Taurus on the Ascendant, ruled by Venus"), std::string::npos);
    EXPECT_NE(summary.find("Taurus rising"), std::string::npos);
    // Lower-case "house = " belongs to the cusp lines; the point lines have "HOUSE)", and the
    // search is case-sensitive, so the two cannot be confused.
    EXPECT_TRUE(AnyLineHas(listing, "1ST house = ", " TAU "));
    EXPECT_TRUE(AnyLineHas(listing, "10TH house = ", " CAP "));
    for (const char* sign : {"Libra", "Aries", "Gemini"})
        EXPECT_EQ(Flowed(example + summary).find(std::string(sign) + " rising"), std::string::npos) << sign;
    // The opposition of Sun and Moon: the Sun's row of the aspect table has
    // 180 in the Moon's column.
    EXPECT_NE(example.find("Sun opposition Moon"), std::string::npos);
    // Without a grid header the loop ends at listing.size() and the assertion after it fails,
    // before listing[header] is read.
    std::size_t header = 0;
    while (header < listing.size() && listing[header].find(" MC  Asc ") == std::string::npos) ++header;
    ASSERT_LT(header + 1, listing.size());
    const std::size_t moonColumn = listing[header].find("Moo");
    ASSERT_NE(moonColumn, std::string::npos);
    bool sunRow = false;
    // A separation list entry also starts with "  Sun " but is only 48 characters long, so the
    // length test passes over lines that do not reach the Moon's column. It also keeps substr
    // inside the line.
    for (const auto& l : listing)
        if (l.rfind("  Sun ", 0) == 0 && l.size() > moonColumn + 3) {
            sunRow = true;
            EXPECT_EQ(l.substr(moonColumn - 1, 4), " 180") << l;
        }
    // Without this the test would pass when no Sun row was found at all.
    EXPECT_TRUE(sunRow);
}

}  // namespace
}  // namespace korventa
