// The delivered interpretation library: every file the natal report and the
// Meanings window open is there (in any letter case), every key they ask for
// is found by the section rule, and the line found is the section's own
// heading, not an earlier line that happens to begin with the same letters.
// The rule is restated here on purpose, so a fault in the program's reader
// and a fault in the data cannot hide each other.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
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


std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string LeftTrim(const std::string& s) {
    const auto p = s.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : s.substr(p);
}

std::optional<fs::path> FindNoCase(const std::string& name) {
    const fs::path dir(KORVENTA_DATA_DIR);
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && Upper(entry.path().filename().string()) == Upper(name))
            return entry.path();
    return std::nullopt;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : bytes) {
        if (c == '\n') {
            if (!cur.empty() && cur.back() == '\r') cur.pop_back();
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

bool IsEndMarker(const std::string& line) {
    const std::string t = LeftTrim(line);
    return t == "*" || t == "[]";
}

// The report's search: the first line whose text after leading blanks begins
// with the key (any case); ten empty lines in a row end the search.
std::optional<size_t> FindHeading(const std::vector<std::string>& lines, const std::string& key) {
    int empties = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        empties = lines[i].empty() ? empties + 1 : 0;
        if (empties == 10) return std::nullopt;
        if (Upper(LeftTrim(lines[i])).rfind(Upper(key), 0) == 0) return i;
    }
    return std::nullopt;
}

struct Request {
    std::string file;     // as the caller spells it
    std::string key;      // as the caller spells it
    std::string heading;  // the heading line the library holds for it
};

// Report: rising sign, the nine bodies in each sign and house, and every
// pair of them in each relation (the report asks the lower body's file).
std::vector<Request> ReportRequests() {
    static const char* abbrevs[] = {"ARI", "TAU", "GEM", "CAN", "LEO", "VIR",
                                    "LIB", "SCO", "SAG", "CAP", "AQU", "PIS"};
    std::vector<Request> r;
    for (size_t s = 0; s < SignNames.size(); ++s)
        r.push_back({"RISING.TXT", Upper(SignNames[s]) + " rising", Upper(SignNames[s]) + " rising"});
    for (const auto& b : ReportBodies) {
        for (size_t s = 0; s < SignNames.size(); ++s)
            r.push_back({std::string("SIGN_") + abbrevs[s] + ".TXT", b + " in", b + " in " + SignNames[s]});
        for (size_t h = 0; h < HouseOrdinals.size(); ++h)
            r.push_back({"HOUSE_" + std::to_string(h + 1) + ".TXT", b + " in",
                         b + " in the " + HouseOrdinals[h] + " House"});
    }
    for (size_t i = 0; i < ReportBodies.size(); ++i)
        for (size_t j = i + 1; j < ReportBodies.size(); ++j)
            for (const auto& rel : AspectRelations) {
                const std::string key = ReportBodies[i] + " " + rel + " " + ReportBodies[j];
                r.push_back({ReportBodies[i] + ".TXT", key, key});
            }
    return r;
}

// Meanings window: capitals for planets and signs, the sign file spelled
// from the first three letters of the caption, Sun to Saturn only for signs.
std::vector<Request> MeaningsRequests() {
    std::vector<Request> r;
    for (size_t p = 0; p < ReportBodies.size(); ++p) {
        for (size_t s = 0; s < SignNames.size() && p < 7; ++s)
            r.push_back({"SIGN_" + SignNames[s].substr(0, 3) + ".TXT", Upper(ReportBodies[p]) + " in",
                         ReportBodies[p] + " in " + SignNames[s]});
        for (size_t h = 0; h < HouseOrdinals.size(); ++h)
            r.push_back({"HOUSE_" + std::to_string(h + 1) + ".TXT", Upper(ReportBodies[p]) + " in",
                         ReportBodies[p] + " in the " + HouseOrdinals[h] + " House"});
    }
    for (const auto& s : SignNames) r.push_back({"RISING.TXT", Upper(s) + " rising", Upper(s) + " rising"});
    return r;
}

class LibraryData : public ::testing::TestWithParam<const char*> {};

TEST_P(LibraryData, EveryKeyFindsItsOwnHeading) {
    const std::vector<Request> requests =
        std::string(GetParam()) == "report" ? ReportRequests() : MeaningsRequests();
    for (const auto& req : requests) {
        SCOPED_TRACE(req.file + " / " + req.key);
        const auto path = FindNoCase(req.file);
        ASSERT_TRUE(path.has_value()) << "no file " << req.file;
        const auto lines = Lines(ReadAll(*path));
        const auto at = FindHeading(lines, req.key);
        ASSERT_TRUE(at.has_value()) << "key not found";
        EXPECT_EQ(LeftTrim(lines[*at]), req.heading) << "found at line " << (*at + 1);
        // Some text, then an end marker, so the next section is not copied too.
        size_t end = *at + 1;
        while (end < lines.size() && !IsEndMarker(lines[end])) ++end;
        EXPECT_LT(end, lines.size()) << "section has no end marker";
        EXPECT_GE(end - *at, 2u) << "section has no text";
    }
}

INSTANTIATE_TEST_SUITE_P(Callers, LibraryData, ::testing::Values("report", "meanings"));

// The whole files the report copies, the sectioned files and the twenty
// essays of the Philosophy menu: present, not empty, plain ASCII, every line
// ended by CR LF.
TEST(LibraryFiles, WholeFilesAreCrLfAscii) {
    std::vector<std::string> names = {"PHILO.HLP", "ASCSIGN.TXT", "SIGN.TXT", "HOUSE.TXT",
                                      "ASPECT.TXT", "CLOSING.TXT", "RISING.TXT"};
    for (int n = 1; n <= 20; ++n) names.push_back((n < 10 ? "ESSAY0" : "ESSAY") + std::to_string(n) + ".TXT");
    for (int h = 1; h <= 12; ++h) names.push_back("HOUSE_" + std::to_string(h) + ".TXT");
    for (const auto& s : SignNames) names.push_back("SIGN_" + Upper(s.substr(0, 3)) + ".TXT");
    for (size_t i = 0; i + 1 < ReportBodies.size(); ++i) names.push_back(ReportBodies[i] + ".TXT");
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto path = FindNoCase(name);
        ASSERT_TRUE(path.has_value()) << "no file " << name;
        const std::string bytes = ReadAll(*path);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "last line has no line end";
        for (size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
            } else if (c == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
            } else {
                ASSERT_TRUE(c >= 32 && c < 127) << "byte " << int(c) << " at " << i;
            }
        }
    }
}

// The report window shows 80 columns and the report prints 80 columns at
// 12 points: a longer line of a delivered text would be cut off on screen and
// on paper.
TEST(LibraryFiles, DeliveredTextLinesFitEightyColumns) {
    for (const auto& entry : fs::directory_iterator(fs::path(KORVENTA_DATA_DIR))) {
        const std::string name = Upper(entry.path().filename().string());
        const bool text = name == "HELPFILE" || name.ends_with(".TXT") || name.ends_with(".HLP");
        if (!text) continue;
        SCOPED_TRACE(name);
        std::istringstream in(ReadAll(entry.path().string()));
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            EXPECT_LE(line.size(), 80u) << "line " << n;
        }
    }
}

// Each name is delivered once: two spellings of one name would leave it to
// the file system which one a case-blind lookup finds.
TEST(LibraryFiles, NoNameDeliveredTwiceInDifferentCase) {
    std::vector<std::string> seen;
    for (const auto& entry : fs::directory_iterator(fs::path(KORVENTA_DATA_DIR)))
        seen.push_back(Upper(entry.path().filename().string()));
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

}  // namespace
