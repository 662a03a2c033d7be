// The Report window without the window: the screen page and its paging
// commands, the page model of printouts and saved reports, the saved report
// file and its suggested name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/records.h"

namespace korventa {

inline constexpr const char* ReportSaveFilter = "Data Files (*.TXT) | *.TXT";
inline constexpr const char* ReportsFolderName = "REPORTS";
inline constexpr int16_t ReportScreenLines = 23;

// The text of the current screen page: lines ReportTopLine to ReportTopLine
// + ReportPageLines - 1 (at most ReportLineCount, the spare empty line),
// each followed by CR LF, after a negative top line has been set to 0.
// Nothing, and no change, when the store is empty.
std::optional<std::string> ReportScreenText(ReportStore& store);

// Page Down and Down 1 Line: move by a page or a line when the last line of
// the current page is at most ReportLineCount. True when the top line moved.
bool ReportPageDown(ReportStore& store);
bool ScrollReportDown(ReportStore& store);
// Page Up and Up 1 Line: move back; the screen page clamps the top at 0.
void ReportPageUp(ReportStore& store);
void ScrollReportUp(ReportStore& store);

// Page model from the report's three page options, each rounded to whole
// lines: L = ReportPageLines - ReportFootLines report lines before the
// footer, T = ReportTopBlankLines blank lines opening each page after the
// first (none if <= 0). A page is L lines, 4 empty lines and the footer
// (empty on page 1, else 37 blanks + "Page n"); page 1 holds the first L
// lines of the store, each later page T empty lines and the next L - T. Lines 0 to ReportLineCount (the spare
// line last) are laid out, and the last page is filled up to L lines. A
// page is started only when a report line goes on it, so a report ending
// exactly at a page end adds no page of top lines alone.
struct ReportPageModel {
    int linesPerPage = 0;  // L
    int topLines = 0;      // T
};
ReportPageModel ReportPageModelOf(const OptionValues& opt);
std::vector<std::vector<std::string>> ReportPages(const ReportStore& store, const ReportPageModel& model);

// The footer line of page p.
std::string ReportPageFooter(int page);

// The saved report file's lines: the pages, each closed by a line that is a
// lone form feed, with a further form-feed line after the last.
std::vector<std::string> SavedReportLines(const ReportStore& store, const ReportPageModel& model);

// Writes the saved report file (CR LF lines), replacing the file through a
// temporary file. False, with the reason in `error`, when it cannot.
bool WriteSavedReportFile(const std::string& path, const ReportStore& store, const ReportPageModel& model,
                          std::string* error = nullptr);

// The suggested name of a saved report: the part of the person's name before
// its first blank, without path separators, control characters or leading
// dots, cut to 8 characters, then ".TXT"; "REPORT.TXT" when nothing usable
// is left.
std::string DefaultReportFileName(const std::string& natalName);

}  // namespace korventa
