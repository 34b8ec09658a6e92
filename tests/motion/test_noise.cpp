/*
 * Checks fbm_noise bit for bit against reference_noise, a direct single-precision evaluation of
 * the same four-octave gradient noise. It also checks fbm_noise_many, which fills a result span
 * from paired x and y spans, against fbm_noise point by point. Further tests cover inputs that are
 * not finite or too large for a 32-bit integer, outputs clamped to 0 … 1, and how the batch sets
 * its count from the shortest span.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "motion/noise.h"

using motion::fbm_noise;
using motion::fbm_noise_many;

namespace {

// The formula evaluated directly, every gradient from its own cos and sin,
// with the same single-precision steps.
float reference_noise(float x, float y) {
    const auto grad = [](std::uint32_t a, std::uint32_t b, float dx, float dy) {
        std::uint32_t h = (a * 0x8DA6B343u) ^ (b * 0xD8163841u);
        h ^= h >> 13;
        h *= 0x85EBCA6Bu;
        h ^= h >> 16;
        // The low ten bits of the hash pick one of 1024 evenly spaced angles around a full turn.
        const float angle = float(h & 1023u) * 0.0009765625f * 6.2831855f;
        return std::cos(angle) * dx + std::sin(angle) * dy;
    };
    // Floors outside the int32 range saturate and NaN becomes 0, so the cast only sees values it
    // can hold; for example, floor(3e9) gives INT32_MAX.
    const auto to_i32 = [](float v) -> std::int32_t {
        if (std::isnan(v)) return 0;
        if (v >= 2147483648.0f) return INT32_MAX;
        if (v <= -2147483648.0f) return INT32_MIN;
        return std::int32_t(v);
    };
    float sum = 0.0f, amp = 0.5f, px = x, py = y;
    for (int o = 0; o < 4; ++o) {
        const std::int32_t i = to_i32(std::floor(px)), j = to_i32(std::floor(py));
        const float fx = px - float(i), fy = py - float(j);
        // Unsigned copies make a + 1 and b + 1 wrap rather than overflow when i or j is INT32_MAX.
        const std::uint32_t a = std::uint32_t(i), b = std::uint32_t(j);
        const float na = grad(a, b, fx, fy);
        const float nb = grad(a + 1, b, fx - 1.0f, fy);
        const float nc = grad(a, b + 1, fx, fy - 1.0f);
        const float nd = grad(a + 1, b + 1, fx - 1.0f, fy - 1.0f);
        // This fade curve has u(0) = 0 and u(1) = 1; at fx = 0.5, u = 0.125 × (0.5 × (3 − 15) +
        // 10) = 0.5.
        const float u = fx * fx * fx * (fx * (6.0f * fx - 15.0f) + 10.0f);
        const float v = fy * fy * fy * (fy * (6.0f * fy - 15.0f) + 10.0f);
        const float top = na + (nb - na) * u;
        const float bottom = nc + (nd - nc) * u;
        sum = sum + (top + (bottom - top) * v) * amp;
        amp = amp * 0.5f;
        // Each octave moves the point through a fixed linear map plus offset, so later octaves
        // sample elsewhere and large inputs soon leave the int32 range.
        const float nx = 1.6f * px + 1.2f * py + 3.7f;
        const float ny = -1.2f * px + 1.6f * py + 1.3f;
        px = nx;
        py = ny;
    }
    // Scaling by 1.1 and shifting by 0.5 moves the octave sum toward 0 … 1 before the comparisons
    // clamp it.
    const float r = sum * 1.1f + 0.5f;
    return r > 0.0f ? (r < 1.0f ? r : 1.0f) : 0.0f;  // not-a-number too gives 0
}

}  // namespace

TEST(FbmNoise, EqualsTheFormulaToTheBit) {
    int differing = 0;
    for (int yi = -60; yi < 60; ++yi) {
        for (int xi = -60; xi < 60; ++xi) {
            const float x = float(xi) * 0.173f + 0.01f, y = float(yi) * 0.219f - 0.03f;
            if (fbm_noise(x, y) != reference_noise(x, y)) {
                ++differing;
                if (differing < 4) ADD_FAILURE() << x << "," << y << ": " << fbm_noise(x, y) << " vs " << reference_noise(x, y);
            }
        }
    }
    EXPECT_EQ(differing, 0);
    // Large magnitudes reach the saturating conversion, and −0.0 checks both functions on a
    // negatively signed zero.
    for (float x : {1e6f, -3e9f, 4e9f, 123456.78f, -0.0f}) EXPECT_EQ(fbm_noise(x, 0.5f), reference_noise(x, 0.5f)) << x;
}

TEST(FbmNoise, StaysInsideZeroToOneAndVaries) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    for (float v : {kNaN, kInf, -kInf, 1e30f, -1e30f}) {
        const float n = fbm_noise(v, 0.25f);
        EXPECT_GE(n, 0.0f) << v;
        EXPECT_LE(n, 1.0f) << v;
    }
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const float n = fbm_noise(float(i % 63) * 0.37f, float(i / 63) * 0.41f);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        low = std::min(low, n);
        high = std::max(high, n);
    }
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
}

// Many points at once give each point's own value to the bit: ordinary
// points, lattice lines, points whose later octaves leave the integer range,
// and the points no integer holds, scattered among the others so that a lane
// redone alone cannot disturb its neighbours. Counts that do not fill the
// last group of eight are covered by every prefix length.
TEST(FbmNoise, ManyPointsAtOnceGiveTheSameBits) {
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    std::vector<float> x, y;
    for (int i = 0; i < 2000; ++i) {
        x.push_back(float(i % 97) * 0.0731f - 3.5f);
        y.push_back(float(i / 97) * 0.193f - 2.0f + float(i % 7) * 1e-3f);
    }
    const float odd[][2] = {{kNaN, 0.3f},  {0.3f, kNaN},    {kInf, 1.0f},       {-kInf, 1.0f},     {1e30f, 2.0f},
                            {2.0f, -1e30f}, {2.1e9f, 0.5f},  {-2.147483648e9f, 0.5f}, {2.147483520e9f, 0.1f},
                            {3.0e8f, 1.0f}, {-0.0f, -0.0f}, {-1.0f, -1.0f},     {5.0f, -7.0f},     {-0.25f, 0.75f}};
    for (std::size_t k = 0; k < std::size(odd); ++k) {
        // Index k × 37 + 5 places the 14 odd points at 5, 42, … 486, 37 apart, so no two share a
        // group of eight.
        x[k * 37 + 5] = odd[k][0];
        y[k * 37 + 5] = odd[k][1];
    }
    std::vector<float> many(x.size());
    fbm_noise_many(x, y, many);
    for (std::size_t i = 0; i < x.size(); ++i) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(many[i]), std::bit_cast<std::uint32_t>(fbm_noise(x[i], y[i])))
            << i << ": " << x[i] << "," << y[i];
    }
    // Prefix lengths 0 to 17 cover every remainder modulo 8, two full groups and one more.
    for (std::size_t n = 0; n <= 17; ++n) {
        std::vector<float> part(n, -1.0f);
        fbm_noise_many(std::span(x).subspan(0, n), std::span(y).subspan(0, n), part);
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(part[i], many[i]) << n << " " << i;
    }
    // The shortest of the three spans sets the count; nothing past it is written.
    std::vector<float> longer(12, -1.0f);
    // x has 9 elements, y 2000 and longer 12, so 9 results are written: index 8 matches, and index
    // 9 keeps its −1.
    fbm_noise_many(std::span(x).subspan(0, 9), y, longer);
    EXPECT_EQ(longer[8], many[8]);
    EXPECT_EQ(longer[9], -1.0f);
}
