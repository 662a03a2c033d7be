// The Meanings lookups: which picks are refused and with which message (in
// the order the checks run), the section key and file of every kind, and
// the block a lookup gives in the Data window for a found, missing or
// keyless file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/paths.h"
#include "output/meanings.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/temp_folder.h"

namespace korventa {
namespace {

namespace fs = std::filesystem;

// Follows a Meanings pick through its three stages: MeaningRefusal decides whether the pick is
// allowed, MeaningLookupFor turns it into a section key and a file path, and ShowMeaning does the
// whole job and fills the Data window. The first two are tested with tables of picks, the last
// with real files in a temporary folder and recorded output. The constants are zero-based list
// positions stored in the selection; 5 is left out because no case needs it.
constexpr int16_t Sun = 0, Moon = 1, Mercury = 2, Venus = 3, Mars = 4, Saturn = 6, Uranus = 7, Neptune = 8;
constexpr int16_t Blending = 0, Harmonizing = 1, Discordant = 2;

// Sets only the two planets and the aspect. Sign and house keep their defaults, which the refusal
// cases do not depend on.
MeaningsSelection Planets(int16_t left, int16_t right, int16_t aspect) {
    MeaningsSelection s;
    s.MeanPlanet = left;
    s.MeanPlanet2 = right;
    s.MeanAspect = aspect;
    return s;
}

// The messages are compared in full, so a change of wording in the program has to be made here as
// well.
const char* const Higher = "Please select a higher planet on the left than on the right.";
const char* const Itself = "A planet cannot aspect itself. Select a different planet.";
const char* const MercurySun = "Mercury can never by far enough away from the Sun to have this kind of aspect.";
const char* const VenusSun = "Venus can never by far enough away from the Sun to have this kind of aspect.";
const char* const VenusMercury = "Venus can never by far enough away from Mercury to have this kind of aspect.";

// Each pick goes through MeaningRefusal alone, without files or a window. Some picks break two
// rules at once, and the expected text then shows which check comes first: Venus left of Sun with
// a discordant aspect must give the order message, not the one about Venus and the Sun.
TEST(MeaningRefusals, InTheOrderTheyAreTested) {
    struct Case {
        const char* name;
        MeaningKind kind;
        MeaningsSelection sel;
        const char* want;  // nullptr: allowed
    };
    // The rows sit on both sides of each limit. For signs, Saturn (6) is the last planet allowed
    // and Uranus (7) the first refused, while houses accept Neptune. Sun with Venus may harmonize,
    // but Sun with Mercury may not.
    const Case cases[] = {
        {"Neptune in a sign", MeaningKind::PlanetInSign, Planets(Neptune, Moon, Discordant),
         "Uranus - Pluto sign positions are not delineated."},
        {"Uranus in a sign", MeaningKind::PlanetInSign, Planets(Uranus, Moon, Discordant),
         "Uranus - Pluto sign positions are not delineated."},
        {"Saturn in a sign", MeaningKind::PlanetInSign, Planets(Saturn, Moon, Discordant), nullptr},
        {"Neptune in a house", MeaningKind::PlanetInHouse, Planets(Neptune, Moon, Discordant), nullptr},
        {"rising sign ignores the planets", MeaningKind::RisingSign, Planets(Neptune, Sun, Discordant), nullptr},
        {"Moon left of Sun, blending", MeaningKind::Aspect, Planets(Moon, Sun, Blending), Higher},
        {"Moon left of Sun, harmonizing", MeaningKind::Aspect, Planets(Moon, Sun, Harmonizing), Higher},
        {"Venus left of Sun, discordant: order first", MeaningKind::Aspect, Planets(Venus, Sun, Discordant), Higher},
        {"Sun with itself", MeaningKind::Aspect, Planets(Sun, Sun, Blending), Itself},
        {"Neptune with itself", MeaningKind::Aspect, Planets(Neptune, Neptune, Discordant), Itself},
        {"Sun-Mercury blending", MeaningKind::Aspect, Planets(Sun, Mercury, Blending), nullptr},
        {"Sun-Mercury harmonizing", MeaningKind::Aspect, Planets(Sun, Mercury, Harmonizing), MercurySun},
        {"Sun-Mercury discordant", MeaningKind::Aspect, Planets(Sun, Mercury, Discordant), MercurySun},
        {"Sun-Venus blending", MeaningKind::Aspect, Planets(Sun, Venus, Blending), nullptr},
        {"Sun-Venus harmonizing", MeaningKind::Aspect, Planets(Sun, Venus, Harmonizing), nullptr},
        {"Sun-Venus discordant", MeaningKind::Aspect, Planets(Sun, Venus, Discordant), VenusSun},
        {"Mercury-Venus harmonizing", MeaningKind::Aspect, Planets(Mercury, Venus, Harmonizing), nullptr},
        {"Mercury-Venus discordant", MeaningKind::Aspect, Planets(Mercury, Venus, Discordant), VenusMercury},
        {"Sun-Moon discordant", MeaningKind::Aspect, Planets(Sun, Moon, Discordant), nullptr},
        {"Mars-Neptune discordant", MeaningKind::Aspect, Planets(Mars, Neptune, Discordant), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto got = MeaningRefusal(c.kind, c.sel);
        // A pick that was wrongly allowed has no text to compare, so value_or supplies "(allowed)"
        // and the failure stays readable.
        if (c.want)
            EXPECT_EQ(got.value_or("(allowed)"), c.want);
        else
            EXPECT_FALSE(got) << *got;
    }
}

TEST(MeaningLookups, KeyAndFileOfEachKind) {
    const std::string dir = "/texts/";
    // The cases below pin down what an untouched selection means: Sun on the left, Moon on the
    // right, Libra, the 7th house and the discordant aspect.
    MeaningsSelection defaults;
    MeaningsSelection tenth;
    // Positions start at 0 but the file numbers at 1, so house 9 must read HOUSE_10.TXT.
    tenth.MeanHouse = 9;
    tenth.MeanPlanet = Mars;
    MeaningsSelection pisces;
    pisces.MeanSign = 11;
    pisces.MeanPlanet = Mercury;
    struct Case {
        const char* name;
        MeaningKind kind;
        MeaningsSelection sel;
        const char* key;
        const char* file;
    };
    // Planet and rising keys carry the name in capitals, while aspect keys keep the mixed case. An
    // aspect is looked up in the file of the left planet, so Mars blending with Saturn reads
    // Mars.TXT.
    const Case cases[] = {
        {"defaults: Sun in Libra", MeaningKind::PlanetInSign, defaults, "SUN in", "SIGN_Lib.TXT"},
        {"Mercury in Pisces", MeaningKind::PlanetInSign, pisces, "MERCURY in", "SIGN_Pis.TXT"},
        {"defaults: Sun in the 7th", MeaningKind::PlanetInHouse, defaults, "SUN in", "HOUSE_7.TXT"},
        {"10th option reads HOUSE_10", MeaningKind::PlanetInHouse, tenth, "MARS in", "HOUSE_10.TXT"},
        {"defaults: Libra rising", MeaningKind::RisingSign, defaults, "LIBRA rising", "RISING.TXT"},
        {"Pisces rising", MeaningKind::RisingSign, pisces, "PISCES rising", "RISING.TXT"},
        {"defaults: Sun discordant to Moon", MeaningKind::Aspect, defaults, "Sun discordant to Moon", "Sun.TXT"},
        {"Sun harmonizing with Moon", MeaningKind::Aspect, Planets(Sun, Moon, Harmonizing),
         "Sun harmonizing with Moon", "Sun.TXT"},
        {"Mars blending with Saturn", MeaningKind::Aspect, Planets(Mars, Saturn, Blending),
         "Mars blending with Saturn", "Mars.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto got = MeaningLookupFor(c.kind, c.sel, dir);
        // Ends the test before an empty result is dereferenced in the next lines.
        ASSERT_TRUE(got);
        EXPECT_EQ(got->SectionKey, c.key);
        EXPECT_EQ(got->InterpFilePath, dir + c.file);
    }
    MeaningsSelection outside;
    // Houses run from 0 to 11, so 12 is the first position without a file; the lookup must return
    // nothing rather than a path to HOUSE_13.TXT.
    outside.MeanHouse = 12;
    EXPECT_FALSE(MeaningLookupFor(MeaningKind::PlanetInHouse, outside, dir));
    // Back to the defaults, so that only the aspect, one past Discordant (2), can make the second
    // lookup fail.
    outside = MeaningsSelection{};
    outside.MeanAspect = 3;
    EXPECT_FALSE(MeaningLookupFor(MeaningKind::Aspect, outside, dir));
}

// dir ends in a separator, as the interpretation folder does.
class MeaningBlocks : public TempFolderTest, protected fixtures::RecordingOutput {
protected:
    void SetUp() override {
        // The base SetUp has to come first, because the separator is added to the folder name it
        // leaves in dir.
        TempFolderTest::SetUp();
        dir = JoinPath(dir, "");
    }
};

// The default pick asks for "SUN in" in SIGN_Lib.TXT. The Moon section before it is passed over,
// and the heading is matched despite its capitals and its two leading blanks. Those blanks are
// kept and two more are added, which gives four. The empty line inside the section does not end
// it, but "[]" does, so the Mars heading is not copied.
TEST_F(MeaningBlocks, SectionFromAFileSpelledInAnotherCase) {
    Write("SIGN_LIB.TXT",
          "MOON IN LIBRA\r\nmoon text\r\n*\r\n  SUN IN LIBRA\r\nsun text\r\n\r\nmore\r\n[]\r\nMARS IN LIBRA\r\n");
    EXPECT_TRUE(ShowMeaning(MeaningKind::PlanetInSign, MeaningsSelection{}, dir, out));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(window.text, "\r\n    SUN IN LIBRA\r\n  sun text\r\n  \r\n  more\r\n\r\n\r\n")
        << "empty first line, the section after 2 blanks, the added line, the spare";
    EXPECT_EQ(window.caption, "Korventa - Data");
}

TEST_F(MeaningBlocks, RefusalWritesNothing) {
    // The file holds the very section asked for, so text would appear if the refusal did not stop
    // the lookup.
    Write("SIGN_LIB.TXT", "NEPTUNE IN LIBRA\r\ntext\r\n");
    MeaningsSelection neptune;
    neptune.MeanPlanet = Neptune;
    EXPECT_FALSE(ShowMeaning(MeaningKind::PlanetInSign, neptune, dir, out));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Uranus - Pluto sign positions are not delineated.");
    EXPECT_EQ(messages.shown[0].title, "Information");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(buffers.OutputAllCount, 0);
    EXPECT_EQ(window.loads, 0) << "not even a block is started";
    EXPECT_TRUE(window.texts.empty());
}

TEST_F(MeaningBlocks, MissingFileSaysSoAndShowsEmptyLines) {
    // The result is true even though no file exists: false is expected for a refused pick, not for
    // one that finds no text.
    EXPECT_TRUE(ShowMeaning(MeaningKind::Aspect, Planets(Sun, Moon, Harmonizing), dir, out));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot find the file called " + dir + "Sun.TXT.");
    EXPECT_EQ(messages.shown[0].title, "Warning!");
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(window.text, "\r\n\r\n\r\n");
}

// House 9 leads to HOUSE_10.TXT, which exists but has no line starting with "MARS in". The block
// is the same as for a missing file; only the absence of a message tells the two apart.
TEST_F(MeaningBlocks, KeyNotInTheFileShowsEmptyLinesWithoutMessage) {
    Write("HOUSE_10.TXT", "SUN IN THE TENTH\r\ntext\r\n");
    MeaningsSelection mars;
    mars.MeanPlanet = Mars;
    mars.MeanHouse = 9;
    EXPECT_TRUE(ShowMeaning(MeaningKind::PlanetInHouse, mars, dir, out));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(window.text, "\r\n\r\n\r\n");
}

// The lines are joined by CR LF, with no line end after the third.
TEST(MeaningHints, ThreeLines) {
    EXPECT_EQ(MeaningsHintsText(),
              "1. Double-click on Sign/Asc Sign for interpretation.\r\n"
              "2. Double-click on House for interpretation.\r\n"
              "3. Double-click on Aspect for interpretation.");
}

}  // namespace
}  // namespace korventa
