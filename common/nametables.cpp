/*
 * Fills the fixed name tables and cuts single fields out of fixed-width texts. Signs take three
 * characters, house labels four, and per-body fields ten, so a position follows from the index
 * alone. BodyHouseText joins the fields that BodyHouseField makes for points 1 to 15, and
 * BodyField can cut them out again.
 */
#include "common/nametables.h"

namespace korventa {

NameTables FillNameTables() {
    NameTables t;
    t.BodyNames =
        "SUN       MERCURY   VENUS     MARS      JUPITER   SATURN    URANUS    NEPTUNE   "
        "PLUTO     MOON      N. NODE   S. NODE   P. OF F.  ASC       MC        ";
    t.SignAbbrevs = korventa::SignAbbrevs;
    t.HouseLabels = korventa::HouseLabels;
    t.BodyShortNames = {"",        "Sun",     "Mercury", "Venus",   "Mars",    "Jupiter",
                        "Saturn",  "Uranus",  "Neptune", "Pluto",   "Moon",    "N. Node",
                        "S. Node", "Part F.", "ASC",     "MC "};
    t.BodyNamesAspect = {"",           "Sun",        "Moon",     "Mercury",   "Venus",
                         "Mars",       "Jupiter",    "Saturn",   "Uranus",    "Neptune",
                         "Pluto",      "North Node", "South Node", "P. of F.", "Ascendant",
                         "Midheaven"};
    return t;
}

std::string SignAbbrev(int sign) {
    if (sign < 1 || sign > 12) return "   ";
    // Sign 4 starts at offset 9 and gives "CAN".
    return std::string(korventa::SignAbbrevs + 3 * (sign - 1), 3);
}

std::string BodyHouseField(const BodyHouses& houses, std::size_t k) {
    const bool angle = k == Body::Ascendant || k == Body::Midheaven;
    if (!houses.placed) return angle ? "---- -----" : std::string(10, ' ');
    // An index beyond the array counts as house 0, which gets no label.
    const int h = k < houses.house.size() ? houses.house[k] : 0;
    std::string field = h >= 1 && h <= 12 ? std::string(HouseLabels + 4 * (DisplaySlotOfHouse(h) - 1), 4)
                                          : std::string(angle ? "----" : "    ");
    // Four label characters and these six keep the field at ten.
    return field + " HOUSE";
}

std::string BodyHouseText(const BodyHouses& houses) {
    std::string text;
    text.reserve(10 * BodyCount);
    for (std::size_t k = 1; k <= BodyCount; ++k) text += BodyHouseField(houses, k);
    return text;
}

std::string BodyField(const std::string& perBodyText, int k) {
    std::size_t at = static_cast<std::size_t>(10 * (k - 1));
    // Testing k first matters: for k = 0 the offset has wrapped to a huge unsigned value.
    if (k < 1 || at >= perBodyText.size()) return std::string(10, ' ');
    std::string f = perBodyText.substr(at, 10);
    f.resize(10, ' ');
    return f;
}

}  // namespace korventa
