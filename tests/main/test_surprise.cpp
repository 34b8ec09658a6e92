// "Surprise me": the generator's draws and the designs it makes.
#include "app_fixture.h"

#include <cmath>

#include "main/library_actions.h"
#include "main/surprise.h"

using namespace app_test;

TEST(Surprise, ADrawIsTheXorshiftStepScaledTo0To1) {
    std::uint64_t rng = 1;
    // 1 → 8193 → 8257 → 8257 ^ (8257 << 17) = 1082269761.
    const float u = app::draw(rng);
    EXPECT_EQ(rng, 1082269761u);
    // draw advances the state in place; the value is the state's top 53 bits, shifted right by 11,
    // times 2^-53.
    EXPECT_EQ(u, static_cast<float>(1082269761u >> 11) * 0x1p-53f);
    for (int i = 0; i < 100000; ++i) {
        const float v = app::draw(rng);
        // Both bounds are inclusive, because rounding to float can reach 1.
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // The largest 53 bits round up to 1 itself in single precision.
    EXPECT_EQ(static_cast<float>(~0ull >> 11) * 0x1p-53f, 1.0f);
}

TEST(Surprise, ColoursAreHsvInLinearLightEncodedToSrgb) {
    struct Case {
        float h, s, v;
        config::Rgba rgba;
    };
    // -0.25 wraps to 0.75, where red is at half strength in linear light and encodes as 188 beside
    // full blue.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, {255, 0, 0, 255}},      {1.0f / 3, 1.0f, 1.0f, {0, 255, 0, 255}},
        {2.0f / 3, 1.0f, 1.0f, {0, 0, 255, 255}},  {0.5f, 0.0f, 1.0f, {255, 255, 255, 255}},
        {0.25f, 1.0f, 0.0f, {0, 0, 0, 255}},       {0.0f, 0.5f, 1.0f, {255, 188, 188, 255}},  // 0.5 linear
        {1.25f, 2.0f, 1.0f, {188, 255, 0, 255}},   // hue wrapped, saturation clamped: 0.25 turns
        {1.0f, 1.0f, 1.0f, {255, 0, 0, 255}},      {-0.25f, 1.0f, 1.0f, {188, 0, 255, 255}},
        {5.0f / 6, 1.0f, 1.0f, {255, 0, 255, 255}}, {0.99f, 0.8f, 0.5f, {188, 89, 99, 255}},
    };
    for (const auto& c : cases) {
        const auto got = app::hsv_color(c.h, c.s, c.v);
        EXPECT_EQ(got, c.rgba) << c.h << " " << c.s << " " << c.v << ": " << int(got.r) << "," << int(got.g) << ","
                               << int(got.b);
    }
}

TEST(Surprise, DesignsStayInsideTheirRangesAndKeepTheImageAndSpeed) {
    config::CursorConfig current;
    current.image_path = "/pics/cat.png";
    current.image_hotspot = {0.25f, 0.5f};
    current.image_cutout = true;
    current.shadow_opacity = 0.6f;
    current.anim_speed = 2;
    current.anim_hue = 90;
    current.anim = config::Anim::Rainbow;
    current.art = config::PixelArt::new_art(4, 4);

    // A fixed seed makes the 4000 runs the same on every test.
    std::uint64_t rng = 0x9E3779B97F4A7C15ull;
    int composed = 0;
    constexpr int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        // Each design drops the image shape, the animation and the pixel art, but keeps the
        // current design's image settings, shadow opacity, animation speed and hue.
        const auto d = app::surprise_design(current, rng);
        EXPECT_NE(d.shape, config::Shape::Image);
        EXPECT_FALSE(d.anim);
        EXPECT_FALSE(d.art);
        EXPECT_EQ(d.image_path, current.image_path);
        EXPECT_EQ(d.image_hotspot, current.image_hotspot);
        EXPECT_TRUE(d.image_cutout);
        EXPECT_EQ(d.shadow_opacity, 0.6f);
        EXPECT_EQ(d.anim_speed, 2);
        EXPECT_EQ(d.anim_hue, 90);
        EXPECT_GE(d.rotation, -30);
        EXPECT_LE(d.rotation, 30);
        EXPECT_EQ(d.rotation, std::round(d.rotation));
        // Twice the outline width is a whole number, so widths fall in steps of 0.5 from 1 to 3.
        EXPECT_EQ(std::fmod(d.outline_width * 2, 1.0f), 0.0f);
        EXPECT_GE(d.outline_width, 1);
        EXPECT_LE(d.outline_width, 3);
        EXPECT_GE(d.glow_size, 6);
        EXPECT_LE(d.glow_size, 14);
        EXPECT_GE(d.thickness, 0.1f);
        EXPECT_LE(d.thickness, 0.22f + 1e-6f);
        if (d.glow) {
            EXPECT_FALSE(d.shadow);
        }
        EXPECT_EQ(d.fill.a, 255);
        // A design with motion is always an Fx at size 40; one without motion has a size from 26
        // to 56.
        if (d.motion) {
            ++composed;
            ASSERT_EQ(d.motion->kind, MotionKind::Fx);
            EXPECT_EQ(d.size, 40);
            EXPECT_NE(static_cast<int>(d.motion->fx.fill), 0);  // never "Hollow"
            EXPECT_NE(static_cast<int>(d.motion->fx.edge), 0);  // never "None"
            EXPECT_LE(static_cast<int>(d.motion->fx.aura), 26);
            EXPECT_LE(static_cast<int>(d.motion->fx.tint), 30);
        } else {
            EXPECT_GE(d.size, 26);
            EXPECT_LE(d.size, 56);
        }
    }
    // About 60 percent of designs get motion, within 0.04 over 4000 runs.
    EXPECT_NEAR(static_cast<double>(composed) / runs, 0.6, 0.04);
}

TEST(Surprise, TheSameSeedMakesTheSameDesignAndTheStateMovesOn) {
    std::uint64_t a = 12345, b = 12345;
    // The same seed gives equal designs and leaves both states equal, moved away from the seed.
    EXPECT_EQ(app::surprise_design({}, a), app::surprise_design({}, b));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, 12345u);
}

TEST(Surprise, TheButtonReplacesTheDesignAndSaysSoButKeepsTheSelection) {
    Harness h;
    auto state = h.create();
    state.selected_item = 3;
    const auto rng = state.rng;
    // Surprise me advances the app's generator state, keeps the selected item and sets a non-error
    // status.
    app::surprise_me(state);
    EXPECT_NE(state.rng, rng);
    EXPECT_EQ(state.selected_item, 3u);
    ASSERT_TRUE(state.status);
    EXPECT_EQ(state.status->text, "Random cursor! Hit Surprise me again for another.");
    EXPECT_FALSE(state.status->is_error);
}
