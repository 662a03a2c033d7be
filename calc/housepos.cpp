/*
 * Places chart points in houses by testing their longitudes against the twelve cusp intervals, and
 * derives declinations for points on the ecliptic. Both jobs need PlanetLon filled first; the
 * placement also needs CuspBySlot.
 */
#include "calc/housepos.h"

#include <cmath>

#include "common/angles.h"

namespace korventa {

void AssignHousePositions(const ChartPositions& pos, HouseData& houses) {
    for (std::size_t k = 1; k <= BodyCount; ++k) {
        double x = pos.PlanetLon[k] + CuspLeadDeg;
        // The lead can carry a point past 360: 359.99999 becomes about 0.00002 and falls in the
        // house starting at 0.
        if (x >= 360) x -= 360;
        // The last slot whose interval holds the point; 0 for none.
        int slot = 0;
        for (int h = 1; h <= 12; ++h) {
            int n = h < 12 ? h + 1 : 1;  // the 9th house ends at the 10th cusp
            double c = houses.CuspBySlot[static_cast<std::size_t>(h)];
            double d = houses.CuspBySlot[static_cast<std::size_t>(n)];
            // An interval with c > d crosses 0 degrees and is tested in two pieces: cusps 350 and
            // 20 hold both 355 and 5. Equal cusps hold nothing.
            bool inside = c > d ? (x >= 0 && x < d) || (x >= c && x < 360) : (x >= c && x < d);
            if (inside) slot = h;
        }
        if (slot != 0) houses.Placement.house[k] = static_cast<int16_t>(HouseOfDisplaySlot(slot));
    }
    houses.Placement.placed = true;
}

double EclipticDeclination(double longitudeDeg, double negObliquityRad) {
    const double eps = -negObliquityRad;
    const double sinLon = SinD(longitudeDeg);
    // A unit vector in the ecliptic, turned by the obliquity into equatorial axes; longitude 90
    // gives the obliquity itself.
    double x = CosD(longitudeDeg);
    double y = sinLon * std::cos(eps);
    double z = sinLon * std::sin(eps);
    return RectToSpherical(x, y, z).latitude;
}

void ComputePointDeclinations(ChartPositions& pos) {
    for (std::size_t k = Body::NorthNode; k <= Body::Midheaven; ++k) pos.PlanetDecl[k] = EclipticDeclination(pos.PlanetLon[k], pos.NegObliquityRad);
}

}  // namespace korventa
