// The birth data of the natal input window: eleven texts exactly as typed and
// three choices. The checks and the chart calculation read it, the names file
// saves it, and the present moment, a stored person, a city, a time zone and
// the atlas fill it.
//
// Each choice is true for the second of its pair: P.M., east, south. The
// defaults are A.M., west and north.
#pragma once

#include <optional>
#include <string>

namespace korventa {

// One layout for the whole form and for a partial fill of it: `Text` and
// `Choice` are plain values in InputForm and optional in InputFormFill.
template <typename Text, typename Choice>
struct InputFormOf {
    Text Name{};
    Text Month{};
    Text Day{};
    Text Year{};
    Text Hour{};    // 1 to 12 once the window has converted it; a fill may give 0 to 23
    Text Minute{};
    Choice PM{};    // false: A.M.
    Text Zone{};    // hours, west positive, east negative
    Text LongDeg{};
    Text LongMin{};
    Choice East{};  // false: west
    Text LatDeg{};
    Text LatMin{};
    Choice South{}; // false: north
};

using InputForm = InputFormOf<std::string, bool>;

// What a stored person, a city, a time zone or the atlas puts into the form:
// only the fields that are present. The window applies them in this order:
// name, month, day, year, hour, minute, A.M./P.M., east/west, longitude
// degrees and minutes, north/south, latitude degrees and minutes, and the
// zone text last, so that the east/west handler (which rewrites the zone's
// sign) runs before the stored zone is written and cannot change it.
using InputFormFill = InputFormOf<std::optional<std::string>, std::optional<bool>>;

}  // namespace korventa
