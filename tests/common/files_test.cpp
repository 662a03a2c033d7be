// CRLF text files, the replace-through-a-temporary-file writer, and the
// case-insensitive lookup of the program's files.
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/paths.h"
#include "common/textfile.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

namespace fs = std::filesystem;

using TempFolder = TempFolderTest;

TEST(SplitLines, AcceptsCrLfAndLf) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"mixed ends", "a\r\nb\nc", {"a", "b", "c"}},
        {"final line end starts no line", "a\r\n", {"a"}},
        {"empty file", "", {}},
        {"one empty line", "\r\n", {""}},
        {"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"lone CR stays in the line", "a\rb\n", {"a\rb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitLines(c.text), c.want);
    }
    EXPECT_EQ(JoinLinesCRLF({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST_F(TempFolder, ReplaceWritesExactBytesAndLeavesNoTemporaryFile) {
    std::string path = JoinPath(dir, "OPTIONS.OPT");
    Write("OPTIONS.OPT", "old\r\n");
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteTextLines(path, {"1", "two"}));
    EXPECT_EQ(*ReadWholeFile(path), "1\r\ntwo\r\n");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "permissions of the replaced file are kept";
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(TempFolder, FailedReplaceLeavesTheFileAndSaysWhy) {
    std::string missingFolder = JoinPath(dir, "no such folder");
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(JoinPath(missingFolder, "x.txt"), "data", &error));
    EXPECT_FALSE(error.empty());
    // A target that is a folder cannot be replaced by a file: the folder stays.
    fs::create_directory(JoinPath(dir, "sub"));
    Write("sub/keep", "k");
    EXPECT_FALSE(ReplaceFileContents(JoinPath(dir, "sub"), "data", &error));
    EXPECT_EQ(*ReadWholeFile(JoinPath(dir, "sub/keep")), "k");
    int entries = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST_F(TempFolder, ReadsLinesOfAFile) {
    Write("a.txt", "x\r\ny\n");
    auto lines = ReadTextLines(JoinPath(dir, "a.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(ReadTextLines(JoinPath(dir, "missing.txt")));
}

TEST_F(TempFolder, FindsFilesWithoutRegardToCase) {
    Write("Natal.orb", "");
    Write("hcdata.dat", "");
    EXPECT_EQ(FindFileNoCase(dir, "NATAL.ORB"), JoinPath(dir, "Natal.orb"));
    EXPECT_EQ(FindFileNoCase(dir, "HCDATA.DAT"), JoinPath(dir, "hcdata.dat"));
    EXPECT_EQ(FindFileNoCase(dir, "hcdata.dat"), JoinPath(dir, "hcdata.dat"));
    EXPECT_EQ(FindFileNoCase(dir, "NEW.FIL"), JoinPath(dir, "NEW.FIL"));
    EXPECT_TRUE(FileExists(JoinPath(dir, "Natal.orb")));
    EXPECT_FALSE(FileExists(dir));
}

TEST(Paths, JoinAndSplit) {
    EXPECT_EQ(JoinPath("/a/b", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(JoinPath("/a/b/", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(JoinPath("", "c.txt"), "c.txt");
    EXPECT_EQ(ParentFolder("/a/b/c.txt"), "/a/b");
    EXPECT_EQ(ParentFolder("/c.txt"), "/");
    EXPECT_EQ(ParentFolder("c.txt"), "");
    EXPECT_EQ(FileNamePart("/a/b/c.txt"), "c.txt");
}

}  // namespace
}  // namespace korventa
