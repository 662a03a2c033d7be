#include "calc/aspects.h"

#include <algorithm>
#include <cmath>

#include "common/numtext.h"

namespace korventa {

namespace {

struct Band {
    int kind;
    int angle;  // degrees
    std::size_t orbOption;
};

// The tests in the order they run; a later match replaces an earlier one.
constexpr Band MajorBands[] = {
    {Sextile, 60, OptionLine::SextileOrb},
    {Square, 90, OptionLine::SquareOrb},
    {Trine, 120, OptionLine::TrineOrb},
    {Opposition, 180, OptionLine::OppositionOrb},
    {SemiSextile, 30, OptionLine::SemiSextileOrb},
    {SemiSquare, 45, OptionLine::SemiSquareOrb},
    {Sesquisquare, 135, OptionLine::SesquisquareOrb},
    {Quincunx, 150, OptionLine::QuincunxOrb},
};
constexpr Band QuintileBands[] = {
    {SemiQuintile, 36, OptionLine::SemiQuintileOrb}, {Nonagen, 40, OptionLine::NonagenOrb},
    {Quintile, 72, OptionLine::QuintileOrb},         {Trecile, 108, OptionLine::TrecileOrb},
    {BiQuintile, 144, OptionLine::BiQuintileOrb},
};

bool InBand(float s, int angle, float orb) {
    float lo = static_cast<float>(angle) - orb;
    float hi = static_cast<float>(angle) + orb;
    return lo <= s && s <= hi;
}

// Degrees and minutes of a non-negative angle, rounded to whole minutes
// first, so that 60 minutes never appear.
struct DegMin {
    long degrees;
    long minutes;
};
DegMin RoundToMinutes(double v) {
    long total = static_cast<long>(std::floor(v * 60 + 0.5));
    return {total / 60, total % 60};
}

}  // namespace

LonAspect TestLongitudeAspect(double lonA, double lonB, const OptionValues& opt) {
    const auto& o = opt.Opt;
    LonAspect r;
    double s = std::fabs(lonA - lonB);
    if (s > 180) s = 360 - s;
    r.separation = s;
    float sf = static_cast<float>(s);
    auto match = [&](int kind, int angle) {
        r.kind = kind;
        r.distance = s - angle;
    };
    for (const Band& b : MajorBands) {
        bool hit = b.kind == Opposition ? sf >= 180.0f - o[OptionLine::OppositionOrb] : InBand(sf, b.angle, o[b.orbOption]);
        if (hit) match(b.kind, b.angle);
    }
    if (o[OptionLine::QuintileFamily] == 1.0f) {
        for (const Band& b : QuintileBands)
            if (InBand(sf, b.angle, o[b.orbOption])) match(b.kind, b.angle);
    }
    if (sf <= o[OptionLine::ConjunctionOrb]) match(Conjunction, 0);
    return r;
}

DeclAspect TestDeclinationAspect(double declA, double declB, const OptionValues& opt) {
    float p = static_cast<float>(std::fabs(std::fabs(declA) - std::fabs(declB)));
    if (p > opt.Opt[OptionLine::ParallelOrb]) return DeclAspect::None;
    bool sameSide = (declA >= 0) == (declB >= 0);
    return sameSide ? DeclAspect::Parallel : DeclAspect::ContraParallel;
}

BodyArray ToBodyOrderB(const BodyArray& a) {
    BodyArray b = a;
    for (std::size_t k = 1; k <= BodyCount; ++k) b[AspectOrderOf(k)] = a[k];
    return b;
}

AspectFindings FindAspects(const BodyArray& lonA, const BodyArray& declA, const OptionValues& opt) {
    BodyArray lon = ToBodyOrderB(lonA);
    BodyArray decl = ToBodyOrderB(declA);
    AspectFindings f;
    for (std::size_t i = 1; i <= BodyCount; ++i) {
        for (std::size_t j = 1; j <= BodyCount; ++j) {
            if (j > i) f.lon[i][j] = TestLongitudeAspect(lon[i], lon[j], opt);
            if (j < i) f.decl[i][j] = TestDeclinationAspect(decl[i], decl[j], opt);
        }
    }
    return f;
}

std::string SeparationEntry(const std::string& nameI, const std::string& nameJ, const LonAspect& a) {
    std::string e;
    AppendSeparationEntry(e, nameI, nameJ, a);
    return e;
}

void AppendSeparationEntry(std::string& list, const std::string& nameI, const std::string& nameJ,
                           const LonAspect& a) {
    constexpr std::size_t NameWidth = 11;
    const auto appendName = [&](const std::string& name) {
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

void ListAspects(ChartState& chart, const OptionValues& opt, DataOutput& out) {
    AspectTable& table = chart.Aspects;
    table.AspectFlags = {};
    const auto& names = chart.Names.BodyNamesAspect;
    AspectFindings f = FindAspects(chart.Pos.PlanetLon, chart.Pos.PlanetDecl, opt);
    std::string list = std::string("  Planet     Planet    Separation   Degrees from exact") + CrLf;
    list.reserve(4096);  // room for the usual fifty-odd entries of about 60 characters

    AppendBlankLine(out);
    AppendLine(out, std::string(22, ' ') + "NATAL PLANET ASPECTS TO NATAL PLANETS");
    AppendBlankLine(out);
    AppendLine(out, std::string(8, ' ') +
                        "MC  Asc  P.F  S.N  N.N  Plu  Nep  Ura  Sat  Jup  Mar  Ven  Mer  Moo  Sun");

    for (std::size_t i = 1; i <= BodyCount; ++i) {
        std::string line;
        switch (i) {
            case 11: line = "  N.N  "; break;
            case 12: line = "  S.N  "; break;
            case 13: line = "  P.F  "; break;
            case 15: line = "  MC   "; break;
            default: line = "  " + names[i].substr(0, 3) + "  "; break;
        }
        for (std::size_t j = BodyCount; j >= 1; --j) {
            if (j == i) {
                line += "***  ";
            } else if (j > i) {
                const LonAspect& a = f.lon[i][j];
                if (a.kind == NoAspect) {
                    line += "---  ";
                } else {
                    table.AspectFlags[i][j][static_cast<std::size_t>(a.kind)] = 1;
                    int angle = static_cast<int>(table.AspectAngle[static_cast<std::size_t>(a.kind)]);
                    line += PadLeft(std::to_string(angle), 3) + "  ";
                    if (i != 12) AppendSeparationEntry(list, names[i], names[j], a);
                }
            } else {
                switch (f.decl[i][j]) {
                    case DeclAspect::None: line += "---  "; break;
                    case DeclAspect::Parallel: line += " P   "; break;
                    case DeclAspect::ContraParallel: line += " CP  "; break;
                }
            }
        }
        AppendLine(out, line);
    }

    AppendBlankLine(out);
    AppendLine(out, "    0  = conjunction    60 = sextile          90 = square         120 = trine");
    AppendLine(out, "  180  = opposition      P = parallel         CP = contra-parallel");
    AppendBlankLine(out);
    AppendLine(out, "   30  = semi-sextile   45 = semi-square     135 = sesquisquare   150 = quincunx");
    if (opt.Opt[OptionLine::QuintileFamily] != 0) {
        AppendLine(out, "   36  = semi-quintile  40 = nonagen          72 = quintile       108 = trecile");
        AppendLine(out, "  144  = bi-quintile");
    }
    AppendBlankLine(out);
    AppendBlankLine(out);
    AppendLine(out, list);
}

}  // namespace korventa
