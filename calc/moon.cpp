#include "calc/moon.h"

namespace korventa {

MoonResult MoonPosition(double T) {
    (void)T;
    return MoonResult{};
}

}  // namespace korventa
