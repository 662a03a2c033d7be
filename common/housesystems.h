// The house systems: their order in the Houses menu, the codes a chart keeps
// (BirthData::HouseSystemCode) and the names the listing and the wheel show.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korventa {

enum HouseSystem : int {
    HousePlacidus = 0,
    HouseRegiomontanus,
    HouseKoch,
    HouseCampanus,
    HousePorphyry,
    HouseEqualAsc,
    HouseEqualMC,
    HouseMeridian,
    HouseMorinus
};
inline constexpr int HouseSystemCount = 9;

struct HouseSystemEntry {
    HouseSystem system;
    const char* code;
    const char* name;
    // The system is defined at every latitude, so the checks do not stop
    // charts beyond 66 degrees.
    bool anyLatitude;
};

// In menu order: HouseSystems[s].system == s.
inline constexpr std::array<HouseSystemEntry, HouseSystemCount> HouseSystems = {{
    {HousePlacidus, "P", "Placidus", false},
    {HouseRegiomontanus, "R", "Regiomontanus", false},
    {HouseKoch, "K", "Koch", false},
    {HouseCampanus, "C", "Campanus", false},
    {HousePorphyry, "O", "Porphyry", false},
    {HouseEqualAsc, "EA", "Equal - Ascendant", false},
    {HouseEqualMC, "EM", "Equal - MC", false},
    {HouseMeridian, "M", "Meridian", true},
    {HouseMorinus, "I", "Morinus", true},
}};

// The entry of a code; nullptr for a code that is none of them.
const HouseSystemEntry* FindHouseSystem(std::string_view code);

// The shown name of a code; empty for an unknown code.
std::string HouseSystemName(std::string_view code);

// True for the codes of systems defined at every latitude.
bool HouseSystemAllowsAnyLatitude(std::string_view code);

// The code of the checked Houses menu item, given in menu order: the first
// one checked after Placidus, or "P" when none of those is.
std::string HouseSystemCodeFromMenu(const std::array<bool, HouseSystemCount>& checked);

}  // namespace korventa
