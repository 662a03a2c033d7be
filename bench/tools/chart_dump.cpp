// Writes, for a fixed sequence of random births, the listing with its aspect
// table (PREFIX.txt) and every computed number as its bit pattern in hex
// (PREFIX.hex), and the interpretation report from the delivered library of
// every 25th birth (PREFIX.report), so that the outputs of two builds can be compared byte for
// byte. The births cover all nine house systems, the years 100 to 2099, both
// hemispheres, east and west, and zones over their whole range. One chart
// state serves every birth in turn, as in the program.
//
//   korventa_chart_dump PREFIX [COUNT] [LIBRARY]
//
// COUNT defaults to 10000, LIBRARY (the folder of the report texts) to the
// delivered data folder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "calc/driver.h"
#include "common/calendar.h"
#include "output/natalreport.h"
#include "output/reportstore.h"
#include "tests/fixtures/recording_output.h"
#include "tests/fixtures/sample_chart.h"

namespace {

using namespace korventa;

// SplitMix64: the same sequence on every platform and library.
struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number in lo..hi.
    int Between(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
};

const char* const HouseCodes[] = {"P", "R", "K", "C", "O", "EA", "EM", "M", "I"};

InputForm RandomBirth(Random& r, int n, bool meridianOrMorinus) {
    InputForm f;
    f.Name = "Birth " + std::to_string(n);
    int year = r.Between(100, 2099);
    int month = r.Between(1, 12);
    int days = DaysInMonth(year, month);
    f.Year = std::to_string(year);
    f.Month = std::to_string(month);
    f.Day = std::to_string(r.Between(1, days > 0 ? days : 28));
    f.Hour = std::to_string(r.Between(1, 12));
    f.Minute = std::to_string(r.Between(0, 59));
    f.PM = r.Between(0, 1) != 0;
    // Zones in quarter hours, west positive: east of Greenwich -13 to 0,
    // west -2 to 12 (the checks refuse a west zone below -2).
    f.East = r.Between(0, 1) == 0;
    int quarters = f.East ? r.Between(-52, 0) : r.Between(-8, 48);
    char tz[32];
    std::snprintf(tz, sizeof tz, "%g", quarters / 4.0);
    f.Zone = tz;
    int lonDeg = r.Between(0, 180);
    f.LongDeg = std::to_string(lonDeg);
    f.LongMin = std::to_string(lonDeg == 180 ? 0 : r.Between(0, 59));
    int latLimit = meridianOrMorinus ? 90 : 66;
    int latDeg = r.Between(0, latLimit);
    f.LatDeg = std::to_string(latDeg);
    f.LatMin = std::to_string(latDeg == latLimit ? 0 : r.Between(0, 59));
    f.South = r.Between(0, 1) == 0;
    return f;
}

void Hex(std::string& out, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    char buf[24];
    std::snprintf(buf, sizeof buf, " %016llx", static_cast<unsigned long long>(bits));
    out += buf;
}

template <typename Array>
void HexRange(std::string& out, const char* label, const Array& a, std::size_t from, std::size_t to) {
    out += label;
    for (std::size_t k = from; k <= to; ++k) Hex(out, a[k]);
    out += '\n';
}

// Every number the calculation leaves in the chart state. The next-day
// longitudes of the Sun and the Moon are left out: nothing reads them.
std::string RawNumbers(const ChartState& c) {
    const ChartPositions& p = c.Pos;
    std::string out;
    HexRange(out, "lon", p.PlanetLon, 1, 15);
    HexRange(out, "lat", p.PlanetLat, 1, 10);
    HexRange(out, "decl", p.PlanetDecl, 1, 15);
    HexRange(out, "next", p.PlanetLonNext, 2, 9);
    const double scalars[] = {p.TrueNode,  p.TrueNodeDecl,    p.DayFraction, p.JulianDayNumber, p.JulianCenturies,
                              p.RAMC,      p.NegObliquityRad, p.NegLatRad,   p.MC,              p.Ascendant,
                              p.Vertex,    p.EqAsc,           p.CoAsc,       p.PolarAsc,        p.SiderealHours,
                              p.SiderealMinutes, p.SiderealSeconds};
    HexRange(out, "pos", scalars, 0, std::size(scalars) - 1);
    HexRange(out, "cusp", c.Houses.HouseCusp, 1, 12);
    HexRange(out, "byhouse", c.Houses.CuspByHouse, 1, 12);
    const NatalSnapshot& s = c.Snapshot;
    HexRange(out, "savedlon", s.PlanetLonSaved, 1, 15);
    HexRange(out, "saveddecl", s.PlanetDeclSaved, 1, 15);
    HexRange(out, "savedcusp", s.HouseCuspSaved, 1, 13);
    const double saved[] = {s.VertexSaved, s.EqAscSaved, s.CoAscSaved, s.PolarAscSaved};
    HexRange(out, "savedpos", saved, 0, 3);
    out += "retro [" + p.RetroFlags + "] [" + s.RetroFlagsSaved + "]\n";
    out += "houses [" + c.Houses.BodyHouseText + "]\n";
    out += "savedhouses [" + s.BodyHouseTextSaved + "] [" + s.WheelHouseText + "]\n";
    out += "sidereal [" + p.SiderealTimeText + "] [" + s.SiderealTimeTextSaved + "]\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PREFIX [COUNT]\n", argv[0]);
        return 2;
    }
    const std::string prefix = argv[1];
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 10000;
    std::ofstream text(prefix + ".txt", std::ios::binary);
    std::ofstream raw(prefix + ".hex", std::ios::binary);
    std::ofstream report(prefix + ".report", std::ios::binary);
    const std::string library = argc > 3 ? argv[3] : KORVENTA_DATA_DIR;
    if (!text || !raw || !report) {
        std::fprintf(stderr, "cannot write %s.txt or %s.hex\n", prefix.c_str(), prefix.c_str());
        return 1;
    }

    OptionValues opt = fixtures::GoldenOptions();
    opt.Opt[165] = 1;
    ChartState chart = MakeStartupChartState();
    fixtures::RecordingOutput rec;
    ChartDriverEvents events;
    Random r{20261219};
    long rejected = 0;
    for (long n = 1; n <= count; ++n) {
        const std::string code = HouseCodes[n % 9];
        // Every other birth also lists the quintile family.
        opt.Opt[16] = static_cast<float>(n % 2);
        const InputForm f = RandomBirth(r, static_cast<int>(n), code == "M" || code == "I");
        rec.window.texts.clear();
        rec.window.text.clear();
        const bool ok = CalculateNatalChart(f, code, chart, opt, rec.out, events);
        text << "=== " << n << ' ' << code << ' ' << f.Year << '-' << f.Month << '-' << f.Day << ' '
             << (ok ? "ok" : "rejected") << "\r\n"
             << rec.window.text;
        raw << "=== " << n << '\n' << (ok ? RawNumbers(chart) : std::string("rejected\n"));
        if (!ok) ++rejected;
        if (ok && n % 25 == 0) {
            ReportStore store;
            ReportProgressPort progress;
            opt.Opt[29] = 6;
            opt.Opt[31] = 66;
            AssembleNatalReport(chart, opt, library, store, progress);
            report << "=== " << n << "\r\n";
            for (int line = 0; line <= store.ReportLineCount; ++line) report << GetReportLine(store, line) << "\r\n";
        }
    }
    std::fprintf(stderr, "%ld births, %ld rejected\n", count, rejected);
    return 0;
}
