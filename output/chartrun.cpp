/*
 * Takes a calculation from the input checks to the shown listing. CalculateNatalChart checks,
 * empties the buffers if asked, computes the chart and leaves the output to
 * ListNatalDataAndAspects, which reads the snapshot and so needs a chart computed before it.
 */
#include "output/chartrun.h"

#include "calc/aspects.h"
#include "output/aspecttable.h"
#include "output/natallisting.h"

namespace korventa {

void ListNatalDataAndAspects(ChartState& chart, const OptionValues& opt, DataOutput& out) {
    const NatalSnapshot& snap = chart.Snapshot;
    BeginOutput(out);
    AppendLines(out, NatalHeaderLines(chart));
    AppendLines(out, NatalPositionLines(snap, chart.Birth.HouseSystemCode, chart.Names));
    const AspectFindings findings = FindAspects(snap.PlanetLonSaved, snap.PlanetDeclSaved, opt);
    chart.Aspects.AspectFlags = AspectFlagsOf(findings);
    AppendLines(out, AspectTableLines(findings, chart.Names, opt));
    ShowDataWindow(out);
}

bool CalculateNatalChart(const InputForm& input, const std::string& houseSystemCode, ChartState& chart,
                         const OptionValues& opt, DataOutput& out, ChartDriverEvents& events,
                         const ChartDriverOptions& options) {
    // A rejected input returns before any event is sent, so Finished is called only after
    // ChecksPassed.
    if (!CheckNatalInput(input, HouseSystemAllowsAnyLatitude(houseSystemCode), out.messages)) return false;

    events.ChecksPassed();
    if (options.emptyBuffersAfterChecks) {
        EmptyOutputAll(out.buffers);
        EmptyOutputCurrent(out.buffers);
    }
    ComputeNatalChart(input, houseSystemCode, chart);
    events.ChartReady();

    ListNatalDataAndAspects(chart, opt, out);
    // Comes after the listing, which would otherwise stay in the buffer.
    if (opt.Opt[OptionLine::EmptyOutputAfterChart] != 0) EmptyOutputAll(out.buffers);
    events.Finished();
    return true;
}

}  // namespace korventa
