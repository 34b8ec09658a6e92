/*
 * Fixes the exact values of fx's small building blocks: the hash rand and its range, frame_seed
 * from a loop phase, the seven-colour tint palettes, emblem anchors per form, and the opacity and
 * mix helpers. Most checks compare exact values, so a change to any of these formulas breaks them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "motion/color.h"
#include "motion/fx/fx_parts.h"

namespace {

TEST(FxRand, KnownValuesAndRange) {
    struct Case {
        std::uint32_t seed, k;
        float value;
    };
    // EXPECT_FLOAT_EQ allows only a few units in the last place, so each output must land on the
    // four-decimal value given.
    for (Case c : {Case{0, 1, 0.5943f}, Case{0, 2, 0.7426f}, Case{1, 1, 0.5399f}, Case{7, 3, 0.1349f}}) {
        EXPECT_FLOAT_EQ(fx::rand(c.seed, c.k), c.value) << c.seed << "," << c.k;
        EXPECT_EQ(fx::rand(c.seed, c.k), fx::rand(c.seed, c.k));
    }
    for (std::uint32_t seed : {0u, 1u, 999u, 0xFFFFFFFFu}) {
        // Across 64 channels and edge seeds such as 0xFFFFFFFF, every value stays within [0,
        // 0.9999].
        for (std::uint32_t k = 0; k < 64; ++k) {
            float v = fx::rand(seed, k);
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 0.9999f);
        }
    }
}

TEST(FxFrameSeed, FloorOfThousandths) {
    // frame_seed is floor(t × 1000): 0.5 gives 500 and 0.9999 gives 999, while negative, NaN and
    // infinite phases all give 0.
    EXPECT_EQ(fx::frame_seed(0.5f), 500u);
    EXPECT_EQ(fx::frame_seed(0.9999f), 999u);
    EXPECT_EQ(fx::frame_seed(0.0f), 0u);
    EXPECT_EQ(fx::frame_seed(-0.3f), 0u);
    EXPECT_EQ(fx::frame_seed(std::numeric_limits<float>::quiet_NaN()), 0u);
    EXPECT_EQ(fx::frame_seed(std::numeric_limits<float>::infinity()), 0u);
}

TEST(FxPalette, FixedRowsAreOpaqueAndColourSixIsAShadeOfColourZero) {
    for (int i = 0; i < fx::tint_count; ++i) {
        auto tint = FxTint(i);
        for (float t : {0.0f, 0.37f}) {
            fx::FxPalette p = fx::tint_palette(tint, t);
            for (std::uint32_t c : p) EXPECT_EQ(motion::alpha(c), 255) << i;
            // Colour 6 is each channel of colour 0 times 0.7, truncated by the cast rather than
            // rounded.
            EXPECT_EQ(motion::red(p[6]), std::uint8_t(float(motion::red(p[0])) * 0.7f)) << i;
            EXPECT_EQ(motion::green(p[6]), std::uint8_t(float(motion::green(p[0])) * 0.7f)) << i;
            EXPECT_EQ(motion::blue(p[6]), std::uint8_t(float(motion::blue(p[0])) * 0.7f)) << i;
        }
    }
    fx::FxPalette inferno = fx::tint_palette(FxTint::Inferno, 0.4f);
    EXPECT_EQ(inferno[2], motion::rgba(0xFF, 0x68, 0x00));
    fx::FxPalette ivory = fx::tint_palette(FxTint::Ivory, 0.0f);
    EXPECT_EQ(ivory[5], motion::rgba(0xFF, 0xFC, 0xF0));
    fx::FxPalette shadow = fx::tint_palette(FxTint::Shadow, 0.0f);
    EXPECT_EQ(shadow[0], motion::rgba(0, 0, 0));
    EXPECT_EQ(shadow[6], motion::rgba(0, 0, 0));
}

TEST(FxPalette, PrismTurnsWithThePhaseAndLoops) {
    fx::FxPalette start = fx::tint_palette(FxTint::Prism, 0.0f);
    EXPECT_EQ(start[0], motion::rgba(40, 4, 4));
    EXPECT_EQ(start[4], motion::rgba(255, 255, 255));
    // The prism palette at t = 1 equals the one at t = 0, and colour 4 stays white throughout the
    // loop.
    EXPECT_EQ(fx::tint_palette(FxTint::Prism, 1.0f), start);
    fx::FxPalette half = fx::tint_palette(FxTint::Prism, 0.5f);
    EXPECT_NE(half[2], start[2]);
    EXPECT_EQ(half[4], motion::rgba(255, 255, 255));
    // A fixed tint ignores the phase.
    EXPECT_EQ(fx::tint_palette(FxTint::Frost, 0.0f), fx::tint_palette(FxTint::Frost, 0.7f));
}

TEST(FxEmblemAnchor, Rows) {
    fx::EmblemAnchor blade = fx::emblem_anchor(FxForm::Blade);
    EXPECT_FLOAT_EQ(blade.x, 0.645f);
    EXPECT_FLOAT_EQ(blade.size, 0.085f);
    fx::EmblemAnchor moon = fx::emblem_anchor(FxForm::Moon);
    EXPECT_FLOAT_EQ(moon.x, -0.20f);
    EXPECT_FLOAT_EQ(moon.y, 0.08f);
    fx::EmblemAnchor paw = fx::emblem_anchor(FxForm::Paw);
    EXPECT_FLOAT_EQ(paw.y, 0.16f);
    EXPECT_FLOAT_EQ(paw.size, 0.14f);
}

TEST(FxColours, OpacityAndMix) {
    std::uint32_t c = motion::rgba(10, 20, 30, 200);
    // The factor is clamped to [0, 1] and scales only alpha: 200 × 0.5 = 100, a factor of 2 keeps
    // 200, and −1 gives 0.
    EXPECT_EQ(fx::at_opacity(c, 0.5f), motion::rgba(10, 20, 30, 100));
    EXPECT_EQ(fx::at_opacity(c, 2.0f), c);
    EXPECT_EQ(fx::at_opacity(c, -1.0f), motion::rgba(10, 20, 30, 0));
    std::uint32_t black = motion::rgba(0, 0, 0, 0), white = motion::rgba(255, 255, 255, 255);
    // All four channels mix, alpha included: halfway between 0 and 255 is 127.5, and the expected
    // 128 shows it rounds up.
    EXPECT_EQ(fx::mix(black, white, 0.5f), motion::rgba(128, 128, 128, 128));
    EXPECT_EQ(fx::mix(black, white, 1.5f), white);  // clamped per channel
    EXPECT_EQ(fx::mix(black, white, 0.0f), black);
}

}  // namespace
