/*
 * Checks that the comet's head stays bright on the hotspot and its tail trails down to the lower
 * right at several phases.
 */
#include <gtest/gtest.h>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using sig_test::draw;
using sig_test::Room;

constexpr Room comet_room{1.2f, 1.2f, 0.2f, 0.2f};
// A 45° turn: object point (0, 0.6) lands at about (0.424, 0.424), down and to the right.
constexpr raster::Transform comet_turn{0.70710677f, 0.70710677f, -0.70710677f, 0.70710677f, 0.0f, 0.0f};

TEST(Comet, HeadOnTheHotspotTailToTheLowerRight) {
    for (const float t : {0.0f, 0.125f, 0.6f}) {
        const auto f = draw(sig::draw_comet, comet_room, t);
        const auto head = f.at({0.0f, 0.0f});
        EXPECT_EQ(head[3], 255) << t;
        EXPECT_GT(head[0] + head[1] + head[2], 600) << t;
        EXPECT_GT(f.at(sig_test::turned(comet_turn, {0.0f, 0.6f}))[3], 0) << t;
        EXPECT_LT(f.at({-0.15f, -0.15f})[3], 5) << t;  // only the fringe of the head's glow
    }
}

}  // namespace
