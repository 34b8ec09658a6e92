// The fractional parts, smooth steps, π and HSV shares every drawing module
// works with. Each table holds the outputs the drawings rely on, edges
// included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/numbers.h"

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Equal bit for bit, apart from the payload of not-a-number.
bool same(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

TEST(FractionalPart, FloorBasedLandsIn0To1AndTruncatingKeepsTheSign) {
    struct Case {
        float v, floor_based, truncating;
    };
    const Case cases[] = {
        {-2.5f, 0.5f, -0.5f},
        {-1.0f, 0.0f, 0.0f},
        {-0.75f, 0.25f, -0.75f},
        {-0.5f, 0.5f, -0.5f},
        // 1 − 1e-9 rounds to 1: the floor-based part can reach 1 itself.
        {-1e-9f, 1.0f, -1e-9f},
        {-0.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 0.0f},
        {0.25f, 0.25f, 0.25f},
        {0.5f, 0.5f, 0.5f},
        {1.0f, 0.0f, 0.0f},
        {1.5f, 0.5f, 0.5f},
        {2.75f, 0.75f, 0.75f},
        {8388607.5f, 0.5f, 0.5f},
        {1e20f, 0.0f, 0.0f},
        {-1e20f, 0.0f, 0.0f},
        {inf, nan, nan},
        {-inf, nan, nan},
        {nan, nan, nan},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(morlo::fract_floor(c.v), c.floor_based)) << c.v << " → " << morlo::fract_floor(c.v);
        EXPECT_TRUE(same(morlo::fract_trunc(c.v), c.truncating)) << c.v << " → " << morlo::fract_trunc(c.v);
    }
}

TEST(SmoothStep, ClampedHoldsItsInputTo0To1AndUnclampedTakesItAsItIs) {
    struct Case {
        float x, clamped, unclamped;
    };
    const Case cases[] = {
        {-inf, 0.0f, inf},
        {-1.0f, 0.0f, 5.0f},
        {-0.5f, 0.0f, 1.0f},
        {-0.0f, 0.0f, 0.0f},
        {0.0f, 0.0f, 0.0f},
        {0.25f, 0.15625f, 0.15625f},
        {0.5f, 0.5f, 0.5f},
        {0.75f, 0.84375f, 0.84375f},
        {1.0f, 1.0f, 1.0f},
        {1.5f, 1.0f, 0.0f},
        {2.0f, 1.0f, -4.0f},
        {inf, 1.0f, -inf},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(morlo::smooth_step(c.x), c.clamped)) << c.x << " → " << morlo::smooth_step(c.x);
        EXPECT_TRUE(same(morlo::smooth_step_unclamped(c.x), c.unclamped))
            << c.x << " → " << morlo::smooth_step_unclamped(c.x);
    }
}

// The designs' pictures were tuned with these single-precision values.
static_assert(morlo::pi == 3.1415927f && morlo::two_pi == 6.2831855f);
static_assert(morlo::half_pi == 1.5707964f && morlo::quarter_pi == 0.7853982f);

TEST(HsvShares, SixSectorsWithTheFractionTakenFromSixTimesTheHue) {
    struct Case {
        float h, s, v;
        float r, g, b;
    };
    const Case cases[] = {
        {0.0f, 0.8f, 1.0f, 1.0f, 0.199999988f, 0.199999988f},
        {1.0f / 12.0f, 0.8f, 1.0f, 1.0f, 0.600000024f, 0.199999988f},
        {0.25f, 0.8f, 1.0f, 0.600000024f, 1.0f, 0.199999988f},
        {0.5f, 0.8f, 1.0f, 0.199999988f, 1.0f, 1.0f},
        {0.7f, 0.8f, 1.0f, 0.359999835f, 0.199999988f, 1.0f},
        {5.0f / 6.0f, 0.8f, 1.0f, 1.0f, 0.199999988f, 1.0f},
        {0.99f, 0.8f, 1.0f, 1.0f, 0.199999988f, 0.247999966f},
        // A whole turn starts the last sector; callers that mean red wrap it first.
        {1.0f, 0.8f, 1.0f, 1.0f, 0.199999988f, 1.0f},
        // Past either end the sector is held to the first or the last.
        {-0.25f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f},
        {1.5f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f},
        {0.5f, 0.0f, 0.6f, 0.6f, 0.6f, 0.6f},
    };
    for (const Case& c : cases) {
        const morlo::ColorShares got = morlo::hsv_shares(c.h, c.s, c.v);
        EXPECT_TRUE(same(got.r, c.r) && same(got.g, c.g) && same(got.b, c.b))
            << c.h << " " << c.s << " " << c.v << " → " << got.r << " " << got.g << " " << got.b;
    }
    // Not-a-number falls in the first sector.
    const morlo::ColorShares n = morlo::hsv_shares(nan, 0.8f, 1.0f);
    EXPECT_TRUE(same(n.r, 1.0f) && std::isnan(n.g) && same(n.b, 0.199999988f));
}

}  // namespace
