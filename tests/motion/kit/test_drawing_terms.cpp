/*
 * Checks the π multiples the designs use, and how each float-to-share or float-to-byte helper
 * treats NaN, infinities and out-of-range input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "motion/color.h"
#include "motion/kit/drawing_terms.h"

// The multiples of π the hand-drawn designs were tuned with: products of the
// single-precision π, not the nearest floats to 4π and 6π.
static_assert(sig::terms::two_pi == 6.2831855f);
static_assert(sig::terms::four_pi == 12.566371f && sig::terms::six_pi == 18.849556f);

TEST(DrawingTerms, SharesAndBytesAreHeldToTheirRangeAndNotANumberGivesZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // alpha_of rounds the clamped share × 255 (0.5 → 128, 0.49999997 → 127). channel rounds v
    // itself (1.5 → 2, 127.5 → 128) and caps at 255. cut_byte truncates (1.5 → 1, 254.5 → 254).
    const struct {
        float v;
        float clamped;
        std::uint8_t alpha, channel, cut;
    } cases[] = {
        {nan, 0.0f, 0, 0, 0},         {-inf, 0.0f, 0, 0, 0},          {-0.4f, 0.0f, 0, 0, 0},
        {0.5f, 0.5f, 128, 1, 0},      {0.49999997f, 0.49999997f, 127, 0, 0},
        {1.5f, 1.0f, 255, 2, 1},      {127.5f, 1.0f, 255, 128, 127},  {254.5f, 1.0f, 255, 255, 254},
        {255.9f, 1.0f, 255, 255, 255}, {inf, 1.0f, 255, 255, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sig::terms::clamp01(c.v), c.clamped) << c.v;
        EXPECT_EQ(sig::terms::alpha_of(c.v), c.alpha) << c.v;
        EXPECT_EQ(sig::terms::channel(c.v), c.channel) << c.v;
        EXPECT_EQ(sig::terms::cut_byte(c.v), c.cut) << c.v;
    }
    // Red with alpha 200. Scaling by 0.5 gives 100, and NaN drives the alpha to 0 through both
    // setters.
    const std::uint32_t red = sig::terms::hex(0xFF0000, 200);
    EXPECT_EQ(motion::alpha(sig::terms::with_alpha_of(red, nan)), 0);
    EXPECT_EQ(motion::alpha(sig::terms::with_alpha_scaled(red, nan)), 0);
    EXPECT_EQ(motion::alpha(sig::terms::with_alpha_scaled(red, 0.5f)), 100);
}
