/*
 * Checks one fixed table of house systems together with the lookups by code and the choice made
 * from a menu. Position, enum value and code are tied together: an entry's enum value is its
 * index, and looking up its code must lead back to that same entry. The lookup cases then add
 * codes that are not in the table, and the menu cases turn a set of check marks, indexed by the
 * same enum, into a code.
 */
#include "common/housesystems.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace korventa {
namespace {

TEST(HouseSystems, TableInMenuOrderWithDistinctCodes) {
    std::set<std::string> codes;
    for (std::size_t k = 0; k < HouseSystems.size(); ++k) {
        SCOPED_TRACE(HouseSystems[k].name);
        EXPECT_EQ(static_cast<std::size_t>(HouseSystems[k].system), k);
        // Compares addresses, not contents: the lookup must return the table's own entry, and a
        // code used twice would fail for one of its two entries.
        EXPECT_EQ(FindHouseSystem(HouseSystems[k].code), &HouseSystems[k]);
        codes.insert(HouseSystems[k].code);
    }
    EXPECT_EQ(codes.size(), HouseSystems.size());
}

TEST(HouseSystems, NamesAndLatitudeLimitByCode) {
    struct Case { const char* code; const char* name; bool anyLatitude; };
    const Case cases[] = {
        {"P", "Placidus", false},       {"R", "Regiomontanus", false}, {"K", "Koch", false},
        {"C", "Campanus", false},       {"O", "Porphyry", false},      {"EA", "Equal - Ascendant", false},
        {"EM", "Equal - MC", false},    {"M", "Meridian", true},       {"I", "Morinus", true},
        {"", "", false},                {"p", "", false},              {"E", "", false},
        {"EAX", "", false},
    };
    // Codes match whole and in exact case: "p", "E" and "EAX" find nothing, which means an empty
    // name, no latitude permission and a null entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(HouseSystemName(c.code), c.name);
        EXPECT_EQ(HouseSystemAllowsAnyLatitude(c.code), c.anyLatitude);
        EXPECT_EQ(FindHouseSystem(c.code) != nullptr, *c.name != '\0');
    }
}

TEST(HouseSystemMenu, FirstCheckedItemDecides) {
    using Checks = std::array<bool, HouseSystemCount>;
    auto with = [](std::initializer_list<HouseSystem> on) {
        Checks c{};
        for (HouseSystem s : on) c[static_cast<std::size_t>(s)] = true;
        return c;
    };
    struct Case { const char* name; Checks checks; const char* want; };
    // Placidus is both the fallback and the weakest choice: no check gives "P", but Placidus with
    // Porphyry gives "O". Among the others the earlier one wins, so Koch with Morinus gives "K".
    const Case cases[] = {
        {"none", {}, "P"},
        {"only Placidus", with({HousePlacidus}), "P"},
        {"Regiomontanus", with({HouseRegiomontanus}), "R"},
        {"Campanus", with({HouseCampanus}), "C"},
        {"Porphyry", with({HousePorphyry}), "O"},
        {"Equal - Asc", with({HouseEqualAsc}), "EA"},
        {"Equal - MC", with({HouseEqualMC}), "EM"},
        {"Meridian", with({HouseMeridian}), "M"},
        {"Morinus", with({HouseMorinus}), "I"},
        {"Koch and Morinus", with({HouseKoch, HouseMorinus}), "K"},
        {"Placidus and Porphyry", with({HousePlacidus, HousePorphyry}), "O"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HouseSystemCodeFromMenu(c.checks), c.want);
    }
}

}  // namespace
}  // namespace korventa
