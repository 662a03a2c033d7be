/*
 * Turns an orb file into table entries and, separately, moves its raw text to and from an editor.
 * Saving does not touch a loaded table; only another LoadOrbFile brings the edits in.
 */
#include "wheel/orbs.h"

#include "common/editorfile.h"
#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace korventa {

OrbReadResult LoadOrbFile(const std::string& path, OrbTable& orbs) {
    OrbReadResult r;
    std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    if (!lines) {
        r.ok = false;
        r.message = "Cannot read the orb file " + path + ".";
        return r;
    }
    int k = 0;
    for (const std::string& line : *lines) {
        if (line.empty()) break;  // a line of blanks is not empty: it reads 0
        // Tested after the empty-line check, so 17 orbs and then an empty line still give ok; an
        // 18th non-empty line clears ok but leaves the 17 stored orbs in place.
        if (k == OrbLineCount) {
            r.ok = false;
            r.message = "The orb file " + path + " holds more than " + std::to_string(OrbLineCount) +
                        " lines; the rest are not read.";
            break;
        }
        // Raised before the store, so the first line fills Orbs[1] and entry 0 stays untouched.
        ++k;
        orbs.Orbs[static_cast<std::size_t>(k)] = static_cast<float>(TolerantNumber(line.substr(0, 7)));
    }
    r.linesRead = k;
    return r;
}

std::string DefaultOrbFilePath(const std::string& appDir) { return FindFileNoCase(appDir, "NATAL.ORB"); }

OrbEditorContent LoadOrbEditor(const std::string& orbFilePath) {
    OrbEditorContent c;
    c.caption = "Edit: " + orbFilePath;
    std::optional<std::string> text = LoadEditorText(orbFilePath);
    if (text) {
        c.fileRead = true;
        c.text = *text;
    }
    return c;
}

bool SaveOrbEditor(const std::string& orbFilePath, const std::string& text, std::string* error) {
    return SaveEditorText(orbFilePath, text, error);
}

}  // namespace korventa
