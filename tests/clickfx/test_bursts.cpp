#include <gtest/gtest.h>

#include "picture_probe.h"

using namespace clickfx_test;
using K = ClickEffect;

TEST(BurstEffects, AtTheClick) {
    expect_extents({
        around(K::Burst, 0, 0.3f, 0.36f),      // rays from 0.18·R to 0.3·R, 6 pixels wide
        around(K::Starburst, 0, 0.35f, 0.37f), // the glow and the long rays, both to 0.35·R
        around(K::Firework, 0, 0.3f, 0.4f),    // the white flash; the sparks wait at the centre
        nothing(K::Fountain),
    });
}

TEST(BurstEffects, Timing) {
    // Firework's flash has gone at 0.15.
    EXPECT_GT(pixel_at(render(K::Firework, 0.14f), 0, 0).a, 0);
    EXPECT_EQ(pixel_at(render(K::Firework, 0.15f), 0, 0).a, 0);
    // Kapow is largest, 1.15 times its size, at 0.25 and settles back to 1.
    const auto size = [](float p) { return painted_box(render(K::Kapow, p))->half_extent(); };
    EXPECT_GT(size(0.25f), size(0.2f));
    EXPECT_GT(size(0.25f), size(0.3f));
    EXPECT_NEAR(size(0.999f) / size(0.25f), 1.0f / 1.15f, 0.03f);
    // Starburst's long rays reach 0.95·R from 1/1.4 on.
    expect_extents({around(K::Starburst, 0.72f, 0.94f, 0.96f), around(K::Starburst, 0.9f, 0.94f, 0.96f)});
}

TEST(BurstEffects, TheScatterDependsOnlyOnTheIndex) {
    for (K kind : {K::Confetti, K::Shatter, K::Sparks, K::Fountain})
        EXPECT_EQ(render(kind, 0.4f).data(), render(kind, 0.4f).data());
    // Confetti keeps the same pieces in the same hues: the first frames
    // differ only by motion, never by an empty frame.
    EXPECT_NE(render(K::Confetti, 0.4f).data(), render(K::Confetti, 0.41f).data());
}
