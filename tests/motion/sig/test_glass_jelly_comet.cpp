#include <gtest/gtest.h>

#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using sig_test::draw;
using sig_test::max_difference;
using sig_test::Room;

constexpr Room glass_room{0.9f, 1.32f, 0.12f, 0.12f};
constexpr Room jelly_room{0.95f, 1.38f, 0.12f, 0.12f};
constexpr Room comet_room{1.2f, 1.2f, 0.2f, 0.2f};
constexpr raster::Transform comet_turn{0.70710677f, 0.70710677f, -0.70710677f, 0.70710677f, 0.0f, 0.0f};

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
        EXPECT_EQ(max_difference(draw(sig::draw_glass, glass_room, t), still), 0) << t;
    }
    // The band lies on the arrow while its centre line x + y = c is near the
    // tip (c ≈ 0.25 at t = 0.23); by t = 0.3 (c = 0.7) it has left the arrow.
    EXPECT_GT(max_difference(draw(sig::draw_glass, glass_room, 0.23f), still), 8);
    EXPECT_EQ(max_difference(draw(sig::draw_glass, glass_room, 0.3f), still), 0);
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

TEST(Jelly, SquashesAndStretchesAboutTheTip) {
    // e = 0.2 at t = 0.25: 0.9 % wider; −0.2 at 0.75: narrower. The wing end
    // (0.6, 0.62) moves out and in by half a pixel at this scale, so compare
    // coverage just beyond the resting end.
    const auto wide = draw(sig::draw_jelly, jelly_room, 0.25f);
    const auto narrow = draw(sig::draw_jelly, jelly_room, 0.75f);
    EXPECT_GT(wide.at({0.6f, 0.615f})[3], narrow.at({0.6f, 0.615f})[3]);
    EXPECT_LE(max_difference(draw(sig::draw_jelly, jelly_room, 0.0f), draw(sig::draw_jelly, jelly_room, 0.5f)), 1);
    const auto pink = wide.at({0.15f, 0.6f});
    EXPECT_EQ(pink[3], 255);
    EXPECT_GT(pink[0], pink[1] + 80);
}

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
