// Sectioned interpretation files: where a section starts and ends, the
// give-up rule of the report's search, whole files, and the Data-window
// reader's indented copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile.h"
#include "output/interptext.h"
#include "output/reportstore.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

using Lines = std::vector<std::string>;

// Lines of length zero, which is what the give-up rule counts; a line holding blanks is a
// different case and is built with Lines(12, "  ").
Lines Empty(int n) { return Lines(static_cast<std::size_t>(n), std::string()); }

// Puts the parts one after another, so that a case can place a run of empty lines before, between
// or inside pieces of text.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Lines StoreLines(const ReportStore& s) {
    Lines out;
    for (int n = 0; n < s.ReportLineCount; ++n) out.push_back(GetReportLine(s, n));
    return out;
}

// Adds nothing to the temporary folder fixture; it groups the tests that need real files, while
// the line rules below are tested without one.
class InterpText : public TempFolderTest {};

TEST(SectionRules, HeadingAndMarkerLines) {
    struct Case { const char* name; const char* line; const char* key; bool heading; };
    // A heading is a line that begins with the key once leading blanks are skipped, letter case
    // ignored. No word end is needed: "SUN INFLUENCES" begins with the six characters of "Sun in".
    // An empty key thus fits every line tried here, even an empty one.
    constexpr Case headings[] = {
        {"plain", "Sun in Aries", "Sun in", true},
        {"indented by blanks", "    Sun in Aries", "Sun in", true},
        {"other letter case", "SUN IN ARIES", "Sun in", true},
        {"prefix of a longer word", "SUN INFLUENCES", "Sun in", true},
        {"key longer than the line", "Sun", "Sun in", false},
        {"tab is not a blank", "\tSun in", "Sun in", false},
        {"empty key, any line", "anything", "", true},
        {"empty key, empty line", "", "", true},
        {"different text", "Moon in", "Sun in", false},
    };
    for (const auto& c : headings) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsSectionHeading(c.line, c.key), c.heading);
    }
    // Blanks may come before a marker but not after it: "   *" ends a section, "* " is ordinary
    // text.
    struct Marker { const char* name; const char* line; bool marker; };
    constexpr Marker markers[] = {
        {"asterisk", "*", true},         {"blanks before the asterisk", "   *", true},
        {"asterisk and a blank", "* ", false}, {"brackets", "[]", true},
        {"blanks before the brackets", "  []", true}, {"brackets and a blank", "[] ", false},
        {"two asterisks", "**", false},   {"empty line", "", false},
    };
    for (const auto& c : markers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsSectionEndMarker(c.line), c.marker);
    }
}

TEST_F(InterpText, ReportSectionCases) {
    struct Case {
        const char* name;
        Lines file;
        const char* key;
        Lines want;  // lines appended to the store
    };
    // An end marker is stored as one empty line, while a section cut off by the end of the file
    // gets none. Ten empty lines in a row before the heading end the search. The count restarts at
    // any other line, so 9 + text + 9 still finds the heading although 18 lines are empty. Once
    // the heading is found, empty lines are copied without limit, as the run of 12 shows.
    const Case cases[] = {
        {"indented heading copied with its blanks",
         {"intro", "   Sun in Aries", "text", "*", "after"}, "Sun in", {"   Sun in Aries", "text", ""}},
        {"earlier line with the same six characters wins",
         {"SUN INFLUENCES everything", "first", "*", "SUN IN ARIES", "second", "*"}, "Sun in",
         {"SUN INFLUENCES everything", "first", ""}},
        {"marker with blanks before it ends the section", {"Sun in", "a", "    *", "b"}, "Sun in", {"Sun in", "a", ""}},
        {"asterisk and blank is text", {"Sun in", "a", "* ", "b", "[]", "c"}, "Sun in", {"Sun in", "a", "* ", "b", ""}},
        {"only the first section of a key", {"Moon in", "one", "*", "Moon in", "two", "*"}, "moon IN",
         {"Moon in", "one", ""}},
        {"nine empty lines before the heading", Join({Empty(9), {"Sun in", "x", "*"}}), "Sun in", {"Sun in", "x", ""}},
        {"ten empty lines before the heading", Join({Empty(10), {"Sun in", "x", "*"}}), "Sun in", {}},
        {"ten empty lines end the search even when the heading follows later",
         Join({{"other"}, Empty(10), {"more", "Sun in", "x", "*"}}), "Sun in", {}},
        {"a line of blanks is not empty", Join({Lines(12, "  "), {"Sun in", "x", "*"}}), "Sun in", {"Sun in", "x", ""}},
        {"the run of empty lines starts again after text",
         Join({Empty(9), {"text"}, Empty(9), {"Sun in", "x", "*"}}), "Sun in", {"Sun in", "x", ""}},
        {"empty lines inside a section are text", Join({{"Sun in"}, Empty(12), {"x", "*"}}), "Sun in",
         Join({{"Sun in"}, Empty(12), {"x", ""}})},
        {"section at the end of the file: no empty line after it", {"x", "Sun in", "a", "b"}, "Sun in",
         {"Sun in", "a", "b"}},
        {"marker as the last line", {"Sun in", "a", "*"}, "Sun in", {"Sun in", "a", ""}},
        {"empty key matches the first line", {"first", "second", "*", "third"}, "", {"first", "second", ""}},
        {"key not found", {"Moon in", "x", "*"}, "Sun in", {}},
        {"heading line that is also a marker is the heading", {"*", "a", "*"}, "*", {"*", "a", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file name is written for each case and the store is cleared, so the result
        // holds this case's lines alone.
        const std::string path = Write("SECTION.TXT", JoinLinesCRLF(c.file));
        ReportStore store;
        ClearReport(store);
        AppendReportSection(store, c.key, path);
        EXPECT_EQ(StoreLines(store), c.want);
    }
}

TEST_F(InterpText, MissingEmptyAndLfFiles) {
    ReportStore store;
    ClearReport(store);
    // None of these four calls may add a line. The empty key would match any line, but an empty
    // file has none to match.
    AppendReportSection(store, "Sun in", JoinPath(dir, "NONE.TXT"));
    AppendReportFile(store, JoinPath(dir, "NONE.TXT"));
    AppendReportSection(store, "", Write("EMPTY.TXT", ""));
    AppendReportFile(store, Write("EMPTY2.TXT", ""));
    EXPECT_EQ(store.ReportLineCount, 0);

    // Files with bare line feeds read the same; the whole file comes as read.
    AppendReportSection(store, "Sun in", Write("LF.TXT", "Sun in\nx\n*\n"));
    // Copying a whole file knows no headings or markers: the "*" and the empty line arrive
    // unchanged, after the three lines the section left in the store.
    AppendReportFile(store, Write("WHOLE.TXT", "  one\r\n\r\n*\r\nlast"));
    EXPECT_EQ(StoreLines(store), (Lines{"Sun in", "x", "", "  one", "", "*", "last"}));
}

TEST_F(InterpText, FullStoreDropsLinesWithoutEnding) {
    ReportStore store;
    ClearReport(store);
    while (store.ReportLineCount < ReportLineLimit - 1) AppendReportBlank(store);
    // One place is left, so the heading takes index ReportLineLimit - 1, and "a", "b" and the
    // closing empty line are dropped. The section therefore ends without its usual empty line.
    AppendReportSection(store, "Sun in", Write("S.TXT", JoinLinesCRLF({"Sun in", "a", "b", "*"})));
    EXPECT_EQ(store.ReportLineCount, ReportLineLimit);
    EXPECT_EQ(GetReportLine(store, ReportLineLimit - 1), "Sun in");
    // A store that is already full keeps its count; appending to it is harmless to the lines
    // before.
    AppendReportFile(store, Write("W.TXT", JoinLinesCRLF({"x", "y"})));
    EXPECT_EQ(store.ReportLineCount, ReportLineLimit);
}

// The recorder base supplies out, messages and CurrentLines, so a test can look at both the text
// written and the message boxes shown.
class ReadSection : public InterpText, protected fixtures::RecordingOutput {
protected:
    Lines Read(const std::string& key, const std::string& path) {
        // Starts the output afresh for each read; the test below calls Read three times and
        // expects only the lines of the latest one.
        BeginOutput(out);
        ReadTextSection(key, path, out);
        return CurrentLines();
    }
};

// Two blanks go before every copied line, so "  Sun in Aries" comes out with four and an empty
// line becomes "  ". The marker adds no line here, unlike in the report. A key that is not found
// gives no lines and no message.
TEST_F(ReadSection, IndentedCopyWithoutTrailingEmptyLine) {
    const std::string path = Write("SIGN_Ari.TXT", JoinLinesCRLF({"intro", "  Sun in Aries", "", "text", "*", "Moon in"}));
    EXPECT_EQ(Read("Sun in", path), (Lines{"    Sun in Aries", "  ", "  text"}));
    EXPECT_EQ(Read("Moon in", path), (Lines{"  Moon in"})) << "to the end of the file";
    EXPECT_EQ(Read("Mars in", path), Lines{});
    EXPECT_TRUE(messages.shown.empty());
}

// The limit of ten empty lines belongs to the report's search only; this reader passes 15 and
// still finds the heading.
TEST_F(ReadSection, SearchesPastTenEmptyLines) {
    const std::string path = Write("H.TXT", JoinLinesCRLF(Join({Empty(15), {"Sun in", "x", "[]", "y"}})));
    EXPECT_EQ(Read("Sun in", path), (Lines{"  Sun in", "  x"}));
}

// A missing file is reported once and writes nothing, which sets it apart from a missing heading,
// where the user is told nothing.
TEST_F(ReadSection, MissingFileSaysSo) {
    const std::string path = JoinPath(dir, "GONE.TXT");
    EXPECT_EQ(Read("Sun in", path), Lines{});
    // Fatal, because the checks after it index shown[0].
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot find the file called " + path + ".");
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
}

}  // namespace
}  // namespace korventa
