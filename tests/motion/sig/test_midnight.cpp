#include <gtest/gtest.h>

#include <cstddef>

#include "motion/kit/arrow.h"
#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

constexpr sig_test::Room midnight_room{0.9f, 1.32f, 0.12f, 0.12f};

TEST(MidnightRun, DarkBodyWithAStreakRunningOnceRoundTheEdge) {
    const sig_test::Frame f = sig_test::draw(sig::draw_midnight, midnight_room, 0.5f);
    const auto body = f.at({0.15f, 0.5f});
    EXPECT_EQ(body[3], 255);
    EXPECT_LT(body[0] + body[1] + body[2], 150);

    // The streak starts at the tip at t = 0; a quarter loop on it lies
    // elsewhere, so the two frames differ along the edge.
    const sig_test::Frame start = sig_test::draw(sig::draw_midnight, midnight_room, 0.0f);
    const sig_test::Frame later = sig_test::draw(sig::draw_midnight, midnight_room, 0.25f);
    EXPECT_GT(sig_test::largest_difference(start, later), 100);
}

TEST(MidnightRun, PaintsTheOverrideSquareWithTheSameLayers) {
    sig::override_arrow_with_square();
    const sig_test::Frame f = sig_test::draw(sig::draw_midnight, midnight_room, 0.3f);
    sig::clear_arrow_override();
    for (std::size_t i = 3; i < f.bytes().size(); i += 4) ASSERT_EQ(f.bytes()[i], 255) << "pixel " << i / 4;
    // Still the dark body, now under every corner of the canvas.
    EXPECT_LT(f.brightness({0.7f, 1.1f}), 150);
}

}  // namespace
