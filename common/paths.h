// Path joining and file lookup in the program folder.
#pragma once

#include <string>

namespace korventa {

// folder + the platform's separator + name (no doubled separator).
std::string JoinPath(const std::string& folder, const std::string& name);

// The folder part of a path, without a trailing separator ("" when none).
std::string ParentFolder(const std::string& path);

// The last component of a path.
std::string FileNamePart(const std::string& path);

// The path of `name` inside `folder`, matching the name without regard to
// case. An exact match wins; with no match the plain join is returned, so a
// new file is created with the spelling given.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// True when the path names an existing regular file.
bool FileExists(const std::string& path);

}  // namespace korventa
