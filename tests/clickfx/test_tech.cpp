#include <gtest/gtest.h>

#include <cmath>

#include "picture_probe.h"

using namespace clickfx_test;
using K = ClickEffect;

TEST(TechEffects, AtTheClick) {
    expect_extents({
        around(K::Lightning, 0, 0.25f, 0.3f),  // no bolt yet, only the glow
        around(K::Scan, 0, 0.55f, 0.55f + 3.0f / 71, 0, 0, 2),  // the line's glow, 6·s wide, on the top edge
        nothing(K::LockOn),  // both rings fade in from alpha 0
        around(K::Pixels, 0, 0.0f, 0.1f + 7.0f / 71, 0, 0, 4),  // snapped within 0.1·R of the centre
    });
}

TEST(TechEffects, Timing) {
    // Scan's line lies on the frame's top edge at 0, on its bottom edge at 0.5.
    EXPECT_GT(pixel_at(render(K::Scan, 0.0f), 0, -0.55f).a, 0);
    EXPECT_EQ(pixel_at(render(K::Scan, 0.0f), 0, 0.5f).a, 0);
    EXPECT_GT(pixel_at(render(K::Scan, 0.5f), 0, 0.55f).a, 0);
    EXPECT_EQ(pixel_at(render(K::Scan, 0.5f), 0, -0.5f).a, 0);
    // Lock on: ring 1 shows from 0.15, near 0.9·R; the flash from 0.55.
    EXPECT_EQ(pixel_at(render(K::LockOn, 0.149f), 0.868f, 0).a, 0);
    EXPECT_GT(pixel_at(render(K::LockOn, 0.16f), 0.868f, 0).a, 0);
    EXPECT_EQ(pixel_at(render(K::LockOn, 0.5499f), 0, 0).a, 0);
    EXPECT_GT(pixel_at(render(K::LockOn, 0.56f), 0, 0).a, 200);
    // Radar: the blip at angle 0.6 and 0.48·R first lights when the sweep
    // passes it (p ≈ 0.2878) and is dark at the start.
    const float bx = 0.48f * std::cos(0.6f), by = 0.48f * std::sin(0.6f);
    EXPECT_EQ(pixel_at(render(K::Radar, 0.0f), bx, by).a, 0);
    const auto before = pixel_at(render(K::Radar, 0.286f), bx, by);
    const auto after = pixel_at(render(K::Radar, 0.290f), bx, by);
    EXPECT_LT(before.g, 120);
    EXPECT_GT(after.g, 200);
}

TEST(TechEffects, GlitchJumpsOnlyAtItsTwelveSteps) {
    // Within one step only the fade changes: the painted box stays.
    const auto a = painted_box(render(K::Glitch, 0.26f)), b = painted_box(render(K::Glitch, 0.32f));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->left, b->left);
    EXPECT_EQ(a->right, b->right);
    EXPECT_NE(render(K::Glitch, 0.32f).data(), render(K::Glitch, 0.34f).data());
}
