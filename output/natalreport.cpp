#include "output/natalreport.h"

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "common/numtext.h"
#include "common/paths.h"
#include "common/textfile.h"
#include "output/interptext.h"
#include "output/natallisting.h"
#include "output/outputbuffers.h"
#include "output/reportstore.h"

namespace korventa {

namespace {

constexpr const char* SignNamesUpper[13] = {"",      "ARIES",   "TAURUS",      "GEMINI",    "CANCER",
                                            "LEO",   "VIRGO",   "LIBRA",       "SCORPIO",   "SAGITTARIUS",
                                            "CAPRICORN", "AQUARIUS", "PISCES"};

// Bodies of order A whose sign and house the report reads: the Sun, the
// Moon, then Mercury to Neptune. Pluto is left out.
constexpr int ReportBodies[] = {1, 10, 2, 3, 4, 5, 6, 7, 8};

// Aspects among the Sun to Neptune of order B, the major kinds only.
constexpr int LastAspectBody = 9;
constexpr int FirstAspectKind = 2;
constexpr int LastAspectKind = 6;
constexpr int16_t ProgressTotal = 10;

// Lines of the title page above the filler: five empty, title, empty, name,
// two empty, data line.
constexpr int TitleHeadLines = 11;

std::size_t CharCount(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string Blanks(long n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

// Sign number 1..12 of a longitude in degrees.
int SignOf(double lon) {
    int s = static_cast<int>(std::floor(lon / 30)) + 1;
    if (s < 1) s = 1;
    if (s > 12) s = 12;
    return s;
}

// The library files of one report, each found and read once: the aspect
// sections of one body all come from the same file, and so do the signs and
// houses of bodies that share them.
class ReportFiles {
public:
    explicit ReportFiles(const std::string& appDir) : appDir_(appDir) {}

    // The lines of the file `name` (any letter case) in the program folder;
    // no value when it cannot be read.
    const std::optional<std::vector<std::string>>& Lines(const std::string& name) {
        auto found = files_.find(name);
        if (found == files_.end())
            found = files_.emplace(name, ReadTextLines(FindFileNoCase(appDir_, name))).first;
        return found->second;
    }

private:
    const std::string& appDir_;
    std::map<std::string, std::optional<std::vector<std::string>>> files_;
};

// Sinks for writing into scratch buffers: nothing is shown to the user.
class ScratchMessages : public MessageBoxPort {
public:
    MsgAnswer Show(const std::string&, MsgIcon, MsgButtons buttons, const std::string&, MsgAnswer) override {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Yes;
    }
};

class ScratchDataWindow : public DataWindowPort {
public:
    void EnsureLoaded() override {}
    void SetText(const std::string&) override {}
    void ShowWindow() override {}
    void SetCaption(const std::string&) override {}
};

}  // namespace

std::string CentreOn80(const std::string& text) {
    return Blanks(40 - static_cast<long>(CharCount(text) / 2)) + text;
}

std::string NatalDataLine(const ChartState& chart) {
    // The listing's own heading code writes the line into scratch buffers.
    OutputBuffers buffers;
    ScratchMessages messages;
    ScratchDataWindow window;
    const std::string noPrefix;
    DataOutput scratch{buffers, messages, window, noPrefix};
    BeginOutput(scratch);
    ListNatalHeader(chart, scratch);
    return buffers.OutputCurrentCount >= 3 ? buffers.OutputCurrent[2] : std::string();
}

std::string RisingKey(double ascendantLon) { return std::string(SignNamesUpper[SignOf(ascendantLon)]) + " rising"; }

std::string AspectRelation(int kind) {
    switch (kind) {
        case 2: return "blending with";
        case 3:
        case 5: return "harmonizing with";
        case 4:
        case 6: return "discordant to";
        default: return {};
    }
}

void BuildReportTitlePage(const ChartState& chart, const OptionValues& opt, ReportStore& store) {
    for (int k = 0; k < 5; ++k) AppendReportBlank(store);
    AppendReportLine(store, store.ReportTitle);
    AppendReportBlank(store);
    AppendReportLine(store, CentreOn80(Upper(chart.Birth.NatalName)));
    AppendReportBlank(store);
    AppendReportBlank(store);
    const std::string data = Upper(NatalDataLine(chart));
    AppendReportLine(store, Blanks(39 - static_cast<long>(CharCount(data) / 2)) + data);
    // Single-precision option arithmetic, rounded halves to even.
    const float filler = opt.Opt[31] - static_cast<float>(store.PersonalCount) - static_cast<float>(TitleHeadLines) -
                         opt.Opt[29];
    const long fillerLines = std::lrint(static_cast<double>(std::nearbyint(filler)));
    for (long k = 0; k < fillerLines; ++k) AppendReportBlank(store);
    for (int k = 1; k <= store.PersonalCount && k < static_cast<int>(store.PersonalLines.size()); ++k)
        AppendReportLine(store, CentreOn80(store.PersonalLines[static_cast<std::size_t>(k)]));
}

void BuildNatalReport(const ChartState& chart, const std::string& appDir, ReportStore& store,
                      ReportProgressPort& progress) {
    ReportFiles files(appDir);
    const auto whole = [&](const char* name) { AppendReportFileOf(store, files.Lines(name)); };
    const auto section = [&](const std::string& key, const std::string& name) {
        AppendReportSectionOf(store, key, files.Lines(name));
    };
    const BodyArray& lon = chart.Snapshot.PlanetLonSaved;

    AppendReportBlank(store);
    progress.Open();
    whole("PHILO.HLP");
    AppendReportBlank(store);
    whole("ASCSIGN.TXT");
    AppendReportBlank(store);
    section(RisingKey(lon[14]), "RISING.TXT");
    AppendReportBlank(store);
    whole("SIGN.TXT");
    AppendReportBlank(store);
    for (int k : ReportBodies)
        section(chart.Names.BodyShortNames[static_cast<std::size_t>(k)] + " in",
                "SIGN_" + SignAbbrev(SignOf(lon[static_cast<std::size_t>(k)])) + ".TXT");
    AppendReportBlank(store);
    whole("HOUSE.TXT");
    AppendReportBlank(store);
    for (int k : ReportBodies) {
        const int house = static_cast<int>(TolerantNumber(BodyField(chart.Houses.BodyHouseText, k).substr(0, 2)));
        section(chart.Names.BodyShortNames[static_cast<std::size_t>(k)] + " in",
                "HOUSE_" + std::to_string(house) + ".TXT");
    }
    AppendReportBlank(store);
    whole("ASPECT.TXT");
    AppendReportBlank(store);
    const auto& names = chart.Names.BodyNamesAspect;
    for (int i = 1; i <= LastAspectBody; ++i) {
        for (int j = i; j <= LastAspectBody; ++j)
            for (int kind = FirstAspectKind; kind <= LastAspectKind; ++kind) {
                if (chart.Aspects.AspectFlags[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
                                             [static_cast<std::size_t>(kind)] != 1)
                    continue;
                const std::string& first = names[static_cast<std::size_t>(i)];
                section(first + " " + AspectRelation(kind) + " " + names[static_cast<std::size_t>(j)],
                        first + ".TXT");
            }
        progress.ShowProgress(static_cast<int16_t>(i), ProgressTotal);
    }
    progress.Close();
    AppendReportBlank(store);
    whole("CLOSING.TXT");
}

void AssembleNatalReport(const ChartState& chart, const OptionValues& opt, const std::string& appDir,
                         ReportStore& store, ReportProgressPort& progress) {
    LoadPersonalNames(store, appDir);
    ClearReport(store);
    store.ReportTitle = CentreOn80(ReportTitleText);
    BuildReportTitlePage(chart, opt, store);
    AppendReportBlank(store);
    BuildNatalReport(chart, appDir, store, progress);
}

}  // namespace korventa
