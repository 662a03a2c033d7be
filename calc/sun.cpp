#include "calc/sun.h"

namespace korventa {

double SunLongitude(double T) {
    (void)T;
    return 0.0;
}

}  // namespace korventa
