#include <gtest/gtest.h>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using raster::Point;
using sig_test::on_object;

constexpr sig_test::Room ice_cream_room{1.12f, 1.2f, 0.12f, 0.12f};

TEST(IceCream, CherryBobsAndSprinklesTwinkle) {
    // The cherry's centre is at y 1.072 at t = 0.25 and 1.048 at t = 0.75;
    // 0.006 below its bottom at t = 0.75 is cherry red only at t = 0.25.
    const Point below = on_object({0.03f, 1.048f + 0.065f + 0.006f});
    const auto low = sig_test::draw(sig::draw_ice_cream, ice_cream_room, 0.25f).at(below);
    const auto high = sig_test::draw(sig::draw_ice_cream, ice_cream_room, 0.75f).at(below);
    EXPECT_GT(low[3], 200);
    EXPECT_GT(low[0], low[1] + 100);
    EXPECT_LT(high[3], low[3]);
    // Sprinkle 0, white on pink, is at full alpha at t = 0.25 and faintest
    // at t = 0.75: there the pink shows through and its green drops.
    const Point sprinkle = on_object({-0.12f, 0.74f});
    const auto bright = sig_test::draw(sig::draw_ice_cream, ice_cream_room, 0.25f).at(sprinkle);
    const auto faint = sig_test::draw(sig::draw_ice_cream, ice_cream_room, 0.75f).at(sprinkle);
    EXPECT_GT(bright[1], faint[1] + 20);
}

}  // namespace
