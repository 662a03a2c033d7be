// The two line buffers of the Data window and the text-file viewer.
// OutputAll keeps every line since it was last emptied, OutputCurrent the
// lines of the current block; both keep one empty spare element after their
// last line, and readers walk 0 to the count inclusive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/ports.h"
#include "common/records.h"
#include "output/datawindow_port.h"

namespace korventa {

inline constexpr const char* CrLf = "\r\n";
inline constexpr int16_t OutputLineLimit = 32767;  // 16-bit counts
// Above this many lines in OutputAll each show warns that it is nearly full.
inline constexpr int OutputNearlyFullLines = 1000;

inline constexpr const char* BufferFullMessage =
    "Buffer cannot hold any more data. Please print and/or clear data buffer before displaying any "
    "more data. This message may appear up to 35 times depending on how full the buffer is and how "
    "much the program wants to write to it.";
inline constexpr const char* BufferNearlyFullMessage =
    "The data buffer is nearly full. Please consider clearing the data buffer by clicking on the "
    "'Clear all data' menu item.";

// Everything a writer of Data-window text works with. The references must
// outlive the value; titlePrefix is read when the window is shown.
struct DataOutput {
    OutputBuffers& buffers;
    MessageBoxPort& messages;
    DataWindowPort& window;
    const std::string& titlePrefix;
};

// Resets to count 0 with a fresh buffer of two empty strings (index 0, 1).
void EmptyOutputAll(OutputBuffers& b);
void EmptyOutputCurrent(OutputBuffers& b);

// Makes sure the Data window exists (hidden) and starts a new, empty block.
void BeginOutput(DataOutput& out);

// Appends CurrentLine to both buffers. When either buffer already holds
// 32767 lines the line goes into neither, the buffer-full message is shown
// once, and false is returned; the caller goes on with its next line.
bool AppendOutputLine(DataOutput& out);

// CurrentLine = "" and AppendOutputLine.
bool AppendBlankLine(DataOutput& out);

// Sets CurrentLine to `line` and appends it.
bool AppendLine(DataOutput& out, const std::string& line);

// AppendLine for each line in turn; a line the buffers refuse does not stop
// the lines after it.
void AppendLines(DataOutput& out, const std::vector<std::string>& lines);

// The text the window shows for the current block: elements 0 to
// OutputCurrentCount inclusive, each followed by CR LF.
std::string CurrentBlockText(const OutputBuffers& b);

// Shows the current block: nothing at all while OutputAll is empty;
// otherwise appends one empty line, sets the window text, warns when
// OutputAll holds more than 1000 lines, shows the window and sets its caption
// to titlePrefix + "Data". A minimised window gets the new text too.
void ShowDataWindow(DataOutput& out);

// More lines than one chart's listing ever adds: the data, the aspect table
// and their blank lines come to about 75.
inline constexpr int ChartListingLinesAtMost = 200;

// Shows the Data window, with the caption ShowDataWindow gives it, before
// the block of up to `lines` lines that is about to be written, so that
// the window manager puts it on the screen while the block is made. Only
// when no buffer warning can come in between, since a warning comes before
// the window appears; true when the window was shown.
bool ShowDataWindowAhead(DataOutput& out, int lines);

// Shows the file appDir + textFileName ("\ESSAY01.TXT"; either separator) as
// one block, followed by an empty line. A file that cannot be read gives
// "Cannot read the file <path>." ("Warning!", information icon) and no block.
void ShowTextFile(DataOutput& out, const std::string& appDir, const std::string& textFileName);

}  // namespace korventa
