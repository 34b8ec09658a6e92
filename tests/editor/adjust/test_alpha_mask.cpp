/*
 * Checks adjust::blur_alpha and adjust::dilate_alpha on float masks stored row by row. Blur is
 * checked by how an impulse spreads and by fading at the border. Dilation is checked on small
 * cases for the hard and soft rules, then against a direct kernel search on a seeded random mask.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "editor/adjust/alpha_mask.h"

namespace {

// Puts a single 1 at cell (w/2, h/2), the centre for odd sizes.
std::vector<float> impulse(std::uint32_t w, std::uint32_t h) {
    std::vector<float> m(std::size_t(w) * h, 0.0f);
    m[std::size_t(h / 2) * w + w / 2] = 1.0f;
    return m;
}

TEST(BlurAlpha, ThreeBoxRoundsSpreadAnImpulseKeepingItsWeight) {
    // Radius 1.7 is a window of 3: three rounds give 1, 3, 6, 7, 6, 3, 1
    // over 27 along each axis.
    auto m = impulse(21, 21);
    adjust::blur_alpha(m, 21, 21, 1.7f);
    // The blur is separable, so each cell is the product of its row and column factors: 7/27 ×
    // 7/27 at the centre, and 7/27 × 1/27 three cells to the right.
    EXPECT_NEAR(m[10 * 21 + 10], (7.0f / 27) * (7.0f / 27), 1e-6f);
    EXPECT_NEAR(m[10 * 21 + 13], (7.0f / 27) * (1.0f / 27), 1e-6f);
    EXPECT_NEAR(m[10 * 21 + 14], 0.0f, 1e-6f);
    EXPECT_NEAR(std::accumulate(m.begin(), m.end(), 0.0f), 1.0f, 1e-5f);
}

TEST(BlurAlpha, TinyNegativeOrMissingRadiiStillBlurWithAWindowOfThree) {
    // A radius of zero, a negative radius and NaN all blur exactly as a window of 3 does.
    for (const float radius : {0.0f, -5.0f, NAN}) {
        auto m = impulse(9, 9);
        adjust::blur_alpha(m, 9, 9, radius);
        EXPECT_NEAR(m[4 * 9 + 4], (7.0f / 27) * (7.0f / 27), 1e-6f) << radius;
    }
}

TEST(BlurAlpha, ValuesFadeAtTheBorder) {
    std::vector<float> m(5 * 5, 1.0f);
    adjust::blur_alpha(m, 5, 5, 1.7f);
    EXPECT_LT(m[0], m[2 * 5 + 2]);
    // On an all-ones mask, the blur leaves the centre below 1 and the corner lower still, as the
    // border loses weight.
    EXPECT_LT(m[2 * 5 + 2], 1.0f);
}

TEST(DilateAlpha, HardGrowsWholeCellsWithinTheRadius) {
    std::vector<float> m(5 * 5, 0.0f);
    m[12] = 0.46f;  // counts as solid: above 0.45
    // The 0.46 cell is solid, and radius 1 reaches only its four edge neighbours (a diagonal is √2
    // away), so five cells end up at 1.
    const auto one = adjust::dilate_alpha(m, 5, 5, 1.0f, true);
    EXPECT_EQ(std::accumulate(one.begin(), one.end(), 0.0f), 5.0f);
    m[12] = 0.45f;
    const auto none = adjust::dilate_alpha(m, 5, 5, 3.0f, true);
    EXPECT_EQ(std::accumulate(none.begin(), none.end(), 0.0f), 0.0f);
}

// The soft weight is clamp(1 + r − d, 0, 1). With r = 1.5 that gives 1 at distance 1, 0.5 at
// distance 2 and 0 at distance 3. The weight is multiplied by the source value.
TEST(DilateAlpha, SoftFadesOverOneMoreCellAndScalesWeakValues) {
    std::vector<float> m(9 * 1, 0.0f);
    m[4] = 1.0f;
    const auto out = adjust::dilate_alpha(m, 9, 1, 1.5f, false);
    EXPECT_EQ(out, (std::vector<float>{0, 0, 0.5f, 1, 1, 1, 0.5f, 0, 0}));
    m[4] = 0.5f;
    EXPECT_EQ(adjust::dilate_alpha(m, 9, 1, 1.5f, false), (std::vector<float>{0, 0, 0.25f, 0.5f, 0.5f, 0.5f, 0.25f, 0, 0}));
}

// The rule as stated: for every pixel the largest weight × value over the
// whole kernel.
std::vector<float> dilate_by_kernel(const std::vector<float>& mask, int w, int h, float r, bool hard) {
    // The soft weight stays positive up to a distance of 1 + r, so the soft search reaches one
    // cell further.
    const int reach = static_cast<int>(hard ? std::ceil(r) : std::ceil(r) + 1);
    std::vector<float> out(mask.size(), 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // The hard rule allows 0.01 of slack, so cells lying exactly on the radius
                    // count despite float error in the square root.
                    const float weight = hard ? (d <= r + 0.01f ? 1.0f : 0.0f) : std::clamp(1.0f + r - d, 0.0f, 1.0f);
                    // Cells with zero weight and neighbours off the mask add nothing. The negated
                    // test also skips a NaN weight.
                    if (!(weight > 0.0f) || x + dx < 0 || y + dy < 0 || x + dx >= w || y + dy >= h) continue;
                    const float v = mask[std::size_t((y + dy) * w + x + dx)];
                    // In the hard rule, a value counts as fully solid only above 0.45, and
                    // anything else counts as empty.
                    const float source = hard ? (v > 0.45f ? 1.0f : 0.0f) : v;
                    out[std::size_t(y * w + x)] = std::max(out[std::size_t(y * w + x)], weight * source);
                }
    return out;
}

TEST(DilateAlpha, GivesExactlyTheKernelsLargestWeightedValue) {
    // Solid blobs with soft edges, scattered faint pixels and empty space.
    const int w = 37, h = 23;
    std::vector<float> mask(std::size_t(w) * h, 0.0f);
    std::uint32_t seed = 12345;
    for (float& v : mask) {
        seed = seed * 1664525u + 1013904223u;
        // The top byte of the seed picks the cell: below 150 it is empty, from 150 to 199 it is
        // solid, and above that it takes a fraction between 0 and 1.
        const std::uint32_t pick = seed >> 24;
        v = pick < 150 ? 0.0f : pick < 200 ? 1.0f : static_cast<float>(pick % 97) / 96.0f;
    }
    // Rows 8 to 14 are cleared, giving an empty band wider than the hard reach of any radius tried
    // here.
    for (int y = 8; y < 15; ++y)
        for (int x = 0; x < 37; ++x) mask[std::size_t(y * w + x)] = 0.0f;  // a wide empty band
    for (const bool hard : {true, false})
        for (const float r : {0.0f, 0.7f, 1.0f, 2.5f, 4.0f, 7.3f}) {
            const auto got = adjust::dilate_alpha(mask, w, h, r, hard);
            const auto want = dilate_by_kernel(mask, w, h, r, hard);
            // Exact equality: dilate_alpha must give the same floats as the kernel search for
            // every radius, soft and hard.
            ASSERT_EQ(got, want) << (hard ? "hard" : "soft") << " radius " << r;
        }
}

}  // namespace
