// Month lengths of the birth-date calendar: Julian leap years up to 1582,
// Gregorian ones after.
#include <string>

#include <gtest/gtest.h>

#include "common/calendar.h"

namespace korventa {
namespace {

TEST(DaysInMonth, FollowsTheCalendarOfTheYear) {
    struct Case { int year, month, want; };
    constexpr Case cases[] = {{1950, 1, 31}, {1950, 2, 28}, {1952, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                              {1700, 2, 28}, {1500, 2, 29}, {1582, 2, 28}, {100, 2, 29}, {1950, 4, 30},
                              {1950, 12, 31}, {1950, 13, 0}, {1950, 0, 0}, {1582, 10, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.want);
    }
}

}  // namespace
}  // namespace korventa
