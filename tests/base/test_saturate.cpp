/*
 * Checks the morlo float conversions. The saturate functions clamp to a type's range, with NaN
 * giving 0, or the lower bound of a given range. The rounding functions round halves away from
 * zero. A second test sweeps round_u8 against an exact double reference near every quarter from −2
 * to 300.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/saturate.h"

TEST(Saturate, NotANumberGivesZeroAndRangesClamp) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    // One input per row, with each conversion's expected result. saturate_u8 drops the fraction
    // (254.5 to 254) while round_u8 rounds (254.5 to 255). 3e9 fits u32 but not i32.
    const struct {
        float v;
        std::int32_t i32;
        std::uint32_t u32;
        std::uint8_t u8;
        std::uint8_t rounded_u8;
    } cases[] = {
        {kNaN, 0, 0, 0, 0},
        {kInf, INT32_MAX, UINT32_MAX, 255, 255},
        {-kInf, INT32_MIN, 0, 0, 0},
        {3e9f, INT32_MAX, 3000000000u, 255, 255},
        {-3e9f, INT32_MIN, 0, 0, 0},
        {5e9f, INT32_MAX, UINT32_MAX, 255, 255},
        {-1.5f, -1, 0, 0, 0},
        {2.5f, 2, 2, 2, 3},  // halves round away from zero
        {254.5f, 254, 254, 254, 255},
        {255.9f, 255, 255, 255, 255},
        {-0.4f, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(morlo::saturate_i32(c.v), c.i32) << c.v;
        EXPECT_EQ(morlo::saturate_u32(c.v), c.u32) << c.v;
        EXPECT_EQ(morlo::saturate_u8(c.v), c.u8) << c.v;
        EXPECT_EQ(morlo::round_u8(c.v), c.rounded_u8) << c.v;
    }
    // Exact double inputs at the i32 limits must map to the limits themselves.
    EXPECT_EQ(morlo::saturate_i32(2147483647.0), INT32_MAX);
    EXPECT_EQ(morlo::saturate_i32(-2147483648.0), INT32_MIN);
    // round_i32 takes −2.5 away from zero, to −3.
    EXPECT_EQ(morlo::round_i32(-2.5f), -3);
    EXPECT_EQ(morlo::saturate(kNaN, 0.0f, 1.0f), 0.0f);
    // For a range that does not include 0, NaN gives the range's lower bound rather than 0.
    EXPECT_EQ(morlo::saturate(kNaN, 2.0f, 3.0f), 2.0f);
    EXPECT_EQ(morlo::saturate_unit(1.5f), 1.0f);
    EXPECT_EQ(morlo::saturate_unit(-kInf), 0.0f);
    EXPECT_EQ(morlo::saturate_unit(0.25f), 0.25f);
}

TEST(Saturate, FastByteRoundingAgreesWithTheLibrary) {
    // Every quarter from −2 to 300 and the floats either side of each, the
    // halves being where a shortcut would slip.
    std::vector<float> values;
    for (int k = -8; k <= 1200; ++k) {
        const float v = float(k) / 4.0f;
        values.push_back(v);
        values.push_back(std::nextafter(v, -1000.0f));
        values.push_back(std::nextafter(v, 1000.0f));
    }
    for (float v : values) {
        // Halves away from zero, worked out exactly in double: mingw-w64's
        // round takes 0.49999997 up to 1.
        const double r = v < 0.0f ? 0.0 : std::floor(double(v) + 0.5);
        // The reference is clamped to 0..255 the same way round_u8 must be, so 300 expects 255 and
        // any negative input expects 0.
        const std::uint8_t want = r <= 0.0 ? 0 : (r >= 255.0 ? 255 : std::uint8_t(r));
        ASSERT_EQ(morlo::round_u8(v), want) << v;
    }
}
