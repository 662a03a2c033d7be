// The Data window's file work, without the window: the saved data file with
// its form-feed page breaks, the suggested file name, the print file and the
// font steps.
#pragma once

#include <string>
#include <vector>

#include "common/records.h"

namespace korventa {

inline constexpr const char* PrintFileName = "PRNTFILE.XXX";
inline constexpr const char* DataHelpFileName = "/OUTPUTD1.HLP";
inline constexpr const char* NoDataToWriteMessage = "No data to write to file.";
inline constexpr const char* NoDataToPrintMessage = "No data to print.";
inline constexpr const char* BufferClearedMessage = "All data cleared from buffer.";
inline constexpr const char* MissingFontMessage =
    "You must have the COURIER NEW font installed in Windows. Please add this font through CONTROL "
    "PANEL - FONTS.";
inline constexpr const char* DataSaveFilter = "Data Files (*.DOC) | *.DOC";

// What a saved data file holds: OutputAll[0..count], with page breaks. The
// page length comes from the options (SavedDataPageLines): P = that value
// - 1, rounded, and a form-feed line follows each index that is a positive
// multiple of P, plus one at the end. A P below 1 (a page length of 1.5 or
// less) means no breaks at all.
std::vector<std::string> SavedDataLines(const OutputBuffers& buffers, float opt45);

// Writes the saved data file, replacing the file. False, with the reason in
// `error`, when it cannot be written.
bool WriteSavedDataFile(const std::string& path, const OutputBuffers& buffers, float opt45,
                        std::string* error = nullptr);

// The suggested name of a saved file: the part of the person's name before
// its first blank, without path separators, control characters or leading
// dots, cut to 8 characters, then extension; fallbackStem + extension when
// nothing usable is left.
std::string SaveFileNameFor(const std::string& natalName, const std::string& fallbackStem,
                            const std::string& extension);

// The suggested name of the saved data: SaveFileNameFor with "DATA" and ".DOC".
std::string DefaultSaveFileName(const std::string& natalName);

// Whether Save in the window `saver` must ask with the Save As dialog: when
// no save name is set, or when the file of that name was last written by
// the other window (Save would otherwise replace the other window's file).
bool SaveNeedsSaveAs(const FilePaths& paths, SaveFileWriter saver);

// Elements 0 to count inclusive of a buffer: the lines of the print file.
std::vector<std::string> BufferLines(const std::vector<std::string>& buffer, int count);

// The font sizes after Increase (below 12 only) and Decrease (above 8 only),
// by half the font step.
double IncreasedFontSize(double size, double fontStep);
double DecreasedFontSize(double size, double fontStep);

// True when some line is longer than the options' small-font width
// (PrintSmallFontAbove): the print window then prints in 10 points instead
// of 12.
bool NeedsSmallPrintFont(const std::vector<std::string>& lines, float opt117);

}  // namespace korventa
