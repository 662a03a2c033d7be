/*
 * Keeps a fixed grid of topic names and composes the message for the name that was picked. A
 * cell's text is both its label and its lookup key: KeywordCellText hands it out by row and
 * column, and ComposeKeywordText compares it with the names in three topic tables and then with
 * "Aspects", whose text is worked out from a table of pairs. A cell that is renamed here must be
 * renamed in its topic table as well, or its lookup gives nothing. The tables are constant and no
 * call leaves anything behind, so the functions can be called in any order.
 */
#include "output/keywords.h"

#include <algorithm>

#include "output/outputbuffers.h"

namespace korventa {

namespace {

// Outer index is the row, inner index the column. Each text that is not empty is the name of an
// entry in Planets, Signs or Plain, except "Aspects", which ComposeKeywordText handles by itself.
// The gaps in the last column, at rows 4 and 8, are written as "" because a cell left out would be
// a null pointer, and callers may build a std::string from what they get.
constexpr const char* Cells[KeywordGridRows][KeywordGridCols] = {
    {"Sun", "Aries", "1st house", "Fire"},
    {"Moon", "Taurus", "2nd house", "Earth"},
    {"Mercury", "Gemini", "3rd house", "Air"},
    {"Venus", "Cancer", "4th house", "Water"},
    {"Mars", "Leo", "5th house", ""},
    {"Jupiter", "Virgo", "6th house", "Cardinal"},
    {"Saturn", "Libra", "7th house", "Fixed"},
    {"Uranus", "Scorpio", "8th house", "Common"},
    {"Neptune", "Sagittarius", "9th house", ""},
    {"Pluto", "Capricorn", "10th house", "General 1"},
    {"Aspects", "Aquarius", "11th house", "General 2"},
    {"Symbolism", "Pisces", "12th house", "General 3"},
};

// A planet or sign: what it stands for and its three keywords.
struct QualityTopic {
    // The lookup key. It has to equal the cell text letter for letter, as the comparison heeds
    // case and blanks.
    const char* name;
    // One paragraph without line breaks. The literals of an entry are joined with nothing between
    // them, so each piece but the last has to end in its own blank.
    const char* description;
    const char* best;
    const char* worst;
    const char* series;
};

// The values of an entry follow the order of the fields: name, description, best, worst, series.
// All five have the same type, so two values put in the wrong order still compile and simply
// appear under the wrong label.
constexpr QualityTopic Planets[] = {
    {"Sun",
     "The Sun is the core of the self: will, vitality and the purpose a person grows into. Its sign "
     "shows the style of that purpose, its house the field of life where it wants to shine.",
     "Generosity", "Arrogance", "Self-expression"},
    {"Moon",
     "The Moon is the inner life: feelings, moods, habits and the need to be cared for and to care. "
     "It shows how a person reacts before thinking and where they look for comfort.",
     "Sympathy", "Moodiness", "Response"},
    {"Mercury",
     "Mercury is the mind at work: perception, speech, learning, trade and every kind of exchange. "
     "It shows how a person gathers facts, links them and passes them on.",
     "Clarity", "Restlessness", "Communication"},
    {"Venus",
     "Venus is the wish to attract and to be at ease: love, friendship, taste, money and pleasure. "
     "It shows what a person values and how they seek harmony with others.",
     "Affection", "Vanity", "Harmony"},
    {"Mars",
     "Mars is energy in motion: desire, drive, courage and anger. It shows how a person goes after "
     "what they want and how they defend themselves.",
     "Courage", "Aggression", "Action"},
    {"Jupiter",
     "Jupiter is growth and trust: faith, wisdom, law, travel and good fortune. It shows where a "
     "person expands, finds meaning and is inclined to give or to overdo.",
     "Optimism", "Excess", "Expansion"},
    {"Saturn",
     "Saturn is form and limit: duty, time, patience, fear and the lessons learned by effort. It "
     "shows where a person must build slowly and where lasting results come.",
     "Discipline", "Rigidity", "Structure"},
    {"Uranus",
     "Uranus is the sudden and the new: freedom, invention, upheaval and insight. It shows where a "
     "person breaks with habit and where life brings surprises.",
     "Originality", "Rebellion", "Change"},
    {"Neptune",
     "Neptune is the boundless: imagination, compassion, dreams, faith and illusion. It shows where "
     "a person is inspired and where they may be confused or deceived.",
     "Compassion", "Escapism", "Inspiration"},
    {"Pluto",
     "Pluto is deep power: endings, rebirth, control and what is hidden below the surface. It shows "
     "where a person is changed at the root and where they meet the force of others.",
     "Regeneration", "Obsession", "Transformation"},
};

// Each sign's description completes the sentence "In the house where <sign>
// rules the cusp is where:".
constexpr QualityTopic Signs[] = {
    {"Aries",
     "you take the lead, act on impulse and start things. Matters of this house call for courage "
     "and quick decisions; patience is the lesson.",
     "Courage", "Impatience", "I am"},
    {"Taurus",
     "you build slowly and hold on to what you have. Matters of this house ask for steadiness, "
     "comfort and care for what is real and lasting.",
     "Steadiness", "Stubbornness", "I have"},
    {"Gemini",
     "you are curious and changeable. Matters of this house bring talk, letters, short trips and "
     "more than one thing going on at a time.",
     "Versatility", "Inconsistency", "I think"},
    {"Cancer",
     "you feel deeply and protect what is yours. Matters of this house are bound up with home, "
     "family, memory and the need to feel safe.",
     "Tenderness", "Touchiness", "I feel"},
    {"Leo",
     "you want to shine and be seen. Matters of this house call for warmth, pride, play and a "
     "generous heart, and can bring recognition.",
     "Warmth", "Vanity", "I will"},
    {"Virgo",
     "you sort, refine and serve. Matters of this house are handled with care, method and an eye "
     "for detail; worry is the pitfall.",
     "Precision", "Fault-finding", "I analyze"},
    {"Libra",
     "you seek balance and partnership. Matters of this house go best with fairness, tact and "
     "others at your side; indecision is the pitfall.",
     "Fairness", "Indecision", "I balance"},
    {"Scorpio",
     "you feel intensely and go to the bottom of things. Matters of this house involve depth, "
     "secrecy, shared resources and renewal.",
     "Determination", "Jealousy", "I desire"},
    {"Sagittarius",
     "you look far ahead and seek meaning. Matters of this house are met with optimism, "
     "frankness and a wish for freedom and wide horizons.",
     "Optimism", "Carelessness", "I see"},
    {"Capricorn",
     "you plan, climb and take responsibility. Matters of this house reward ambition, patience "
     "and hard work, though they may feel heavy.",
     "Reliability", "Coldness", "I use"},
    {"Aquarius",
     "you go your own way and think of the group. Matters of this house bring friends, causes, new "
     "ideas and the unexpected.",
     "Independence", "Aloofness", "I know"},
    {"Pisces",
     "you are open, sensitive and easily moved. Matters of this house call on compassion and "
     "imagination; clear limits protect you.",
     "Compassion", "Vagueness", "I believe"},
};

// A topic with one description.
struct PlainTopic {
    // The lookup key, matched exactly like the name of a QualityTopic.
    const char* name;
    // The whole message for the topic; no lead-in and no quality lines are added to it.
    const char* description;
};

// Entries are found by name, so their order is free. Names must stay unique, here and across
// Planets and Signs, because the first match ends the search and would hide a later entry.
constexpr PlainTopic Plain[] = {
    {"1st house",
     "The 1st house is the self as others first meet it: body, appearance, manner and the way a "
     "person starts anything. Its cusp is the Ascendant."},
    {"2nd house",
     "The 2nd house is what a person owns and earns: money, possessions, talents and the sense of "
     "their own worth."},
    {"3rd house",
     "The 3rd house is the near world: brothers and sisters, neighbours, early schooling, short "
     "journeys, letters and everyday talk."},
    {"4th house",
     "The 4th house is the root: home, family, one parent, property and the end of life. Its cusp "
     "is the lowest point of the chart."},
    {"5th house",
     "The 5th house is what a person creates and enjoys: children, love affairs, play, art, sport "
     "and taking chances."},
    {"6th house",
     "The 6th house is daily work and health: duties, routines, service, employees, small animals "
     "and the care of the body."},
    {"7th house",
     "The 7th house is the other person: marriage, partners in business, contracts and open "
     "opponents. Its cusp is the Descendant."},
    {"8th house",
     "The 8th house is what is shared and what ends: joint money, debts, inheritance, sexuality, "
     "crisis and renewal."},
    {"9th house",
     "The 9th house is the far world: long journeys, foreign lands, higher learning, law, religion "
     "and philosophy."},
    {"10th house",
     "The 10th house is the public life: career, standing, authority, ambition and the other "
     "parent. Its cusp is the Midheaven."},
    {"11th house",
     "The 11th house is friends and groups: hopes, wishes, clubs, causes and the help that comes "
     "from others."},
    {"12th house",
     "The 12th house is what lies behind the scenes: solitude, retreat, hidden fears, secret help, "
     "hospitals and service to those in need."},
    {"Fire",
     "Fire (Aries, Leo, Sagittarius) is enthusiasm and spirit: eager, warm, direct and quick to "
     "act, sometimes rash."},
    {"Earth",
     "Earth (Taurus, Virgo, Capricorn) is the practical: patient, reliable, attentive to the "
     "senses and to results, sometimes too cautious."},
    {"Air",
     "Air (Gemini, Libra, Aquarius) is the mind and relations: sociable, thoughtful, fond of ideas "
     "and words, sometimes detached."},
    {"Water",
     "Water (Cancer, Scorpio, Pisces) is feeling: sensitive, intuitive, caring and deep, sometimes "
     "overwhelmed by moods."},
    {"Cardinal",
     "Cardinal signs (Aries, Cancer, Libra, Capricorn) begin the seasons. They start things, take "
     "the initiative and meet life head on."},
    {"Fixed",
     "Fixed signs (Taurus, Leo, Scorpio, Aquarius) hold the seasons steady. They keep going, "
     "resist change and see things through."},
    {"Common",
     "Common signs (Gemini, Virgo, Sagittarius, Pisces) end the seasons and lead to the next. They "
     "adapt, learn and pass things on."},
    {"General 1",
     "A chart is read by joining three keywords. The planet says what is at work, the sign says how "
     "it works and the house says where in life it shows. Mars in Virgo in the 6th house: energy "
     "(Mars) used with precision (Virgo) in daily work (6th house)."},
    {"General 2",
     "Aspects link planets. A planet that aspects another colours the way it acts: the easy aspects "
     "let the two cooperate, the hard ones make them pull against each other and so force growth. "
     "The closer the aspect, the stronger it is."},
    {"General 3",
     "Every house cusp falls in a sign, and the planet that rules that sign tells more about the "
     "house. Look at where that ruler stands and what it aspects; the house's affairs follow it. "
     "Weigh the whole chart before judging any one part of it."},
    {"Symbolism",
     "The symbols of the planets are built from three shapes. The circle stands for spirit and the "
     "whole self, the half circle for the soul and its feelings, and the cross for matter and the "
     "world of action. The Sun is the circle with a point at its centre; Mars and Venus join the "
     "circle to an arrow and a cross."},
};

// One aspect and its keyword, printed to the left and right of an "=" sign.
struct AspectPair {
    const char* aspect;
    const char* keyword;
};
// Two pairs per line, left and right.
constexpr AspectPair AspectPairs[5][2] = {
    {{"Conjunction", "Prominence"}, {"Semi-sextile", "Growth"}},
    {{"Sextile", "Opportunity"}, {"Square", "Obstacle"}},
    {{"Trine", "Luck"}, {"Quincunx", "Expansion"}},
    {{"Semi-square", "Friction"}, {"Opposition", "Separation"}},
    {{"Sesquisquare", "Agitation"}, {"Parallel", "Intensity"}},
};

// Text that already fills the width comes back unchanged and is never cut. The size test also
// protects the subtraction: both sizes are unsigned, so a longer text would otherwise ask for an
// enormous number of blanks. "Trine" at width 12 gets 7 blanks.
std::string PadRight(const std::string& text, std::size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// The pairs in columns: each aspect name padded to its column's widest,
// so the "=" signs and the right-hand pairs stand one under another in a
// fixed-pitch font.
std::string AspectColumns() {
    // The first pass only measures, since no line can be padded before the widest entry of its
    // column is known. With the present pairs both aspect widths come to 12 ("Sesquisquare" on the
    // left, "Semi-sextile" on the right) and keywordWidth to 11 ("Opportunity").
    std::size_t aspectWidth[2] = {0, 0}, keywordWidth = 0;
    for (const auto& line : AspectPairs) {
        for (int side = 0; side < 2; ++side)
            aspectWidth[side] = std::max(aspectWidth[side], std::string(line[side].aspect).size());
        // Only the left keyword is measured. The right one ends its line, so nothing after it
        // needs lining up.
        keywordWidth = std::max(keywordWidth, std::string(line[0].keyword).size());
    }
    std::string text;
    for (const auto& line : AspectPairs) {
        // With widths 12 and 11 the right-hand aspect starts after 12 + 3 + 11 + 4 = 30 characters
        // on every line. In the third line "Trine" and "Luck" each get 7 blanks to reach that
        // point. A new pair with a longer name moves the columns without any change here.
        text += PadRight(line[0].aspect, aspectWidth[0]) + " = " + PadRight(line[0].keyword, keywordWidth) +
                "    " + PadRight(line[1].aspect, aspectWidth[1]) + " = " + line[1].keyword + CrLf;
    }
    // The last line ends with CrLf too, unlike the text from QualityLines.
    return text;
}

// The three closing lines shared by planets and signs. The first literal is wrapped in std::string
// because two plain character pointers cannot be joined with +. No CrLf follows the last line, so
// the message ends with the series text.
std::string QualityLines(const QualityTopic& t) {
    return std::string("Best quality: ") + t.best + CrLf + "Worst quality: " + t.worst + CrLf +
           "Thought series: " + t.series;
}

}  // namespace

// Returns a pointer to constant text that stays valid for the whole run and is never null, so the
// caller neither frees nor tests it.
const char* KeywordCellText(int row, int col) {
    // The bounds are tested before the table is read, as an index outside it would be undefined
    // behaviour. Row 12 gives "" here, while row 4, column 3 passes and gives the "" stored in the
    // grid.
    if (row < 0 || row >= KeywordGridRows || col < 0 || col >= KeywordGridCols) return "";
    return Cells[row][col];
}

// Searches the tables one after the other and returns at the first match. The names differ between
// the tables, so the order of the searches does not affect the result.
std::optional<std::string> ComposeKeywordText(const std::string& cellText) {
    // The comparison is by characters, not by pointer, because cellText is a std::string. Of the
    // two CrLf the first ends the description and the second makes the empty line before the
    // quality lines.
    for (const QualityTopic& t : Planets)
        if (cellText == t.name) return std::string(t.description) + CrLf + CrLf + QualityLines(t);
    // The sign's name is put into the lead-in, and the description carries on from its colon.
    // "Leo" gives "In the house where Leo rules the cusp is where:", an empty line, then "you want
    // to shine and be seen."
    for (const QualityTopic& t : Signs)
        if (cellText == t.name)
            return "In the house where " + cellText + " rules the cusp is where:" + CrLf + CrLf +
                   t.description + CrLf + CrLf + QualityLines(t);
    for (const PlainTopic& t : Plain)
        if (cellText == t.name) return std::string(t.description);
    // This topic has no table entry, as its text is put together from AspectPairs on each call.
    if (cellText == "Aspects") return AspectColumns();
    // Reached by the "" of the two gap cells, since no topic has an empty name, and by a text in
    // another letter case, such as "sun". The caller has to test for a value before using the
    // result.
    return std::nullopt;
}

}  // namespace korventa
