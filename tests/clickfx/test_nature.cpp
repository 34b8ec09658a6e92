#include <gtest/gtest.h>

#include "picture_probe.h"

using namespace clickfx_test;
using K = ClickEffect;

TEST(NatureEffects, AtTheClick) {
    expect_extents({
        nothing(K::Bubbles), nothing(K::Smoke), nothing(K::Flame), nothing(K::Bloom),
        nothing(K::Snow),  // arms of length 0 draw no dots
        around(K::Splash, 0, 2.4f / 71, 3.4f / 71, 0, 0.1f),  // the droplets stacked at (c, c + 0.1·R)
    });
}

TEST(NatureEffects, Timing) {
    // Splash: the second ripple starts at 0.2, small, on the ground 0.2·R
    // below the click (the first is far wider by then).
    EXPECT_EQ(pixel_at(render(K::Splash, 0.19f), -0.124f, 0.2f).a, 0);
    EXPECT_GT(pixel_at(render(K::Splash, 0.21f), -0.124f, 0.2f).a, 0);
    // Bloom opens with an overshoot in the first 1/2.2 of the effect.
    const auto bloom = [](float p) { return painted_box(render(K::Bloom, p))->half_extent(); };
    EXPECT_GT(bloom(0.3f), bloom(0.4546f));
    EXPECT_NEAR(bloom(0.6f), bloom(0.4546f), 1.0f);
}

TEST(NatureEffects, LeavesTurnTheHueOfEveryOtherLeaf) {
    // A grey click colour has no hue to turn: every leaf stays grey.
    const auto grey = render(K::Leaves, 0.3f, 150, clickfx::rgb(120, 120, 120));
    for (std::size_t i = 0; i < grey.data().size(); i += 4)
        ASSERT_TRUE(grey.data()[i] == grey.data()[i + 1] && grey.data()[i] == grey.data()[i + 2]);
    // A red one gives red leaves and leaves turned toward orange.
    const auto red = render(K::Leaves, 0.3f, 150, clickfx::rgb(255, 0, 0));
    bool turned = false, kept = false;
    for (std::size_t i = 0; i < red.data().size(); i += 4) {
        const int green = red.data()[i + 1], alpha = red.data()[i + 3];
        if (alpha < 150) continue;
        turned |= green * 2 > alpha * 0.8;  // hue 30: green is half of red
        kept |= green == 0;
    }
    EXPECT_TRUE(turned && kept);
}
