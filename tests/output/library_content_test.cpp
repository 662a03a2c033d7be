// The delivered interpretation library as a reader meets it: every section
// has the depth its kind calls for, no sentence is used twice anywhere, and
// no section is another one with only the names of planets, signs or houses
// swapped. A section here is what the natal report or the Meanings window
// copies for one key (the heading line left out); each whole file the
// report, the Keyword System window or the Philosophy menu shows counts as
// one section of its own.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fixtures/library_names.h"

namespace {

namespace fs = std::filesystem;
using korventa::fixtures::AspectRelations;
using korventa::fixtures::HouseOrdinals;
using korventa::fixtures::ReportBodies;
using korventa::fixtures::SignNames;

const std::vector<std::string> kPlanetCards = {"SUN_SUN.TXT", "MOO.TXT", "MER.TXT", "VEN.TXT",
                                               "MAR.TXT", "JUP.TXT", "SAT.TXT", "URA.TXT",
                                               "NEP.TXT", "PLU.TXT"};

// Aspects that the inner planets' distance from the Sun rules out. Their
// sections stay a short explanation and must name the greatest separation
// that makes the aspect impossible.
struct ImpossibleAspect {
    const char* key;
    const char* limit;
};
const ImpossibleAspect kImpossible[] = {
    {"Sun harmonizing with Mercury", "28 degrees"},
    {"Sun discordant to Mercury", "28 degrees"},
    {"Sun discordant to Venus", "47 degrees"},
    {"Mercury discordant to Venus", "76 degrees"},
};

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string LeftTrim(const std::string& s) {
    const auto p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}

std::optional<fs::path> FindNoCase(const std::string& name) {
    for (const auto& entry : fs::directory_iterator(fs::path(KORVENTA_DATA_DIR)))
        if (entry.is_regular_file() && Upper(entry.path().filename().string()) == Upper(name))
            return entry.path();
    return std::nullopt;
}

std::vector<std::string> FileLines(const std::string& name) {
    std::vector<std::string> out;
    const auto path = FindNoCase(name);
    if (!path) return out;
    std::ifstream in(*path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

struct Section {
    std::string name;                // the key, or the file name of a whole file
    std::vector<std::string> lines;  // the text, without the heading line
};

// The lines after the first heading that begins with the key, up to the end
// marker; empty when the file or the key is missing (the key test of the
// library reports those).
Section KeyedSection(const std::string& file, const std::string& key, const std::string& name) {
    Section s{name, {}};
    const auto lines = FileLines(file);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Upper(LeftTrim(lines[i])).rfind(Upper(key), 0) != 0) continue;
        for (size_t j = i + 1; j < lines.size(); ++j) {
            const std::string t = LeftTrim(lines[j]);
            if (t == "*" || t == "[]") break;
            s.lines.push_back(lines[j]);
        }
        break;
    }
    return s;
}

std::vector<Section> PlanetInSignSections() {
    std::vector<Section> out;
    for (const auto& sign : SignNames)
        for (const auto& body : ReportBodies)
            out.push_back(KeyedSection("SIGN_" + Upper(sign.substr(0, 3)) + ".TXT", body + " in",
                                       body + " in " + sign));
    return out;
}

std::vector<Section> PlanetInHouseSections() {
    std::vector<Section> out;
    for (size_t h = 0; h < HouseOrdinals.size(); ++h)
        for (const auto& body : ReportBodies)
            out.push_back(KeyedSection("HOUSE_" + std::to_string(h + 1) + ".TXT", body + " in",
                                       body + " in the " + HouseOrdinals[h] + " House"));
    return out;
}

std::vector<Section> RisingSections() {
    std::vector<Section> out;
    for (const auto& sign : SignNames) {
        const std::string key = Upper(sign) + " rising";
        out.push_back(KeyedSection("RISING.TXT", key, key));
    }
    return out;
}

bool IsImpossible(const std::string& key) {
    return std::any_of(std::begin(kImpossible), std::end(kImpossible),
                       [&](const ImpossibleAspect& a) { return key == a.key; });
}

// Every pair of the nine bodies in each relation, from the file of the body
// earlier in the report's order.
std::vector<Section> AspectSections(bool withImpossible) {
    std::vector<Section> out;
    for (size_t i = 0; i < ReportBodies.size(); ++i)
        for (size_t j = i + 1; j < ReportBodies.size(); ++j)
            for (const auto& rel : AspectRelations) {
                const std::string key = ReportBodies[i] + " " + rel + " " + ReportBodies[j];
                if (withImpossible || !IsImpossible(key))
                    out.push_back(KeyedSection(ReportBodies[i] + ".TXT", key, key));
            }
    return out;
}

Section WholeFile(const std::string& name) { return {name, FileLines(name)}; }

// The cards the Keyword System window shows from its three lists.
std::vector<Section> KeywordCards() {
    std::vector<Section> out;
    for (const auto& sign : SignNames) out.push_back(WholeFile(Upper(sign.substr(0, 3)) + ".TXT"));
    for (const auto& house : HouseOrdinals) out.push_back(WholeFile(house + ".TXT"));
    for (const auto& card : kPlanetCards) out.push_back(WholeFile(card));
    return out;
}

std::vector<Section> WholeTexts() {
    std::vector<Section> out;
    for (const char* name : {"INTRO1.TXT", "INTRO2.TXT", "KEY.TXT", "GENERAL.TXT", "EXAMPLE1.TXT",
                             "EXAMPLE2.TXT", "ASPECTS.TXT", "PHILO.HLP", "ASCSIGN.TXT", "SIGN.TXT",
                             "HOUSE.TXT", "ASPECT.TXT", "CLOSING.TXT"})
        out.push_back(WholeFile(name));
    for (int n = 1; n <= 20; ++n)
        out.push_back(WholeFile((n < 10 ? "ESSAY0" : "ESSAY") + std::to_string(n) + ".TXT"));
    return out;
}

std::vector<Section> WholeLibrary() {
    std::vector<Section> all;
    for (auto part : {PlanetInSignSections(), PlanetInHouseSections(), RisingSections(),
                      AspectSections(true), KeywordCards(), WholeTexts()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A word is a run of non-blank characters holding at least one letter or
// digit, so rules of dashes and lone punctuation do not count.
int WordCount(const std::string& text) {
    std::istringstream in(text);
    std::string token;
    int n = 0;
    while (in >> token)
        if (std::any_of(token.begin(), token.end(), [](unsigned char c) { return std::isalnum(c); })) ++n;
    return n;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// Sentences of a text: paragraphs (split at empty or blank lines) with their
// line breaks and runs of blanks made single blanks, then cut after every
// full stop, question mark or exclamation mark that a blank or the end of
// the paragraph follows. Letter case is ignored. Pieces of fewer than
// kShortestComparedSentence words are headings, keyword lines and short
// exclamations that may rightly recur; they are left out.
constexpr int kShortestComparedSentence = 6;

std::vector<std::string> Sentences(const std::vector<std::string>& lines) {
    std::vector<std::string> paragraphs(1);
    for (const auto& line : lines) {
        if (LeftTrim(line).empty()) {
            paragraphs.emplace_back();
            continue;
        }
        paragraphs.back() += " " + line;
    }
    std::vector<std::string> out;
    for (const auto& para : paragraphs) {
        std::istringstream words(para);
        std::string word, sentence;
        auto flush = [&] {
            if (WordCount(sentence) >= kShortestComparedSentence) out.push_back(Lower(sentence));
            sentence.clear();
        };
        while (words >> word) {
            sentence += sentence.empty() ? word : " " + word;
            const char last = word.back();
            if (last == '.' || last == '!' || last == '?') flush();
        }
        flush();
    }
    return out;
}

// The text with every name of a planet, sign or house (and the house's
// ordinal written out) replaced by one placeholder, blanks made single and
// letter case ignored: two sections that differ only in such names become
// equal.
std::string WithoutNames(const std::vector<std::string>& lines) {
    static const std::regex names(
        "\\b(sun|moon|mercury|venus|mars|jupiter|saturn|uranus|neptune|pluto|"
        "aries|taurus|gemini|cancer|leo|virgo|libra|scorpio|sagittarius|capricorn|aquarius|pisces|"
        "1st|2nd|3rd|4th|5th|6th|7th|8th|9th|10th|11th|12th|"
        "first|second|third|fourth|fifth|sixth|seventh|eighth|ninth|tenth|eleventh|twelfth)\\b");
    std::istringstream words(Lower(Joined(lines)));
    std::string word, text;
    while (words >> word) text += text.empty() ? word : " " + word;
    return std::regex_replace(text, names, "#");
}

// Depth by kind of section, the ranges of the rewritten library (words of
// the text, heading left out; whole cards counted as they stand).
TEST(LibraryContent, SectionsHaveTheDepthOfTheirKind) {
    struct Group {
        const char* name;
        std::vector<Section> sections;
        int fewest;
        int most;
    };
    const Group groups[] = {
        {"planet in sign", PlanetInSignSections(), 130, 200},
        {"planet in house", PlanetInHouseSections(), 130, 200},
        {"rising sign", RisingSections(), 200, 300},
        {"aspect", AspectSections(false), 90, 150},
        {"keyword card", KeywordCards(), 200, 300},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.name);
        for (const Section& s : g.sections) {
            SCOPED_TRACE(s.name);
            const int words = WordCount(Joined(s.lines));
            EXPECT_GE(words, g.fewest);
            EXPECT_LE(words, g.most);
        }
    }
}

// The aspects the inner planets cannot form keep a brief explanation that
// gives the right limit: Mercury stays within about 28 degrees of the Sun,
// Venus within about 47, so the two are never more than about 76 apart.
TEST(LibraryContent, ImpossibleAspectsExplainTheLimit) {
    for (const ImpossibleAspect& a : kImpossible) {
        SCOPED_TRACE(a.key);
        const std::string key = a.key;
        const Section s = KeyedSection(key.substr(0, key.find(' ')) + ".TXT", key, key);
        const std::string text = Joined(s.lines);
        EXPECT_NE(text.find(a.limit), std::string::npos) << text;
        EXPECT_LT(WordCount(text), 90) << "an explanation, not a reading";
    }
}

TEST(LibraryContent, NoSentenceStandsInTwoSections) {
    std::map<std::string, std::vector<std::string>> placesOf;
    for (const Section& s : WholeLibrary()) {
        // A sentence repeated within one section is a matter of style there,
        // not a copy between sections.
        std::set<std::string> inThis;
        for (const auto& sentence : Sentences(s.lines))
            if (inThis.insert(sentence).second) placesOf[sentence].push_back(s.name);
    }
    for (const auto& [sentence, places] : placesOf) {
        if (places.size() < 2) continue;
        std::string where;
        for (const auto& p : places) where += (where.empty() ? "" : ", ") + p;
        ADD_FAILURE() << "\"" << sentence << "\" stands in " << where;
    }
}

TEST(LibraryContent, NoTwoSectionsDifferOnlyByNames) {
    std::map<std::string, std::string> firstWith;
    for (const Section& s : WholeLibrary()) {
        if (s.lines.empty()) continue;  // a missing section is the key test's to report
        const auto [at, fresh] = firstWith.emplace(WithoutNames(s.lines), s.name);
        EXPECT_TRUE(fresh) << s.name << " is " << at->second << " with other names";
    }
}

}  // namespace
