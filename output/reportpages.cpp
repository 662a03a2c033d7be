/*
 * Presents the stored report in two separate ways. For the screen, the paging commands only move
 * ReportTopLine, and ReportScreenText then corrects it and returns the lines from there. For paper
 * and file, ReportPageModelOf turns the options into page sizes, ReportPages lays out the whole
 * store, and SavedReportLines joins the pages for WriteSavedReportFile. This second path does not
 * change the store.
 */
#include "output/reportpages.h"

#include <algorithm>

#include "common/numtext.h"
#include "common/textfile.h"
#include "output/datawindow.h"
#include "output/reportstore.h"

namespace korventa {

namespace {

// The 5 in the fill of the last page in ReportPages is this gap plus one, so the two must change
// together.
constexpr int FooterGapLines = 4;
constexpr int FooterIndent = 37;
constexpr const char* FormFeedLine = "\f";

// The sums are made in int and held at the 16-bit limits here, so a top line near 32767 stops
// there instead of wrapping negative.
int16_t ClampToInt16(int v) {
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

// Last line index of the screen page that starts at the top line.
int PageEnd(const ReportStore& s) { return s.ReportTopLine + s.ReportPageLines - 1; }

}  // namespace

std::optional<std::string> ReportScreenText(ReportStore& store) {
    if (store.ReportLineCount == 0) return std::nullopt;
    if (store.ReportTopLine < 0) store.ReportTopLine = 0;
    const int last = std::min(PageEnd(store), static_cast<int>(store.ReportLineCount));
    std::string text;
    for (int n = store.ReportTopLine; n <= last; ++n) {
        text += GetReportLine(store, n);
        text += "\r\n";
    }
    return text;
}

bool ReportPageDown(ReportStore& store) {
    // With 50 lines and pages of 23 the top goes 0, 23, 46; there the page would end at 68, past
    // 50, and the move is refused.
    if (PageEnd(store) > store.ReportLineCount) return false;
    store.ReportTopLine = ClampToInt16(store.ReportTopLine + store.ReportPageLines);
    return true;
}

bool ScrollReportDown(ReportStore& store) {
    if (PageEnd(store) > store.ReportLineCount) return false;
    store.ReportTopLine = ClampToInt16(store.ReportTopLine + 1);
    return true;
}

// The top may go negative, as 10 - 23 = -13. ReportScreenText must run before the next move down,
// or that move counts from the negative value.
void ReportPageUp(ReportStore& store) { store.ReportTopLine = ClampToInt16(store.ReportTopLine - store.ReportPageLines); }

void ScrollReportUp(ReportStore& store) { store.ReportTopLine = ClampToInt16(store.ReportTopLine - 1); }

ReportPageModel ReportPageModelOf(const OptionValues& opt) {
    ReportPageModel m;
    // The difference is rounded once, not each option by itself: 60.5 - 0.5 gives 60.
    m.linesPerPage = RoundToInt16Clamped(static_cast<double>(opt.Opt[OptionLine::ReportPageLines] - opt.Opt[OptionLine::ReportFootLines]));
    // Must not be negative, because ReportPages converts it to an unsigned count of blank lines.
    m.topLines = std::max<int>(0, RoundToInt16Clamped(static_cast<double>(opt.Opt[OptionLine::ReportTopBlankLines])));
    return m;
}

std::string ReportPageFooter(int page) {
    if (page == 1) return {};
    return std::string(FooterIndent, ' ') + "Page " + std::to_string(page);
}

std::vector<std::vector<std::string>> ReportPages(const ReportStore& store, const ReportPageModel& model) {
    const int L = model.linesPerPage;
    const int T = model.topLines;
    std::vector<std::vector<std::string>> pages(1);
    int page = 1;
    int c = 1;                  // line counter of the current page, as printed so far + 1
    bool pageWaiting = false;   // a page break is due before the next line
    for (int i = 0; i <= store.ReportLineCount; ++i) {
        if (pageWaiting) {
            pages.emplace_back(static_cast<std::size_t>(T), std::string());
            pageWaiting = false;
        }
        pages.back().push_back(GetReportLine(store, i));
        if (c == L) {
            for (int k = 0; k < FooterGapLines; ++k) pages.back().emplace_back();
            pages.back().push_back(ReportPageFooter(page));
            ++page;
            pageWaiting = true;
            // The increment below makes this T + 1, which counts the blank lines that will open
            // the next page.
            c = T;
        }
        ++c;
    }
    // The last page holds at least one report line unless it was never started.
    if (!pageWaiting) {
        // After ten lines on page 1 with L = 60, c is 11 and fill is 54: 50 lines to complete the
        // page and 4 for the gap. With the footer the page has 65 lines, like a full one.
        const int fill = L - c + 5;  // up to L lines, and the gap before the footer
        for (int k = 0; k < fill; ++k) pages.back().emplace_back();
        pages.back().push_back(ReportPageFooter(page));
    }
    return pages;
}

std::vector<std::string> SavedReportLines(const ReportStore& store, const ReportPageModel& model) {
    std::vector<std::string> lines;
    for (const auto& page : ReportPages(store, model)) {
        lines.insert(lines.end(), page.begin(), page.end());
        lines.emplace_back(FormFeedLine);
    }
    // Two pages of 65 lines thus give 65 + 1 + 65 + 1 + 1 = 133 lines.
    lines.emplace_back(FormFeedLine);
    return lines;
}

bool WriteSavedReportFile(const std::string& path, const ReportStore& store, const ReportPageModel& model,
                          std::string* error) {
    return WriteTextLines(path, SavedReportLines(store, model), error);
}

std::string DefaultReportFileName(const std::string& natalName) {
    return SaveFileNameFor(natalName, "REPORT", ".TXT");
}

}  // namespace korventa
