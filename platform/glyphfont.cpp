/*
 * Turns one-byte glyph codes into text that Unicode fonts can draw, and builds the QFont to draw
 * it with. GlyphFontText sends a string through GlyphCodeText byte by byte, and IsLetterGlyph
 * tells callers which codes come out as several characters. GlyphFont and the installed check
 * share one family list, so a change to it reaches both.
 */
#include "platform/glyphfont.h"

#include <QFontDatabase>

namespace korventa {

namespace {

// Codes 224 to 236 take the points in Body order (common/bodies.h): the
// Sun, the planets from Mercury out to Pluto, the Moon, the North and South
// Nodes and the Part of Fortune.
constexpr char16_t PointSymbols[13] = {
    0x2609, 0x263F, 0x2640, 0x2642, 0x2643, 0x2644, 0x2645, 0x2646, 0x2647, 0x263D, 0x260A, 0x260B, 0x2297,
};

}  // namespace

QString GlyphCodeText(unsigned char code) {
    // The range must match the table's 13 entries: 236 - 224 = 12, the last index.
    if (code >= 224 && code <= 236) return QString(QChar(PointSymbols[code - 224]));
    if (code == 237) return QStringLiteral("AC");
    if (code == 238) return QStringLiteral("MC");
    // The twelve zodiac signs are consecutive in Unicode, so an offset is enough: 192 gives U+2648
    // (Aries) and 203 gives U+2653 (Pisces).
    if (code >= 192 && code <= 203) return QString(QChar(char16_t(0x2648 + (code - 192))));
    switch (code) {
        case 156: return QString(QChar(char16_t(0x211E)));  // retrograde
        case 161: return QString(QChar(char16_t(0x260C)));  // conjunction
        case 162: return QString(QChar(char16_t(0x26B9)));  // sextile
        case 163: return QString(QChar(char16_t(0x25A1)));  // square
        case 164: return QString(QChar(char16_t(0x25B3)));  // trine
        case 165: return QString(QChar(char16_t(0x260D)));  // opposition
        case 166: return QString(QChar(char16_t(0x2225)));  // parallel
        case 167: return QString(QChar(char16_t(0x26BA)));  // semi-sextile
        case 168: return QString(QChar(char16_t(0x2220)));  // semi-square
        case 169: return QString(QChar(char16_t(0x26BC)));  // sesquisquare
        case 170: return QString(QChar(char16_t(0x26BB)));  // quincunx
        case 171: return QStringLiteral("sQ");              // semi-quintile
        case 172: return QStringLiteral("N");               // nonagen
        case 173: return QStringLiteral("Q");               // quintile
        case 174: return QStringLiteral("Td");              // trecile
        case 175: return QStringLiteral("bQ");              // bi-quintile
        case 176: return QStringLiteral("S7");              // septile
        default: break;
    }
    return QString(QChar(char16_t(code)));  // plain characters as Latin-1
}

// Codes 172 and 173 are left out because they map to the single letters "N" and "Q". This test
// must be kept in step with the strings in GlyphCodeText.
bool IsLetterGlyph(unsigned char code) { return code == 237 || code == 238 || (code >= 171 && code <= 176 && code != 172 && code != 173); }

QString GlyphFontText(const std::string& codes) {
    QString out;
    // Where char is signed, codes above 127 are negative; the cast brings -32 back to 224.
    for (char c : codes) out += GlyphCodeText(static_cast<unsigned char>(c));
    return out;
}

QStringList GlyphFontFamilies() {
    return {QStringLiteral("FreeSerif"), QStringLiteral("Symbola"), QStringLiteral("Noto Sans Symbols")};
}

QFont GlyphFont(double points, bool bold) {
    QFont f;
    f.setFamilies(GlyphFontFamilies());
    // Qt accepts only point sizes above zero, so anything else becomes 1.
    f.setPointSizeF(points > 0 ? points : 1);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool IsGlyphFontName(const std::string& name) {
    return QString::fromStdString(name).compare(QStringLiteral("HORARY"), Qt::CaseInsensitive) == 0;
}

bool IsGlyphFontInstalled() {
    // The lookup runs on the first call and one matching family is enough. A font installed while
    // the program runs is not noticed until the next start.
    static const bool installed = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString& f : GlyphFontFamilies())
            if (families.contains(f, Qt::CaseInsensitive)) return true;
        return false;
    }();
    return installed;
}

}  // namespace korventa
