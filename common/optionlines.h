// The lines of the options file the program reads, by name: OptionValues::Opt
// holds line k at index k. Lines not named here are kept in the file (so the
// numbering of the later lines holds) but nothing reads them.
#pragma once

#include <cstddef>

namespace korventa::OptionLine {

// Aspect orbs, degrees. The longitude aspects are found within the orb of
// their exact angle; the parallel within its orb of equal declination.
inline constexpr std::size_t ConjunctionOrb = 1;
inline constexpr std::size_t SextileOrb = 2;
inline constexpr std::size_t SquareOrb = 3;
inline constexpr std::size_t TrineOrb = 4;
inline constexpr std::size_t OppositionOrb = 5;
inline constexpr std::size_t ParallelOrb = 6;
inline constexpr std::size_t SemiSextileOrb = 7;
inline constexpr std::size_t SemiSquareOrb = 8;
inline constexpr std::size_t SesquisquareOrb = 9;
inline constexpr std::size_t QuincunxOrb = 10;
inline constexpr std::size_t SemiQuintileOrb = 11;
inline constexpr std::size_t NonagenOrb = 12;
inline constexpr std::size_t QuintileOrb = 13;
inline constexpr std::size_t TrecileOrb = 14;
inline constexpr std::size_t BiQuintileOrb = 15;
// Exactly 1: the aspect table also looks for the quintile family (the orbs
// 11 to 15); any other value leaves them out. Not 0: the table's legend
// lists them.
inline constexpr std::size_t QuintileFamily = 16;

// The place and zone the input window fills in for the present moment.
inline constexpr std::size_t PresentZoneHours = 18;     // hours, positive to the west
inline constexpr std::size_t PresentLongitudeDeg = 19;  // whole degrees
inline constexpr std::size_t PresentLongitudeMin = 20;  // minutes
inline constexpr std::size_t PresentLongitudeEast = 21; // not 0: east of Greenwich
inline constexpr std::size_t PresentLatitudeDeg = 22;   // whole degrees
inline constexpr std::size_t PresentLatitudeMin = 23;   // minutes
inline constexpr std::size_t PresentLatitudeSouth = 24; // not 0: south of the equator

// The house system ticked at start-up: 2 to 9 in the order of the Houses
// menu (Regiomontanus ... Morinus), anything else Placidus.
inline constexpr std::size_t StartupHouseSystem = 27;
// 1: the American wheel lists the points of house 3 backwards and those of
// house 9 forwards.
inline constexpr std::size_t AmericanLabelsSwapped = 28;

// The natal report's pages: a page has ReportPageLines lines of which the
// last ReportFootLines are its foot; every page after the first starts with
// ReportTopBlankLines empty lines.
inline constexpr std::size_t ReportFootLines = 29;
inline constexpr std::size_t PrintPageLines = 30;  // lines per printed page of plain text
inline constexpr std::size_t ReportPageLines = 31;
inline constexpr std::size_t ReportTopBlankLines = 32;

inline constexpr std::size_t SavedDataPageLines = 45;  // page length of a saved Data file
inline constexpr std::size_t WheelAspectLines = 47;    // 1: the wheel draws its aspect lines
inline constexpr std::size_t ShowTitleWindow = 48;     // not 0: the title window opens at start-up

// Label step adjustments of the wheel: glyph x, digit x, glyph y, digit y,
// first on screen, then on the printer.
inline constexpr std::size_t ScreenStepAdjustments = 60;   // 60 to 63
inline constexpr std::size_t PrinterStepAdjustments = 64;  // 64 to 67

// Font sizes of the wheel in points, ten of each: the heading; the cusps'
// degrees, sign and minutes; the points' glyph, degrees, sign and minutes;
// the retrograde mark; the aspect glyph.
inline constexpr std::size_t ScreenFontSizes = 68;   // 68 to 77
inline constexpr std::size_t PrinterFontSizes = 78;  // 78 to 87
// Colours of the wheel (palette indexes 0 to 15): heading, cusp degrees, sign
// and minutes, point glyph, degrees, sign, minutes and retrograde mark, the
// aspect lines in three groups, then (screen only) the background, and the
// circles and spokes.
inline constexpr std::size_t ScreenColours = 88;    // 88 to 102
inline constexpr std::size_t PrinterColours = 103;  // 103 to 116

// Lines longer than this are printed in the smaller font.
inline constexpr std::size_t PrintSmallFontAbove = 117;
// Not 0: the accumulated Data output is emptied after every chart.
inline constexpr std::size_t EmptyOutputAfterChart = 165;

// The printed wheel's heading and the user's personal lines on it.
inline constexpr std::size_t PrintedHeadingTop = 170;
inline constexpr std::size_t PersonalLinesTop = 171;
inline constexpr std::size_t PrintPersonalLines = 174;  // not 0: printed
inline constexpr std::size_t PersonalLinesFontSize = 175;
inline constexpr std::size_t PersonalLinesColour = 176;
inline constexpr std::size_t PersonalLinesMargin = 177;

// The aspect grid printed with the wheel.
inline constexpr std::size_t PrintAspectGrid = 178;  // not 0: printed
inline constexpr std::size_t AspectGridOffsetX = 179;
inline constexpr std::size_t AspectGridFontSize = 180;
inline constexpr std::size_t AspectGridColours = 181;  // 181 to 187, one per group
inline constexpr std::size_t AspectGridRow = 188;      // vertical place, cell heights

// Digit step corrections: from the point-minutes size in the first line on,
// the digit step is lowered by the second; screen, then printer.
inline constexpr std::size_t ScreenDigitStepFromSize = 193;
inline constexpr std::size_t ScreenDigitStepLowering = 194;
inline constexpr std::size_t PrinterDigitStepFromSize = 195;
inline constexpr std::size_t PrinterDigitStepLowering = 196;

}  // namespace korventa::OptionLine
