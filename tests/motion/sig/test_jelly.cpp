#include <gtest/gtest.h>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using sig_test::draw;
using sig_test::largest_difference;
using sig_test::Room;

constexpr Room jelly_room{0.95f, 1.38f, 0.12f, 0.12f};

TEST(Jelly, SquashesAndStretchesAboutTheTip) {
    // e = 0.2 at t = 0.25: 0.9 % wider; −0.2 at 0.75: narrower. The wing end
    // (0.6, 0.62) moves out and in by half a pixel at this scale, so compare
    // coverage just beyond the resting end.
    const auto wide = draw(sig::draw_jelly, jelly_room, 0.25f);
    const auto narrow = draw(sig::draw_jelly, jelly_room, 0.75f);
    EXPECT_GT(wide.at({0.6f, 0.615f})[3], narrow.at({0.6f, 0.615f})[3]);
    EXPECT_LE(largest_difference(draw(sig::draw_jelly, jelly_room, 0.0f), draw(sig::draw_jelly, jelly_room, 0.5f)), 1);
    const auto pink = wide.at({0.15f, 0.6f});
    EXPECT_EQ(pink[3], 255);
    EXPECT_GT(pink[0], pink[1] + 80);
}

}  // namespace
