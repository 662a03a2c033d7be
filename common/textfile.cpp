/*
 * Reads whole files, splits and joins their lines, and replaces files through a temporary one. A
 * replacement resolves links first, writes and syncs the temporary file in the target's own
 * folder, then renames it over the target, so a failure before the rename leaves the old contents
 * in place. The writer's lock on the temporary file is what the clean-up tests before it deletes
 * leftovers, so name pattern, lock and age limit must be changed together.
 */
#include "common/textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/paths.h"

namespace korventa {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Non-blocking, so that a pipe under a data file's name cannot hang the
    // program; only a regular file is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    // The reported size only saves reallocations; the loop below reads to the actual end, even if
    // the file has grown or shrunk since.
    if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            // A signal can interrupt the read before any data arrives; that is no error, so the
            // read is repeated.
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// Drops every trailing carriage return, so "a\r\r" gives 1. A line feed is not looked for and
// would count as text.
std::size_t LengthWithoutLineEnd(const std::string& line) {
    std::size_t len = line.size();
    while (len > 0 && line[len - 1] == '\r') --len;
    return len;
}

// The text and end of each line are kept apart so that the original ends can be written back.
// "a\r\nb" gives "a" with "\r\n", then "b" with an empty end. A final line feed adds no empty line
// after it, and empty text gives no lines.
std::vector<LineWithEnd> SplitLinesWithEnds(const std::string& text) {
    std::vector<LineWithEnd> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find('\n', start);
        std::size_t stop = nl == std::string::npos ? text.size() : nl;
        std::size_t length = stop - start;
        while (length > 0 && text[start + length - 1] == '\r') --length;
        // No further line feed: this is the last line. Text of nothing but carriage returns still
        // yields one empty line, because no line precedes it.
        if (nl == std::string::npos) {
            // Carriage returns alone at the very end are the last line's end.
            if (length == 0 && !lines.empty()) break;
            lines.push_back({text.substr(start, length), ""});
            break;
        }
        // The end runs from the first stripped carriage return through the line feed; for "a\r\n"
        // that is 3 - 0 - 1 = 2 characters.
        lines.push_back({text.substr(start, length), text.substr(start + length, nl + 1 - start - length)});
        start = nl + 1;
    }
    return lines;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (LineWithEnd& line : SplitLinesWithEnds(text)) lines.push_back(std::move(line.text));
    return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
    auto text = ReadWholeFile(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

// The last line gets its end too, so splitting the result gives back the same number of lines. An
// empty list gives an empty text.
std::string JoinLinesCRLF(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

// Renaming onto a symbolic link would replace the link itself; following it first keeps the link
// and changes the file behind it.
std::string ResolvedWritePath(const std::string& path) {
    std::string current = path;
    // A bounded walk, so a loop of links cannot hang the program.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        // A path that does not exist ends the walk as well, so a new file can be created there,
        // even through a dangling link.
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        // One byte more than the link's size: a result that fills the buffer may be cut short and
        // is not followed. Links reported with size 0 get room for 255.
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return current;
        std::string next(target.data(), static_cast<std::size_t>(n));
        // A relative target counts from the folder that holds the link, not from the working
        // folder: /a/b pointing to c leads to /a/c.
        if (next.front() != '/') {
            std::string folder = ParentFolder(current);
            next = folder.empty() ? next : JoinPath(folder, next);
        }
        current = next;
    }
    return current;
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st {};
    // A missing file is not read-only, which lets a replacement create it.
    if (::stat(path.c_str(), &st) != 0) return false;
    // The permission bits count even for a user who could write anyway.
    if ((st.st_mode & 0222) == 0) return true;
    // Asks with the effective user's rights, and only a refusal for lack of permission counts;
    // other errors are left to show up in the write itself.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

namespace {

constexpr const char* TempPrefix = ".korventa-";
constexpr std::size_t TempSuffixLength = 6;

// Makes a finished rename durable; a folder that cannot be synced (some
// file systems refuse) changes nothing about the write itself.
void SyncFolder(const std::string& folder) {
    int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const std::string& content, std::string* error,
                         const std::string& modeFrom) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    const std::string target = ResolvedWritePath(path);
    if (IsReadOnlyFile(target)) return fail("The file " + target + " is read-only.");
    std::string folder = ParentFolder(target);
    // The temporary file sits beside the target because a rename cannot cross file systems.
    std::string templ = JoinPath(folder.empty() ? "." : folder, std::string(TempPrefix) + "XXXXXX");
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail("Cannot create a temporary file in " + folder + ": " + std::strerror(errno));
    // Held until the file is renamed and closed: the start-up clean-up
    // leaves a locked temporary file alone.
    ::flock(fd, LOCK_EX);
    std::string tmp(name.data());
    // Keep the permissions of the file being replaced (or of modeFrom); a
    // new file gets the usual permissions under the user's umask.
    struct stat st {};
    mode_t mode;
    // modeFrom comes first; if it is empty or cannot be examined, the target's own mode is used,
    // and only when that fails too the default.
    if ((!modeFrom.empty() && ::stat(modeFrom.c_str(), &st) == 0) || ::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is put back at once. With 022 a new file
        // gets 0666 & ~022 = 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    const char* p = content.data();
    std::size_t left = content.size();
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("Cannot write " + target + ": " + why);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (::fsync(fd) != 0) {
        std::string why = std::strerror(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("Cannot write " + target + ": " + why);
    }
    if (std::rename(tmp.c_str(), target.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("Cannot replace " + target + ": " + why);
    }
    SyncFolder(folder);
    if (::close(fd) != 0) return fail("Cannot write " + target + ": " + std::strerror(errno));
    return true;
}

int RemoveStaleTemporaryFiles(const std::string& folder) {
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return 0;
    const std::string prefix = TempPrefix;
    // Taken once before the scan, so all entries are measured against the same moment.
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (dirent* e = ::readdir(d)) {
        std::string entry = e->d_name;
        // Only names of the exact pattern are considered: the 10 characters of the prefix plus the
        // 6 that mkostemp fills in.
        if (entry.size() != prefix.size() + TempSuffixLength || entry.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string path = JoinPath(folder, entry);
        // A symbolic link of that name fails to open and is skipped, and a pipe does not block the
        // scan.
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        // A file changed moments ago may belong to a write that has only
        // just created it and not yet locked it.
        bool stale = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > 10 &&
                     ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        // The lock is tried without waiting, so a file still held by a writer stays. Only files
        // really unlinked are counted.
        if (stale && ::unlink(path.c_str()) == 0) ++removed;
        ::close(fd);
    }
    ::closedir(d);
    return removed;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, std::string* error) {
    return ReplaceFileContents(path, JoinLinesCRLF(lines), error);
}

}  // namespace korventa
