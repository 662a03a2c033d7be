// What a stored person, a city, a time zone or the atlas puts into the natal
// input window. Each field is set only when present. The window applies them
// in this order: name, month, day, year, hour, minute, A.M./P.M., east/west,
// longitude degrees and minutes, north/south, latitude degrees and minutes,
// and the zone text last, so that the east/west handler (which rewrites the
// zone's sign) runs before the stored zone is written and cannot change it.
#pragma once

#include <optional>
#include <string>

namespace korventa {

struct InputFill {
    std::optional<std::string> Name;
    std::optional<std::string> Month;
    std::optional<std::string> Day;
    std::optional<std::string> Year;
    std::optional<std::string> Hour;
    std::optional<std::string> Minute;
    std::optional<bool> AM;     // true: optAM, false: optPM
    std::optional<bool> East;   // true: optEast, false: optWest
    std::optional<std::string> LongDeg;
    std::optional<std::string> LongMin;
    std::optional<bool> South;  // true: optSouth, false: optNorth
    std::optional<std::string> LatDeg;
    std::optional<std::string> LatMin;
    std::optional<std::string> Zone;
};

// The input window's fields as text, as the user sees them.
struct InputFields {
    std::string Name;
    std::string Month;
    std::string Day;
    std::string Year;
    std::string Hour;
    std::string Minute;
    bool AM = true;
    std::string Zone;
    std::string LongDeg;
    std::string LongMin;
    bool West = true;
    std::string LatDeg;
    std::string LatMin;
    bool North = true;
};

}  // namespace korventa
