// The natal report: title page layout, the keys asked for, and a whole
// report of a fixed chart against small interpretation files, compared with
// golden files (the store's lines and the saved report file).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/chartstate.h"
#include "common/textfile.h"
#include "output/natalreport.h"
#include "output/reportpages.h"
#include "output/reportstore.h"
#include "tests/fixtures/sample_chart.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

using Lines = std::vector<std::string>;

Lines StoreLines(const ReportStore& s) {
    Lines out;
    for (int n = 0; n < s.ReportLineCount; ++n) out.push_back(GetReportLine(s, n));
    return out;
}

// A missing golden file yields a marker text, so the comparison fails with a readable reason
// instead of dereferencing an empty optional.
std::string Golden(const char* name) {
    auto text = ReadWholeFile(JoinPath(KORVENTA_GOLDEN_DIR, name));
    return text ? *text : std::string("<missing golden file>");
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The chart of the listing tests.
ChartState FixedChart() { return fixtures::AnnExampleChart(); }

// Stands in for the progress window and writes each call down as text, in order, so a whole run
// can be compared with one list. The list is not cleared between reports made in the same test.
class ProgressRecorder : public ReportProgressPort {
public:
    std::vector<std::string> calls;
    void Open() override { calls.push_back("open"); }
    void ShowProgress(int16_t done, int16_t total) override {
        calls.push_back(std::to_string(done) + "/" + std::to_string(total));
    }
    void Close() override { calls.push_back("close"); }
};

TEST(NatalReportKeys, RisingSignAndRelations) {
    // The sign changes exactly at multiples of 30: 29.999 is still Aries, 30 is Taurus, and 255 /
    // 30 = 8.5 picks the ninth sign, Sagittarius.
    struct Case { const char* name; double asc; const char* key; };
    constexpr Case cases[] = {
        {"exactly 0", 0, "ARIES rising"},           {"just below Taurus", 29.999, "ARIES rising"},
        {"start of Taurus", 30, "TAURUS rising"},   {"Sagittarius", 255, "SAGITTARIUS rising"},
        {"359.9", 359.9, "PISCES rising"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RisingKey(c.asc), c.key);
    }
    struct Rel { int kind; const char* word; };
    // The words become part of the keys looked up in the aspect files. Kinds 7, 8 and 16 give an
    // empty word, which is how minor aspects end up without a text.
    constexpr Rel rels[] = {{2, "blending with"}, {3, "harmonizing with"}, {4, "discordant to"},
                            {5, "harmonizing with"}, {6, "discordant to"}, {7, ""}, {8, ""}, {16, ""}};
    for (const auto& r : rels) EXPECT_EQ(AspectRelation(r.kind), r.word) << r.kind;
}

// The indent is 40 less half the length, with the half cut down: 16 characters give 40 - 8 = 32
// blanks, and 3 characters give 40 - 1 = 39. Length is counted in characters, not bytes; the four
// bytes of the accented name would otherwise give 38.
TEST(NatalReportTitle, Centring) {
    EXPECT_EQ(CentreOn80(ReportTitleText), Blanks(32) + "NATAL REPORT FOR");
    EXPECT_EQ(CentreOn80("abc"), Blanks(39) + "abc");
    EXPECT_EQ(CentreOn80(""), Blanks(40));
    EXPECT_EQ(CentreOn80(std::string(80, 'x')), std::string(80, 'x')) << "no blanks at 80";
    EXPECT_EQ(CentreOn80(std::string(81, 'x')), std::string(81, 'x')) << "longer than 80: no blanks";
    EXPECT_EQ(CentreOn80("Zo\xc3\xab"), Blanks(39) + "Zo\xc3\xab") << "three characters, four bytes";
    EXPECT_EQ(NatalDataLine(FixedChart()), "  07 Mar 1950    TZ = -3.5      9.05 P.M.   40.05 SOUTH    73.57 WEST");
}

// Each test gets its own temporary folder, store and progress recorder, so a test sees just the
// interpretation files it writes itself.
class NatalReportFiles : public TempFolderTest {
protected:
    // Sets the three options that shape a page. Option 31 less option 29 is the number of lines on
    // a page and option 32 the empty lines at its top, so Opts(6, 40, 2) means 34 lines with 2
    // empty ones from page 2 on.
    OptionValues Opts(float o29, float o31, float o32) {
        OptionValues o;
        o.Opt[29] = o29;
        o.Opt[31] = o31;
        o.Opt[32] = o32;
        return o;
    }
    // The title page is worked out in full from the store's title and personal lines before its
    // first line is appended. Set the title and load the names beforehand if the test looks at
    // them.
    void AppendTitlePage(const ChartState& chart, const OptionValues& opt) {
        for (const std::string& line : ReportTitlePageLines(chart, opt, store)) AppendReportLine(store, line);
    }
    // Small interpretation files of every kind, in mixed letter case, with
    // sections that must and must not be taken.
    void WriteFixtureLibrary() {
        // The files get CRLF line ends. In the sectioned files a key line comes first, then its
        // text up to a line with a star.
        auto w = [this](const char* name, const Lines& lines) { Write(name, JoinLinesCRLF(lines)); };
        w("PHILO.HLP", {"A word on how to read this report.", "It describes tendencies, not fate."});
        w("ASCSIGN.TXT", {"THE RISING SIGN"});
        // The chart's Ascendant at 359.9 asks for the Pisces section, so the Aries one must be
        // passed over. The empty line inside the Pisces text belongs to it and does not end the
        // section.
        w("RISING.TXT", {"ARIES rising", "Quick to start.", "*", "PISCES rising", "Gentle and receptive.", "",
                         "Dreamy at first meeting.", "*"});
        w("SIGN.TXT", {"THE PLANETS IN THE SIGNS"});
        w("SIGN_ARI.TXT", {"Sun in Aries", "Bold and direct.", "*", "Mercury in Aries", "Thinks fast.", "[]"});
        // Three things vary here at once: the file name is in lower case, the first key is
        // indented, and the last section runs to the end of the file without a star.
        w("sign_can.txt", {"  Moon in Cancer", "Feels deeply.", "*", "Uranus in Cancer", "Changes at home."});
        w("SIGN_LEO.TXT", {"Pluto in Leo", "Not in the report.", "*"});
        w("HOUSE.TXT", {"THE PLANETS IN THE HOUSES"});
        // Mercury stands before the Sun here, the reverse of their body numbers, so the sections
        // have to be found by key and not by their place in the file.
        w("HOUSE_10.TXT", {"Mercury in the tenth house", "Speaks for a living.", "*", "Sun in the tenth house",
                           "Seen in public.", "*"});
        w("House_1.txt", {"Moon in the first house", "Moods show.", "*"});
        w("SUN.TXT", {"Sun blending with Moon", "Will and feeling agree.", "*", "Sun harmonizing with Jupiter",
                      "Generous spirit.", "*", "Sun discordant to Pluto", "Not in the report.", "*"});
        w("Venus.TXT", {"Venus discordant to Mars", "Love and drive clash.", "*"});
        w("Pluto.TXT", {"Pluto discordant to Sun", "Not in the report.", "*"});
        w("CLOSING.TXT", {"With good wishes.", "End of report."});
        w("PERSONAL.NAM", {"Star Gazer Studio", "Readings by appointment"});
        // No ASPECT.TXT: a missing whole file adds nothing.
    }
    ReportStore store;
    ProgressRecorder progress;
};

TEST_F(NatalReportFiles, TitlePageLengths) {
    struct Case {
        const char* name; const char* personal; float o29, o31; int personalCount; int titleLines;
        std::string lastLine;
    };
    // Eleven title lines are fixed and the fillers take what is left of the page: 66 - 6 = 60
    // lines, less 11, less 2 personal lines, is 47. In the third case 14 - 11 - 5 is negative, so
    // there are no fillers and the page runs to 16 lines. In the last one 60.5 rounds to the even
    // 60, not to 61.
    const Case cases[] = {
        {"66 and 6 with two personal lines: 47 fillers", "One\r\nTwo\r\n", 6, 66, 2, 60, Blanks(39) + "Two"},
        {"no PERSONAL.NAM: 49 fillers", nullptr, 6, 66, 0, 60, ""},
        {"more personal lines than room: no fillers", "a\r\nb\r\nc\r\nd\r\ne\r\n", 6, 20, 5, 16,
         Blanks(40) + "e"},
        {"fillers rounded halves to even", "One\r\n", 6, 66.5f, 1, 60, Blanks(39) + "One"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so the file of the case before must go first. Removing a
        // file that is not there is no error.
        std::filesystem::remove(JoinPath(dir, "PERSONAL.NAM"));
        if (c.personal) Write("PERSONAL.NAM", c.personal);
        // Loading comes after the file is written and before the title page, whose fillers depend
        // on the count. It also resets that count: the second case finds 0 after the 2 of the
        // first.
        LoadPersonalNames(store, dir);
        // Clearing the report keeps the personal lines just loaded, as the check of PersonalCount
        // below shows.
        ClearReport(store);
        store.ReportTitle = CentreOn80(ReportTitleText);
        AppendTitlePage(FixedChart(), Opts(c.o29, c.o31, 3));
        EXPECT_EQ(store.PersonalCount, c.personalCount);
        EXPECT_EQ(store.ReportLineCount, c.titleLines);
        EXPECT_EQ(GetReportLine(store, c.titleLines - 1), c.lastLine) << "the foot of the title page";
        EXPECT_EQ(GetReportLine(store, 5), Blanks(32) + "NATAL REPORT FOR");
        EXPECT_EQ(GetReportLine(store, 7), Blanks(35) + "ANN EXAMPLE");
    }
}

// A page length far beyond what the store holds fills the store and stops
// there, at once.
TEST_F(NatalReportFiles, TitlePageLongerThanTheStore) {
    ClearReport(store);
    store.ReportTitle = CentreOn80(ReportTitleText);
    const std::vector<std::string> lines = ReportTitlePageLines(FixedChart(), Opts(6, 2e9f, 3), store);
    // The bound is on the list itself, not just on the store: building two billion fillers and
    // letting the store drop them would exhaust memory long before the first append.
    EXPECT_LE(lines.size(), 11u + static_cast<std::size_t>(ReportLineLimit));
    for (const std::string& line : lines) AppendReportLine(store, line);
    EXPECT_EQ(store.ReportLineCount, ReportLineLimit);
}

TEST_F(NatalReportFiles, LongNameWithoutBlanks) {
    ChartState chart = FixedChart();
    // With 85 characters the name is wider than the 80 columns, so it starts at the left edge,
    // uncut and in capitals.
    chart.Birth.NatalName = std::string(85, 'q');
    ClearReport(store);
    AppendTitlePage(chart, Opts(6, 66, 3));
    EXPECT_EQ(GetReportLine(store, 7), std::string(85, 'Q'));
}

TEST_F(NatalReportFiles, NoFilesGiveOnlyTheFrame) {
    // A bare program folder: the title page, the empty lines between the
    // parts, and nothing else; the progress window still runs.
    ChartState chart = FixedChart();
    // The Sun and Moon aspect asks for a text that has no file, and the line count below must not
    // change because of it.
    chart.Aspects.AspectFlags[1][2][2] = 1;
    AssembleNatalReport(chart, Opts(6, 66, 3), dir, store, progress);
    EXPECT_EQ(store.ReportLineCount, 60 + 1 + 10) << "title page, its blank, and the body's ten blanks";
    EXPECT_EQ(progress.calls.front(), "open");
    EXPECT_EQ(progress.calls.back(), "close");
    // Open, nine steps and close make eleven calls; the steps end at 9/10.
    EXPECT_EQ(progress.calls.size(), 11u);
}

// Gives positions, houses and aspects that fit the fixture library, together with some that must
// leave no trace in the report. A change here needs new golden files.
ChartState FixtureChart() {
    ChartState chart = FixedChart();
    // A reference, so the values below go straight into the chart's snapshot. Houses and aspects
    // are set in the working fields further down instead.
    BodyArray& lon = chart.Snapshot.PlanetLonSaved;
    lon[1] = 15;     // Sun, Aries
    lon[2] = 5;      // Mercury, Aries
    lon[3] = 45;     // Venus, Taurus
    lon[4] = 200;    // Mars, Libra
    lon[5] = 300;    // Jupiter, Aquarius
    lon[6] = 150;    // Saturn, Virgo
    lon[7] = 95;     // Uranus, Cancer
    lon[8] = 190;    // Neptune, Libra
    lon[9] = 130;    // Pluto, Leo: left out
    lon[10] = 100;   // Moon, Cancer
    lon[14] = 359.9; // Ascendant, Pisces
    // Sun and Mercury go to house 10 and the Moon to house 1, the two houses with a text file. The
    // others share house 5, for which the library has none.
    for (std::size_t k = 1; k <= 15; ++k) chart.Houses.Placement.house[k] = (k == 1 || k == 2) ? 10 : k == 10 ? 1 : 5;
    chart.Houses.Placement.placed = true;
    // The indexes are first body, second body and kind. Bodies are numbered differently here than
    // in the longitudes above: the Moon is 2, Mercury 3 and Pluto 10, whereas lon[10] is the Moon
    // and lon[2] Mercury.
    auto& f = chart.Aspects.AspectFlags;
    f[1][2][2] = 1;   // Sun conjunct Moon
    f[1][6][5] = 1;   // Sun trine Jupiter
    f[4][5][4] = 1;   // Venus square Mars, asked of Venus.TXT
    f[3][4][6] = 1;   // Mercury opposite Venus: Mercury.TXT is missing
    f[1][10][4] = 1;  // Sun square Pluto: Pluto is left out
    f[1][3][9] = 1;   // a semi-square: minor aspects are left out
    f[2][11][2] = 1;  // Moon conjunct North Node: left out
    return chart;
}

TEST_F(NatalReportFiles, WholeReportGolden) {
    WriteFixtureLibrary();
    const OptionValues opt = Opts(6, 40, 2);
    AssembleNatalReport(FixtureChart(), opt, dir, store, progress);

    std::string got;
    // The store's lines carry no line ends, so one is added to each to match the golden text.
    for (const auto& line : StoreLines(store)) got += line + "\n";
    EXPECT_EQ(got, Golden("natal_report.txt"));

    const std::string saved = JoinPath(dir, "ANN.TXT");
    // The saved file is laid out from the same store, so a difference in the second golden file
    // alone points to the page layout or the writing, not to the report's contents.
    ASSERT_TRUE(WriteSavedReportFile(saved, store, ReportPageModelOf(opt)));
    EXPECT_EQ(ReadWholeFile(saved).value_or(""), Golden("natal_report_saved.txt"));

    const std::vector<std::string> wantProgress = {"open", "1/10", "2/10", "3/10", "4/10", "5/10",
                                                   "6/10", "7/10", "8/10", "9/10", "close"};
    EXPECT_EQ(progress.calls, wantProgress);
}

TEST_F(NatalReportFiles, NewReportReplacesTheOld) {
    WriteFixtureLibrary();
    AssembleNatalReport(FixtureChart(), Opts(6, 40, 2), dir, store, progress);
    const int first = store.ReportLineCount;
    Write("PERSONAL.NAM", "");
    AssembleNatalReport(FixtureChart(), Opts(6, 40, 2), dir, store, progress);
    // The page has 34 lines: with two personal lines there are 34 - 11 - 2 = 21 fillers, with none
    // there are 23, so the title page keeps its length. A store that was not emptied would hold
    // about twice the lines.
    EXPECT_EQ(store.ReportLineCount, first) << "the store starts empty; fewer personal lines, more fillers";
    EXPECT_EQ(store.PersonalCount, 0);
}

}  // namespace
}  // namespace korventa
