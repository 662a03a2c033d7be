#include "common/bodies.h"

#include <gtest/gtest.h>

#include <set>

#include "common/nametables.h"

namespace korventa {
namespace {

// The two orders name the same points: the aspect-order name of every body
// starts with the letter of its listing name, and every place of the aspect order is taken
// exactly once.
TEST(BodyOrders, AspectOrderIsAPermutationOfTheSamePoints) {
    const NameTables names = FillNameTables();
    std::set<std::size_t> places;
    for (std::size_t k = 1; k <= BodyCount; ++k) {
        const std::size_t b = AspectOrderOf(k);
        SCOPED_TRACE(names.BodyShortNames[k]);
        ASSERT_GE(b, 1u);
        ASSERT_LE(b, static_cast<std::size_t>(BodyCount));
        places.insert(b);
        EXPECT_EQ(names.BodyNamesAspect[b][0], names.BodyShortNames[k][0]);
    }
    EXPECT_EQ(places.size(), static_cast<std::size_t>(BodyCount));
}

TEST(BodyOrders, NamedPlaces) {
    struct Case { const char* name; std::size_t body; std::size_t aspect; };
    const Case cases[] = {
        {"Sun", Body::Sun, AspectOrder::Sun},          {"Moon", Body::Moon, AspectOrder::Moon},
        {"Mercury", Body::Mercury, AspectOrder::Mercury}, {"Pluto", Body::Pluto, AspectOrder::Pluto},
        {"North Node", Body::NorthNode, AspectOrder::NorthNode},
        {"Midheaven", Body::Midheaven, AspectOrder::Midheaven},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AspectOrderOf(c.body), c.aspect);
    }
    EXPECT_EQ(Body::Moon, 10u);
    EXPECT_EQ(Body::Midheaven, static_cast<std::size_t>(BodyCount));
}

}  // namespace
}  // namespace korventa
