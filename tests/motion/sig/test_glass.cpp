#include <gtest/gtest.h>

#include <cstddef>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using sig_test::draw;
using sig_test::largest_difference;
using sig_test::Room;

constexpr Room glass_room{0.9f, 1.32f, 0.12f, 0.12f};

// The rows of the canvas at or below design height y differ nowhere.
bool same_below(const sig_test::Frame& a, const sig_test::Frame& b, float y) {
    const auto w = std::size_t(a.canvas.width());
    const auto first = std::size_t((y + a.canvas.origin.y) * sig_test::kScale) * w * 4;
    for (std::size_t i = first; i < a.bytes().size(); ++i)
        if (a.bytes()[i] != b.bytes()[i]) return false;
    return true;
}

TEST(FrostedGlass, TheBandCrossesTheUpperArrowOnlyBetween005And055) {
    const auto still = draw(sig::draw_glass, glass_room, 0.0f);
    for (const float t : {0.05f, 0.55f, 0.6f, 0.9f}) {
        EXPECT_EQ(largest_difference(draw(sig::draw_glass, glass_room, t), still), 0) << t;
    }
    // The band lies on the arrow while its centre line x + y = c is near the
    // tip (c ≈ 0.25 at t = 0.23); by t = 0.3 (c = 0.7) it has left the arrow.
    EXPECT_GT(largest_difference(draw(sig::draw_glass, glass_room, 0.23f), still), 8);
    EXPECT_EQ(largest_difference(draw(sig::draw_glass, glass_room, 0.3f), still), 0);
    for (const float t : {0.1f, 0.3f, 0.5f}) {
        EXPECT_TRUE(same_below(draw(sig::draw_glass, glass_room, t), still, 0.28f)) << t;
    }
}

TEST(FrostedGlass, PaleTranslucentBodyWithAWhiteRim) {
    const auto f = draw(sig::draw_glass, glass_room, 0.0f);
    const auto body = f.at({0.15f, 0.5f});
    EXPECT_GT(body[3], 100);
    EXPECT_LT(body[3], 255);
    EXPECT_GE(body[2], body[0]);  // bluish white
    EXPECT_EQ(f.at({-0.08f, 0.4f})[3], 0);
}

}  // namespace
