// The delivered help texts say what the program does: no sentence that the
// windows contradict, the combined HELPFILE in step with the single texts,
// and the sample lines equal to the delivered files.
#include <filesystem>

#include <gtest/gtest.h>

#include "common/paths.h"
#include "common/textfile.h"
#include "tests/fixtures/delivered_text.h"

namespace korventa {
namespace {

using fixtures::Delivered;
using fixtures::Flowed;

TEST(HelpTexts, SayWhatTheWindowsDo) {
    // Each row pairs a sentence that must be gone with the one that must stand in its place, so
    // deleting the wrong sentence alone does not pass.
    struct Case { const char* name; const char* file; const char* wrong; const char* right; };
    const Case cases[] = {
        {"picker: drives at the bottom right", "SELECT.HLP", "The top list", "At the bottom right: the roots"},
        {"picker: files at the left", "SELECT.HLP", "are shown below", "File list At the left"},
        {"picker: folders at the right", "SELECT.HLP", "shown below", "Folder list At the right"},
        {"picker: opens at the current file", "SELECT.HLP", "starts in the program folder",
         "opens in the folder of the current file"},
        {"cities editor: no save under a new name", "LONGLAT.HLP", "save a copy under a new name",
         "make an empty plain-text file whose name ends in .LL"},
        {"wheel: intercepted signs outside the rim", "WHEELS.HLP", "is shown inside that house",
         "shown just outside the rim of the wheel"},
        {"wheel: personal lines on the full page only", "WHEELS.HLP",
         "full page or half page, with the personal heading lines",
         "Only the full page carries the personal heading lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Flowed(Delivered(c.file));
        // An empty text would pass the search for the wrong phrase, so it is ruled out first.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find(c.wrong), std::string::npos);
        EXPECT_NE(text.find(c.right), std::string::npos);
    }
}

TEST(HelpTexts, TheCombinedHelpHoldsEverySingleText) {
    const std::string all = Delivered("HELPFILE");
    ASSERT_FALSE(all.empty());
    // Walking the folder brings a newly added .HLP file under the check without a change here. The
    // ending is compared in upper case only, and HELPFILE itself does not have it.
    for (const auto& entry : std::filesystem::directory_iterator(KORVENTA_DATA_DIR)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".HLP")) continue;
        SCOPED_TRACE(name);
        std::string text = Delivered(name);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        // Only the line ends at the tail were cut off, so everything inside the text must match
        // byte for byte. The order of the texts in HELPFILE is not checked.
        EXPECT_NE(all.find(text), std::string::npos);
    }
}

TEST(HelpTexts, TheSamplePersonIsTheDeliveredOne) {
    auto names = ReadTextLines(JoinPath(KORVENTA_DATA_DIR, "NAMES.FIL"));
    ASSERT_TRUE(names && !names->empty());
    const std::string jane = (*names)[0];
    // With start position 0, rfind can match only at the very beginning, which makes it a
    // starts-with test.
    ASSERT_EQ(jane.rfind("Jane Doe,", 0), 0u);
    for (const char* file : {"NAMES.HLP", "NAMEEDIT.HLP", "HELPFILE"}) {
        SCOPED_TRACE(file);
        const std::string text = Delivered(file);
        std::size_t at = text.find("Jane Doe,");
        ASSERT_NE(at, std::string::npos);
        // Each mention is compared over the full length of the delivered line, so one outdated
        // copy fails even beside correct ones. A mention cut short at the end of the text fails
        // too, since substr just returns fewer characters.
        for (; at != std::string::npos; at = text.find("Jane Doe,", at + 1))
            EXPECT_EQ(text.substr(at, jane.size()), jane);
    }
}

}  // namespace
}  // namespace korventa
