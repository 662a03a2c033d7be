// The Meanings window's lookups: the interpretation of one chart factor (a
// planet in a sign or a house, a rising sign, an aspect between two planets)
// picked by option index, read as one section of an interpretation file in
// the interpretation folder and shown as a new Data-window block.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "output/outputbuffers.h"

namespace korventa {

// Option captions of the five groups, index 0 first.
inline constexpr std::array<const char*, 12> MeaningSignCaptions = {
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
inline constexpr std::array<const char*, 12> MeaningHouseCaptions = {
    "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "11th", "12th"};
inline constexpr std::array<const char*, 9> MeaningPlanetCaptions = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
inline constexpr std::array<const char*, 3> MeaningAspectCaptions = {"blending", "harmonizing", "discordant"};

// The picked option of each group (option indexes); the defaults are what
// the window starts with: Libra, 7th, Sun, discordant, Moon.
struct MeaningsSelection {
    int16_t MeanSign = 6;
    int16_t MeanHouse = 6;
    int16_t MeanPlanet = 0;
    int16_t MeanAspect = 2;
    int16_t MeanPlanet2 = 1;
};

enum class MeaningKind { PlanetInSign, PlanetInHouse, RisingSign, Aspect };

// What ReadTextSection is given: the section key and the full file path.
struct MeaningLookup {
    std::string SectionKey;
    std::string InterpFilePath;
};

// The message that refuses the lookup (title "Information", exclamation
// icon), or nothing when it may go ahead. Planet in sign refuses Uranus and
// Neptune; an aspect refuses, in this order, a left planet after the right
// one, a planet with itself, and the aspects Mercury and Venus can never make
// with the Sun or with each other.
std::optional<std::string> MeaningRefusal(MeaningKind kind, const MeaningsSelection& sel);

// The key and path of a lookup; interpsDir ends with a separator.
//   planet in sign: "SUN in", interpsDir + "SIGN_Lib.TXT"
//   planet in house: "SUN in", interpsDir + "HOUSE_7.TXT"
//   rising sign: "LIBRA rising", interpsDir + "RISING.TXT"
//   aspect: "Sun discordant to Moon", interpsDir + "Sun.TXT"
// Nothing when an index lies outside its group.
std::optional<MeaningLookup> MeaningLookupFor(MeaningKind kind, const MeaningsSelection& sel,
                                              const std::string& interpsDir);

// The whole command of one button: the refusal message, or BeginOutput, an
// empty line, the section (each line after 2 blanks) and ShowDataWindow. The
// file name is matched without regard to letter case; a missing file gives
// ReadTextSection's message and a block of empty lines. True when a block was
// shown.
bool ShowMeaning(MeaningKind kind, const MeaningsSelection& sel, const std::string& interpsDir, DataOutput& out);

// The Help button's message (title "Helpful Hints", information icon).
inline constexpr const char* MeaningsHintsTitle = "Helpful Hints";
std::string MeaningsHintsText();

}  // namespace korventa
