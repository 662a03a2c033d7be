// The atlas exchange file TSRTEMP.TXT: reading it, the question built
// from it, and the fill of the input window after Yes.
#include <chrono>
#include <filesystem>
#include <string>

#include "shell/atlaslink.h"
#include "tests/fuzz/fuzz_file.h"

using namespace korventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool pathFile = [] {
        const std::string folder = fuzz::Folder() + "/";
        fuzz::PutFile("PCATPATH.TXT", reinterpret_cast<const uint8_t*>(folder.data()), folder.size());
        return true;
    }();
    (void)pathFile;
    fuzz::PutFile("TSRTEMP.TXT", data, size);
    AtlasExchange ex = ReadAtlasExchange(fuzz::Folder(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    if (!ex.Ok) return 0;
    FUZZ_REQUIRE(ex.AtlasTZ >= -13 && ex.AtlasTZ <= 12);
    AtlasQuestionText(ex);
    std::string message;
    FillFromAtlas(ex, &message);
    return 0;
}
