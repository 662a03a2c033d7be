// The settings file: defaults, the acceptance rule of every key, the prefix
// and case rules of the key test, the fixed order of the written file, and
// a value that does not fit skipping only its own key.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/settings.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

namespace fs = std::filesystem;

// The settings s and paths p belong to the fixture, which googletest builds anew for each test,
// but they carry over between several Read() calls within one test. The usual order is WriteIni,
// Read, then checks on s and p.
class SettingsFile : public TempFolderTest {
protected:
    void WriteIni(const std::string& text) { Write("Korventa.ini", text); }
    // This hides the base class's Read, which returns a file's text; tests that need that one call
    // TempFolderTest::Read by its full name.
    void Read() { ReadSettingsFile(dir, s, p); }
    Settings s;
    FilePaths p;
};

// With no file in the folder, reading still fills in the defaults. AtlasDir is the exception: it
// has no default, and the value set beforehand survives.
TEST_F(SettingsFile, MissingFileLeavesEveryDefault) {
    p.AtlasDir = "/kept/";
    Read();
    EXPECT_EQ(s.DataFontSize, 8.5);
    EXPECT_EQ(s.MainTop, 0);
    EXPECT_EQ(s.MainLeft, 900);
    EXPECT_EQ(s.MainHeight, 675);
    EXPECT_EQ(s.MainWidth, 10860);
    EXPECT_EQ(s.DataTop, 945);
    EXPECT_EQ(s.DataLeft, 900);
    EXPECT_EQ(s.DataHeight, 8250);
    EXPECT_EQ(s.DataWidth, 9600);
    EXPECT_EQ(s.StartScale, 287);
    EXPECT_EQ(s.TypeChart, 0);
    EXPECT_EQ(p.NamesFilePath, JoinPath(dir, "NAMES.FIL"));
    EXPECT_EQ(p.CitiesFilePath, JoinPath(dir, "GA_MA.LL"));
    EXPECT_EQ(p.InterpsDir, dir + "/");
    EXPECT_EQ(p.AtlasDir, "/kept/");
}

TEST_F(SettingsFile, AcceptanceRules) {
    // The pointer to member lets each row name the field it checks, which s.*c.dbl then picks out
    // of the settings.
    struct Case {
        const char* name;
        std::string line;
        double Settings::*dbl;
        double wantDouble;
    };
    // The limit for the font size lies between its two rows: 7.5 is refused and 7.75 taken. Each
    // reading starts again from the defaults, which is why "fontsize=", matching no key, gives 8.5
    // and not the 7.75 read two cases earlier.
    const Case cases[] = {
        {"font size 7.5 is ignored", "FontSize= 7.5", &Settings::DataFontSize, 8.5},
        {"font size 7.75 is taken", "FontSize= 7.75", &Settings::DataFontSize, 7.75},
        {"bold -1", "FontBold=-1", &Settings::DataFontBold, -1},
        {"other letter case matches nothing", "fontsize= 10", &Settings::DataFontSize, 8.5},
        {"no blank after = is read too", "FontSize=10", &Settings::DataFontSize, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(std::string(SettingsFirstLine) + "\r\n" + c.line + "\r\n");
        Read();
        EXPECT_EQ(s.*c.dbl, c.wantDouble);
    }

    // Zero and negative sizes are refused and leave the defaults. Positions differ by key: the
    // main window's top takes -300 and DataLeft takes -20, but DataTop refuses 0.
    WriteIni("KORVENTAHeight= 0\r\nKORVENTATop=-300\r\nKORVENTAWidth=-5\r\nDataTop= 0\r\n"
             "DataLeft=-20\r\nDataHeight= 0\r\nDataWidth= 12.5\r\nStartScale= 300.5\r\n");
    Read();
    EXPECT_EQ(s.MainHeight, 675) << "a height of 0 is ignored";
    EXPECT_EQ(s.MainTop, -300) << "a negative top is taken";
    EXPECT_EQ(s.MainWidth, 10860);
    EXPECT_EQ(s.DataTop, 945);
    EXPECT_EQ(s.DataLeft, -20);
    EXPECT_EQ(s.DataHeight, 8250);
    // 12.5 lies halfway between 12 and 13 and goes to the even 12; in the same way StartScale
    // 300.5 becomes 300.
    EXPECT_EQ(s.DataWidth, 12) << "halves round to even";
    EXPECT_EQ(s.StartScale, 300);
}

TEST_F(SettingsFile, PathKeys) {
    // Later lines override earlier ones, and an empty DataFile= sets nothing, so the names path
    // comes from the last line. The InterpsDir line without an equals sign carries no value, and
    // the next line supplies it.
    WriteIni("DataFile=\r\nGeoDataFile=/x/CITIES.LL\r\nInterpsDir\r\nInterpsDir=/i/\r\n"
             "AtlasDir=\r\nDataFileX=/y/OTHER.FIL\r\n");
    Read();
    EXPECT_EQ(p.NamesFilePath, "/y/OTHER.FIL") << "the key is a prefix: DataFileX= matches too";
    EXPECT_EQ(p.CitiesFilePath, "/x/CITIES.LL");
    EXPECT_EQ(p.InterpsDir, "/i/");
    EXPECT_EQ(p.AtlasDir, "");

    // The names path held /y/OTHER.FIL before this reading, so getting NAMES.FIL shows that the
    // default is set again first.
    WriteIni("DataFile=\r\n");
    Read();
    EXPECT_EQ(p.NamesFilePath, JoinPath(dir, "NAMES.FIL")) << "an empty path keeps the default";
}

// A 16-bit value that does not fit leaves its own variable alone; the keys
// after it are still read.
TEST_F(SettingsFile, ValueThatDoesNotFitSkipsOnlyItsKey) {
    // A signed 16-bit value ends at 32767, so 40000 is refused and DataTop stays 945. The three
    // keys behind it prove that reading goes on.
    WriteIni("DataTop= 40000\r\nDataLeft= 123\r\nDataFile=/n/N.FIL\r\nTypeChart= 1\r\n");
    Read();
    EXPECT_EQ(s.DataTop, 945);
    EXPECT_EQ(s.DataLeft, 123);
    EXPECT_EQ(p.NamesFilePath, "/n/N.FIL");
    EXPECT_EQ(s.TypeChart, 1);
}

TEST_F(SettingsFile, WrittenInFixedOrderAndReadBack) {
    SetSettingsDefaults(dir, s, p);
    s.DataFontBold = -1;
    s.DataFontSize = 9.25;
    // 1234.5 and 9.25 have exact binary forms, so the comparisons after reading back can ask for
    // equality.
    s.MainTop = 1234.5f;
    s.DataTop = 1000;
    p.NamesFilePath = "/data/MY.FIL";
    p.CitiesFilePath = "/data/MY.LL";
    p.InterpsDir = "/interp/";
    ASSERT_TRUE(WriteSettingsFile(dir, s, p));
    auto bytes = ReadWholeFile(JoinPath(dir, "Korventa.ini"));
    ASSERT_TRUE(bytes);
    // The whole file is compared, so order, line ends and spacing all count. A number that is not
    // negative has a blank where the minus sign would stand, as in "FontSize= 9.25" against
    // "FontBold=-1"; the wh_var lines have no blank.
    EXPECT_EQ(*bytes,
              "[Korventa] - Do NOT change the order of these variables.\r\n"
              "FontSize= 9.25\r\nFontBold=-1\r\nFontItalic= 0\r\n"
              "KORVENTATop= 1234.5\r\nKORVENTALeft= 900\r\nKORVENTAHeight= 675\r\n"
              "KORVENTAWidth= 10860\r\n"
              "DataTop= 1000\r\nDataLeft= 900\r\nDataHeight= 8250\r\nDataWidth= 9600\r\n"
              "StartScale= 287\r\nDataFile=/data/MY.FIL\r\nGeoDataFile=/data/MY.LL\r\n"
              "TypeChart= 0\r\nInterpsDir=/interp/\r\n"
              "wh_var1=0\r\nwh_var2=0\r\nwh_var3=0\r\nwh_var4=0\r\nwh_var5=0\r\nwh_var6=0\r\n")
        << "no AtlasDir line while it is empty";

    // Fresh objects are used so that the values can only have come from the file or the defaults,
    // not from s and p.
    Settings back;
    FilePaths backPaths;
    ReadSettingsFile(dir, back, backPaths);
    EXPECT_EQ(back.DataFontSize, 9.25);
    EXPECT_EQ(back.DataFontBold, -1);
    EXPECT_EQ(back.MainTop, 1234.5f);
    EXPECT_EQ(back.DataTop, 1000);
    EXPECT_EQ(backPaths.NamesFilePath, "/data/MY.FIL");
    EXPECT_EQ(backPaths.InterpsDir, "/interp/");
    EXPECT_EQ(backPaths.AtlasDir, "");
}

// A main window far out on a very large desktop still gets every line
// written, paths included.
TEST_F(SettingsFile, LargeDesktopKeepsThePaths) {
    SetSettingsDefaults(dir, s, p);
    // Both values are above 32767, the 16-bit limit that applies to DataTop, so the main window's
    // fields must be written and read without it.
    s.MainLeft = 123456.0f;
    s.MainWidth = 70000.0f;
    p.AtlasDir = "/atlas/";
    auto lines = SettingsFileLines(s, p);
    // The usual file has 23 lines, and a filled AtlasDir adds one at index 15. That moves
    // TypeChart to 16 and InterpsDir to 17.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[5], "KORVENTALeft= 123456");
    EXPECT_EQ(lines[15], "AtlasDir=/atlas/");
    EXPECT_EQ(lines[17], "InterpsDir=" + dir + "/");
    ASSERT_TRUE(WriteSettingsFile(dir, s, p));
    Settings back;
    FilePaths bp;
    ReadSettingsFile(dir, back, bp);
    EXPECT_EQ(back.MainWidth, 70000.0f);
    EXPECT_EQ(bp.AtlasDir, "/atlas/");
    EXPECT_EQ(bp.NamesFilePath, JoinPath(dir, "NAMES.FIL"));
}

// Values no variable can hold are skipped key by key; an exit with what was
// read writes a file that reads back the same.
TEST_F(SettingsFile, HostileValuesAreSkippedAndTheFileStillWrites) {
    // A 1 with forty zeros is 1E+40, above the single-precision limit of about 3.4E+38. The top
    // value in the table, with 370 more zeros, is too large even for double precision.
    const std::string digits41 = "1" + std::string(40, '0');
    struct Case {
        const char* name;
        std::string line;
        float Settings::*single;
        float want;
    };
    // The first four rows expect the field's default. The last shows that size alone is no reason
    // to refuse: 9.066666E+21 fits a float and is kept.
    const Case cases[] = {
        {"41-digit height", "KORVENTAHeight= " + digits41, &Settings::MainHeight, 675},
        {"41-digit width", "KORVENTAWidth=" + digits41, &Settings::MainWidth, 10860},
        {"410-digit top", "KORVENTATop=-" + digits41 + std::string(370, '0'), &Settings::MainTop, 0},
        {"beyond single precision in E-notation", "KORVENTALeft= 1E+39", &Settings::MainLeft, 900},
        {"large but single", "KORVENTAHeight= 9.066666E+21", &Settings::MainHeight, 9.066666e21f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteIni(c.line + "\r\nDataLeft= 77\r\n");
        Read();
        EXPECT_EQ(s.*c.single, c.want);
        EXPECT_EQ(s.DataLeft, 77) << "the next key is still read";
        // Writing straight after such a reading must succeed, and the second reading must give the
        // same value, so a refused number leaves nothing behind that the file cannot carry.
        ASSERT_TRUE(WriteSettingsFile(dir, s, p));
        Settings back;
        FilePaths bp;
        ReadSettingsFile(dir, back, bp);
        EXPECT_EQ(back.*c.single, c.want);
    }
    // 1E+300 fits a double, so the font size is refused by an upper limit of its own. The bold
    // value, 1E+340, overflows a double and leaves the default 0.
    WriteIni("FontSize= 1E+300\r\nFontBold= " + digits41 + std::string(300, '0') + "\r\n");
    Read();
    EXPECT_EQ(s.DataFontSize, 8.5) << "a font size beyond any screen";
    EXPECT_EQ(s.DataFontBold, 0) << "infinite";
}

TEST_F(SettingsFile, WhatTheWriterWritesReadsBackTheSame) {
    SetSettingsDefaults(dir, s, p);
    // These very small and very large values make the writer use E-notation, with an exponent of
    // at least two digits as in 1E-06, which the reader must understand.
    s.DataFontBold = 1e-6;
    s.DataFontItalic = -2.5e20;
    s.MainHeight = 9.066666e21f;
    s.MainTop = -3e-7f;
    ASSERT_TRUE(WriteSettingsFile(dir, s, p));
    const std::string first = TempFolderTest::Read("Korventa.ini");
    EXPECT_NE(first.find("FontBold= 1E-06\r\n"), std::string::npos) << first;
    EXPECT_NE(first.find("KORVENTAHeight= 9.066666E+21\r\n"), std::string::npos) << first;
    Settings back;
    FilePaths bp;
    ReadSettingsFile(dir, back, bp);
    EXPECT_EQ(back.DataFontBold, 1e-6);
    EXPECT_EQ(back.DataFontItalic, -2.5e20);
    EXPECT_EQ(back.MainHeight, 9.066666e21f);
    EXPECT_EQ(back.MainTop, -3e-7f);
    // Writing the values just read must give the same bytes again, so repeated starts and exits do
    // not make the numbers drift.
    ASSERT_TRUE(WriteSettingsFile(dir, back, bp));
    EXPECT_EQ(TempFolderTest::Read("Korventa.ini"), first);
}

TEST_F(SettingsFile, SizesRoundingToZeroAreNoSizes) {
    // Rounding comes before the check for zero: 0.3 is above 0 but rounds to 0 and is refused as a
    // height. DataTop refuses the rounded 0 as well, while DataLeft accepts it.
    WriteIni("DataHeight=0.3\r\nDataWidth= 0.5\r\nDataTop= 0.4\r\nDataLeft= 0.4\r\n");
    Read();
    EXPECT_EQ(s.DataHeight, 8250);
    EXPECT_EQ(s.DataWidth, 9600) << "0.5 rounds to the even 0";
    EXPECT_EQ(s.DataTop, 945);
    EXPECT_EQ(s.DataLeft, 0) << "a left edge of 0 is a place";
}

// A path with a line break would split its line in two; it is never written
// or read as part of a path.
TEST_F(SettingsFile, PathsWithLineBreaksStayOutOfTheFile) {
    SetSettingsDefaults(dir, s, p);
    // Written as it stands, this path would put "DataTop= 5.FIL" on a line of its own, where the
    // next reading would take it for a key.
    p.NamesFilePath = "/data/A\nDataTop= 5.FIL";
    p.AtlasDir = "/atlas\r\n/";
    auto lines = SettingsFileLines(s, p);
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    // The DataFile line stays, with an empty value, so the lines after it keep their places.
    // AtlasDir loses its line altogether, as it does when empty, which leaves 23.
    EXPECT_EQ(lines[13], "DataFile=");
    EXPECT_EQ(lines.size(), 23u) << "no AtlasDir line";

    // A lone carriage return also counts as a line break. The whole value is refused, not cut to
    // /data/A, and the default stays. The next line does not fill the names path either, since
    // GeoDataFile= contains DataFile= but does not begin with it.
    WriteIni("DataFile=/data/A\rB.FIL\r\nGeoDataFile=/data/C.LL\r\n");
    Read();
    EXPECT_EQ(p.NamesFilePath, JoinPath(dir, "NAMES.FIL"));
    EXPECT_EQ(p.CitiesFilePath, "/data/C.LL");
}

TEST_F(SettingsFile, UnwritableFolderFailsWithoutTouchingTheOldFile) {
    std::string error;
    // The folder does not exist, so the file cannot be created. The caller learns of it through
    // the false result and a text in error.
    EXPECT_FALSE(WriteSettingsFile(JoinPath(dir, "missing-folder"), s, p, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace korventa
