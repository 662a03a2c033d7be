// Shared by the fuzz targets: the input as a file in a folder of its own
// (in memory where the system has /dev/shm), for the readers that take a
// path, and a hard stop that libFuzzer reports as a crash when a property
// of a reader does not hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/textfile.h"

namespace korventa::fuzz {

inline const std::string& Folder() {
    static const std::string folder = [] {
        char templ[] = "/dev/shm/korventa-fuzz-XXXXXX";
        if (mkdtemp(templ)) return std::string(templ);
        char fallback[] = "/tmp/korventa-fuzz-XXXXXX";
        if (mkdtemp(fallback)) return std::string(fallback);
        std::abort();
    }();
    return folder;
}

// Writes the bytes as `name` in the fuzz folder and returns its path.
inline std::string PutFile(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = Folder() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

#define FUZZ_REQUIRE(condition)                                                   \
    do {                                                                          \
        if (!(condition)) {                                                       \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition,     \
                         __FILE__, __LINE__);                                     \
            std::abort();                                                         \
        }                                                                         \
    } while (0)

}  // namespace korventa::fuzz
