/*
 * Builds the aspect table as lines of text from findings already made. AspectTableLines walks the
 * point pairs once and fills two outputs side by side: the grid rows, which go straight into the
 * lines, and the separation list, which grows in one string through AppendSeparationEntry and is
 * added last. Points are numbered from 1 to BodyCount, and the same index serves the findings and
 * the names. Column widths are fixed, so titles, cells and padding have to change together.
 */
#include "output/aspecttable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/numtext.h"
#include "output/outputbuffers.h"

namespace korventa {

namespace {

// Degrees and minutes of a non-negative angle, rounded to whole minutes
// first, so that 60 minutes never appear.
struct DegMin {
    long degrees;
    long minutes;
};
// Adding 0.5 before the floor rounds to the nearest minute: 12.995 degrees are 779.7 minutes,
// which become 780 and split into 13 and 0 rather than 12 and 60.
DegMin RoundToMinutes(double v) {
    long total = static_cast<long>(std::floor(v * 60 + 0.5));
    return {total / 60, total % 60};
}

}  // namespace

std::string SeparationEntry(const std::string& nameI, const std::string& nameJ, const LonAspect& a) {
    std::string e;
    AppendSeparationEntry(e, nameI, nameJ, a);
    return e;
}

void AppendSeparationEntry(std::string& list, const std::string& nameI, const std::string& nameJ,
                           const LonAspect& a) {
    constexpr std::size_t NameWidth = 11;
    const auto appendName = [&](const std::string& name) {
        // Longer names are cut and shorter ones filled with blanks, both to 11 bytes, so the
        // figures of all entries start in the same column.
        const std::size_t n = std::min(name.size(), NameWidth);
        list.append(name, 0, n).append(NameWidth - n, ' ');
    };
    // The whole degrees by "##0" or "#0" and padded by their value, the
    // minutes by "00". Below 1000 degrees (always, for angles up to 180) the
    // digits are written directly.
    char digits[8];
    const auto appendDegrees = [&](long value, const char* pattern, bool signed4) {
        if (value >= 0 && value < 1000) {
            char* end = digits + sizeof digits;
            char* begin = end;
            long n = value;
            // The last digit comes out first, so digits are stored backwards from the buffer's
            // end: 47 stores 7, then 4 in front of it. The do loop runs once even for 0, which
            // gives "0".
            do {
                *--begin = static_cast<char>('0' + n % 10);
                n /= 10;
            } while (n != 0);
            const std::string_view text(begin, static_cast<std::size_t>(end - begin));
            if (signed4) {
                AppendPadSigned4(list, text, static_cast<double>(value));
            } else {
                AppendPadLeft3(list, text, static_cast<double>(value));
            }
            return;
        }
        std::string text;
        AppendFormatPattern(text, static_cast<double>(value), pattern);
        if (signed4) {
            AppendPadSigned4(list, text, static_cast<double>(value));
        } else {
            AppendPadLeft3(list, text, static_cast<double>(value));
        }
    };
    const auto appendMinutes = [&](long value) {
        if (value >= 0 && value <= 99) {
            list += static_cast<char>('0' + value / 10);
            list += static_cast<char>('0' + value % 10);
        } else {
            AppendFormatPattern(list, static_cast<double>(value), "00");
        }
    };
    DegMin s = RoundToMinutes(a.separation);
    // The sign is dropped, as RoundToMinutes takes non-negative angles, so the entry does not tell
    // on which side of exact the aspect lies. A separation of 118.51 and a distance of 1.49 give
    // 118d 31m and 1d 29m.
    DegMin d = RoundToMinutes(std::fabs(a.distance));
    list += "  ";
    appendName(nameI);
    appendName(nameJ);
    appendDegrees(s.degrees, "##0", false);
    list += "d ";
    appendMinutes(s.minutes);
    list += "m";
    list.append(7, ' ');
    appendDegrees(d.degrees, "#0", true);
    list += "d ";
    appendMinutes(d.minutes);
    list += "m";
    list += CrLf;
}

std::vector<std::string> AspectTableLines(const AspectFindings& f, const NameTables& names,
                                          const OptionValues& opt) {
    const auto& aspectNames = names.BodyNamesAspect;
    std::string list = std::string("  Planet     Planet    Separation   Degrees from exact") + CrLf;
    list.reserve(4096);  // room for the usual fifty-odd entries of about 60 characters

    std::vector<std::string> lines;
    lines.reserve(32);
    lines.emplace_back();
    lines.push_back(std::string(22, ' ') + "NATAL PLANET ASPECTS TO NATAL PLANETS");
    lines.emplace_back();
    lines.push_back(std::string(8, ' ') +
                    "MC  Asc  P.F  S.N  N.N  Plu  Nep  Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun");

    for (std::size_t i = 1; i <= BodyCount; ++i) {
        std::string line;
        line.reserve(8 + 5 * BodyCount);  // the row title and five characters per column
        // The fixed titles are seven characters wide. The default takes the first three of the
        // name, so a shorter name would shift its whole row to the left.
        switch (i) {
            case AspectOrder::NorthNode: line = "  N.N  "; break;
            case AspectOrder::SouthNode: line = "  S.N  "; break;
            case AspectOrder::PartOfFortune: line = "  P.F  "; break;
            case AspectOrder::Midheaven: line = "  MC   "; break;
            default: line = "  " + aspectNames[i].substr(0, 3) + "  "; break;
        }
        // Columns run from the last point down to the first, matching the heading from MC to Sun.
        // So the cells with j > i, the longitude aspects, come before the "***" and the
        // declination cells after it.
        for (std::size_t j = BodyCount; j >= 1; --j) {
            if (j == i) {
                line += "***  ";
            } else if (j > i) {
                const LonAspect& a = f.lon[i][j];
                if (a.kind == NoAspect) {
                    line += "---  ";
                } else {
                    // The exact angle right-aligned in three characters.
                    char digits[12];  // any int
                    const auto written = std::to_chars(digits, digits + sizeof digits, ExactAngle(a.kind));
                    const std::size_t n = static_cast<std::size_t>(written.ptr - digits);
                    // The angle 60 becomes " 60" and 0 becomes "  0". The test keeps the unsigned
                    // 3 - n from wrapping round for a longer number.
                    if (n < 3) line.append(3 - n, ' ');
                    line.append(digits, n).append("  ");
                    if (i != AspectOrder::SouthNode) AppendSeparationEntry(list, aspectNames[i], aspectNames[j], a);
                }
            } else {
                switch (f.decl[i][j]) {
                    case DeclAspect::None: line += "---  "; break;
                    case DeclAspect::Parallel: line += " P   "; break;
                    case DeclAspect::ContraParallel: line += " CP  "; break;
                }
            }
        }
        lines.push_back(std::move(line));
    }

    lines.emplace_back();
    lines.push_back("    0  = conjunction    60 = sextile          90 = square         120 = trine");
    lines.push_back("  180  = opposition      P = parallel         CP = contra-parallel");
    lines.emplace_back();
    lines.push_back("   30  = semi-sextile   45 = semi-square     135 = sesquisquare   150 = quincunx");
    if (opt.Opt[OptionLine::QuintileFamily] != 0) {
        lines.push_back("   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile");
        lines.push_back("  144  = bi-quintile");
    }
    lines.emplace_back();
    lines.emplace_back();
    // Holds at least its heading, even when no aspect was found. It is moved, so nothing may read
    // the list after this.
    lines.push_back(std::move(list));
    return lines;
}

}  // namespace korventa
