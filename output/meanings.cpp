/*
 * Turns the options picked in the window into a section key and a file path, and shows that
 * section as a block. ShowMeaning runs the steps in order: MeaningRefusal may stop the lookup with
 * a message, MeaningLookupFor builds key and path, and ReadTextSection fills the block between
 * BeginOutput and ShowDataWindow. The selection is only read, so nothing is kept between calls.
 */
#include "output/meanings.h"

#include <cctype>

#include "common/paths.h"
#include "output/interptext.h"

namespace korventa {

namespace {

// Gives no value for an index outside the list, which lets the callers check the range and fetch
// the text in one step.
template <std::size_t N>
std::optional<std::string> Caption(const std::array<const char*, N>& captions, int16_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return std::string(captions[static_cast<std::size_t>(index)]);
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The path as given when it exists, else the file of that name in any letter
// case, else the path as given (so a message names what was asked for).
std::string ExistingPathNoCase(const std::string& path) {
    if (FileExists(path)) return path;
    const std::string found = FindFileNoCase(ParentFolder(path), FileNamePart(path));
    return FileExists(found) ? found : path;
}

// Positions in MeaningPlanetCaptions and MeaningAspectCaptions; they must change together with
// those lists.
constexpr int16_t Sun = 0, Mercury = 2, Venus = 3, Uranus = 7, Neptune = 8;
constexpr int16_t Harmonizing = 1, Discordant = 2;

}  // namespace

std::optional<std::string> MeaningRefusal(MeaningKind kind, const MeaningsSelection& sel) {
    if (kind == MeaningKind::PlanetInSign) {
        if (sel.MeanPlanet == Uranus || sel.MeanPlanet == Neptune)
            return "Uranus - Pluto sign positions are not delineated.";
        return std::nullopt;
    }
    if (kind != MeaningKind::Aspect) return std::nullopt;
    const int16_t a = sel.MeanPlanet, b = sel.MeanPlanet2, kindOf = sel.MeanAspect;
    // The checks below rely on this order: they test Sun with Mercury, for example, but not
    // Mercury with Sun. It also ties each pair to one file, that of the planet listed first.
    if (a > b) return "Please select a higher planet on the left than on the right.";
    if (Caption(MeaningPlanetCaptions, a) == Caption(MeaningPlanetCaptions, b))
        return "A planet cannot aspect itself. Select a different planet.";
    // Blending passes for this pair. For Sun and Venus harmonizing passes as well, and only
    // discordant is refused.
    if (a == Sun && b == Mercury && (kindOf == Harmonizing || kindOf == Discordant))
        return "Mercury can never by far enough away from the Sun to have this kind of aspect.";
    if (a == Sun && b == Venus && kindOf == Discordant)
        return "Venus can never by far enough away from the Sun to have this kind of aspect.";
    if (a == Mercury && b == Venus && kindOf == Discordant)
        return "Venus can never by far enough away from Mercury to have this kind of aspect.";
    return std::nullopt;
}

std::optional<MeaningLookup> MeaningLookupFor(MeaningKind kind, const MeaningsSelection& sel,
                                              const std::string& interpsDir) {
    switch (kind) {
        case MeaningKind::PlanetInSign: {
            auto planet = Caption(MeaningPlanetCaptions, sel.MeanPlanet);
            auto sign = Caption(MeaningSignCaptions, sel.MeanSign);
            if (!planet || !sign) return std::nullopt;
            return MeaningLookup{Upper(*planet) + " in", interpsDir + "SIGN_" + sign->substr(0, 3) + ".TXT"};
        }
        case MeaningKind::PlanetInHouse: {
            auto planet = Caption(MeaningPlanetCaptions, sel.MeanPlanet);
            // The house caption serves only as a range check; the file name uses the number, so
            // index 6 gives "HOUSE_7.TXT".
            if (!planet || !Caption(MeaningHouseCaptions, sel.MeanHouse)) return std::nullopt;
            return MeaningLookup{Upper(*planet) + " in",
                                 interpsDir + "HOUSE_" + std::to_string(sel.MeanHouse + 1) + ".TXT"};
        }
        case MeaningKind::RisingSign: {
            auto sign = Caption(MeaningSignCaptions, sel.MeanSign);
            if (!sign) return std::nullopt;
            return MeaningLookup{Upper(*sign) + " rising", interpsDir + "RISING.TXT"};
        }
        case MeaningKind::Aspect: {
            // Runs parallel to MeaningAspectCaptions. The caption check below also guards the
            // index into this array.
            static constexpr const char* Relations[] = {"blending with", "harmonizing with", "discordant to"};
            auto first = Caption(MeaningPlanetCaptions, sel.MeanPlanet);
            auto second = Caption(MeaningPlanetCaptions, sel.MeanPlanet2);
            if (!first || !second || !Caption(MeaningAspectCaptions, sel.MeanAspect)) return std::nullopt;
            return MeaningLookup{*first + " " + Relations[sel.MeanAspect] + " " + *second,
                                 interpsDir + *first + ".TXT"};
        }
    }
    // Reached only by a kind that is none of the enum's values.
    return std::nullopt;
}

bool ShowMeaning(MeaningKind kind, const MeaningsSelection& sel, const std::string& interpsDir, DataOutput& out) {
    // Comes before BeginOutput, so a refused lookup starts no block.
    if (auto refusal = MeaningRefusal(kind, sel)) {
        out.messages.Show(*refusal, MsgIcon::Exclamation, MsgButtons::Ok, "Information");
        return false;
    }
    auto lookup = MeaningLookupFor(kind, sel, interpsDir);
    // An index outside its group ends the command without a message or a block.
    if (!lookup) return false;
    BeginOutput(out);
    AppendBlankLine(out);
    // The files are spelled differently by different callers (SIGN_Lib.TXT
    // here, SIGN_LIB.TXT in the report); the name is matched in any case.
    ReadTextSection(lookup->SectionKey, ExistingPathNoCase(lookup->InterpFilePath), out);
    // Runs whether or not the section was found, so true means that a block was shown, not that it
    // holds any text.
    ShowDataWindow(out);
    return true;
}

std::string MeaningsHintsText() {
    return std::string("1. Double-click on Sign/Asc Sign for interpretation.") + CrLf +
           "2. Double-click on House for interpretation." + CrLf + "3. Double-click on Aspect for interpretation.";
}

}  // namespace korventa
