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

// Adjustments of the label steps of the wheel: the glyph step and the
// digit step, in x and in y.
inline constexpr std::size_t ScreenGlyphStepX = 60;
inline constexpr std::size_t ScreenDigitStepX = 61;
inline constexpr std::size_t ScreenGlyphStepY = 62;
inline constexpr std::size_t ScreenDigitStepY = 63;
inline constexpr std::size_t PrinterGlyphStepX = 64;
inline constexpr std::size_t PrinterDigitStepX = 65;
inline constexpr std::size_t PrinterGlyphStepY = 66;
inline constexpr std::size_t PrinterDigitStepY = 67;

// Font sizes of the wheel in points, on screen and on the printer.
inline constexpr std::size_t ScreenHeadingFont = 68;
inline constexpr std::size_t ScreenCuspDegreesFont = 69;
inline constexpr std::size_t ScreenCuspSignFont = 70;
inline constexpr std::size_t ScreenCuspMinutesFont = 71;
inline constexpr std::size_t ScreenPointGlyphFont = 72;
inline constexpr std::size_t ScreenPointDegreesFont = 73;
inline constexpr std::size_t ScreenPointSignFont = 74;
inline constexpr std::size_t ScreenPointMinutesFont = 75;
inline constexpr std::size_t ScreenRetrogradeFont = 76;
inline constexpr std::size_t ScreenAspectGlyphFont = 77;
inline constexpr std::size_t PrinterHeadingFont = 78;
inline constexpr std::size_t PrinterCuspDegreesFont = 79;
inline constexpr std::size_t PrinterCuspSignFont = 80;
inline constexpr std::size_t PrinterCuspMinutesFont = 81;
inline constexpr std::size_t PrinterPointGlyphFont = 82;
inline constexpr std::size_t PrinterPointDegreesFont = 83;
inline constexpr std::size_t PrinterPointSignFont = 84;
inline constexpr std::size_t PrinterPointMinutesFont = 85;
inline constexpr std::size_t PrinterRetrogradeFont = 86;
inline constexpr std::size_t PrinterAspectGlyphFont = 87;

// Colours of the wheel, palette indexes 0 to 15. The aspect lines come in
// three groups; the printer has no background colour.
inline constexpr std::size_t ScreenHeadingColour = 88;
inline constexpr std::size_t ScreenCuspDegreesColour = 89;
inline constexpr std::size_t ScreenCuspSignColour = 90;
inline constexpr std::size_t ScreenCuspMinutesColour = 91;
inline constexpr std::size_t ScreenPointGlyphColour = 92;
inline constexpr std::size_t ScreenPointDegreesColour = 93;
inline constexpr std::size_t ScreenPointSignColour = 94;
inline constexpr std::size_t ScreenPointMinutesColour = 95;
inline constexpr std::size_t ScreenRetrogradeColour = 96;
inline constexpr std::size_t ScreenSextileTrineColour = 97;
inline constexpr std::size_t ScreenSquareOppositionColour = 98;
inline constexpr std::size_t ScreenQuincunxColour = 99;
inline constexpr std::size_t ScreenBackgroundColour = 100;
inline constexpr std::size_t ScreenCircleColour = 101;
inline constexpr std::size_t ScreenSpokeColour = 102;
inline constexpr std::size_t PrinterHeadingColour = 103;
inline constexpr std::size_t PrinterCuspDegreesColour = 104;
inline constexpr std::size_t PrinterCuspSignColour = 105;
inline constexpr std::size_t PrinterCuspMinutesColour = 106;
inline constexpr std::size_t PrinterPointGlyphColour = 107;
inline constexpr std::size_t PrinterPointDegreesColour = 108;
inline constexpr std::size_t PrinterPointSignColour = 109;
inline constexpr std::size_t PrinterPointMinutesColour = 110;
inline constexpr std::size_t PrinterRetrogradeColour = 111;
inline constexpr std::size_t PrinterSextileTrineColour = 112;
inline constexpr std::size_t PrinterSquareOppositionColour = 113;
inline constexpr std::size_t PrinterQuincunxColour = 114;
inline constexpr std::size_t PrinterCircleColour = 115;
inline constexpr std::size_t PrinterSpokeColour = 116;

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
inline constexpr std::size_t AspectGridConjunctionColour = 181;
inline constexpr std::size_t AspectGridSextileTrineColour = 182;
inline constexpr std::size_t AspectGridSquareOppositionColour = 183;
inline constexpr std::size_t AspectGridQuincunxColour = 184;
inline constexpr std::size_t AspectGridSemiSquareSesquisquareColour = 185;
inline constexpr std::size_t AspectGridQuintileBiQuintileColour = 186;
inline constexpr std::size_t AspectGridOtherMinorColour = 187;
inline constexpr std::size_t AspectGridRow = 188;      // vertical place, cell heights

// Digit step corrections: from the point-minutes size in the first line on,
// the digit step is lowered by the second; screen, then printer.
inline constexpr std::size_t ScreenDigitStepFromSize = 193;
inline constexpr std::size_t ScreenDigitStepLowering = 194;
inline constexpr std::size_t PrinterDigitStepFromSize = 195;
inline constexpr std::size_t PrinterDigitStepLowering = 196;

}  // namespace korventa::OptionLine
