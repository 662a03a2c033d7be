/*
 * Collects lines of text in two buffers and passes the current block to the Data window. A writer
 * calls BeginOutput, appends its lines and ends with ShowDataWindow, which joins the block into
 * one text. BeginOutput empties only the current block, so OutputAll goes on growing until
 * EmptyOutputAll is called. Every line passes through the shared CurrentLine on its way into both
 * buffers.
 */
#include "output/outputbuffers.h"

#include "common/paths.h"
#include "common/textfile.h"

namespace korventa {

void EmptyOutputAll(OutputBuffers& b) {
    b.OutputAllCount = 0;
    b.OutputAll.assign(2, std::string());
}

void EmptyOutputCurrent(OutputBuffers& b) {
    b.OutputCurrentCount = 0;
    b.OutputCurrent.assign(2, std::string());
}

void BeginOutput(DataOutput& out) {
    out.window.EnsureLoaded();
    EmptyOutputCurrent(out.buffers);
}

bool AppendOutputLine(DataOutput& out) {
    OutputBuffers& b = out.buffers;
    // Both counts are tested before either buffer changes, so a line is never stored in just one.
    // The limit is also the largest int16_t, so a count cannot be raised past it.
    if (b.OutputAllCount >= OutputLineLimit || b.OutputCurrentCount >= OutputLineLimit) {
        out.messages.Show(BufferFullMessage, MsgIcon::Critical, MsgButtons::Ok, "Warning!");
        return false;
    }
    // Each buffer ends with its empty spare element at index count: the line
    // takes the spare's place and a new empty spare follows it.
    auto store = [&](std::vector<std::string>& buf, int16_t& count) {
        const std::size_t at = static_cast<std::size_t>(count);
        // A freshly emptied buffer has two elements at count 0, so it is cut to one here; the line
        // then goes to index 0 and the new spare to index 1.
        if (buf.size() != at + 1) buf.resize(at + 1);
        // Copied, not moved, because the second buffer needs the same line.
        buf[at] = b.CurrentLine;
        buf.emplace_back();
        ++count;
    };
    store(b.OutputAll, b.OutputAllCount);
    store(b.OutputCurrent, b.OutputCurrentCount);
    return true;
}

bool AppendBlankLine(DataOutput& out) {
    out.buffers.CurrentLine.clear();
    return AppendOutputLine(out);
}

bool AppendLine(DataOutput& out, const std::string& line) {
    out.buffers.CurrentLine = line;
    return AppendOutputLine(out);
}

void AppendLines(DataOutput& out, const std::vector<std::string>& lines) {
    // The result is ignored, so each refused line brings up its own message.
    for (const std::string& line : lines) AppendLine(out, line);
}

std::string CurrentBlockText(const OutputBuffers& b) {
    std::size_t length = 0;
    // The first pass only adds up the length, so that the text is allocated once. The spare counts
    // too: the lines "ab" and "" give 4 + 2 + 2 = 8 characters.
    for (int i = 0; i <= b.OutputCurrentCount; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        length += (at < b.OutputCurrent.size() ? b.OutputCurrent[at].size() : 0) + 2;
    }
    std::string text;
    text.reserve(length);
    for (int i = 0; i <= b.OutputCurrentCount; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        if (at < b.OutputCurrent.size()) text += b.OutputCurrent[at];
        text += CrLf;
    }
    return text;
}

void ShowDataWindow(DataOutput& out) {
    out.window.EnsureLoaded();
    if (out.buffers.OutputAllCount == 0) return;
    // Added before the count is tested, so 1000 lines become 1001 and already bring the warning
    // below.
    AppendBlankLine(out);
    out.window.SetText(CurrentBlockText(out.buffers));
    if (out.buffers.OutputAllCount > OutputNearlyFullLines)
        out.messages.Inform(BufferNearlyFullMessage, "Warning!");
    out.window.ShowWindow();
    out.window.SetCaption(out.titlePrefix + "Data");
}

namespace {
// Whether writing up to `lines` more lines and showing them could bring up
// one of the buffer warnings, full or nearly full. ShowDataWindow adds one
// blank line.
bool OutputMayWarn(const OutputBuffers& b, int lines) {
    // With lines = 200, a count of 799 comes to 1000 and passes, while 800 comes to 1001 and may
    // warn.
    const int all = b.OutputAllCount + lines + 1, current = b.OutputCurrentCount + lines + 1;
    return all > OutputNearlyFullLines || all >= OutputLineLimit || current >= OutputLineLimit;
}
}  // namespace

bool ShowDataWindowAhead(DataOutput& out, int lines) {
    if (OutputMayWarn(out.buffers, lines)) return false;
    // The text is not set here; that is left to ShowDataWindow once the block is written.
    out.window.EnsureLoaded();
    out.window.SetCaption(out.titlePrefix + "Data");
    out.window.ShowWindow();
    return true;
}

void ShowTextFile(DataOutput& out, const std::string& appDir, const std::string& textFileName) {
    std::string name = textFileName;
    while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.erase(0, 1);
    std::string path = FindFileNoCase(appDir, name);
    // Read first, so that a missing file leaves the block on screen intact.
    auto lines = ReadTextLines(path);
    if (!lines) {
        out.messages.Inform("Cannot read the file " + path + ".", "Warning!");
        return;
    }
    BeginOutput(out);
    for (const auto& line : *lines) AppendLine(out, line);
    // ShowDataWindow adds a further blank line, so the block ends with two. This one also makes
    // OutputAll non-empty for an empty file, so the window still opens.
    AppendBlankLine(out);
    ShowDataWindow(out);
}

}  // namespace korventa
