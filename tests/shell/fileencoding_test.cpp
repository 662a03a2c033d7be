// Names and cities files written on Windows in its 8-bit encoding read as
// well as UTF-8 ones, and a save or an edit keeps the file's own encoding.
#include <gtest/gtest.h>

#include "common/editorfile.h"
#include "common/paths.h"
#include "common/ports.h"
#include "common/textfile.h"
#include "shell/citiesfile.h"
#include "shell/namesfile.h"
#include "tests/fixtures/recorders.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

// KORVENTA_SOURCE_DIR has to be a string literal, because the folder is joined to it by literal
// concatenation. The tests that save do so on a copy in the temporary folder, so the fixtures stay
// as they are.
std::string Fixture(const char* name) { return JoinPath(KORVENTA_SOURCE_DIR "/tests/fixtures", name); }

const char* const NamesFixtures[] = {"names-utf8.FIL", "names-windows1252.FIL"};
const char* const CitiesFixtures[] = {"cities-utf8.LL", "cities-windows1252.LL"};

TEST(FileEncoding, NamesReadTheSameInBothEncodings) {
    for (const char* file : NamesFixtures) {
        SCOPED_TRACE(file);
        auto data = ReadNamesFile(Fixture(file));
        ASSERT_TRUE(data.Readable);
        EXPECT_TRUE(data.SkippedLines.empty());
        ASSERT_EQ(data.Records.size(), 3u);
        // The expected text is UTF-8 for both files: é is C3 A9 here, while Windows-1252 stores it
        // as the single byte E9. The reader therefore converts, and its callers see one encoding
        // only.
        EXPECT_EQ(data.Records[0].Name, "Jos\xC3\xA9 M\xC3\xBCller");
        // The curly apostrophe U+2019 is byte 92 in Windows-1252 but a control character in
        // Latin-1, so this name also tells those two encodings apart.
        EXPECT_EQ(data.Records[1].Name, "Se\xC3\xA1n O\xE2\x80\x99Neill");
        // What the list shows is what the click looks up.
        int i = FindNameRecord(data.Records, "Jos\xC3\xA9 M\xC3\xBCller");
        ASSERT_EQ(i, 0);
        auto fill = FillFromNameRecord(data.Records[0]);
        ASSERT_TRUE(fill);
        EXPECT_EQ(fill->Name, "Jos\xC3\xA9 M\xC3\xBCller");
        EXPECT_EQ(fill->Year, "1962");
    }
}

TEST(FileEncoding, CitiesReadTheSameInBothEncodings) {
    for (const char* file : CitiesFixtures) {
        SCOPED_TRACE(file);
        auto data = ReadCitiesFile(Fixture(file));
        ASSERT_TRUE(data.Readable);
        EXPECT_TRUE(data.SkippedLines.empty());
        ASSERT_EQ(data.Cities.size(), 3u);
        // The comma and the region belong to the city's name, so a lookup has to pass the whole
        // text, as the FindCity call below does.
        EXPECT_EQ(data.Cities[0].CityName, "S\xC3\xA3o Paulo,SP");
        EXPECT_EQ(data.Cities[1].CityName, "Z\xC3\xBCrich,ZH");
        EXPECT_EQ(FindCity(data.Cities, "Z\xC3\xBCrich,ZH"), 1);
        EXPECT_TRUE(FillFromCity(data.Cities[1]));
    }
}

// Only the name varies. The other fields give the fixed tail ",05 Jul 1990,9.05,A,4,084.23,33.45"
// that the expected lines end with; with East and South false, neither coordinate gets a minus
// sign.
InputForm Person(const std::string& name) {
    return {.Name = name, .Month = "7", .Day = "5", .Year = "1990", .Hour = "9", .Minute = "5", .PM = false,
            .Zone = "4", .LongDeg = "84", .LongMin = "23", .East = false, .LatDeg = "33", .LatMin = "45",
            .South = false};
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that need the temporary
// folder have a suite name of their own.
class FileEncodingSave : public TempFolderTest {};

TEST_F(FileEncodingSave, ANewPersonIsWrittenInTheFilesOwnEncoding) {
    struct Case { const char* fixture; std::string newLine; };
    const Case cases[] = {
        {"names-utf8.FIL", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m,05 Jul 1990,9.05,A,4,084.23,33.45\r\n"},
        {"names-windows1252.FIL", "Zo\xEB \xC5ngstr\xF6m,05 Jul 1990,9.05,A,4,084.23,33.45\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string before = *ReadWholeFile(Fixture(c.fixture));
        std::string path = Write("NAMES.FIL", before);
        RecordingMessages msgs;
        ASSERT_TRUE(SaveNameToFile(path, Person("Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"), msgs));
        EXPECT_TRUE(msgs.shown.empty());
        // This equality needs the old bytes copied unchanged and the new line alone encoded: ë is
        // C3 AB in the one file and EB in the other.
        EXPECT_EQ(Read("NAMES.FIL"), before + c.newLine) << "kept records byte for byte";
        auto data = ReadNamesFile(path);
        ASSERT_EQ(data.Records.size(), 4u);
        EXPECT_EQ(data.Records[0].Name, "Jos\xC3\xA9 M\xC3\xBCller");
        EXPECT_EQ(data.Records[3].Name, "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m");
    }
}

TEST_F(FileEncodingSave, ASameNameWithAccentsIsOfferedForReplacement) {
    std::string before = *ReadWholeFile(Fixture("names-windows1252.FIL"));
    std::string path = Write("NAMES.FIL", before);
    RecordingMessages msgs;
    // The typed name is UTF-8 and the stored one Windows-1252, so their bytes differ. The question
    // comes up only if the names are compared after decoding; otherwise a second entry would be
    // added without asking.
    msgs.answers = {MsgAnswer::Yes};
    ASSERT_TRUE(SaveNameToFile(path, Person("Jos\xC3\xA9 M\xC3\xBCller"), msgs));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "Jos\xC3\xA9 M\xC3\xBCller already exists");
    // The Yes drops the first record, which is everything up to and including its CR LF, hence the
    // + 2. The replacement goes to the end of the file, not to the old position, with é written as
    // E9 and ü as FC.
    EXPECT_EQ(Read("NAMES.FIL"), before.substr(before.find("\r\n") + 2) +
                                     "Jos\xE9 M\xFCller,05 Jul 1990,9.05,A,4,084.23,33.45\r\n");
}

TEST_F(FileEncodingSave, ANameTheWindowsFileCannotHoldIsRefused) {
    std::string before = *ReadWholeFile(Fixture("names-windows1252.FIL"));
    std::string path = Write("NAMES.FIL", before);
    RecordingMessages msgs;
    // E4 B8 AD is one Chinese character, which has no code in Windows-1252. The save refuses the
    // name instead of storing a substitute.
    EXPECT_FALSE(SaveNameToFile(path, Person("Li \xE4\xB8\xAD"), msgs));
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].title, "Error!");
    EXPECT_NE(msgs.shown[0].text.find("Windows-1252"), std::string::npos);
    EXPECT_EQ(Read("NAMES.FIL"), before);
    EXPECT_EQ(EntryCount(), 1) << "no backup, no temporary file";
}

TEST_F(FileEncodingSave, TheEditorShowsAndSavesTheFileInItsEncoding) {
    for (const char* fixture : {"names-utf8.FIL", "names-windows1252.FIL", "cities-windows1252.LL"}) {
        SCOPED_TRACE(fixture);
        const std::string before = *ReadWholeFile(Fixture(fixture));
        // The copy is called LIST for names and cities alike, so the encoding can only be found
        // from the bytes, not from the file name.
        std::string path = Write("LIST", before);
        auto text = LoadEditorText(path);
        ASSERT_TRUE(text);
        // The editor's text has LF line ends only, so the save must put CR LF back for the byte
        // comparison below to hold.
        EXPECT_EQ(text->find('\r'), std::string::npos);
        EXPECT_TRUE(text->find("Jos\xC3\xA9 M\xC3\xBCller") != std::string::npos ||
                    text->find("Z\xC3\xBCrich") != std::string::npos);
        std::string error;
        ASSERT_TRUE(SaveEditorText(path, *text, &error)) << error;
        EXPECT_EQ(Read("LIST"), before);
    }
    // A character the Windows file cannot hold leaves it as it was.
    const std::string before = *ReadWholeFile(Fixture("names-windows1252.FIL"));
    std::string path = Write("LIST", before);
    std::string error;
    // The text is passed as the editor holds it, in UTF-8 with a plain LF. The failure is reported
    // through the return value and the error text.
    EXPECT_FALSE(SaveEditorText(path, "Li \xE4\xB8\xAD,05 Jul 1990,9.05,A,4,084.23,33.45\n", &error));
    EXPECT_NE(error.find("Windows-1252"), std::string::npos);
    EXPECT_EQ(Read("LIST"), before);
}

}  // namespace
}  // namespace korventa
