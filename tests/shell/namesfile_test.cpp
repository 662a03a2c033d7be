// The names file: reading one record per line, the record line, the save
// with its backup, and the fill of the input window from a stored person.
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/ports.h"
#include "shell/listinput.h"
#include "shell/namesfile.h"
#include "tests/fixtures/recorders.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

// A person that passes every check of the save, with the record line "Jane Doe,05 Jul
// 1990,9.05,A,5,081.23,45.30". It is returned by value, so a test can change single fields without
// touching the other tests.
InputForm JaneDoe() {
    return {.Name = "Jane Doe", .Month = "7", .Day = "5", .Year = "1990", .Hour = "9", .Minute = "5", .PM = false,
            .Zone = "5", .LongDeg = "81", .LongMin = "23", .East = false, .LatDeg = "45", .LatMin = "30",
            .South = false};
}

TEST(ListFields, SplitsLikeListInput) {
    struct Case {
        const char* name;
        std::string line;
        std::vector<std::string> want;
    };
    // The number of fields decides whether a record line is read, so the edge cases count: "a,"
    // has two fields and an empty line has one empty field, not none. Quotes are removed, and a
    // comma between them does not split.
    const Case cases[] = {
        {"plain", "a,b,c", {"a", "b", "c"}},
        {"blanks around fields dropped", "  Jane Doe , 05 Jul 1990 ,9.05", {"Jane Doe", "05 Jul 1990", "9.05"}},
        {"quoted field keeps its comma", "\"Doe, Jane\",x", {"Doe, Jane", "x"}},
        {"trailing comma opens an empty field", "a,", {"a", ""}},
        {"empty line", "", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitListFields(c.line), c.want);
    }
}

TEST(NameRecordLine, FormatsThePersonOfTheInputWindow) {
    struct Case {
        const char* name;
        InputForm fields;
        std::string want;
    };
    // The form keeps the sides as flags, while the record has signs only: East puts a minus sign
    // before the longitude and South before the latitude. The sign stands in front of the padded
    // degrees, as in -002.20.
    InputForm east = JaneDoe();
    east.Name = "Ann East";
    east.Hour = "10";
    east.Minute = "30";
    east.PM = true;
    east.Zone = "-1";
    east.LongDeg = "2";
    east.LongMin = "20";
    east.East = true;
    east.LatDeg = "33";
    east.LatMin = "52";
    east.South = true;
    // Coordinates and times are written as whole part, point and two-digit minutes, not as decimal
    // fractions. The padding matters: 9 minutes must become .09, since .9 could be taken for 90.
    // Longitude degrees get three digits and latitude degrees two, but the hour is not padded.
    InputForm noon = JaneDoe();
    noon.Hour = "12";
    noon.Minute = "0";
    noon.Zone = "3.5";
    noon.LongDeg = "117";
    noon.LongMin = "9";
    noon.LatDeg = "5";
    noon.LatMin = "3";
    const Case cases[] = {
        {"worked example", JaneDoe(), "Jane Doe,05 Jul 1990,9.05,A,5,081.23,45.30"},
        {"east and south negative, P.M.", east, "Ann East,05 Jul 1990,10.30,P,-1,-002.20,-33.52"},
        {"noon, three-digit longitude, one-digit latitude", noon,
         "Jane Doe,05 Jul 1990,12.00,A,3.5,117.09,05.03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatNameRecord(c.fields), c.want);
    }
}

TEST(NameRecordLine, SavedLineReadsBackIntoTheSameFields) {
    // The reverse way, from the line to the boxes: the padding goes, so 05 becomes 5 and 002
    // becomes 2, the month's name becomes its number, and the minus signs turn into the East and
    // South flags.
    NameRecord r{"Ann East", "05 Jul 1990", "10.30", "P", "-1", "-002.20", "-33.52"};
    auto f = FillFromNameRecord(r);
    ASSERT_TRUE(f);
    EXPECT_EQ(*f->Month, "7");
    EXPECT_EQ(*f->Day, "5");
    EXPECT_EQ(*f->Year, "1990");
    EXPECT_EQ(*f->Hour, "10");
    EXPECT_EQ(*f->Minute, "30");
    EXPECT_TRUE(*f->PM);
    EXPECT_TRUE(*f->East) << "-002.20 selects E";
    EXPECT_EQ(*f->LongDeg, "2");
    EXPECT_EQ(*f->LongMin, "20");
    EXPECT_TRUE(*f->South);
    EXPECT_EQ(*f->LatDeg, "33");
    EXPECT_EQ(*f->LatMin, "52");
    EXPECT_EQ(*f->Zone, "-1") << "the zone keeps the file's sign";
    // The zone's sign and the longitude's side are independent in the file. Passing this zone
    // through ZoneTextForSide for west would turn -1 into 1 and move the birth by two hours.
    NameRecord west{"W", "31 Dec 1950", "9.05", "a", "-1", "003.41", "40.24"};
    auto g = FillFromNameRecord(west);
    ASSERT_TRUE(g);
    EXPECT_FALSE(*g->PM) << "\"a\" in either case is A.M.";
    EXPECT_FALSE(*g->East);
    EXPECT_EQ(*g->Zone, "-1") << "a west place with a zone east of Greenwich";
    EXPECT_EQ(*g->Minute, "5");
}

TEST(NameRecordFill, UnreadableFieldsGiveNothing) {
    const NameRecord good{"X", "05 Jul 1990", "9.05", "A", "5", "081.23", "45.30"};
    struct Case {
        const char* name;
        // A pointer to member lets one loop spoil a different text field in each row.
        std::string NameRecord::*field;
        const char* value;
    };
    const Case cases[] = {
        {"month name", &NameRecord::Date, "05 Jux 1990"},
        {"date that does not exist", &NameRecord::Date, "30 Feb 1990"},
        {"date without year", &NameRecord::Date, "05 Jul"},
        {"time", &NameRecord::Time, "nine"},
        {"zone", &NameRecord::Zone, "EST"},
        {"longitude", &NameRecord::Long, "81W23"},
        {"latitude", &NameRecord::Lat, ""},
    };
    // The unspoiled record must fill first; without this, the refusals below would prove nothing
    // about the spoiled field.
    ASSERT_TRUE(FillFromNameRecord(good));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NameRecord r = good;
        r.*c.field = c.value;
        // The fill is all or nothing: one unreadable field gives no result at all, so the window
        // never gets half a person.
        EXPECT_FALSE(FillFromNameRecord(r));
    }
}

TEST(DateExists, FollowsTheCalendarOfTheDate) {
    struct Case {
        const char* name;
        int y, m, d;
        bool want;
    };
    // Up to 14 October 1582 the Julian rule holds and every fourth year is a leap year, so 29 Feb
    // 1500 exists. From 15 October 1582 a century year must also be divisible by 400, which admits
    // 2000 and rules out 1900.
    const Case cases[] = {
        {"29 Feb 2000", 2000, 2, 29, true},    {"29 Feb 1900 Gregorian", 1900, 2, 29, false},
        {"29 Feb 1500 Julian", 1500, 2, 29, true}, {"10 Oct 1582 Julian", 1582, 10, 10, true},
        {"15 Oct 1582", 1582, 10, 15, true},   {"4 Oct 1582", 1582, 10, 4, true},
        {"31 Apr", 1990, 4, 31, false},        {"month 13", 1990, 13, 1, false},
        {"day 0", 1990, 1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateExists(c.y, c.m, c.d), c.want);
    }
}

using NamesFileTest = TempFolderTest;

TEST_F(NamesFileTest, AWrongFieldCountSkipsOnlyThatLine) {
    // The blank third line is neither a record nor an error, yet it counts in the numbering, which
    // is why Dee is reported as 5. The last line has no line end and must still be read.
    std::string path = Write("NAMES.FIL",
                             "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r\n"
                             "Bob,05 Jul 1990,9.05,A,5,081.23\r\n"  // six fields
                             "\r\n"
                             "Cy,06 Jul 1991,10.30,P,-1,-002.20,-33.52\r\n"
                             "Dee,01 Jan 2000,12.00,A,0,000.00,51.30,extra\r\n"
                             "Eve,02 Jan 2000,1.00,P,8,122.25,37.47");
    auto data = ReadNamesFile(path);
    ASSERT_TRUE(data.Readable);
    ASSERT_EQ(data.Records.size(), 3u);
    EXPECT_EQ(data.Records[0].Name, "Ann");
    EXPECT_EQ(data.Records[1].Name, "Cy");
    EXPECT_EQ(data.Records[1].Date, "06 Jul 1991") << "no field shifts into the next record";
    EXPECT_EQ(data.Records[1].Lat, "-33.52");
    EXPECT_EQ(data.Records[2].Name, "Eve");
    EXPECT_EQ(data.SkippedLines, (std::vector<int>{2, 5}));
    std::string msg = NamesFileErrorText(path, data.SkippedLines);
    EXPECT_NE(msg.find(path), std::string::npos);
    EXPECT_NE(msg.find("Lines: 2, 5"), std::string::npos);
    // A file that is not there is told apart from an empty one by Readable; both give no records.
    EXPECT_FALSE(ReadNamesFile(JoinPath(dir, "NONE.FIL")).Readable);
    EXPECT_TRUE(ReadNamesFile(Write("EMPTY.FIL", "")).Records.empty());
}

TEST_F(NamesFileTest, TwoEntriesOfOneNameGiveTheFirstInFileOrder) {
    auto data = ReadNamesFile(Write("NAMES.FIL",
                                    "Sam,01 Jan 1950,1.00,A,5,081.23,45.30\r\n"
                                    "Sam,02 Feb 1960,2.00,P,6,090.00,30.00\r\n"
                                    "sam,03 Mar 1970,3.00,P,7,100.00,40.00\r\n"));
    // Of equal names the first wins, so the second Sam cannot be reached by name. The save is
    // looser than this lookup and ignores case when it looks for an existing name.
    EXPECT_EQ(FindNameRecord(data.Records, "Sam"), 0);
    EXPECT_EQ(FindNameRecord(data.Records, "sam"), 2) << "the list match is exact";
    EXPECT_EQ(FindNameRecord(data.Records, "Nobody"), -1);
}

TEST_F(NamesFileTest, SaveAppendsTheRecordAndKeepsTheOldFileAsBackup) {
    // The content mixes line ends, blanks, quotes and a broken record on purpose. The save must
    // not tidy any of it.
    const std::string before =
        "Old One , 01 Jan 1950 ,1.00,A,5,081.23,45.30\n"  // LF and blanks, copied as they are
        "\"Doe, J\",02 Feb 1960,2.00,P,6,090.00,30.00\r\n"
        "Broken,line\r\n"
        "Last,03 Mar 1970,3.00,P,7,100.00,40.00";
    std::string path = Write("NAMES.FIL", before);
    RecordingMessages msgs;
    ASSERT_TRUE(SaveNameToFile(path, JaneDoe(), msgs));
    EXPECT_TRUE(msgs.shown.empty());
    // The old lines come back byte for byte, the broken one included. The single addition is the
    // CR LF after "Last", without which the new record would run on in the same line.
    EXPECT_EQ(Read("NAMES.FIL"), "Old One , 01 Jan 1950 ,1.00,A,5,081.23,45.30\n"
                                 "\"Doe, J\",02 Feb 1960,2.00,P,6,090.00,30.00\r\n"
                                 "Broken,line\r\n"
                                 "Last,03 Mar 1970,3.00,P,7,100.00,40.00\r\n"
                                 "Jane Doe,05 Jul 1990,9.05,A,5,081.23,45.30\r\n");
    // The backup is the file as it was, so the line end added above is missing here.
    EXPECT_EQ(Read("NAMES.OLD"), before);
    EXPECT_EQ(EntryCount(), 2) << "no temporary file is left";
    // A second save: the backup now holds the state before it.
    std::string afterFirst = Read("NAMES.FIL");
    InputForm other = JaneDoe();
    other.Name = "Second";
    ASSERT_TRUE(SaveNameToFile(path, other, msgs));
    // There is one backup only, and each save overwrites it, so the state from two saves ago is
    // gone.
    EXPECT_EQ(Read("NAMES.OLD"), afterFirst);
}

TEST_F(NamesFileTest, ASameNameIsAskedForOnceEachAndYesDropsIt) {
    std::string path = Write("PEOPLE.FIL",
                             "JANE DOE,01 Jan 1950,1.00,A,5,081.23,45.30\r\n"
                             "Other,02 Feb 1960,2.00,P,6,090.00,30.00\r\n"
                             "jane doe,03 Mar 1970,3.00,P,7,100.00,40.00\r\n");
    RecordingMessages msgs;
    // The answers are used in file order. Yes goes to "JANE DOE", which is dropped, and No to
    // "jane doe", which stays beside the new entry. Both match "Jane Doe" because case is ignored.
    msgs.answers = {MsgAnswer::Yes, MsgAnswer::No};
    ASSERT_TRUE(SaveNameToFile(path, JaneDoe(), msgs));
    ASSERT_EQ(msgs.shown.size(), 2u);
    EXPECT_EQ(msgs.shown[0].title, "JANE DOE already exists");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNo);
    // The question quotes the stored fields as they stand in the file, so the user can tell which
    // of several equal names is meant.
    EXPECT_NE(msgs.shown[0].text.find("Date =  01 Jan 1950\nTime =  1.00 A\nTime zone =  5\n"
                                      "Longitude =  081.23\nLatitude =  45.30\n\nDo you want"),
              std::string::npos)
        << msgs.shown[0].text;
    EXPECT_EQ(Read("PEOPLE.FIL"), "Other,02 Feb 1960,2.00,P,6,090.00,30.00\r\n"
                                  "jane doe,03 Mar 1970,3.00,P,7,100.00,40.00\r\n"
                                  "Jane Doe,05 Jul 1990,9.05,A,5,081.23,45.30\r\n");
    EXPECT_TRUE(FileExists(JoinPath(dir, "PEOPLE.OLD")));
}

TEST_F(NamesFileTest, AFailingSaveLeavesTheNamesFileByteIdentical) {
    const std::string before = "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r\nBob,x\n";
    // Each row spoils one field of a valid person. Lambdas without captures convert to the plain
    // function pointer used here.
    struct Case {
        const char* name;
        void (*spoil)(InputForm&);
        const char* wantText;
    };
    const Case badFields[] = {
        {"empty name", [](InputForm& f) { f.Name = "  "; }, "fill in a name"},
        {"comma in the name", [](InputForm& f) { f.Name = "Doe, Jane"; }, "comma"},
        {"quote in the name", [](InputForm& f) { f.Name = "Jane \"JD\" Doe"; }, "double quote"},
        {"31 June", [](InputForm& f) { f.Month = "6"; f.Day = "31"; }, "date does not exist"},
        {"hour not a number", [](InputForm& f) { f.Hour = "9a"; }, "hour and minute"},
        {"empty minute", [](InputForm& f) { f.Minute = ""; }, "hour and minute"},
        {"zone not a number", [](InputForm& f) { f.Zone = "-"; }, "time zone"},
        {"latitude not a number", [](InputForm& f) { f.LatMin = "3O"; }, "longitude and latitude"},
        // Hostile texts: refused before any number is formatted.
        {"309-digit degrees and 301-digit minutes",
         [](InputForm& f) {
             // 17 digits and 292 zeros make a number just below the largest double. It converts to
             // a finite value, so a check for infinity alone would let it through; the range check
             // has to stop it.
             f.LongDeg = "17976931348623157" + std::string(292, '0');
             f.LongMin = std::string(301, '9');
         },
         "longitude and latitude"},
        {"401-digit latitude", [](InputForm& f) { f.LatDeg = "1" + std::string(400, '0'); },
         "longitude and latitude"},
        {"longitude beyond 180", [](InputForm& f) { f.LongDeg = "181"; }, "longitude and latitude"},
        {"twenty-digit hour", [](InputForm& f) { f.Hour = std::string(20, '9'); }, "hour and minute"},
        {"zone in E-notation", [](InputForm& f) { f.Zone = "1e40"; }, "time zone"},
        {"zone of 41 digits", [](InputForm& f) { f.Zone = "1" + std::string(40, '0'); }, "time zone"},
        {"line feed in the name", [](InputForm& f) { f.Name = "Line1\nLine2"; }, "control characters"},
        {"carriage return in the name", [](InputForm& f) { f.Name = "Jane\rDoe"; }, "control characters"},
        {"tab in the zone", [](InputForm& f) { f.Zone = "5\t"; }, "control characters"},
    };
    std::string path = Write("NAMES.FIL", before);
    for (const auto& c : badFields) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh valid person, so the message can only come from the field
        // spoiled here.
        InputForm f = JaneDoe();
        c.spoil(f);
        RecordingMessages msgs;
        EXPECT_FALSE(SaveNameToFile(path, f, msgs));
        // Exactly one message: the save stops at the first failed check and does not report twice.
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_NE(msgs.shown[0].text.find(c.wantText), std::string::npos) << msgs.shown[0].text;
        EXPECT_EQ(Read("NAMES.FIL"), before);
        // The fields are checked before the folder is touched, so a refusal leaves the names file
        // as the single entry.
        EXPECT_EQ(EntryCount(), 1) << "no backup and no temporary file";
    }

    {
        SCOPED_TRACE("backup name taken by a folder");
        // A folder cannot be overwritten by a file, so the backup step fails. The file put inside
        // keeps the folder from being removed as an empty one.
        std::filesystem::create_directory(JoinPath(dir, "NAMES.OLD"));
        Write("NAMES.OLD/keep", "k");
        RecordingMessages msgs;
        EXPECT_FALSE(SaveNameToFile(path, JaneDoe(), msgs));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].title, "Error!");
        EXPECT_NE(msgs.shown[0].text.find("NAMES.OLD"), std::string::npos) << msgs.shown[0].text;
        // Without a backup the save must not go on to replace the names file.
        EXPECT_EQ(Read("NAMES.FIL"), before);
        // The next block counts the entries of the folder and needs the backup name free again.
        std::filesystem::remove_all(JoinPath(dir, "NAMES.OLD"));
    }
    {
        SCOPED_TRACE("full disk while the new file is written");
        // A file-size limit fails the write as a full disk would, whoever
        // runs the test: the backup (as long as the old file) still fits,
        // the longer new file does not.
        struct rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Once ignored,
        // the write returns an error that the save can handle.
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        // The old content has 45 bytes, so the limit is 49. The backup fits with its 45 bytes, but
        // the new file needs 44 more for the added record, 89 in all, and fails part of the way.
        small.rlim_cur = before.size() + 4;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        RecordingMessages msgs;
        // The result is kept and checked later, so that the limit and the signal handler are
        // restored before an assertion can leave the function. The limit holds for the whole
        // process and would break later tests.
        bool saved = SaveNameToFile(path, JaneDoe(), msgs);
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
        EXPECT_FALSE(saved);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_NE(msgs.shown[0].text.find("Cannot write"), std::string::npos) << msgs.shown[0].text;
        EXPECT_EQ(Read("NAMES.FIL"), before);
        // The backup was finished before the write failed, and it stays. That makes two entries in
        // the folder.
        EXPECT_EQ(Read("NAMES.OLD"), before);
        EXPECT_EQ(EntryCount(), 2) << "no temporary file is left";
        std::filesystem::remove(JoinPath(dir, "NAMES.OLD"));
    }
    {
        SCOPED_TRACE("names file that cannot be read");
        RecordingMessages msgs;
        // A save never creates the names file: a path that cannot be read gives a message and
        // nothing is written.
        EXPECT_FALSE(SaveNameToFile(JoinPath(dir, "MISSING.FIL"), JaneDoe(), msgs));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_FALSE(FileExists(JoinPath(dir, "MISSING.FIL")));
    }
}

TEST_F(NamesFileTest, AFailingSaveInAReadOnlyFolderLeavesTheFile) {
    const std::string before = "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r\n";
    std::string path = Write("NAMES.FIL", before);
    chmod(dir.c_str(), 0555);
    // The superuser may write despite the mode, and then the save would succeed. The mode is set
    // back before the skip so that the temporary folder can be removed.
    if (access(dir.c_str(), W_OK) == 0) {
        chmod(dir.c_str(), 0755);
        GTEST_SKIP() << "this user may write into a read-only folder; the full-disk case covers the write failure";
    }
    RecordingMessages msgs;
    EXPECT_FALSE(SaveNameToFile(path, JaneDoe(), msgs));
    // The folder becomes writable again before the first ASSERT, which would leave the function on
    // failure.
    chmod(dir.c_str(), 0755);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "Error!");
    EXPECT_NE(msgs.shown[0].text.find("unchanged"), std::string::npos);
    EXPECT_EQ(Read("NAMES.FIL"), before);
    EXPECT_EQ(EntryCount(), 1);
}

TEST_F(NamesFileTest, ALoneCarriageReturnAtTheEndIsALineEnd) {
    const std::string path = Write("NAMES.FIL", "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r");
    RecordingMessages msgs;
    ASSERT_TRUE(SaveNameToFile(path, JaneDoe(), msgs));
    // The lone CR is completed to CR LF. Adding a full CR LF after it would leave a stray CR at
    // the end of Ann's latitude line.
    EXPECT_EQ(Read("NAMES.FIL"), "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r\n"
                                 "Jane Doe,05 Jul 1990,9.05,A,5,081.23,45.30\r\n");
    NamesFileData data = ReadNamesFile(path);
    ASSERT_EQ(data.Records.size(), 2u);
    EXPECT_TRUE(data.SkippedLines.empty());
    for (const NameRecord& r : data.Records) EXPECT_TRUE(FillFromNameRecord(r)) << r.Name;
    // A stray CR before a line end is part of that line end when reading.
    data = ReadNamesFile(Write("OTHER.FIL", "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r\r\n"));
    ASSERT_EQ(data.Records.size(), 1u);
    EXPECT_TRUE(FillFromNameRecord(data.Records[0]));
}

// 5 to 14 October 1582 are Julian dates: saved and loaded like any other.
TEST_F(NamesFileTest, JulianDaysOfOctober1582AreSavedAndLoaded) {
    // An empty file is a valid start: the new record becomes the first line, with no blank line
    // before it.
    const std::string path = Write("NAMES.FIL", "");
    InputForm f = JaneDoe();
    f.Month = "10";
    f.Day = "10";
    f.Year = "1582";
    RecordingMessages msgs;
    ASSERT_TRUE(SaveNameToFile(path, f, msgs)) << (msgs.shown.empty() ? "" : msgs.shown[0].text);
    // Reading back matters as much as saving, because both sides check that the date exists. A
    // purely Gregorian check on either would lose this person.
    NamesFileData data = ReadNamesFile(path);
    ASSERT_EQ(data.Records.size(), 1u);
    EXPECT_EQ(data.Records[0].Date, "10 Oct 1582");
    auto fill = FillFromNameRecord(data.Records[0]);
    ASSERT_TRUE(fill);
    EXPECT_EQ(*fill->Day, "10");
    EXPECT_EQ(*fill->Month, "10");
}

TEST_F(NamesFileTest, ReadOnlyFileIsRefusedLinkIsFollowedModeIsKept) {
    const std::string before = "Ann,05 Jul 1990,9.05,A,5,081.23,45.30\r\n";
    {
        SCOPED_TRACE("read-only");
        const std::string path = Write("NAMES.FIL", before);
        // On POSIX, replacing a file needs write permission for the folder only, which is given
        // here. The save therefore has to look at the file's own mode to respect it.
        chmod(path.c_str(), 0444);
        RecordingMessages msgs;
        EXPECT_FALSE(SaveNameToFile(path, JaneDoe(), msgs));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_NE(msgs.shown[0].text.find("read-only"), std::string::npos) << msgs.shown[0].text;
        EXPECT_EQ(Read("NAMES.FIL"), before);
        // The refusal comes before the backup is made.
        EXPECT_EQ(EntryCount(), 1);
        std::filesystem::remove(path);
    }
    {
        SCOPED_TRACE("mode");
        const std::string path = Write("NAMES.FIL", before);
        // No common umask gives 0604 to a new file, so finding it afterwards shows that the mode
        // was carried over from the old file.
        chmod(path.c_str(), 0604);
        RecordingMessages msgs;
        ASSERT_TRUE(SaveNameToFile(path, JaneDoe(), msgs));
        // The backup must carry the mode too, or a copy of private records could be open to more
        // users than the original.
        for (const char* name : {"NAMES.FIL", "NAMES.OLD"}) {
            struct stat st {};
            ASSERT_EQ(stat(JoinPath(dir, name).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0604u) << name;
        }
        std::filesystem::remove(path);
        std::filesystem::remove(JoinPath(dir, "NAMES.OLD"));
    }
    {
        SCOPED_TRACE("symbolic link");
        std::filesystem::create_directory(JoinPath(dir, "data"));
        Write("data/PEOPLE.FIL", before);
        const std::string link = JoinPath(dir, "NAMES.FIL");
        std::filesystem::create_symlink(JoinPath(dir, "data/PEOPLE.FIL"), link);
        RecordingMessages msgs;
        // The save gets the link's path but has to work on its target. Replacing the link itself
        // would leave data/PEOPLE.FIL without the new record.
        ASSERT_TRUE(SaveNameToFile(link, JaneDoe(), msgs));
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays";
        EXPECT_EQ(Read("data/PEOPLE.FIL"), before + "Jane Doe,05 Jul 1990,9.05,A,5,081.23,45.30\r\n");
        // The backup's name comes from the target, PEOPLE.FIL, not from the link, NAMES.FIL.
        EXPECT_EQ(Read("data/PEOPLE.OLD"), before) << "the backup stands beside the target";
    }
}

// A 20 MB file of garbage gives a message that still fits the screen.
TEST_F(NamesFileTest, ALoadErrorListsTheFirstTenLines) {
    std::string garbage;
    // These lines have no comma and so a single field, which means that all 5000 are skipped.
    for (int k = 0; k < 5000; ++k) garbage += "garbage line " + std::to_string(k) + "\r\n";
    const std::string path = Write("NAMES.FIL", garbage);
    NamesFileData data = ReadNamesFile(path);
    ASSERT_EQ(data.SkippedLines.size(), 5000u);
    const std::string text = NamesFileErrorText(path, data.SkippedLines);
    // The ten numbers shown and the rest add up to the total: 5000 - 10 = 4990.
    EXPECT_NE(text.find("Lines: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 4990 more lines"), std::string::npos)
        << text;
    EXPECT_EQ(text.find(", 11"), std::string::npos);
    // Eleven lines are the smallest case with a remainder and need the singular "line". Exactly
    // ten, checked next, must not mention a remainder.
    EXPECT_NE(SkippedLinesNote("F", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}).find("10 and 1 more line"),
              std::string::npos);
    EXPECT_EQ(SkippedLinesNote("F", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).find("more"), std::string::npos);
}

TEST(NamesBackup, IsNeverTheNamesFileItself) {
    struct Case {
        const char* name;
        const char* path;
        const char* want;
    };
    // An extension is replaced by OLD, unless it already is OLD in either case; then .OLD is
    // added. Ignoring case matters where the file system does so too: names.old and names.OLD
    // would be one file there, and the backup would overwrite the original. A name without a point
    // is kept whole, even when it is just "OLD".
    const Case cases[] = {
        {"usual", "/d/NAMES.FIL", "/d/NAMES.OLD"},
        {"lower case", "/d/people.fil", "/d/people.OLD"},
        {"already OLD", "/d/NAMES.OLD", "/d/NAMES.OLD.OLD"},
        {"old in lower case", "/d/names.old", "/d/names.old.OLD"},
        {"short name", "/d/AB", "/d/AB.OLD"},
        {"name of three characters", "/d/OLD", "/d/OLD.OLD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NamesBackupPath(c.path), c.want);
    }
}

}  // namespace
}  // namespace korventa
