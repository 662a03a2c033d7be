/*
 * Keeps the report's lines in numbered blocks and the personal heading lines in one list.
 * Appending and fetching both turn a line number into a block and index through ReportLineSlot, so
 * a line is read from where it was put. ReportLineCount is both the next number to fill and the
 * bound for reading.
 */
#include "output/reportstore.h"

#include "common/paths.h"
#include "common/textfile.h"

namespace korventa {

ReportSlot ReportLineSlot(int n) {
    const int block = n < 15000 ? n / 1000 : 15;
    return {block, n - 1000 * block};
}

void ClearReport(ReportStore& store) {
    store.ReportLineCount = 0;
    store.ReportChunks[0].assign(2, std::string());
    for (std::size_t b = 1; b < store.ReportChunks.size(); ++b) store.ReportChunks[b].assign(1, std::string());
}

bool AppendReportLine(ReportStore& store, const std::string& line) {
    if (store.ReportLineCount >= ReportLineLimit) return false;
    const ReportSlot slot = ReportLineSlot(store.ReportLineCount);
    auto& block = store.ReportChunks[static_cast<std::size_t>(slot.block)];
    block.resize(static_cast<std::size_t>(slot.index) + 2);
    block[static_cast<std::size_t>(slot.index)] = line;
    ++store.ReportLineCount;
    return true;
}

bool AppendReportBlank(ReportStore& store) { return AppendReportLine(store, std::string()); }

std::string GetReportLine(const ReportStore& store, int n) {
    if (n < 0 || n >= store.ReportLineCount) return {};
    const ReportSlot slot = ReportLineSlot(n);
    const auto& block = store.ReportChunks[static_cast<std::size_t>(slot.block)];
    if (static_cast<std::size_t>(slot.index) >= block.size()) return {};
    return block[static_cast<std::size_t>(slot.index)];
}

void LoadPersonalNames(ReportStore& store, const std::string& appDir) {
    store.PersonalLines.assign(1, std::string());
    store.PersonalCount = 0;
    auto lines = ReadTextLines(FindFileNoCase(appDir, PersonalFileName));
    if (!lines) return;
    for (const auto& line : *lines) {
        if (store.PersonalCount >= ReportLineLimit) break;
        store.PersonalLines.push_back(line);
        ++store.PersonalCount;
    }
}

}  // namespace korventa
