// The glyph font "HORARY" of the chart wheel, kept as a mapping: each glyph
// code is drawn as a Unicode astrological symbol in a font that has it
// (FreeSerif, then Symbola or Noto Sans Symbols). The Ascendant and the
// Midheaven are "AC" and "MC"; minor aspects without a common symbol are
// short letters; digits, letters and blanks are plain.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <string>

namespace korventa {

// The text drawn for one glyph code (0..255).
QString GlyphCodeText(unsigned char code);

// True for the codes drawn as two or more letters ("AC", "MC", "sQ", ...).
// They are drawn smaller (LetterGlyphScale of the font size), so that they
// take about the room of a symbol and a label's next character, one glyph
// step on, does not run into them.
bool IsLetterGlyph(unsigned char code);
inline constexpr double LetterGlyphScale = 0.65;

// The text drawn for a string of glyph codes.
QString GlyphFontText(const std::string& codes);

// The fonts that draw the mapping, in order of preference.
QStringList GlyphFontFamilies();

// The font that draws the glyph codes at a size in points.
QFont GlyphFont(double points, bool bold = false);

// True when a font name means the glyph font ("HORARY" in any case).
bool IsGlyphFontName(const std::string& name);

// Whether a font of the mapping is installed. Looked up once and kept; a
// paint never asks the font database.
bool IsGlyphFontInstalled();

inline constexpr const char* GlyphFontMissingMessage =
    "You must have the HORARY font installed in Windows. Please add this font through CONTROL PANEL - FONTS.";
inline constexpr const char* GlyphFontMissingTitle = "Information!";

}  // namespace korventa
