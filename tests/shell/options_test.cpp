// The options file: the reading rule, the delivered file, the Options
// window's Save and Restore, and the start-up fallback to OPTIONS.MAS.
#include <cmath>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/editorfile.h"
#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "shell/options.h"
#include "tests/fixtures/recorders.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

// Each case passes a single line to ReadOptionLines, whose result counts the options read, and the
// value lands in Opt[1] because options are numbered from 1. The number comes from the first seven
// characters only, with blanks among them dropped: " 1 5   " gives 15 and "1234567890" gives
// 1234567. Text that is no number gives 0, yet its line still counts.
TEST(OptionLines, ReadingRule) {
    struct Case { const char* name; std::string line; float want; };
    const Case cases[] = {
        {"blanks, 3.5, blanks and a label", "  3.5  orb of the trine", 3.5f},
        {"ten digits: the first seven", "1234567890", 1234567.0f},
        {"a letter first", "x5     label", 0},
        {"a line of blanks", "       ", 0},
        {"blanks inside the number", " 1 5   ", 15},
        {"negative", "-2     ", -2},
        {"label right after seven characters", "12.5000label 9", 12.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OptionValues o;
        EXPECT_EQ(ReadOptionLines({c.line}, o), 1);
        EXPECT_EQ(o.Opt[1], c.want);
    }
}

TEST(OptionLines, LimitsAndEmptyLine) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 197; ++k) lines.push_back(std::to_string(k));
    OptionValues o;
    EXPECT_EQ(ReadOptionLines(lines, o), 196);
    EXPECT_EQ(o.Opt[196], 196);
    EXPECT_EQ(o.Opt[0], 0);  // never used

    // An empty line is a line without a number: the options below it are
    // still read in their places.
    lines[50] = "";
    lines[0] = "";
    OptionValues fresh;
    std::vector<int> withoutNumber;
    // The result counts lines used, not numbers found, so it stays 196 with two empty lines. The
    // optional third argument collects the options that had no number, numbered from 1 and in
    // ascending order.
    EXPECT_EQ(ReadOptionLines(lines, fresh, &withoutNumber), 196);
    EXPECT_EQ(withoutNumber, (std::vector<int>{1, 51}));
    EXPECT_EQ(fresh.Opt[1], 0);
    EXPECT_EQ(fresh.Opt[50], 50);
    EXPECT_EQ(fresh.Opt[51], 0);
    EXPECT_EQ(fresh.Opt[52], 52);
    EXPECT_EQ(fresh.Opt[196], 196);

    // A shorter reading keeps the later values of the previous one.
    EXPECT_EQ(ReadOptionLines({"7", "8"}, o), 2);
    // At this point o still holds 1 to 196 from the first reading. Two lines overwrite slots 1 and
    // 2, and slot 3 keeps its 3.
    EXPECT_EQ(o.Opt[2], 8);
    EXPECT_EQ(o.Opt[3], 3);
    EXPECT_EQ(o.Opt[196], 196);
}

// This test checks the data files in KORVENTA_DATA_DIR rather than code. OPTIONS.OPT and
// OPTIONS.MAS must be equal byte for byte, so an edit to one has to be made in the other as well.
TEST(DeliveredOptions, WorkableValues) {
    auto opt = ReadTextLines(JoinPath(KORVENTA_DATA_DIR, "OPTIONS.OPT"));
    auto mas = ReadWholeFile(JoinPath(KORVENTA_DATA_DIR, "OPTIONS.MAS"));
    // Both results are dereferenced below, so the test has to stop here if either file cannot be
    // read.
    ASSERT_TRUE(opt && mas);
    EXPECT_EQ(*ReadWholeFile(JoinPath(KORVENTA_DATA_DIR, "OPTIONS.OPT")), *mas);
    ASSERT_EQ(opt->size(), 196u);
    for (const auto& line : *opt) {
        // A length above 7 means that the seven-character number field is full and that at least
        // one label character follows it.
        EXPECT_GT(line.size(), 7u) << "a label after the value: " << line;
        EXPECT_TRUE(IsDecimalNumberText(line.substr(0, 7))) << line;
    }
    OptionValues o;
    ASSERT_TRUE(LoadOptions(KORVENTA_DATA_DIR, o));
    const auto& v = o.Opt;
    // Orbs of a few degrees whose bands do not overlap.
    struct Band { int angle; int option; };
    // Each pair is an angle and the number of the option that holds its orb. The table must stay
    // sorted by angle, because the loop below compares direct neighbours only.
    const Band bands[] = {{0, 1},    {30, 7},   {36, 11},  {40, 12}, {45, 8},   {60, 2},   {72, 13},
                          {90, 3},   {108, 14}, {120, 4},  {135, 9}, {144, 15}, {150, 10}, {180, 5}};
    for (std::size_t i = 0; i + 1 < std::size(bands); ++i) {
        const Band& a = bands[i];
        const Band& b = bands[i + 1];
        // The upper edge of one band must lie strictly below the lower edge of the next. Between
        // 36 and 40 degrees there are 4 degrees, so options 11 and 12 together must stay under 4;
        // between 40 and 45, options 12 and 8 must stay under 5.
        EXPECT_LT(a.angle + v[static_cast<std::size_t>(a.option)], b.angle - v[static_cast<std::size_t>(b.option)])
            << "bands " << a.angle << " and " << b.angle;
    }
    // This range also takes in option 6, which has no band in the table above.
    for (int k = 1; k <= 15; ++k) {
        EXPECT_GT(v[static_cast<std::size_t>(k)], 0) << k;
        EXPECT_LE(v[static_cast<std::size_t>(k)], 10) << k;
    }
    EXPECT_EQ(v[16], 1);
    for (int k : {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 175, 180}) {
        EXPECT_GE(v[static_cast<std::size_t>(k)], 6) << k;
        EXPECT_LE(v[static_cast<std::size_t>(k)], 24) << k;
    }
    for (int k = 88; k <= 116; ++k) {
        float c = v[static_cast<std::size_t>(k)];
        // Options are stored as float, so a whole number has to be tested for: 7 equals its floor
        // and passes, 7.5 does not.
        EXPECT_TRUE(c >= 0 && c <= 15 && c == std::floor(c)) << k;
    }
    for (int k : {176, 181, 182, 183, 184, 185, 186, 187}) EXPECT_LE(v[static_cast<std::size_t>(k)], 15) << k;
    // Page lengths that fit a Letter or A4 page: 12-point lines (six to the
    // inch) within 10 mm margins give 61 lines on Letter. A report page holds
    // its report lines, four empty lines and the footer.
    constexpr float LetterLines = 61;
    // A Letter page is 279.4 mm high; less two 10 mm margins that leaves 259.4 mm, or about 10.2
    // inches, which at six lines to the inch holds 61 full lines.
    EXPECT_LE(v[30], LetterLines);
    EXPECT_LE(v[45], LetterLines);
    // The 5 stands for the four empty lines and the footer, so v[31] - v[29], the report lines,
    // may be at most 56.
    EXPECT_LE(v[31] - v[29] + 5, LetterLines);
    EXPECT_LT(v[32], v[31] - v[29]);
    EXPECT_GE(v[45], 2);
    // A present-moment place on the map.
    EXPECT_LE(v[19], 180);
    // Degrees of longitude end at 180 and of latitude at 90, and minutes at 59. Only the upper
    // ends are checked.
    EXPECT_LE(v[22], 90);
    EXPECT_LE(v[20], 59);
    EXPECT_LE(v[23], 59);
}

// The base supplies the folder dir and the Write and Read helpers used below, so these tests never
// touch the delivered files.
class OptionsWindowFiles : public TempFolderTest {};

TEST_F(OptionsWindowFiles, SaveRereadsAndChangesThePrefix) {
    Write("OPTIONS.OPT", "1      a\r\n2      b\r\n3      c\r\n");
    OptionValues o;
    ASSERT_TRUE(LoadOptions(dir, o));
    // The editor text uses bare line feeds while the file uses CR LF, so loading has to convert
    // the line ends and saving has to convert them back.
    auto text = LoadEditorText(JoinPath(dir, "OPTIONS.OPT"));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "1      a\n2      b\n3      c\n");
    std::string prefix = "Korventa - ";
    RecordingMessages rec;
    // A shorter file: option 3 keeps its value.
    ASSERT_TRUE(SaveOptionsText(dir, "9      a\r\n8      b", o, prefix, rec));
    // The saved text had no break after its last line; the file gets one, so every line in it is
    // terminated.
    EXPECT_EQ(Read("OPTIONS.OPT"), "9      a\r\n8      b\r\n");
    EXPECT_EQ(o.Opt[1], 9);
    EXPECT_EQ(o.Opt[2], 8);
    EXPECT_EQ(o.Opt[3], 3);
    // A successful save also rewrites the caller's prefix in place, here to capitals.
    EXPECT_EQ(prefix, "KORVENTA - ");
    EXPECT_TRUE(rec.shown.empty());
}

// The target folder does not exist, so the write fails. Neither the options nor the prefix may
// change then: Opt[1] stays 4 although the text says 9, and the user gets exactly one message.
TEST_F(OptionsWindowFiles, FailedSaveSaysSoAndKeepsTheOptions) {
    OptionValues o;
    o.Opt[1] = 4;
    std::string prefix = "Korventa - ";
    RecordingMessages rec;
    EXPECT_FALSE(SaveOptionsText(JoinPath(dir, "no-such-folder"), "9      x\r\n", o, prefix, rec));
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_EQ(rec.shown[0].title, "Error!");
    EXPECT_EQ(o.Opt[1], 4);
    EXPECT_EQ(prefix, "Korventa - ");
}

TEST_F(OptionsWindowFiles, RestoreCopiesTheFactoryFile) {
    Write("OPTIONS.OPT", "1      mine\r\n");
    Write("OPTIONS.MAS", "5      factory\r\n6      factory\r\n");
    OptionValues o;
    LoadOptions(dir, o);
    RecordingMessages rec;
    // Restoring works on files and text only: it replaces OPTIONS.OPT and returns the new text for
    // the editor. It is not given the option values, so they change only when that text goes
    // through SaveOptionsText.
    auto text = RestoreDefaultOptions(dir, rec);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "5      factory\n6      factory\n");
    EXPECT_EQ(Read("OPTIONS.OPT"), "5      factory\r\n6      factory\r\n");
    EXPECT_EQ(o.Opt[1], 1);  // not re-read until Save
    EXPECT_TRUE(rec.shown.empty());
    // Save of the shown text makes the factory values effective.
    std::string prefix = "Korventa - ";
    ASSERT_TRUE(SaveOptionsText(dir, *text, o, prefix, rec));
    EXPECT_EQ(o.Opt[1], 5);
    EXPECT_EQ(o.Opt[2], 6);
    EXPECT_EQ(prefix, "KORVENTA - ");
    EXPECT_EQ(Read("OPTIONS.OPT"), "5      factory\r\n6      factory\r\n");
}

TEST_F(OptionsWindowFiles, RestoreWithoutFactoryFileChangesNothing) {
    Write("OPTIONS.OPT", "1      mine\r\n");
    RecordingMessages rec;
    // With no OPTIONS.MAS to copy from, the result is empty and OPTIONS.OPT must keep its bytes,
    // so the source has to be known good before the target is replaced.
    EXPECT_FALSE(RestoreDefaultOptions(dir, rec));
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_EQ(rec.shown[0].text, RestoreFailedMessage);
    EXPECT_EQ(rec.shown[0].title, "Warning!");
    EXPECT_EQ(rec.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(Read("OPTIONS.OPT"), "1      mine\r\n");
}

TEST_F(OptionsWindowFiles, StartupFallsBackToTheFactoryFile) {
    // haveOpt tells a missing file from an empty one, since both have "" as content. The factory
    // file has a single line too, so the one-line file of the normal case lacks nothing and brings
    // no message.
    struct Case { const char* name; const char* opt; bool haveOpt; bool haveMas; bool starts; std::size_t messages; };
    const Case cases[] = {
        {"normal", "4      x\r\n", true, true, true, 0},
        {"missing options", "", false, true, true, 1},
        {"empty options", "", true, true, true, 1},
        {"both missing", "", false, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, and a fallback creates OPTIONS.OPT, so both files must go
        // before each case. Removing a file that is not there is no error for
        // std::filesystem::remove.
        std::filesystem::remove(JoinPath(dir, "OPTIONS.OPT"));
        std::filesystem::remove(JoinPath(dir, "OPTIONS.MAS"));
        if (c.haveOpt) Write("OPTIONS.OPT", c.opt);
        if (c.haveMas) Write("OPTIONS.MAS", "7      factory\r\n");
        OptionValues o;
        RecordingMessages rec;
        EXPECT_EQ(LoadOptionsAtStartup(dir, o, rec), c.starts);
        EXPECT_EQ(rec.shown.size(), c.messages);
        if (c.starts) {
            // The condition groups as (c.haveOpt && *c.opt) ? 4 : 7, where *c.opt is the first
            // character and is zero for an empty string. So 4 is expected only from a file with
            // content, and 7 from the factory file.
            EXPECT_EQ(o.Opt[1], c.haveOpt && *c.opt ? 4 : 7);
            EXPECT_NE(Read("OPTIONS.OPT"), "");
        }
    }
}

// Two outcomes are told apart. If at least one line gives a number, the user's file stays and the
// lines without one take the factory values in memory. If no line does, OPTIONS.MAS replaces the
// file and the old bytes move to OPTIONS.OLD.
TEST_F(OptionsWindowFiles, StartupKeepsTheUsersOptionsAndNeverRunsOnSilentZeros) {
    const std::string master = "7      a\r\n8      b\r\n9      c\r\n";
    struct Case {
        const char* name;
        std::string opt;
        float want1, want2, want3;
        bool replaced;         // OPTIONS.OPT now holds OPTIONS.MAS, the old file in OPTIONS.OLD
        const char* lineNote;  // the lines the one message names; "" for no such message
    };
    const Case cases[] = {
        {"blank first line above options", "\r\n4      x\r\n5      y\r\n", 7, 4, 5, false, "Line: 1"},
        {"a line of blanks and a label", "4      x\r\n       y\r\nlabel\r\n", 4, 8, 9, false, "Lines: 2-3"},
        {"a short file", "4      x\r\n", 4, 8, 9, false, "Lines: 2-3"},
        {"garbage bytes", std::string("\x01\xff\xfe#!\r\n\x8f\0\x13zz", 12), 7, 8, 9, true, ""},
        {"blank lines only", "\r\n   \r\n\r\n", 7, 8, 9, true, ""},
        {"an empty file", "", 7, 8, 9, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other two files are written anew for each case, but OPTIONS.OLD comes from the
        // tested code. One left from an earlier case would spoil the checks below.
        std::filesystem::remove(JoinPath(dir, "OPTIONS.OLD"));
        Write("OPTIONS.OPT", c.opt);
        Write("OPTIONS.MAS", master);
        OptionValues o;
        RecordingMessages rec;
        ASSERT_TRUE(LoadOptionsAtStartup(dir, o, rec));
        EXPECT_EQ(o.Opt[1], c.want1);
        EXPECT_EQ(o.Opt[2], c.want2);
        EXPECT_EQ(o.Opt[3], c.want3);
        ASSERT_EQ(rec.shown.size(), 1u) << "one message, never silence";
        if (c.replaced) {
            EXPECT_EQ(Read("OPTIONS.OPT"), master);
            EXPECT_EQ(Read("OPTIONS.OLD"), c.opt);
            EXPECT_NE(rec.shown[0].text.find("OPTIONS.OLD"), std::string::npos) << rec.shown[0].text;
        } else {
            EXPECT_EQ(Read("OPTIONS.OPT"), c.opt) << "the user's file stays";
            EXPECT_FALSE(FileExists(JoinPath(dir, "OPTIONS.OLD")));
            EXPECT_EQ(rec.shown[0].title, "Warning!");
            // The message names the full path and, on the next line, the lines concerned. A single
            // line reads "Line: 1", and neighbouring lines are joined into a range such as "Lines:
            // 2-3".
            EXPECT_NE(rec.shown[0].text.find("File: " + JoinPath(dir, "OPTIONS.OPT") + "\n" + c.lineNote),
                      std::string::npos)
                << rec.shown[0].text;
        }
    }
}

TEST_F(OptionsWindowFiles, ALineWithoutANumberAfterSaveTakesTheFactoryValue) {
    Write("OPTIONS.OPT", "1      a\r\n2      b\r\n");
    Write("OPTIONS.MAS", "5      a\r\n6      b\r\n");
    OptionValues o;
    std::string prefix;
    RecordingMessages rec;
    ASSERT_TRUE(SaveOptionsText(dir, "9      a\nx      b\n", o, prefix, rec));
    EXPECT_EQ(o.Opt[1], 9);
    EXPECT_EQ(o.Opt[2], 6);
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_NE(rec.shown[0].text.find("Line: 2"), std::string::npos) << rec.shown[0].text;
}

TEST_F(OptionsWindowFiles, RestoreKeepsTheReplacedFileAsOld) {
    Write("OPTIONS.OPT", "1      mine\r\n");
    Write("OPTIONS.MAS", "5      factory\r\n");
    RecordingMessages rec;
    // Restoring keeps a way back, as the start-up fallback does: the replaced file's bytes must be
    // in OPTIONS.OLD.
    ASSERT_TRUE(RestoreDefaultOptions(dir, rec));
    EXPECT_EQ(Read("OPTIONS.OLD"), "1      mine\r\n");
    EXPECT_EQ(Read("OPTIONS.OPT"), "5      factory\r\n");
}

TEST_F(OptionsWindowFiles, AnUnreadableOptionsFileIsLeftAlone) {
    std::string path = Write("OPTIONS.OPT", "4      mine\r\n");
    Write("OPTIONS.MAS", "7      factory\r\n");
    chmod(path.c_str(), 0);
    // A privileged user such as root can read the file even with mode 0, and then the situation
    // under test cannot arise.
    if (ReadWholeFile(path)) GTEST_SKIP() << "this user reads files without read permission";
    OptionValues o;
    RecordingMessages rec;
    ASSERT_TRUE(LoadOptionsAtStartup(dir, o, rec));
    // The factory value is used in memory only. A file that exists but cannot be read may still
    // hold the user's options, so it is neither replaced nor moved to OPTIONS.OLD.
    EXPECT_EQ(o.Opt[1], 7);
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_FALSE(FileExists(JoinPath(dir, "OPTIONS.OLD")));
    // Read permission has to come back first, or the unchanged content could not be compared.
    chmod(path.c_str(), 0600);
    EXPECT_EQ(Read("OPTIONS.OPT"), "4      mine\r\n");
}

// Both fields start at values other than 1, so a call that did nothing would fail the test.
TEST(DateTimeFormat, StartupValues) {
    BirthData b;
    b.DateOrder = 2;
    b.TimeFormat = 0;
    SetStartupDateTimeFormat(b);
    EXPECT_EQ(b.DateOrder, 1);
    EXPECT_EQ(b.TimeFormat, 1);
}

}  // namespace
}  // namespace korventa
