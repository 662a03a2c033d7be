// One whole calculation from the input fields to the Data window: the golden
// block, what a rejected input leaves alone, the accumulated output, the
// snapshot, and the layout of every line over all house systems and the
// extremes of the accepted input.
#include <gtest/gtest.h>

#include "calc/driver.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "output/natallisting.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/sample_chart.h"

namespace korventa {
namespace {

using fixtures::GoldenInput;

// Runs whole natal charts through CalculateNatalChart and checks the text, buffers, messages,
// events and saved snapshot that come out. EventLog joins the driver's callbacks into one string,
// so a single comparison checks both which of them fired and in what order. The fixture keeps
// chart state and options between runs within a test, while the recording base supplies the output
// objects and what they captured. Several tests depend on that carry-over: a good chart is run
// first, and a second run or listing is then compared with what the first one left.
struct EventLog : ChartDriverEvents {
    std::string log;
    void ChecksPassed() override { log += "checks "; }
    void ChartReady() override { log += "ready "; }
    void Finished() override { log += "finished"; }
};

class Driver : public ::testing::Test, protected fixtures::RecordingOutput {
protected:
    // This state outlives a single Run, so a later run in the same test starts from the earlier
    // chart's data. Each test gets a new fixture and so begins from the start-up state.
    ChartState chart = MakeStartupChartState();
    OptionValues opt = fixtures::GoldenOptions();
    EventLog events;

    // Returns the driver's own verdict: true when a chart was made, false when the input was
    // refused. The defaults are Placidus and the standard driver options.
    bool Run(const InputForm& f, const std::string& code = "P", ChartDriverOptions o = {}) {
        return CalculateNatalChart(f, code, chart, opt, out, events, o);
    }
};

TEST_F(Driver, GoldenBlock) {
    ASSERT_TRUE(Run(GoldenInput()));
    auto golden = ReadWholeFile(JoinPath(KORVENTA_GOLDEN_DIR, "natal_chart.txt"));
    // Stops here if the file could not be read, because the next line dereferences the result.
    ASSERT_TRUE(golden);
    EXPECT_EQ(window.text, *golden);
    EXPECT_EQ(window.caption, "Korventa - Data");
    EXPECT_EQ(events.log, "checks ready finished");
    EXPECT_TRUE(messages.shown.empty());
}

// Checks every line of a chart block against the layout: body rows of 57
// characters with the declination from column 51, grid rows of 82.
void CheckLayout(const OutputBuffers& b) {
    // Only the first OutputCurrentCount entries belong to the block, so the copy ends there and
    // l.back() is the block's last line, whatever the buffer's own size.
    std::vector<std::string> l(b.OutputCurrent.begin(), b.OutputCurrent.begin() + b.OutputCurrentCount);
    // Guards the fixed indexes below, which go up to 48. A failed ASSERT only leaves this helper;
    // the calling test carries on.
    ASSERT_GE(l.size(), 56u);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[2].substr(0, 2), "  ");
    EXPECT_NE(l[2].find("    TZ = "), std::string::npos);
    EXPECT_EQ(l[4].rfind("  HOUSE CUSPS - ", 0), 0u);
    for (int r = 5; r <= 8; ++r) EXPECT_EQ(l[static_cast<std::size_t>(r)].size(), 2u + 3 * 22 + 2) << r;
    // The sum is 70, the same width as the cusp rows above, whose 2 + 3 * 22 + 2 is also 70.
    EXPECT_EQ(l[10].size(), 2u + 14 + 2 + 9 + 10 + 24 + 9);
    EXPECT_EQ(l[11].size(), l[10].size());
    for (int r = 13; r <= 26; ++r) {
        const std::string& row = l[static_cast<std::size_t>(r)];
        ASSERT_EQ(row.size(), 57u) << row;
        // Indexes count from 0, so column 51 is index 50: two digits of degrees at 50 and 51, a
        // blank at 52 and the hemisphere letter at 53.
        EXPECT_TRUE(row[53] == 'N' || row[53] == 'S') << row;  // declination from column 51
        EXPECT_EQ(row.substr(44, 6), "E)    ") << row;
        EXPECT_TRUE(row[29] == 'R' || row[29] == ' ') << row;
    }
    EXPECT_EQ(l[27], std::string(51, ' ') + "Decl.");
    EXPECT_EQ(l[29].size(), 57u);
    EXPECT_EQ(l[29].substr(16, 18), "   TRUE NORTH NODE");
    for (int r = 34; r <= 48; ++r) EXPECT_EQ(l[static_cast<std::size_t>(r)].size(), 82u) << r;
    EXPECT_EQ(l.back(), "");  // the empty line of the show
    // The aspect list is the entry before the closing empty line. It is reached from the end, so
    // its index need not be known.
    const std::string& list = l[l.size() - 2];
    EXPECT_EQ(list.rfind("  Planet     Planet", 0), 0u);
    // Minutes that round up to 60 have to carry into the degrees, so this text must not appear.
    EXPECT_EQ(list.find("60m"), std::string::npos);
}

TEST_F(Driver, AllHouseSystemsAndExtremes) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the edits capture nothing; each one changes a
        // fresh copy of the golden input.
        void (*edit)(InputForm&);
        const char* code;
    };
    const Case cases[] = {
        {"Placidus", [](InputForm&) {}, "P"},
        {"Regiomontanus", [](InputForm&) {}, "R"},
        {"Koch", [](InputForm&) {}, "K"},
        {"Campanus", [](InputForm&) {}, "C"},
        {"Porphyry", [](InputForm&) {}, "O"},
        {"Equal - Asc", [](InputForm&) {}, "EA"},
        {"Equal - MC", [](InputForm&) {}, "EM"},
        {"Meridian", [](InputForm&) {}, "M"},
        {"Morinus", [](InputForm&) {}, "I"},
        {"latitude 0", [](InputForm& f) { f.LatDeg = "0"; f.LatMin = "0"; }, "P"},
        {"latitude 0 Koch", [](InputForm& f) { f.LatDeg = "0"; f.LatMin = "0"; }, "K"},
        {"latitude 66 north Placidus",
         [](InputForm& f) { f.LatDeg = "66"; f.LatMin = "0"; f.South = false; }, "P"},
        {"latitude 66 south Koch", [](InputForm& f) { f.LatDeg = "66"; f.LatMin = "0"; }, "K"},
        {"latitude 66 Campanus", [](InputForm& f) { f.LatDeg = "66"; f.LatMin = "0"; }, "C"},
        {"latitude 89 Meridian", [](InputForm& f) { f.LatDeg = "89"; f.LatMin = "59"; }, "M"},
        {"latitude 90 Morinus", [](InputForm& f) { f.LatDeg = "90"; f.LatMin = "0"; }, "I"},
        {"northern hemisphere", [](InputForm& f) { f.South = false; }, "P"},
        {"zone -13", [](InputForm& f) { f.Zone = "-13"; }, "P"},
        {"zone +12 west", [](InputForm& f) { f.Zone = "12"; f.East = false; }, "P"},
        {"year 100", [](InputForm& f) { f.Year = "100"; }, "P"},
        {"year 2099", [](InputForm& f) { f.Year = "2099"; f.Month = "12"; f.Day = "31"; }, "R"},
        {"12 A.M. on 1 January", [](InputForm& f) {
             f.Month = "1"; f.Day = "1"; f.Hour = "12"; f.Minute = "0"; f.PM = false; },
         "P"},
        {"longitude 180", [](InputForm& f) { f.LongDeg = "180"; f.LongMin = "0"; }, "EA"},
        {"first Gregorian day", [](InputForm& f) {
             f.Year = "1582"; f.Month = "10"; f.Day = "15"; }, "P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputForm f = GoldenInput();
        c.edit(f);
        // Recorded messages pile up across runs, so they are cleared to make the check below speak
        // for this case alone.
        messages.shown.clear();
        ASSERT_TRUE(Run(f, c.code));
        EXPECT_TRUE(messages.shown.empty());
        CheckLayout(buffers);
        EXPECT_EQ(buffers.OutputCurrent[4], "  HOUSE CUSPS - " + HouseSystemName(c.code));
        for (std::size_t k = 1; k <= 15; ++k) {
            // The range is half open: a longitude of exactly 360 has to be stored as 0.
            double lon = chart.Snapshot.PlanetLonSaved[k];
            EXPECT_TRUE(lon >= 0 && lon < 360) << k << " " << lon;
        }
        for (std::size_t s = 1; s <= 12; ++s) {
            double cusp = chart.Snapshot.HouseCuspSaved[s];
            EXPECT_TRUE(cusp >= 0 && cusp < 360) << s << " " << cusp;
        }
    }
}

TEST_F(Driver, RejectedInputChangesNothing) {
    ASSERT_TRUE(Run(GoldenInput()));
    // These are copies, not references, so that the refused run below cannot alter what it is
    // compared with.
    OutputBuffers before = buffers;
    NatalSnapshot snap = chart.Snapshot;
    BirthData birth = chart.Birth;
    std::string shown = window.text;
    events.log.clear();
    InputForm bad = GoldenInput();
    bad.Month = "";
    // The name is valid but different. If the driver stored fields before all checks had passed,
    // it would show up in NatalName.
    bad.Name = "Someone Else";
    EXPECT_FALSE(Run(bad));
    EXPECT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(events.log, "");  // no hourglass, no hidden windows
    EXPECT_EQ(buffers.OutputAllCount, before.OutputAllCount);
    EXPECT_EQ(buffers.OutputAll, before.OutputAll);
    EXPECT_EQ(buffers.OutputCurrent, before.OutputCurrent);
    EXPECT_EQ(chart.Snapshot.PlanetLonSaved, snap.PlanetLonSaved);
    EXPECT_EQ(chart.Snapshot.BodyHouseTextSaved, snap.BodyHouseTextSaved);
    EXPECT_EQ(chart.Birth.NatalName, birth.NatalName);
    EXPECT_EQ(chart.Birth.BirthMonth, birth.BirthMonth);
    EXPECT_EQ(window.text, shown);
}

TEST_F(Driver, HighLatitudeNeedsMeridianOrMorinus) {
    InputForm f = GoldenInput();
    f.LatDeg = "70";
    EXPECT_FALSE(Run(f, "P"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, HighLatitudeMessage);
    EXPECT_TRUE(Run(f, "M"));
    EXPECT_TRUE(Run(f, "I"));
    // Still the one message from the refused Placidus run, so neither Meridian nor Morinus added
    // another at 70 degrees.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(Driver, AccumulatedOutput) {
    // The callers' emptying happens inside the driver, after the checks.
    ASSERT_TRUE(Run(GoldenInput()));
    int16_t one = buffers.OutputAllCount;
    ASSERT_TRUE(Run(GoldenInput()));
    // The count equals that of a single chart, so the second run replaced the first one's lines
    // instead of adding to them.
    EXPECT_EQ(buffers.OutputAllCount, one);

    // Without that emptying, option line 165 at 0 keeps both charts' lines...
    ChartDriverOptions keep;
    keep.emptyBuffersAfterChecks = false;
    ASSERT_TRUE(Run(GoldenInput(), "P", keep));
    // The buffer already held one chart from the run before, so this run brings it to two, while
    // OutputCurrent holds just the latest.
    EXPECT_EQ(buffers.OutputAllCount, 2 * one);
    EXPECT_EQ(buffers.OutputCurrentCount, one);

    // ...and option line 165 at 1 empties OutputAll after each chart, while the
    // window shows the chart.
    opt.Opt[165] = 1;
    ASSERT_TRUE(Run(GoldenInput(), "P", keep));
    // Two charts were waiting before this run added a third. Zero shows that the whole
    // accumulation is emptied, not just the newest chart.
    EXPECT_EQ(buffers.OutputAllCount, 0);
    EXPECT_EQ(buffers.OutputCurrentCount, one);
    EXPECT_EQ(window.text, CurrentBlockText(buffers));
}

TEST_F(Driver, SnapshotAndRecords) {
    // Koch differs from the default of Run, so the code found in the birth record below must have
    // come from this call.
    ASSERT_TRUE(Run(GoldenInput(), "K"));
    const NatalSnapshot& s = chart.Snapshot;
    EXPECT_EQ(chart.Birth.NatalName, "Golden Chart");
    EXPECT_EQ(chart.Birth.HouseSystemCode, "K");
    EXPECT_EQ(s.LonDirSaved, "EAST");
    EXPECT_EQ(s.LatDirSaved, "SOUTH");
    EXPECT_EQ(s.VertexSaved, chart.Pos.Vertex);
    EXPECT_EQ(s.SiderealTimeTextSaved, chart.Pos.SiderealTimeText);
    EXPECT_EQ(s.WheelHouseText, s.BodyHouseTextSaved);
    EXPECT_EQ(s.RetroFlagsSaved, chart.Pos.RetroFlags);
    for (std::size_t k = 1; k <= 15; ++k) {
        EXPECT_EQ(s.PlanetLonSaved[k], chart.Pos.PlanetLon[k]) << k;
        EXPECT_EQ(s.PlanetDeclSaved[k], chart.Pos.PlanetDecl[k]) << k;
        // Each body has ten characters, a four-character label and then \" HOUSE\". With k = 1 the
        // word starts at index 4, with k = 2 at index 14.
        EXPECT_EQ(s.BodyHouseTextSaved.substr(10 * k - 6, 6), " HOUSE") << k;
    }
    for (std::size_t i = 1; i <= 13; ++i) EXPECT_EQ(s.HouseCuspSaved[i], chart.Houses.HouseCusp[i]) << i;
    // The Part of Fortune: Moon + Ascendant - Sun.
    double pf = chart.Pos.PlanetLon[10] + chart.Pos.Ascendant - chart.Pos.PlanetLon[1];
    while (pf < 0) pf += 360;
    while (pf >= 360) pf -= 360;
    EXPECT_NEAR(s.PlanetLonSaved[13], pf, 1e-9);
    EXPECT_NE(chart.Pos.TrueNode, -100);
    // The South Node's declination mirrors the North Node's.
    EXPECT_NEAR(s.PlanetDeclSaved[12], -s.PlanetDeclSaved[11], 1e-8);
    // The flags match the grid: Sun-Moon conjunction (order B 1, 2).
    EXPECT_EQ(chart.Aspects.AspectFlags[1][2][2], 1);
}

// Pluto's series, run far from its own centuries, takes its declination past
// 30 degrees in the spring of 212; the row still shows the whole degrees.
TEST_F(Driver, PlutoDeclinationPastThirtyDegrees) {
    InputForm f = GoldenInput();
    f.Year = "212";
    f.Month = "4";
    f.Day = "1";
    ASSERT_TRUE(Run(f));
    // A precondition of the test: below 30 degrees the row's text would prove nothing about this
    // case.
    ASSERT_GE(chart.Snapshot.PlanetDeclSaved[9], 30.0);
    const std::string& pluto = buffers.OutputCurrent[22];  // rows: Sun, Moon, Mercury .. Pluto
    ASSERT_EQ(pluto.substr(19, 10), "PLUTO     ");
    // Five characters from column 51, with both digits of the degrees in place and the row's width
    // unchanged.
    EXPECT_EQ(pluto.substr(50, 5), "30 N ") << pluto;
}

TEST_F(Driver, DataMenuListsTheSnapshotAgain) {
    ASSERT_TRUE(Run(GoldenInput()));
    std::string first = window.text;
    // Another view reuses the working arrays in between.
    chart.Pos.PlanetLon.fill(3);
    // After this the working arrays no longer match the chart. A listing that read them instead of
    // the snapshot would differ from the first text.
    chart.Pos.PlanetDecl.fill(0);
    chart.Houses.BodyHouseText = std::string(150, '?');
    ListNatalDataAndAspects(chart, opt, out);
    EXPECT_EQ(window.text, first);
}

}  // namespace
}  // namespace korventa
