#include <gtest/gtest.h>

#include "motion/tech/designs.h"
#include "tech_lab_frames.h"

namespace {

using sig_test::draw;
using sig_test::largest_difference;
using tech_test::room;

TEST(Maglev, PulsesRaceDownTheStripe) {
    // The first pulse reaches the middle of the stripe (u = 0.5) at t = 0.25;
    // at t = 0.125 no pulse is there.
    const raster::Point mid_stripe{0.21f, 0.49f};
    const int pulse = draw(tech::draw_maglev, room, 0.25f).brightness(mid_stripe);
    const int bare = draw(tech::draw_maglev, room, 0.125f).brightness(mid_stripe);
    EXPECT_GT(pulse, bare + 60);
    // Two passes a loop: the same picture half a loop on.
    EXPECT_LE(largest_difference(draw(tech::draw_maglev, room, 0.1f), draw(tech::draw_maglev, room, 0.6f)), 2);
}

}  // namespace
