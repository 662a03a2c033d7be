// The keyword system of chart analysis: a text file for each sign, house and
// planet, plus seven more, each shown whole in the Data window as a new
// block. The files lie in the interpretation folder, which opening the
// window sets to the program folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/records.h"
#include "output/outputbuffers.h"

namespace korventa {

inline constexpr std::array<const char*, 12> KeywordSystemSigns = {
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
inline constexpr std::array<const char*, 12> KeywordSystemHouses = {
    "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th", "11th", "12th"};
inline constexpr std::array<const char*, 10> KeywordSystemPlanets = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

// The seven files behind the window's buttons, in the order of the buttons.
enum class KeywordButton { Intro, Steps, Key, General, Example, Summary, Aspects };
inline constexpr int KeywordButtonCount = 7;

// File names. A sign: its first three letters in capitals ("SAG.TXT"); a
// house: the item as listed ("10th.TXT"); the Sun: "SUN_SUN.TXT", any other
// planet its first three letters in capitals ("MOO.TXT"). An index outside
// the list gives "".
std::string KeywordSignFileName(int index);
std::string KeywordHouseFileName(int index);
std::string KeywordPlanetFileName(int index);
const char* KeywordButtonFileName(KeywordButton button);
// The button's caption ("Intro", "Steps", ...).
const char* KeywordButtonCaption(KeywordButton button);

// What loading the window does to the folders: InterpsDir = AppDir with a
// trailing separator. The value outlives the window and is saved at exit.
void UseProgramFolderForInterps(FilePaths& paths);

// Appends every line of the file, each preceded by two blanks, to the
// output buffers. The name is matched without regard to letter case. When the
// file cannot be read: "Cannot find the file called " + path + "."
// ("Warning!", critical icon) and false.
bool LoadKeywordFile(DataOutput& out, const std::string& interpFilePath);

// Shows one file as a block: BeginOutput, an empty line, the file's lines,
// reportTopLine = 0, ShowDataWindow. A file that cannot be read still shows
// the block (its empty first line) after the message. Returns the path read,
// interpsDir + fileName.
std::string ShowKeywordFile(DataOutput& out, const std::string& interpsDir, const std::string& fileName,
                            int16_t& reportTopLine);

}  // namespace korventa
