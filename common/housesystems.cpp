/*
 * Answers questions about a house system code by a linear scan of the HouseSystems table. The name
 * and latitude queries go through FindHouseSystem, so an unknown code yields an empty name and
 * false.
 */
#include "common/housesystems.h"

namespace korventa {

const HouseSystemEntry* FindHouseSystem(std::string_view code) {
    for (const HouseSystemEntry& e : HouseSystems)
        if (code == e.code) return &e;
    return nullptr;
}

std::string HouseSystemName(std::string_view code) {
    const HouseSystemEntry* e = FindHouseSystem(code);
    return e ? e->name : std::string();
}

bool HouseSystemAllowsAnyLatitude(std::string_view code) {
    const HouseSystemEntry* e = FindHouseSystem(code);
    return e && e->anyLatitude;
}

std::string HouseSystemCodeFromMenu(const std::array<bool, HouseSystemCount>& checked) {
    // Placidus is the fallback, so its own check mark is not read.
    for (int k = HousePlacidus + 1; k < HouseSystemCount; ++k)
        if (checked[static_cast<std::size_t>(k)]) return HouseSystems[static_cast<std::size_t>(k)].code;
    return HouseSystems[HousePlacidus].code;
}

}  // namespace korventa
