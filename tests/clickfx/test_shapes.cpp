#include <gtest/gtest.h>

#include "picture_probe.h"

using namespace clickfx_test;
using K = ClickEffect;

TEST(ShapeEffects, AtTheClick) {
    expect_extents({
        nothing(K::Pop), nothing(K::Hearts),
        around(K::Square, 0, 0.2f * 0.7071f, 0.2f + 1.8f / 71),  // level sides at radius 0.2·R
        around(K::Hexagon, 0, 0.2f * 0.866f, 0.2f + 1.8f / 71),
        around(K::Triangle, 0, 0.2f * 0.866f, 0.2f + 1.8f / 71, 0, -0.05f),  // apex up: its box sits high
        around(K::Bracket, 0, 0.8f, 0.8f + 1.3f / 71),   // brackets at 0.8·R
        around(K::Crosshair, 0, 0.675f, 0.675f + 1.0f / 71),  // the ring; the ticks turned by π/4 stay inside it
    });
}

TEST(ShapeEffects, Timing) {
    // Pop's bubble becomes a ring of the same radius, 0.42·R, at 0.45.
    expect_extents({around(K::Pop, 0.4499f, 0.41f, 0.43f), around(K::Pop, 0.45f, 0.42f, 0.42f + 2.3f / 71)});
    EXPECT_GT(pixel_at(render(K::Pop, 0.4499f), 0.1f, 0.1f).a, 0);
    EXPECT_EQ(pixel_at(render(K::Pop, 0.45f), 0.1f, 0.1f).a, 0);
    // Focus and Crosshair fade continuously from 0.6 and 0.55.
    EXPECT_EQ(pixel_at(render(K::Bracket, 0.5999f), 0, 0).a, 255);
    EXPECT_EQ(pixel_at(render(K::Crosshair, 0.5499f), 0, 0).a, 255);
    EXPECT_NEAR(pixel_at(render(K::Bracket, 0.8f), 0, 0).a, 127, 1);
    EXPECT_NEAR(pixel_at(render(K::Crosshair, 0.775f), 0, 0).a, 127, 1);
    // Hearts: heart 5 starts at 0.4, and all six are still there just before the end.
    EXPECT_FALSE(is_empty(render(K::Hearts, 0.995f)));
}

TEST(ShapeEffects, OrbitStartsWithItsHeadOnTheInnerOrbit) {
    // At the click satellite 0 sits to the right at 0.2·R with a head of 4·s.
    const auto head_at_start = painted_box(render(K::Orbit, 0));
    ASSERT_TRUE(head_at_start.has_value());
    EXPECT_NEAR(head_at_start->right, 0.2f * 71 + 4, 1.0f);
}
