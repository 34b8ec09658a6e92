/*
 * Tests the sashimono banner, drawn as design number 23 in the banner room. The cloth's x
 * positions are evenly spaced. Its top and bottom edges stay fixed at the pole and wave toward the
 * free end. Strip colours swing between a shade and a light red, and the glint has a short time
 * window. Cloth, finial and crest pixels are sampled after sig::object_lean turns each object
 * point onto the screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "design_canvas.h"
#include "motion/color.h"
#include "motion/kit/design_helpers.h"
#include "motion/sig/sashimono.h"

namespace {

using raster::Point;
using sig_test::pixel_at;

constexpr std::uint8_t sashimono = 23;
constexpr sig_test::Room banner_room{1.18f, 1.32f, 0.1f, 0.28f};

TEST(Sashimono, SpacedValuesRunFromThePoleToTheFreeEnd) {
    // The spacing is 0.56 / 16 = 0.035, so index k lies at 0.035·k. The range 0 to 16 is
    // inclusive, which gives 17 values.
    const std::vector<float> x = sig::spaced_values(0, 16, 0.56f, 16);
    ASSERT_EQ(x.size(), 17u);
    for (int k = 0; k <= 16; ++k) EXPECT_NEAR(x[k], 0.035f * float(k), 1e-6f) << k;
    EXPECT_EQ(x.front(), 0.0f);
    // Asking for indices 3 to 4 yields exactly entries 3 and 4 of the full list, so a sub-range
    // keeps the same spacing and origin.
    EXPECT_EQ(sig::spaced_values(3, 4, 0.56f, 16), (std::vector<float>{x[3], x[4]}));
}

TEST(Sashimono, TheBannerIsPinnedAtThePoleAndWavesAtTheFreeEnd) {
    for (float t = 0.0f; t < 1.0f; t += 0.125f) {
        // At x 0, the pole, both edges stay at 0.32 and 0.66 for every t sampled in eighths of the
        // loop.
        EXPECT_EQ(sig::sashimono_top(0.0f, t), 0.32f);
        EXPECT_EQ(sig::sashimono_bottom(0.0f, t), 0.66f);
    }
    // At the free end (x 0.56, t 0) the top is 0.35 plus a 0.045 wave at phase 2π·0.84. The bottom
    // uses the same wave around 0.71, shifted by 0.5 radians.
    EXPECT_NEAR(sig::sashimono_top(0.56f, 0.0f), 0.35f + 0.045f * std::sin(2.0f * 3.1415927f * 0.84f), 1e-6f);
    EXPECT_NEAR(sig::sashimono_bottom(0.56f, 0.0f), 0.71f + 0.045f * std::sin(2.0f * 3.1415927f * 0.84f + 0.5f),
                1e-6f);
    // One wavelength per loop: the edges come back after a whole loop.
    for (float x : {0.1f, 0.3f, 0.56f}) EXPECT_NEAR(sig::sashimono_top(x, 0.0f), sig::sashimono_top(x, 1.0f), 1e-5f);
}

TEST(Sashimono, StripColoursRunBetweenShadeAndLight) {
    // Strip 0's light peaks where 2π(0.75·0.035 − t) + 1.3 is a whole turn.
    const float peak = 0.75f * 0.035f + 1.3f / (2.0f * 3.1415927f);
    // The peak falls at t ≈ 0.0263 + 0.2069 ≈ 0.233. Half a loop later the wave is at its trough,
    // giving the shade colour. The loop below keeps every strip's red inside that range.
    EXPECT_EQ(sig::sashimono_strip_colour(0, peak), motion::rgba(236, 52, 48));
    EXPECT_EQ(sig::sashimono_strip_colour(0, peak + 0.5f), motion::rgba(132, 10, 22));
    for (int c = 0; c < 16; ++c) {
        for (float t = 0.0f; t < 1.0f; t += 0.1f) {
            const std::uint32_t colour = sig::sashimono_strip_colour(c, t);
            EXPECT_GE(motion::red(colour), 132);
            EXPECT_LE(motion::red(colour), 236);
            EXPECT_EQ(motion::alpha(colour), 255);
        }
    }
}

TEST(Sashimono, TheGlintFlashesOnlyBetweenHalfAndSeventyTwoHundredths) {
    // The glint is half strength at t 0.53 and full at 0.57. It is zero at both ends of the 0.5 to
    // 0.72 window and outside it.
    EXPECT_NEAR(sig::sashimono_glint(0.53f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(sig::sashimono_glint(0.57f), 1.0f);
    for (float t : {0.0f, 0.3f, 0.5f, 0.72f, 0.9f}) EXPECT_EQ(sig::sashimono_glint(t), 0.0f) << t;
}

TEST(Sashimono, LeaningBannerClothAndFinial) {
    const motion::Canvas frame = sig_test::draw(sashimono, banner_room, 0.0f);
    const auto lean = [](Point p) { return sig::object_lean.map_point(p); };
    // Mid-strip: the strips overlap so thinly that their seams are not quite opaque.
    const auto cloth = pixel_at(frame, lean({0.4575f, 0.5f}));
    EXPECT_EQ(cloth[3], 255);
    EXPECT_GE(cloth[0], 128);
    EXPECT_GT(cloth[0], cloth[1] * 2);
    // The finial's lit half is pale steel near its point.
    const auto finial = pixel_at(frame, lean({-0.015f, 0.08f}));
    EXPECT_EQ(finial[3], 255);
    EXPECT_GT(finial[2], 200);
    // The crest's white disc sits on the cloth a quarter along.
    const float crest_y = (sig::sashimono_top(0.25f, 0.0f) + sig::sashimono_bottom(0.25f, 0.0f)) / 2.0f;
    const auto crest = pixel_at(frame, lean({0.27f, crest_y + 0.045f}));
    EXPECT_GT(crest[1], 200);
}

}  // namespace
