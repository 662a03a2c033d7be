#include "calc/housepos.h"

#include <cmath>
#include <string>

#include "common/angles.h"

namespace korventa {

void AssignHousePositions(const ChartPositions& pos, HouseData& houses) {
    std::string& text = houses.BodyHouseText;
    if (text.size() < 10 * BodyCount) text.resize(10 * BodyCount, ' ');
    const std::string labels = HouseLabels;
    for (int h = 1; h <= 12; ++h) {
        int n = h < 12 ? h + 1 : 1;  // the 9th house ends at the 10th cusp
        double c = houses.HouseCusp[h];
        double d = houses.HouseCusp[n];
        for (int k = 1; k <= BodyCount; ++k) {
            std::size_t field = 10 * static_cast<std::size_t>(k) - 10;
            text.replace(field + 4, 6, " HOUSE");
            double x = pos.PlanetLon[k] + CuspLeadDeg;
            if (x >= 360) x -= 360;
            bool inside = c > d ? (x >= 0 && x < d) || (x >= c && x < 360) : (x >= c && x < d);
            if (inside) text.replace(field, 4, labels, 4 * static_cast<std::size_t>(h) - 4, 4);
        }
    }
}

double EclipticDeclination(double longitudeDeg, double negObliquityRad) {
    double eps = -negObliquityRad;
    double x = CosD(longitudeDeg);
    double y = SinD(longitudeDeg) * std::cos(eps);
    double z = SinD(longitudeDeg) * std::sin(eps);
    return RectToSpherical(x, y, z).latitude;
}

void ComputePointDeclinations(ChartPositions& pos) {
    for (int k = 11; k <= 15; ++k) pos.PlanetDecl[k] = EclipticDeclination(pos.PlanetLon[k], pos.NegObliquityRad);
}

}  // namespace korventa
