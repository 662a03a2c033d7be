#include "calc/driver.h"

#include "calc/ephemeris.h"
#include "calc/housepos.h"
#include "calc/houses.h"
#include "calc/timeangles.h"
#include "common/angles.h"

namespace korventa {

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

    ComputeTimeAndAngles(birth, pos);
    ComputeHouseCusps(birth, pos, houses);
    snap.VertexSaved = pos.Vertex;
    snap.EqAscSaved = pos.EqAsc;
    snap.CoAscSaved = pos.CoAsc;
    snap.PolarAscSaved = pos.PolarAsc;
    snap.SiderealTimeTextSaved = pos.SiderealTimeText;
    for (std::size_t i = 1; i <= 13; ++i) snap.CuspBySlotSaved[i] = houses.CuspBySlot[i];

    // The ephemeris already gives the Part of Fortune its longitude, so one
    // house assignment covers every point.
    ComputePlanetPositions(pos);
    AssignHousePositions(pos, houses);
    snap.HousesSaved = houses.Placement;

    ComputePointDeclinations(pos);
    pos.TrueNodeDecl = EclipticDeclination(pos.TrueNode, pos.NegObliquityRad);

    for (std::size_t k = 1; k <= BodyCount; ++k) {
        snap.PlanetLonSaved[k] = pos.PlanetLon[k];
        snap.PlanetDeclSaved[k] = pos.PlanetDecl[k];
    }
    snap.RetroFlagsSaved = pos.RetroFlags;
    snap.TrueNodeSaved = pos.TrueNode;
    snap.TrueNodeDeclSaved = pos.TrueNodeDecl;
}

}  // namespace korventa
