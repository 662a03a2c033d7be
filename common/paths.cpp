/*
 * Builds and splits path strings by text alone; only the name lookup and the existence test ask
 * the file system. Both pass an error_code, so a folder that cannot be read counts as no match
 * instead of throwing.
 */
#include "common/paths.h"

#include <filesystem>
#include <system_error>

#include "common/textcase.h"

namespace korventa {

namespace fs = std::filesystem;

std::string JoinPath(const std::string& folder, const std::string& name) {
    constexpr char sep = fs::path::preferred_separator;
    if (folder.empty()) return name;
    if (folder.back() == sep || folder.back() == '/') return folder + name;
    return folder + sep + name;
}

std::string ParentFolder(const std::string& path) {
    auto pos = path.find_last_of("/\\");
    if (pos == std::string::npos) return {};
    // A separator at position 0 is the root itself: "/a" gives "/", not the empty string that
    // stands for no folder.
    if (pos == 0) return path.substr(0, 1);
    return path.substr(0, pos);
}

std::string FileNamePart(const std::string& path) {
    auto pos = path.find_last_of("/\\");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    std::string plain = JoinPath(folder, name);
    std::error_code ec;
    if (fs::exists(plain, ec)) return plain;
    // An empty folder is listed as ".", yet the result is joined to the empty name and stays a
    // bare file name.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EqualNoCase(entry, name)) return JoinPath(folder, entry);
    }
    return plain;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace korventa
