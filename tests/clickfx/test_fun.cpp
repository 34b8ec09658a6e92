#include <gtest/gtest.h>

#include "picture_probe.h"

using namespace clickfx_test;
using K = ClickEffect;

TEST(FunEffects, AtTheClick) {
    expect_extents({
        nothing(K::Notes), nothing(K::Boing), nothing(K::Smile),
        around(K::Splat, 0, 2.0f / 71, 4.0f / 71),                      // only the drops, on one another
        around(K::Swirl, 0, 0.1f, 0.1f + 4.3f / 71, 0, 0, 3),          // dots on the circle of 0.1·R
        around(K::Plus, 0, 0.2f + 0.1f, 0.2f + 0.14f + 1.5f / 71, 0, 0, 3),  // signs on a ring of 0.2·R
    });
}

TEST(FunEffects, Timing) {
    // The coin is edge-on four times and never vanishes: 0.08 of its width.
    for (float p : {0.125f, 0.375f, 0.625f, 0.875f}) {
        const auto edge_on = painted_box(render(K::Coin, p));
        ASSERT_TRUE(edge_on.has_value()) << p;
        EXPECT_NEAR(edge_on->half_width(), 0.3f * 71 * 0.08f + 1, 1.5f) << p;
    }
    // Boing's ball is round where its wobble passes 0.
    for (float p : {0.4f, 0.6f, 0.8f}) {
        const auto ball = painted_box(render(K::Boing, p));
        ASSERT_TRUE(ball.has_value());
        EXPECT_NEAR(ball->half_width(), ball->half_height(), 1.0f) << p;
    }
    // Smile, Coin and Paint splat keep their alpha until 0.6, 0.7 and 0.5.
    EXPECT_EQ(pixel_at(render(K::Smile, 0.5999f), 0, -0.2f).a, 255);
    EXPECT_EQ(pixel_at(render(K::Coin, 0.6999f), 0, -0.6f * 0.973f).a, 255);
    // The splat is whole from 0.25 on; only its drops still fly.
    const auto splat = [](float p) { return pixel_at(render(K::Splat, p), 0.05f, 0.05f).a; };
    EXPECT_EQ(splat(0.4999f), splat(0.3f));
    EXPECT_LT(splat(0.6f), splat(0.4999f));
    // Music notes: note 3 starts at 0.36.
    const auto notes_before = painted_box(render(K::Notes, 0.359f)), notes_after = painted_box(render(K::Notes, 0.37f));
    ASSERT_TRUE(notes_before && notes_after);
    EXPECT_GT(notes_after->right, notes_before->right + 10);
}
