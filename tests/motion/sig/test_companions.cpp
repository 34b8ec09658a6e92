#include <gtest/gtest.h>

#include "motion/sig/companions.h"
#include "motion/sig/designs.h"
#include "object_frames.h"

namespace {

using sig_test::draw;
using sig_test::Room;

constexpr Room kitty_room{1.24f, 1.36f, 0.12f, 0.12f};
constexpr Room ghosty_room{1.14f, 1.4f, 0.12f, 0.12f};

TEST(KittyGhosty, EyesCloseAndOpenOncePerLoop) {
    struct Case {
        float (*openness)(float);
        float t;
        float expected;
    };
    const Case cases[] = {
        {sig::kitty_openness, 0.5f, 1.0f},      {sig::kitty_openness, 0.8f, 1.0f},
        {sig::kitty_openness, 0.81f, 0.84375f}, {sig::kitty_openness, 0.83f, 0.15625f},
        {sig::kitty_openness, 0.85f, 0.0f},     {sig::kitty_openness, 0.9f, 1.0f},
        {sig::ghosty_openness, 0.45f, 1.0f},    {sig::ghosty_openness, 0.49f, 0.0f},
        {sig::ghosty_openness, 0.53f, 1.0f},    {sig::ghosty_openness, 0.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.openness(c.t), c.expected, 1e-4f) << c.t;
}

TEST(Kitty, ADarkEyeThatShutsToASlit) {
    // 0.02 below the eye's centre: inside the open eye (half-height 0.032),
    // fur once it is a slit.
    const raster::Point under_centre{0.595f, 0.935f};
    const int open = draw(sig::draw_kitty, kitty_room, 0.5f).brightness(under_centre);
    const int shut = draw(sig::draw_kitty, kitty_room, 0.85f).brightness(under_centre);
    EXPECT_LT(open, 150);
    EXPECT_GT(shut, 400);
    // The orange head and the white arrow.
    const auto fur = draw(sig::draw_kitty, kitty_room, 0.5f).at({0.66f, 0.82f});
    EXPECT_GT(fur[0], fur[2] + 100);
    EXPECT_GT(draw(sig::draw_kitty, kitty_room, 0.5f).brightness({0.1f, 0.4f}), 700);
}

TEST(Ghosty, BobsUpAndDown) {
    // The left eye's centre at t = 0.25 (b = 0.635) is ghost sheet at
    // t = 0.75 (b = 0.565, the eye 0.07 higher).
    const raster::Point eye{0.665f, 0.765f};
    EXPECT_LT(draw(sig::draw_ghosty, ghosty_room, 0.25f).brightness(eye), 200);
    EXPECT_GT(draw(sig::draw_ghosty, ghosty_room, 0.75f).brightness(eye), 600);
    const auto violet = draw(sig::draw_ghosty, ghosty_room, 0.0f).at({0.1f, 0.4f});
    EXPECT_EQ(violet[3], 255);
    EXPECT_GT(violet[2], violet[1] + 30);
}

}  // namespace
