// The natal interpretation report. First a title page (birth details and the
// user's own heading lines); then the opening texts; then, read from keyed
// sections, the rising sign and each of Sun, Moon, Mercury ... Neptune in its
// sign and house, followed by the aspects between them; last a closing text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/chartstate.h"
#include "common/records.h"

namespace korventa {

inline constexpr const char* ReportTitleText = "NATAL REPORT FOR";

// The progress window the report build shows while it reads the aspect
// files. The Qt window implements it; tests record the calls.
class ReportProgressPort {
public:
    virtual ~ReportProgressPort() = default;
    // Loads (and shows) the window with an empty bar.
    virtual void Open() {}
    // The bar for done of total (total more than 0).
    virtual void ShowProgress(int16_t /*done*/, int16_t /*total*/) {}
    // Unloads the window.
    virtual void Close() {}
};

// Centred on 80 columns: the text is indented by 40 - floor(length / 2)
// blanks, or not at all if that is <= 0. Length in characters (UTF-8 aware).
std::string CentreOn80(const std::string& text);

// Line 3 of the natal listing (date, zone, time, latitude, longitude) for
// the chart, exactly as the listing writes it.
std::string NatalDataLine(const ChartState& chart);

// The key of the rising sign in RISING.TXT: the sign of the Ascendant
// (degrees, [0, 360)) in capitals and " rising", as "PISCES rising".
std::string RisingKey(double ascendantLon);

// The relation word of an aspect kind in the aspect files: "blending with"
// (2), "harmonizing with" (3, 5), "discordant to" (4, 6); "" otherwise.
std::string AspectRelation(int kind);

// The lines of the title page. Top down: 5 empty lines, the title, 1 empty, the
// name upper-cased and centred, 2 empty, the upper-cased data line indented
// by 39 - floor(length / 2); then ReportPageLines - ReportFootLines -
// PersonalCount - 11 empty lines (rounded, none if <= 0; option lines) and
// the centred personal lines. When all fits, the page is ReportPageLines -
// ReportFootLines lines.
// The title and the personal lines come from the store.
std::vector<std::string> ReportTitlePageLines(const ChartState& chart, const OptionValues& opt,
                                              const ReportStore& store);

// Appends the report body from the files in appDir (found in any letter
// case); a missing file or section adds nothing. Reads the saved longitudes
// of the snapshot, the working house numbers and the aspect flags.
void BuildNatalReport(const ChartState& chart, const std::string& appDir, ReportStore& store,
                      ReportProgressPort& progress);

// The whole Report command without its window: PERSONAL.NAM read, the store
// emptied, the title set (32 blanks + "NATAL REPORT FOR"), the title page,
// an empty line and the body.
void AssembleNatalReport(const ChartState& chart, const OptionValues& opt, const std::string& appDir,
                         ReportStore& store, ReportProgressPort& progress);

}  // namespace korventa
