// CRLF text files, the replace-through-a-temporary-file writer, and the
// case-insensitive lookup of the program's files.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ctime>

#include <gtest/gtest.h>

#include "common/paths.h"
#include "common/textfile.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

namespace fs = std::filesystem;

using TempFolder = TempFolderTest;

// Checks how text is cut into lines and joined again, how files are read, replaced and found, how
// paths are taken apart, and how leftover temporary files are cleared. The text and path functions
// are tested on literals, while the rest work on real files in the fixture's folder, dir.
// Replacement tests also count the folder's entries afterwards, since a forgotten temporary file
// shows up there whether the write succeeded or failed. Later tests cover special files, links,
// permissions and locks.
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
        {"stray CR before the line end", "a\r\r\nb\n", {"a", "b"}},
        {"lone CR ends the last line", "a\r\nb\r", {"a", "b"}},
        {"only CRs after the last line end", "a\n\r\r", {"a"}},
        {"a file of one CR", "\r", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitLines(c.text), c.want);
    }
    // The last line gets a line end too, so splitting the joined text returns the same three
    // lines.
    EXPECT_EQ(JoinLinesCRLF({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// A rewrite copies the lines it keeps with their own ends, so the texts are
// those of SplitLines and each end is exactly what followed its line.
TEST(SplitLinesWithEnds, KeepsEachLineEnd) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<std::string, std::string>> want;
    };
    // Putting each text and end back together restores the input, except for CRs at the very end
    // of the file, which are dropped. All CRs directly before an LF belong to the end, so
    // "a\r\r\n" has the text "a".
    const Case cases[] = {
        {"mixed ends", "a\r\nb\nc", {{"a", "\r\n"}, {"b", "\n"}, {"c", ""}}},
        {"empty file", "", {}},
        {"stray CR kept in the end", "a\r\r\nb\n", {{"a", "\r\r\n"}, {"b", "\n"}}},
        {"lone CR inside stays text", "a\rb\n", {{"a\rb", "\n"}}},
        {"CRs at the very end dropped", "a\nb\r\r", {{"a", "\n"}, {"b", ""}}},
        {"only CRs after the last line end", "a\n\r", {{"a", "\n"}}},
        {"a file of one CR", "\r", {{"", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> got;
        // Copied into pairs so that the whole result can be compared with the table in one step.
        for (const LineWithEnd& line : SplitLinesWithEnds(c.text)) got.emplace_back(line.text, line.end);
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(TempFolder, ReplaceWritesExactBytesAndLeavesNoTemporaryFile) {
    std::string path = JoinPath(dir, "OPTIONS.OPT");
    Write("OPTIONS.OPT", "old\r\n");
    // chmod ignores the umask, so the file has exactly this mode before it is replaced.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteTextLines(path, {"1", "two"}));
    EXPECT_EQ(*ReadWholeFile(path), "1\r\ntwo\r\n");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "permissions of the replaced file are kept";
    int entries = 0;
    // The iterator leaves out just the dot and dot-dot entries, so a hidden temporary file would
    // be counted as well.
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
    // The file inside shows that the folder survives with its contents, not merely that something
    // of that name exists.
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
    // A missing file gives an empty optional, which callers can tell apart from a file without
    // lines.
    EXPECT_FALSE(ReadTextLines(JoinPath(dir, "missing.txt")));
}

TEST_F(TempFolder, FindsFilesWithoutRegardToCase) {
    Write("Natal.orb", "");
    Write("hcdata.dat", "");
    EXPECT_EQ(FindFileNoCase(dir, "NATAL.ORB"), JoinPath(dir, "Natal.orb"));
    EXPECT_EQ(FindFileNoCase(dir, "HCDATA.DAT"), JoinPath(dir, "hcdata.dat"));
    EXPECT_EQ(FindFileNoCase(dir, "hcdata.dat"), JoinPath(dir, "hcdata.dat"));
    // With no match the requested spelling comes back joined to the folder, so the result can
    // serve as the path of a new file.
    EXPECT_EQ(FindFileNoCase(dir, "NEW.FIL"), JoinPath(dir, "NEW.FIL"));
    EXPECT_TRUE(FileExists(JoinPath(dir, "Natal.orb")));
    EXPECT_FALSE(FileExists(dir));
}

TEST(Paths, JoinAndSplit) {
    EXPECT_EQ(JoinPath("/a/b", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(JoinPath("/a/b/", "c.txt"), "/a/b/c.txt");
    // An empty folder adds no slash, which would turn a relative name into one at the root. It
    // pairs with ParentFolder, which returns an empty string for a bare name.
    EXPECT_EQ(JoinPath("", "c.txt"), "c.txt");
    EXPECT_EQ(ParentFolder("/a/b/c.txt"), "/a/b");
    EXPECT_EQ(ParentFolder("/c.txt"), "/");
    EXPECT_EQ(ParentFolder("c.txt"), "");
    EXPECT_EQ(FileNamePart("/a/b/c.txt"), "c.txt");
}

}  // namespace
}  // namespace korventa

namespace korventa {
namespace {

using Files = TempFolderTest;

// A folder, a pipe or a device under a data file's name reads as missing:
// no empty list without a message, no hang on the pipe.
TEST_F(Files, OnlyRegularFilesAreRead) {
    fs::create_directory(JoinPath(dir, "GA_MA.LL"));
    EXPECT_FALSE(ReadWholeFile(JoinPath(dir, "GA_MA.LL")));
    EXPECT_FALSE(ReadTextLines(JoinPath(dir, "GA_MA.LL")));
    const std::string fifo = JoinPath(dir, "TZ.DAT");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears, and this test has none,
    // so a plain open would hang here.
    EXPECT_FALSE(ReadWholeFile(fifo));
    // This device never reports an end, so reading it to the end would not finish.
    EXPECT_FALSE(ReadWholeFile("/dev/zero"));
    Write("real", "x\r\n");
    fs::create_symlink(JoinPath(dir, "real"), JoinPath(dir, "link"));
    EXPECT_EQ(ReadWholeFile(JoinPath(dir, "link")), "x\r\n") << "a link to a file is read";
}

TEST_F(Files, ReplaceFollowsALinkAndReplacesItsTarget) {
    fs::create_directory(JoinPath(dir, "data"));
    const std::string target = Write("data/people.fil", "old\r\n");
    chmod(target.c_str(), 0604);
    const std::string link = JoinPath(dir, "NAMES.FIL");
    // The link's target is relative, so it has to be resolved from the link's own folder and not
    // from the working directory.
    fs::create_symlink("data/people.fil", link);
    ASSERT_TRUE(ReplaceFileContents(link, "new\r\n"));
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(TempFolderTest::Read("data/people.fil"), "new\r\n");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
    // The two entries are the data folder and the link itself.
    EXPECT_EQ(EntryCount(), 2) << "no temporary file in the link's folder";
}

TEST_F(Files, ReadOnlyFileIsRefusedAndModeCanBeTakenFromAnother) {
    const std::string ro = Write("NAMES.FIL", "keep\r\n");
    chmod(ro.c_str(), 0444);
    std::string error;
    EXPECT_TRUE(IsReadOnlyFile(ro));
    // Renaming over a file needs write permission on the folder, not on the file, so the read-only
    // mode has to be checked explicitly for the refusal to happen.
    EXPECT_FALSE(ReplaceFileContents(ro, "new", &error)) << "refused even for a user who could write";
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(TempFolderTest::Read("NAMES.FIL"), "keep\r\n");
    EXPECT_EQ(EntryCount(), 1);

    const std::string source = Write("SOURCE", "s");
    chmod(source.c_str(), 0640);
    const std::string copy = JoinPath(dir, "COPY");
    // The last argument names the file whose mode is taken. COPY does not exist yet and so has no
    // mode of its own to keep.
    ASSERT_TRUE(ReplaceFileContents(copy, "c", nullptr, source));
    struct stat st {};
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(Files, StaleTemporaryFilesAreRemovedAndLiveOnesKept) {
    // Creates a file and sets its access and modification times back by the given seconds, so that
    // age can be tested without waiting.
    auto age = [&](const std::string& name, int seconds) {
        const std::string path = Write(name, "partial");
        struct timespec times[2];
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= seconds;
        times[1] = times[0];
        utimensat(AT_FDCWD, path.c_str(), times, 0);
        return path;
    };
    // Names qualify with the leading dot, the prefix and exactly six characters after it. toolong7
    // has eight and korventa-AbC123 lacks the dot, so both stay despite their age. A file ten
    // minutes old already counts as stale.
    age(".korventa-AbC123", 3600);
    age(".korventa-xyz789", 600);
    age(".korventa-new000", 0);
    const std::string locked = age(".korventa-inuse1", 3600);
    age(".korventa-toolong7", 3600);
    age("korventa-AbC123", 3600);
    age("NAMES.FIL", 3600);
    const int fd = open(locked.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // An flock lock belongs to the open file description, so it also conflicts with a second open
    // in the same process, which lets one test play both writer and cleaner.
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir), 2);
    // Closing the descriptor releases the lock, so this has to come after the cleanup call.
    close(fd);
    EXPECT_FALSE(fs::exists(JoinPath(dir, ".korventa-AbC123")));
    EXPECT_FALSE(fs::exists(JoinPath(dir, ".korventa-xyz789")));
    EXPECT_TRUE(fs::exists(JoinPath(dir, ".korventa-new000"))) << "may be a write just begun";
    EXPECT_TRUE(fs::exists(locked)) << "a write in progress holds its lock";
    EXPECT_TRUE(fs::exists(JoinPath(dir, ".korventa-toolong7")));
    EXPECT_TRUE(fs::exists(JoinPath(dir, "korventa-AbC123")));
    EXPECT_TRUE(fs::exists(JoinPath(dir, "NAMES.FIL")));
}

}  // namespace
}  // namespace korventa
