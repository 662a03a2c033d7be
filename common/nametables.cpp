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
    return std::string(korventa::SignAbbrevs + 3 * (sign - 1), 3);
}

std::string InitialBodyHouseText() { return std::string(130, ' ') + "---- --------- -----"; }

std::string BodyField(const std::string& perBodyText, int k) {
    std::size_t at = static_cast<std::size_t>(10 * (k - 1));
    if (k < 1 || at >= perBodyText.size()) return std::string(10, ' ');
    std::string f = perBodyText.substr(at, 10);
    f.resize(10, ' ');
    return f;
}

}  // namespace korventa
