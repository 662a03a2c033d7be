/*
 * Takes one chart from raw input to finished listing. CalculateNatalChart checks the input, has
 * ComputeNatalChart fill the chart state, then passes that state to ListNatalDataAndAspects for
 * output. The steps share the chart by reference and build on what earlier ones left in it, so
 * their order matters. Events are raised between the stages.
 */
#include "calc/driver.h"

#include "calc/aspects.h"
#include "calc/ephemeris.h"
#include "calc/housepos.h"
#include "calc/houses.h"
#include "calc/timeangles.h"
#include "common/angles.h"
#include "output/natallisting.h"

namespace korventa {

namespace {

// Only longitudes and declinations are copied back; latitudes, retrograde flags and the rest of
// Pos stay as they are. The snapshot must already have been filled by ComputeNatalChart.
void RestoreBodiesFromSnapshot(ChartState& chart) {
    for (std::size_t k = 1; k <= BodyCount; ++k) {
        chart.Pos.PlanetLon[k] = chart.Snapshot.PlanetLonSaved[k];
        chart.Pos.PlanetDecl[k] = chart.Snapshot.PlanetDeclSaved[k];
    }
}

}  // namespace

void ComputeNatalChart(const InputForm& input, const std::string& houseSystemCode, ChartState& chart) {
    BirthData& birth = chart.Birth;
    ChartPositions& pos = chart.Pos;
    HouseData& houses = chart.Houses;
    NatalSnapshot& snap = chart.Snapshot;

    birth.NatalName = input.Name;
    birth.HouseSystemCode = houseSystemCode;
    CollectNatalInput(input, birth);
    snap.LonDirSaved = birth.LonDir;
    snap.LatDirSaved = birth.LatDir;

    pos.TrueNode = -100;  // marks the node as not yet computed; the ephemeris fills it in
    ComputeTimeAndAngles(birth, pos);
    // Reads the RAMC, obliquity and angles from pos and the latitude from birth, so it has to
    // follow the input and time steps.
    ComputeHouseCusps(birth, pos, houses);
    snap.VertexSaved = pos.Vertex;
    snap.EqAscSaved = pos.EqAsc;
    snap.CoAscSaved = pos.CoAsc;
    snap.PolarAscSaved = pos.PolarAsc;
    snap.SiderealTimeTextSaved = pos.SiderealTimeText;
    for (std::size_t i = 1; i <= 13; ++i) snap.HouseCuspSaved[i] = houses.HouseCusp[i];

    // The ephemeris already gives the Part of Fortune its longitude, so one
    // house assignment covers every point.
    ComputePlanetPositions(pos);
    AssignHousePositions(pos, houses);
    snap.BodyHouseTextSaved = houses.BodyHouseText;
    snap.WheelHouseText = houses.BodyHouseText;

    // The ephemeris sets declinations for the Sun to Pluto only. The remaining points get theirs
    // here, before the loop below saves the full set.
    ComputePointDeclinations(pos);
    // The body array holds the mean node, so the true node's declination is worked out and kept
    // separately.
    pos.TrueNodeDecl = EclipticDeclination(pos.TrueNode, pos.NegObliquityRad);

    for (std::size_t k = 1; k <= BodyCount; ++k) {
        snap.PlanetLonSaved[k] = pos.PlanetLon[k];
        snap.PlanetDeclSaved[k] = pos.PlanetDecl[k];
    }
    snap.RetroFlagsSaved = pos.RetroFlags;
}

void ListNatalDataAndAspects(ChartState& chart, const OptionValues& opt, DataOutput& out) {
    BeginOutput(out);
    ListNatalHeader(chart, out);
    ListPositions(chart, out);
    // Makes Pos agree with the snapshot before the aspects are listed, whatever has been written
    // to it since the calculation.
    RestoreBodiesFromSnapshot(chart);
    ListAspects(chart, opt, out);
    ShowDataWindow(out);
}

bool CalculateNatalChart(const InputForm& input, const std::string& houseSystemCode, ChartState& chart,
                         const OptionValues& opt, DataOutput& out, ChartDriverEvents& events,
                         const ChartDriverOptions& options) {
    // The cusp formulas of these two systems do not use the latitude.
    bool meridianOrMorinus = houseSystemCode == "M" || houseSystemCode == "I";
    // Leaves before the first event, so a caller that gets false has seen neither ChecksPassed nor
    // Finished.
    if (!CheckNatalInput(input, meridianOrMorinus, out.messages)) return false;

    events.ChecksPassed();
    if (options.emptyBuffersAfterChecks) {
        EmptyOutputAll(out.buffers);
        EmptyOutputCurrent(out.buffers);
    }
    ComputeNatalChart(input, houseSystemCode, chart);
    events.ChartReady();

    ListNatalDataAndAspects(chart, opt, out);
    if (opt.Opt[165] != 0) EmptyOutputAll(out.buffers);
    events.Finished();
    return true;
}

}  // namespace korventa
