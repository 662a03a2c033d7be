/*
 * Finds the atlas program in a folder and turns the text files it leaves into values for the input
 * window. ReadAtlasExchange goes from the first file to the folder named there, then checks the
 * second file's length, age and zone. Its result supplies the question text and then
 * FillFromAtlas, which splits the coordinates with CutAtlasPlace. The coordinates are not checked
 * before that last step, so an exchange marked Ok can still fail to fill the form.
 */
#include "shell/atlaslink.h"

#include <system_error>

#include <unistd.h>

#include "common/numtext.h"
#include "common/paths.h"
#include "common/textcase.h"
#include "common/textfile.h"
#include "shell/inputwindow.h"
#include "shell/listinput.h"

namespace korventa {

namespace fs = std::filesystem;

std::optional<std::string> FindAtlasExecutable(const std::string& atlasDir) {
    if (atlasDir.empty()) return std::nullopt;
    fs::path dir(atlasDir);
    if (!dir.is_absolute()) return std::nullopt;
    std::error_code ec;
    // With the error_code overloads a missing or unreadable folder ends the loop, and the answer
    // is "not found" instead of an exception.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!EqualNoCase(it->path().filename().string(), "ATLAS.EXE")) continue;
        std::error_code sec;
        // The search goes on after an unsuitable match: on a case-sensitive file system a folder
        // named ATLAS.EXE may stand beside a usable atlas.exe.
        if (!fs::is_regular_file(it->path(), sec)) continue;
        std::string path = it->path().lexically_normal().string();
        if (::access(path.c_str(), X_OK) == 0) return path;
    }
    return std::nullopt;
}

std::string AtlasFolderFromAnswer(const std::string& answer) {
    std::string dir = TrimBlanks(answer);
    // An empty answer stays empty; with a separator added it would name the root folder.
    if (dir.empty()) return dir;
    if (dir.back() != '/' && dir.back() != fs::path::preferred_separator) dir += fs::path::preferred_separator;
    return dir;
}

AtlasExchange ReadAtlasExchange(const std::string& atlasDir, fs::file_time_type started) {
    AtlasExchange ex;
    auto pcat = ReadTextLines(FindFileNoCase(atlasDir, "PCATPATH.TXT"));
    if (!pcat || pcat->empty()) {
        ex.Message = "Cannot find the file called PCATPATH in the " + atlasDir + " directory.";
        return ex;
    }
    ex.AtlasDataDir = TrimBlanks((*pcat)[0]);
    std::string tsrPath = FindFileNoCase(ex.AtlasDataDir, "TSRTEMP.TXT");
    auto tsr = ReadTextLines(tsrPath);
    // Five lines are the least that will do, since the zone is read from index 4 below.
    if (!tsr || tsr->size() < 5) {
        ex.Message =
            "Cannot find the file called TSRTEMP.TXT in the " + ex.AtlasDataDir + " directory.";
        return ex;
    }
    std::error_code ec;
    auto written = fs::last_write_time(tsrPath, ec);
    // File times are coarser than the clock and may lag it (whole seconds,
    // two on some file systems), so a file written right after the start
    // can carry a time just before it. A stale file is minutes old.
    auto oldest = std::chrono::floor<std::chrono::seconds>(started) - std::chrono::seconds(2);
    // For a start at 10.7 seconds the limit is 8: a file stamped 8.0 passes, one stamped 7.9 is
    // refused. A time that cannot be read counts as stale.
    if (ec || written < oldest) {
        ex.Message = "The atlas program left no new place: the file TSRTEMP.TXT in the " +
                     ex.AtlasDataDir + " directory is older than this look-up.";
        return ex;
    }
    ex.AtlasLat = TrimBlanks((*tsr)[1]);
    ex.AtlasLon = TrimBlanks((*tsr)[2]);
    // The zone must be a plain number of hours that a chart accepts; any
    // other line (E-notation, a hundred digits) is no place to offer.
    std::optional<std::string> zone = ZoneBoxText((*tsr)[4]);
    if (!zone) {
        ex.Message = "The atlas program left the time zone \"" + TrimBlanks((*tsr)[4]).substr(0, 40) +
                     "\" in the file TSRTEMP.TXT in the " + ex.AtlasDataDir +
                     " directory, which is not a number of hours from -13 to 12.";
        return ex;
    }
    ex.AtlasTZ = static_cast<float>(TolerantNumber(*zone));
    ex.Ok = true;
    return ex;
}

std::string AtlasQuestionText(const AtlasExchange& ex) {
    return "Accept following data? \n\nLongitude = " + ex.AtlasLon + "\nLatitude  = " + ex.AtlasLat +
           "\nTime zone = " + PlainNumberText(ex.AtlasTZ);
}

std::optional<AtlasPlaceCut> CutAtlasPlace(const std::string& text, char first, char second) {
    auto a = text.find(first);
    auto b = text.find(second);
    // The two tests agree when both letters are present or both are missing; either way the
    // direction is undecided. The search is case-sensitive.
    if ((a == std::string::npos) == (b == std::string::npos)) return std::nullopt;
    auto p = a != std::string::npos ? a : b;
    AtlasPlaceCut cut;
    cut.Letter = text[p];
    const double degrees = TolerantNumber(text.substr(0, p));
    // At most two characters after the letter are read, and anything behind them is ignored. With
    // the letter at the very end, substr gives an empty text and does not throw.
    const double minutes = TolerantNumber(text.substr(p + 1, 2));
    // Degrees beyond any place (a hundred digits) are no place either.
    if (!(degrees >= 0 && degrees <= 180) || !(minutes >= 0)) return std::nullopt;
    cut.Degrees = PlainNumberTextNoBlank(degrees);
    cut.Minutes = PlainNumberTextNoBlank(minutes);
    return cut;
}

// Both coordinates must split before any field is set, so the caller never gets a half-filled
// form. `message` may be null and is written only on failure.
std::optional<InputFormFill> FillFromAtlas(const AtlasExchange& ex, std::string* message) {
    auto lon = CutAtlasPlace(ex.AtlasLon, 'W', 'E');
    auto lat = CutAtlasPlace(ex.AtlasLat, 'N', 'S');
    if (!lon || !lat) {
        if (message)
            *message = "The atlas program gave the place \"" + ex.AtlasLon + "\", \"" + ex.AtlasLat +
                       "\", which does not show W or E in the longitude and N or S in the "
                       "latitude, with degrees from 0 to 180 before the letter. The input "
                       "window was not changed.";
        return std::nullopt;
    }
    InputFormFill f;
    f.East = lon->Letter == 'E';
    f.LongDeg = lon->Degrees;
    f.LongMin = lon->Minutes;
    f.South = lat->Letter == 'S';
    f.LatDeg = lat->Degrees;
    f.LatMin = lat->Minutes;
    f.Zone = PlainNumberTextNoBlank(ex.AtlasTZ);
    return f;
}

}  // namespace korventa
