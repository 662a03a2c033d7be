/*
 * Loads the wheel's two number tables from text files and looks up a glyph radius by angle.
 * ReadIntegerTable does the parsing for both files and describes the first problem it meets in its
 * result; LoadWheelDataFiles gathers those messages for the caller. Values go straight into the
 * caller's tables, so those read before a bad field stay stored.
 */
#include "wheel/tables.h"

#include <cmath>

#include "common/angles.h"
#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace korventa {

TableReadResult ReadIntegerTable(const std::string& path, int16_t* table, int size) {
    TableReadResult r;
    std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    if (!lines) {
        r.ok = false;
        r.message = "Cannot read " + path + ".";
        return r;
    }
    int index = 0;
    int dropped = 0;
    for (std::size_t ln = 0; ln < lines->size(); ++ln) {
        const std::string& text = (*lines)[ln];
        std::size_t start = 0;
        // The test is <= so that the empty field after a trailing comma is still visited: for "5,"
        // start goes 0, 2, 3, and the loop ends at 3.
        while (start <= text.size()) {
            std::size_t comma = text.find(',', start);
            std::string field = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            start = comma == std::string::npos ? text.size() + 1 : comma + 1;
            // A blank field (an empty line, a trailing comma) holds no value.
            if (field.find_first_not_of(" \t") == std::string::npos) continue;
            std::optional<int16_t> v;
            if (IsDecimalNumberText(field)) {
                double d = TolerantNumber(field);
                // A fraction such as 2.5 leaves v empty and is reported like any other bad field.
                if (d == std::floor(d)) v = RoundToInt16(d);
            }
            if (!v) {
                // The first bad field gives the message. A bad field takes up no index, so the
                // next good value goes into the place it would have had.
                if (r.ok)
                    r.message = "Line " + std::to_string(ln + 1) + " of " + path + ": \"" + field +
                                "\" is not a whole number.";
                r.ok = false;
            } else if (index >= size) {
                ++dropped;
            } else {
                table[index++] = *v;
            }
        }
    }
    r.valuesRead = index;
    // An earlier bad-field message is kept in preference to the one about surplus values.
    if (r.ok && dropped > 0) {
        r.ok = false;
        r.message = path + " holds " + std::to_string(size + dropped) + " values; only the first " +
                    std::to_string(size) + " are used.";
    }
    return r;
}

std::vector<std::string> LoadWheelDataFiles(const std::string& appDir, WheelDrawingTables& tables) {
    std::vector<std::string> problems;
    // A failure here does not stop the second file from being read, so both can be reported in one
    // go.
    TableReadResult hc = ReadIntegerTable(FindFileNoCase(appDir, "HCDATA.DAT"), tables.HcData.data(), HcDataCount);
    if (!hc.ok) problems.push_back(hc.message);
    TableReadResult rd =
        ReadIntegerTable(FindFileNoCase(appDir, "RADIUS.DAT"), tables.RadiusData.data(), RadiusDataCount);
    if (!rd.ok) problems.push_back(rd.message);
    return problems;
}

int16_t RadiusForAngle(const WheelDrawingTables& tables, double displayAngle) {
    // An angle that is not finite is looked up as 0, because converting it to an integer index
    // would be undefined.
    double a = std::isfinite(displayAngle) ? Norm360(displayAngle) : 0;
    double r = std::nearbyint(a);
    int i = static_cast<int>(r);
    if (i < 0) i = 0;
    if (i > RadiusDataCount - 1) i = RadiusDataCount - 1;
    return tables.RadiusData[static_cast<std::size_t>(i)];
}

}  // namespace korventa
