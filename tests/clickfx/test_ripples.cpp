#include <gtest/gtest.h>

#include "picture_probe.h"

using namespace clickfx_test;
using K = ClickEffect;

TEST(RippleEffects, AtTheClick) {
    expect_extents({
        nothing(K::InkRipple), nothing(K::Rings), nothing(K::Pulse), nothing(K::DoubleTap),
        around(K::Sonar, 0, 2.5f / 71, 3.5f / 71),      // only its centre dot, 3 pixels
        around(K::Halo, 0, 0.3f, 0.46f),                // the ring at 0.3·R inside the wider glow
        around(K::Ping, 0, 5 / 71.f, 6 / 71.f),         // the location dot
        around(K::Droplet, 0, 0.07f, 0.09f, 0, -0.5f),  // the drop half of R above the centre
        around(K::Shockwave, 0, 0.2f, 0.31f),           // the glow only: the rings have radius 0
    });
}

TEST(RippleEffects, Timing) {
    // Droplet: the falling light drop turns into the lighter splash dot at
    // 0.22, already shrinking and fading there.
    const auto drop = pixel_at(render(K::Droplet, 0.2199f), 0, 0);
    EXPECT_EQ(drop, (raster::PremultipliedColor{245, 174, 160, 255}));
    const auto splash = pixel_at(render(K::Droplet, 0.22f), 0, 0);
    EXPECT_NEAR(splash.a, 238, 1);
    EXPECT_NEAR(splash.g * 255.0f / splash.a, 219, 2);

    // Ping's dot stays opaque until 0.8, then fades.
    EXPECT_EQ(pixel_at(render(K::Ping, 0.79f), 0, 0), (raster::PremultipliedColor{255, 255, 255, 255}));
    // At 0.9 both discs have alpha 0.5: 127 over 127 makes 191.
    EXPECT_NEAR(pixel_at(render(K::Ping, 0.9f), 0, 0).a, 191, 1);

    // Rings: the third ring appears at 0.32 near 0.12·R.
    expect_extents({around(K::Rings, 0.159f, 0.59f, 0.62f), around(K::Rings, 0.33f, 0.86f, 0.89f)});
    const auto inner_ring = [](float p) { return pixel_at(render(K::Rings, p), 0.125f, 0).a; };
    EXPECT_EQ(inner_ring(0.319f), 0);
    EXPECT_GT(inner_ring(0.325f), 0);
}
