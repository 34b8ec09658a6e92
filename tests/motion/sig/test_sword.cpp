#include <gtest/gtest.h>

#include "motion/kit/design_helpers.h"
#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using sig_test::draw;
using sig_test::largest_difference;
using sig_test::Room;
using sig_test::turned;

constexpr Room sword_room{1.08f, 1.16f, 0.12f, 0.12f};

TEST(KnightsSword, ShineOnlyInTheFirstHalfAndAnUprightStarAtThePoint) {
    const auto rest = draw(sig::draw_sword, sword_room, 0.0f);
    EXPECT_EQ(largest_difference(draw(sig::draw_sword, sword_room, 0.8f), rest), 0);
    // At t = 0.25 the shine is centred at y = 0.35 on the blade.
    const raster::Point blade = turned(sig::object_lean, {-0.03f, 0.35f});
    EXPECT_GT(draw(sig::draw_sword, sword_room, 0.25f).brightness(blade), rest.brightness(blade) + 10);
    // The star's arm along the screen's horizontal, left of the point, where
    // nothing else is drawn.
    const raster::Point arm{-0.06f, 0.0f};
    EXPECT_EQ(rest.at(arm)[3], 0);
    EXPECT_GT(draw(sig::draw_sword, sword_room, 0.52f).at(arm)[3], 150);
    EXPECT_EQ(draw(sig::draw_sword, sword_room, 0.75f).at(arm)[3], 0);
}

}  // namespace
