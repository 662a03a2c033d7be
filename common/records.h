// The program-wide records of a chart and of the program. Per-body arrays
// are indexed by Body (common/bodies.h); element 0 is unused.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/aspectkinds.h"
#include "common/bodies.h"
#include "common/optionlines.h"

namespace korventa {

// The options file OPTIONS.OPT, one value per line: Opt[k] holds line k (1 to
// 196); common/optionlines.h names the lines the program reads.
struct OptionValues {
    std::array<float, 197> Opt{};
};

// The current chart's birth details, read from the input window's fields.
struct BirthData {
    std::string NatalName;
    std::string BirthDateText;  // as typed, joined with "/" in DateOrder
    int16_t BirthDay = 0;
    int16_t BirthMonth = 0;
    int16_t BirthYear = 0;
    float BirthTime = 0;         // hours.minutes on the 12-hour clock
    std::string AmPmText;        // "A.M." or "P.M."
    std::string WheelAmPm;       // copy of AmPmText for the wheel heading
    float TimeZoneHours = 0;     // hours, west of Greenwich positive
    float Longitude = 0;         // degrees.minutes, east negative
    std::string LonDir;          // "EAST" or "WEST"
    float Latitude = 0;          // degrees.minutes, south negative
    std::string LatDir;          // "SOUTH" or "NORTH"
    std::string HouseSystemCode = "P";
    int16_t DateOrder = 1;       // 1 = D/M/Y, 2 = Y/M/D, anything else M/D/Y
    int16_t TimeFormat = 1;
};

using BodyArray = std::array<double, BodyCount + 1>;

// Time, orientation, angles and the ephemeris of the current chart.
struct ChartPositions {
    BodyArray PlanetLon{};      // degrees, [0, 360)
    BodyArray PlanetLat{};      // degrees; 1..10
    BodyArray PlanetDecl{};     // degrees, north positive
    BodyArray PlanetLonNext{};  // degrees, one day later; 2..9
    std::string RetroFlags = std::string(15, ' ');  // "R" at a retrograde body
    double TrueNode = 0;        // degrees, [0, 360)
    double TrueNodeDecl = 0;    // degrees

    double DayFraction = 0;      // days, universal time; not reduced
    double JulianDayNumber = 0;  // day number of the civil date (noon)
    double JulianCenturies = 0;  // centuries from 1900 January 0.5
    double RAMC = 0;             // radians, [0, 2 pi)
    double NegObliquityRad = 0;  // minus the obliquity, radians
    double NegLatRad = 0;        // minus the latitude, radians; 1e-05 at the equator
    double MC = 0;               // degrees, [0, 360)
    double Ascendant = 0;        // degrees, [0, 360)
    double Vertex = 0;           // degrees, [0, 360)
    double EqAsc = 0;
    double CoAsc = 0;
    double PolarAsc = 0;
    double SiderealHours = 0;    // whole numbers, truncated
    double SiderealMinutes = 0;
    double SiderealSeconds = 0;
    std::string SiderealTimeText;  // "05H  07M  09S "
};

// The four-character label of each cusp slot, in display order.
inline constexpr const char* HouseLabels = "10TH11TH12TH 1ST 2ND 3RD 4TH 5TH 6TH 7TH 8TH 9TH    ";

// Cusps are shown starting from the 10th house: the 10th, 11th and 12th
// houses take display slots 1 to 3, the 1st to 9th houses slots 4 to 12.
constexpr int DisplaySlotOfHouse(int house) { return house <= 9 ? house + 3 : house - 9; }
constexpr int HouseOfDisplaySlot(int slot) { return slot <= 3 ? slot + 9 : slot - 3; }

// The house of every point, by Body. A point keeps the house it had until a
// placement finds it a new one; 0 means it was never placed. The shown house
// text is made from these numbers (BodyHouseText in common/nametables.h).
struct BodyHouses {
    std::array<int16_t, BodyCount + 1> house{};  // 1..12, or 0
    bool placed = false;                         // a placement has run
};

// House cusps in display order and by house number, and the house of every
// point.
struct HouseData {
    std::array<double, 14> CuspBySlot{};   // degrees, display slots 1..12
    std::array<double, 14> CuspByHouse{};  // degrees, by house number 1..12
    BodyHouses Placement;
};

// Copies of the last calculated chart that every later view reads.
struct NatalSnapshot {
    std::string LonDirSaved;
    std::string LatDirSaved;
    double VertexSaved = 0;
    double EqAscSaved = 0;
    double CoAscSaved = 0;
    double PolarAscSaved = 0;
    std::string SiderealTimeTextSaved;
    std::array<double, 14> CuspBySlotSaved{};
    BodyHouses HousesSaved;
    BodyArray PlanetLonSaved{};
    BodyArray PlanetDeclSaved{};
    std::string RetroFlagsSaved = std::string(15, ' ');
    double TrueNodeSaved = 0;      // degrees, [0, 360)
    double TrueNodeDeclSaved = 0;  // degrees
};

// Aspects found between bodies i < j (aspect order, 1..15) by kind.
struct AspectTable {
    // AspectFlags[i][j][kind], 16-bit integers, 1 where found.
    std::array<std::array<std::array<int16_t, AspectKindCount + 1>, BodyCount + 1>, BodyCount + 1>
        AspectFlags{};
};

// The Data window's text: every line since the last clear, and the lines
// since the last BeginOutput. A buffer is always one element longer than its
// count (an empty element at the end); counts are 16-bit.
struct OutputBuffers {
    std::vector<std::string> OutputAll{std::string()};
    int16_t OutputAllCount = 0;
    std::vector<std::string> OutputCurrent{std::string()};
    int16_t OutputCurrentCount = 0;
    std::string CurrentLine;
};

// The current natal report, split over 16 vectors: line n is stored in
// vector n / 1000 (all lines from 15000 on go to the last one), and each
// vector ends with an empty element. Lines are counted in 16 bits, which
// bounds the report. Also the Report window's paging and personal heading.
struct ReportStore {
    int16_t ReportLineCount = 0;
    std::array<std::vector<std::string>, 16> ReportChunks{};  // blocks 0..15
    std::string ReportTitle;
    int16_t ReportPageLines = 23;  // lines of one screen page
    int16_t ReportTopLine = 0;     // index of the first line shown
    std::vector<std::string> PersonalLines{std::string()};  // PERSONAL.NAM at 1..PersonalCount
    int16_t PersonalCount = 0;
};

// The two windows that share one save name.
enum class SaveFileWriter : uint8_t { None, DataWindow, ReportWindow };

// The current file paths of the program.
struct FilePaths {
    std::string AppDir;          // the program folder, no trailing separator
    std::string InterpsDir;      // interpretation-text folder, with a trailing separator
    std::string NamesFilePath;
    std::string CitiesFilePath;
    std::string AtlasDir;
    std::string OrbFilePath;
    std::string SaveFileName;
    // The window whose Save or Save As last wrote the file at SaveFileName.
    SaveFileWriter SaveFileWrittenBy = SaveFileWriter::None;
    std::string SelectedFile;
};

// Window geometry chosen at start-up from the screen.
struct WindowGeometry {
    double WheelScaleW = 0;
    double WheelScaleH = 0;
    double WheelWinW = 0;  // twips
    double WheelWinH = 0;  // twips
    double FontStep = 0;
};

}  // namespace korventa
